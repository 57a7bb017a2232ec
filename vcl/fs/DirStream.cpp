#include "DirStream.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

TDirStream::TDirStream(int folderFd) {
    const int fd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    dir_ = ::fdopendir(fd);
    if (!dir_) {
        error_ = errno;
        ::close(fd);
    }
}

TDirStream::~TDirStream() {
    if (dir_)
        ::closedir(dir_);
}

int TDirStream::Fd() const {
    return dir_ ? ::dirfd(dir_) : -1;
}

const dirent* TDirStream::Next() {
    if (!dir_)
        return nullptr;
    for (;;) {
        // readdir tells the end from a failure only through errno.
        errno = 0;
        const dirent* entry = ::readdir(dir_);
        if (!entry) {
            error_ = errno;
            return nullptr;
        }
        const char* name = entry->d_name;
        const bool dots =
            name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
        if (!dots)
            return entry;
    }
}
