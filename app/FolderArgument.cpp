/*
 * Makes the folder argument the process's current directory by opening it and calling fchdir on
 * the descriptor, or returns the line explaining why not.
 */
#include "FolderArgument.h"

#include <base/FileDescriptor.h>
#include <fs/OpenPath.h>
#include <fs/RawName.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::string NotTaken(const std::string& why) {
    return "brivane: " + why + "; opening the current folder instead";
}

} // namespace

std::string EnterFolderArgument(int argc, char** argv) {
    if (argc <= 1)
        return {};
    if (argc > 2)
        return NotTaken("one folder at most (usage: brivane [FOLDER])");
    const std::string folder = argv[1];
    // Read permission is checked by the opening, search permission by fchdir.
    const TFileDescriptor opened(OpenPath(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.Get() < 0 || ::fchdir(opened.Get()) != 0) {
        // Copied at once, since building the message may change errno. It belongs to whichever
        // call failed: fchdir is skipped when the opening fails.
        const int error = errno;
        return NotTaken(OneLineName(folder) + ": " + std::strerror(error));
    }
    return {};
}
