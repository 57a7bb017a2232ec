#include "OpenPath.h"

#include <base/FileDescriptor.h>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>

int OpenPath(std::string_view path, int flags) {
    if (path.empty()) {
        errno = ENOENT;
        return -1;
    }
    if (path.find('\0') != std::string_view::npos) {
        errno = EINVAL;
        return -1;
    }
    // AT_FDCWD is negative: the guard never closes it.
    TFileDescriptor at(AT_FDCWD);
    while (path.size() >= PATH_MAX) {
        // The chunk ends at the last "/" that keeps it shorter than PATH_MAX;
        // the "/" of an absolute path stays with the first chunk.
        const std::size_t cut = path.rfind('/', PATH_MAX - 1);
        if (cut == std::string_view::npos || cut == 0) {
            errno = ENAMETOOLONG;
            return -1;
        }
        const int folder = ::openat(at.Get(), std::string(path.substr(0, cut)).c_str(),
                                    O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return -1;
        at.Reset(folder);
        // What is left is relative to that folder: a leading "/" would start
        // it at the root again.
        path.remove_prefix(cut);
        while (!path.empty() && path.front() == '/')
            path.remove_prefix(1);
    }
    const std::string last = path.empty() ? std::string(".") : std::string(path);
    const int fd = ::openat(at.Get(), last.c_str(), flags);
    const int error = errno;
    at.Reset(-1);
    errno = error;
    return fd;
}
