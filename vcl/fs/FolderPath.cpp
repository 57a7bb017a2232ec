/*
 * Checks by device and inode that a path still reaches an open folder, and finds the path of a
 * descriptor by reading its /proc/self/fd link and putting the result through that same check.
 */
#include "FolderPath.h"

#include "OpenPath.h"

#include <base/FileDescriptor.h>

#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

bool LeadsToFolder(const RawName& path, int folderFd) {
    struct stat folder {};
    struct stat atPath {};
    // O_PATH asks for no read permission on the folder itself, only search permission on those
    // above it.
    const TFileDescriptor reached(OpenPath(path, O_PATH | O_DIRECTORY | O_CLOEXEC));
    return reached.Get() >= 0 && ::fstat(folderFd, &folder) == 0 &&
           ::fstat(reached.Get(), &atPath) == 0 && atPath.st_dev == folder.st_dev &&
           atPath.st_ino == folder.st_ino;
}

RawName PathOfFolder(int folderFd) {
    const std::string link = "/proc/self/fd/" + std::to_string(folderFd);
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    // readlink cuts a long target without an error, so one that fills the buffer may be incomplete
    // and is refused.
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
        return {};
    target.resize(static_cast<std::size_t>(length));
    // A removed folder reads "<path> (deleted)", one outside the root
    // "(unreachable)/..." or the like: the check below refuses any of them.
    if (target.front() != '/' || !LeadsToFolder(target, folderFd))
        return {};
    return target;
}
