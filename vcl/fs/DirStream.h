#pragma once
// A directory stream over an open folder, read through a descriptor of its
// own: opening "." relative to the folder's descriptor reaches the same
// folder even after it was renamed or replaced, and gives the stream its own
// read position, so that several readings of one folder never disturb one
// another.

#include <dirent.h>

class TDirStream {
public:
    // Opens a stream on the folder of `folderFd`; not open on failure, with
    // errno kept in Error().
    explicit TDirStream(int folderFd);
    ~TDirStream();
    TDirStream(const TDirStream&) = delete;
    TDirStream& operator=(const TDirStream&) = delete;

    bool IsOpen() const { return dir_ != nullptr; }
    int Error() const { return error_; }
    // The descriptor of the stream, for stat calls relative to the folder.
    int Fd() const;

    // The next entry other than "." and "..", or nullptr at the end or on a
    // failure (then Error() is non-zero). The entry stays valid until the
    // next call.
    const dirent* Next();

private:
    DIR* dir_ = nullptr;
    int error_ = 0;
};
