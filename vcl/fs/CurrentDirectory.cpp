#include "CurrentDirectory.h"

#include "OpenPath.h"

#include <base/FileDescriptor.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string_view ShellDirectory() {
    const char* pwd = std::getenv("PWD");
    return pwd ? std::string_view(pwd) : std::string_view();
}

bool IsAbsolute(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

// Whether `path` is absolute and canonical, and leads to the folder `here`:
// its components are entered one at a time without following links, so a
// link, ".", "..", an empty component or a trailing "/" fails the check.
bool NamesCanonically(std::string_view path, const struct stat& here) {
    if (!IsAbsolute(path) || (path.size() > 1 && path.back() == '/'))
        return false;
    TFileDescriptor folder(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    std::string_view rest = path.substr(1);
    while (!rest.empty() && folder.Get() >= 0) {
        const std::size_t end = std::min(rest.find('/'), rest.size());
        const std::string name(rest.substr(0, end));
        if (name.empty() || name == "." || name == "..")
            return false;
        folder.Reset(
            ::openat(folder.Get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    struct stat reached {};
    return folder.Get() >= 0 && ::fstat(folder.Get(), &reached) == 0 &&
           reached.st_dev == here.st_dev && reached.st_ino == here.st_ino;
}

} // namespace

RawName CurrentDirectory(std::string_view known) {
    // getcwd sizes the buffer itself when given none.
    const std::unique_ptr<char, decltype(&std::free)> path(::getcwd(nullptr, 0), &std::free);
    if (path)
        return RawName(path.get());
    const int error = errno;
    // The current directory itself, stat'ed without a lookup that would need
    // permission to search it.
    struct stat here {};
    if (::fstatat(AT_FDCWD, "", &here, AT_EMPTY_PATH) == 0) {
        for (const std::string_view candidate : {known, ShellDirectory()}) {
            if (NamesCanonically(candidate, here))
                return RawName(candidate);
        }
    }
    errno = error;
    return {};
}

RawName LastKnownCurrentDirectory() {
    // The kernel names no path longer than PATH_MAX through the link.
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/cwd", target.data(), target.size());
    if (length > 0) {
        target.resize(static_cast<std::size_t>(length));
        constexpr std::string_view deleted = " (deleted)";
        if (target.ends_with(deleted))
            target.resize(target.size() - deleted.size());
        if (IsAbsolute(target))
            return target;
    }
    return IsAbsolute(ShellDirectory()) ? RawName(ShellDirectory()) : RawName();
}
