#pragma once
// An open file descriptor that closes on every way out of its scope.

#include <unistd.h>

class TFileDescriptor {
public:
    // Takes `fd`, which may be negative (an open that failed).
    explicit TFileDescriptor(int fd) : fd_(fd) {}
    ~TFileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Closes the descriptor held, if any, and takes `fd` instead.
    void Reset(int fd) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};
