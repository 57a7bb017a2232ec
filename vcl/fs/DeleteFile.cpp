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

// A folder, or a link the tree shows as one.
bool IsFolderLike(const TFolder& folder, const RawName& name, mode_t mode) {
    return S_ISDIR(mode) || (S_ISLNK(mode) && LeadsToFolder(folder.Fd(), name.c_str()));
}

// A fifo, a socket or a device.
bool IsSpecial(mode_t mode) {
    return !S_ISREG(mode) && !S_ISDIR(mode) && !S_ISLNK(mode);
}

// Whether an entry of that mode (from lstat) can be the one a reading told
// of that kind.
bool IsOfKind(mode_t mode, TEntryKind kind) {
    switch (kind) {
    case TEntryKind::File:
        return S_ISREG(mode);
    case TEntryKind::Folder:
        return S_ISDIR(mode);
    case TEntryKind::LinkToFile:
    case TEntryKind::LinkToFolder:
        return S_ISLNK(mode);
    case TEntryKind::Other:
        return IsSpecial(mode);
    }
    return false;
}

} // namespace

void SetDeletionFaultForTesting(std::function<int(const RawName& name)> fault) {
    DeletionFault() = std::move(fault);
}

bool DeletionFaultSetForTesting() {
    return static_cast<bool>(DeletionFault());
}

namespace {

// Refuses what must stay, by the entry's mode (from lstat).
void CheckDeletable(const TFolder& folder, const RawName& name, mode_t mode) {
    // Root may remove anything: the mode alone decides what is protected.
    if (IsFolderLike(folder, name, mode) || IsReadOnlyFile(mode) || IsSpecial(mode))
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

// The entry's status, not following a link.
struct stat StatusOf(const TFolder& folder, const RawName& name) {
    if (!folder.IsOpen() || !IsPlainEntryName(name))
        throw EInOutError(ioPathNotFound);
    struct stat status {};
    if (::fstatat(folder.Fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        RaiseForErrno(errno);
    return status;
}

} // namespace

void DeleteEntry(const TFolder& folder, const RawName& name) {
    const struct stat status = StatusOf(folder, name);
    CheckDeletable(folder, name, status.st_mode);
    Unlink(folder, name);
}

void DeleteEntry(const TFolder& folder, const RawName& name, const TExpectedEntry& expected) {
    const struct stat status = StatusOf(folder, name);
    const bool folderExpected =
        expected.Kind == TEntryKind::Folder || expected.Kind == TEntryKind::LinkToFolder;
    if (folderExpected && IsFolderLike(folder, name, status.st_mode))
        throw EInOutError(ioAccessDenied);
    if (status.st_ino != expected.Inode || !IsOfKind(status.st_mode, expected.Kind))
        throw EInOutError(ioFileNotFound);
    CheckDeletable(folder, name, status.st_mode);
    Unlink(folder, name);
}
