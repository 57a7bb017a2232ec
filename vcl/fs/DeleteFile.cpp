#include "DeleteFile.h"

#include "ErrorCodes.h"

#include <base/Exception.h>
#include <base/InOutErrorCode.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

std::function<int(const RawName&)>& DeletionFault() {
    static std::function<int(const RawName&)> fault;
    return fault;
}

bool IsReadOnlyFile(mode_t mode) {
    return S_ISREG(mode) && (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// A link whose target is a folder; a dangling link is none.
bool LeadsToFolder(int folderFd, const char* name) {
    struct stat target {};
    return ::fstatat(folderFd, name, &target, 0) == 0 && S_ISDIR(target.st_mode);
}

} // namespace

EInOutError InOutErrorForErrno(int error) {
    const int code = ErrorCodeForErrno(error);
    return code != 0 ? EInOutError(code) : EInOutError::Generic(error);
}

void RaiseForErrno(int error) {
    throw InOutErrorForErrno(error);
}

void SetDeletionFaultForTesting(std::function<int(const RawName& name)> fault) {
    DeletionFault() = std::move(fault);
}

void DeleteEntry(const TFolder& folder, const RawName& name) {
    if (!folder.IsOpen() || !IsPlainEntryName(name))
        throw EInOutError(ioPathNotFound);
    struct stat status {};
    if (::fstatat(folder.Fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        RaiseForErrno(errno);
    // Root may remove anything: the mode alone decides what is protected.
    if (S_ISDIR(status.st_mode) || IsReadOnlyFile(status.st_mode) ||
        (S_ISLNK(status.st_mode) && LeadsToFolder(folder.Fd(), name.c_str())))
        throw EInOutError(ioAccessDenied);
    if (const auto& fault = DeletionFault()) {
        if (const int injected = fault(name))
            RaiseForErrno(injected);
    }
    // Flags 0: never removes a folder, and a link goes as a link.
    if (::unlinkat(folder.Fd(), name.c_str(), 0) != 0)
        RaiseForErrno(errno);
}
