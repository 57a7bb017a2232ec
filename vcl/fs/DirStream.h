#pragma once
// A directory stream over an open folder, read through a descriptor of its
// own: opening "." relative to the folder's descriptor reaches the same
// folder even after it was renamed or replaced, and gives the stream its own
// read position, so that several readings of one folder never disturb one
// another. The entries come straight from the kernel a block at a time, with
// no call of the C library's stream in between.

#include <dirent.h>

#include <cstddef>
#include <memory>

class TDirStream {
public:
    // Opens a stream on the folder of `folderFd`; not open on failure, with
    // errno kept in Error().
    explicit TDirStream(int folderFd);
    ~TDirStream();
    TDirStream(const TDirStream&) = delete;
    TDirStream& operator=(const TDirStream&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Error() const { return error_; }
    // The descriptor of the stream, for stat calls relative to the folder.
    int Fd() const { return fd_; }

    // The next entry other than "." and "..", or nullptr at the end or on a
    // failure (then Error() is non-zero). The entry stays valid until the
    // next call.
    const dirent64* Next();

private:
    // Reads the next block; false at the end or on a failure.
    bool Fill();

    int fd_ = -1;
    int error_ = 0;
    std::unique_ptr<char[]> block_;
    std::size_t filled_ = 0;
    std::size_t at_ = 0;
};
