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

namespace {

// Refuses what must stay, by the entry's mode (from lstat).
void CheckDeletable(const TFolder& folder, const RawName& name, mode_t mode) {
    // Root may remove anything: the mode alone decides what is protected.
    if (S_ISDIR(mode) || IsReadOnlyFile(mode) ||
        (S_ISLNK(mode) && LeadsToFolder(folder.Fd(), name.c_str())))
        throw EInOutError(ioAccessDenied);
}

void Unlink(const TFolder& folder, const RawName& name) {
    if (const auto& fault = DeletionFault()) {
        if (const int injected = fault(name))
            RaiseForErrno(injected);
    }
    // Flags 0: never removes a folder, and a link goes as a link.
    if (::unlinkat(folder.Fd(), name.c_str(), 0) != 0)
        RaiseForErrno(errno);
}

} // namespace

void DeleteEntry(const TFolder& folder, const RawName& name) {
    if (!folder.IsOpen() || !IsPlainEntryName(name))
        throw EInOutError(ioPathNotFound);
    struct stat status {};
    if (::fstatat(folder.Fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        RaiseForErrno(errno);
    CheckDeletable(folder, name, status.st_mode);
    Unlink(folder, name);
}

void DeleteFoundEntry(const TFolder& folder, const TSearchRec& found) {
    if (!S_ISREG(found.Mode) || !folder.IsOpen() || !IsPlainEntryName(found.Name)) {
        DeleteEntry(folder, found.Name);
        return;
    }
    CheckDeletable(folder, found.Name, found.Mode);
    Unlink(folder, found.Name);
}
