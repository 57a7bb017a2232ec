/*
 * Holds a folder as an open descriptor together with its device, inode and whether it is a mount's
 * root. Open, OpenIn and Reopen differ only in how they get a descriptor; Taking then owns it and
 * reads the identity, or leaves the folder closed with the errno in error_. Names are looked up
 * relative to the descriptor, so they still reach this folder after it is renamed. Entries are
 * read through a separate TDirStream for each reading.
 */
#include "Folder.h"

#include "DirStream.h"
#include "OpenPath.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <utility>

#ifndef STATX_ATTR_MOUNT_ROOT
#define STATX_ATTR_MOUNT_ROOT 0x00002000 // Linux 5.8
#endif

namespace {

// Calls any link LinkToFile, as the mode cannot tell its target; callers then ask KindOfLink.
TEntryKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode))
        return TEntryKind::File;
    if (S_ISDIR(mode))
        return TEntryKind::Folder;
    if (S_ISLNK(mode))
        return TEntryKind::LinkToFile;
    return TEntryKind::Other;
}

// What a link leads to: a folder, or anything else (a dangling link too).
TEntryKind KindOfLink(int dirFd, const char* name) {
    struct stat target {};
    if (::fstatat(dirFd, name, &target, 0) == 0 && S_ISDIR(target.st_mode))
        return TEntryKind::LinkToFolder;
    return TEntryKind::LinkToFile;
}

// The kind from the directory entry, with a stat only where the file system
// does not tell (DT_UNKNOWN) or the entry is a link. False when the entry
// went away meanwhile.
bool KindOfEntry(int dirFd, const dirent64& entry, TEntryKind& kind) {
    switch (entry.d_type) {
    case DT_REG:
        kind = TEntryKind::File;
        return true;
    case DT_DIR:
        kind = TEntryKind::Folder;
        return true;
    case DT_LNK:
        kind = KindOfLink(dirFd, entry.d_name);
        return true;
    case DT_UNKNOWN:
        break;
    default:
        kind = TEntryKind::Other;
        return true;
    }
    struct stat status {};
    if (::fstatat(dirFd, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return false;
        // Unknown kind: counted among the entries nobody lists as files.
        kind = TEntryKind::Other;
        return true;
    }
    kind = KindOfMode(status.st_mode);
    if (kind == TEntryKind::LinkToFile)
        kind = KindOfLink(dirFd, entry.d_name);
    return true;
}

} // namespace

TFolder TFolder::Open(const RawName& path) {
    TFolder folder;
    // Passed on as a C string, the path would end at the NUL and name another folder.
    if (path.find('\0') != RawName::npos) {
        folder.error_ = EINVAL;
        return folder;
    }
    // A trailing "/" makes open follow a link at the last component even
    // with O_NOFOLLOW, so it goes ("/" itself stays).
    RawName trimmed = path;
    // "/a/b//" becomes "/a/b", and "//" becomes "/".
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    return Taking(OpenPath(trimmed, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

TFolder TFolder::Reopen(int folderFd) {
    return Taking(::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// Must directly follow the call that opened `fd`: for a negative one, the reason is read from
// errno.
TFolder TFolder::Taking(int fd) {
    TFolder folder;
    if (fd < 0) {
        folder.error_ = errno;
        return folder;
    }
    // One call for the identity and whether it is a mount's root.
    struct statx status {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_INO, &status) != 0) {
        // Saved before close, which may change errno.
        folder.error_ = errno;
        ::close(fd);
        return folder;
    }
    folder.fd_ = fd;
    folder.device_ = makedev(status.stx_dev_major, status.stx_dev_minor);
    folder.inode_ = status.stx_ino;
    // A kernel that does not know the flag leaves it out of the mask, and the folder then counts
    // as no mount root.
    folder.mountRoot_ = (status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
                        (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    return folder;
}

TFolder TFolder::OpenIn(const TFolder& parent, const RawName& name) {
    TFolder folder;
    // ".." is let through to reach the folder above; a name that is a link fails to open because
    // of O_NOFOLLOW.
    if (parent.fd_ < 0 || (name != ".." && !IsPlainEntryName(name))) {
        folder.error_ = parent.fd_ < 0 ? EBADF : EINVAL;
        return folder;
    }
    return Taking(
        ::openat(parent.fd_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

TFolder TFolder::Duplicate() const {
    TFolder copy;
    copy.error_ = error_;
    copy.device_ = device_;
    copy.inode_ = inode_;
    copy.mountRoot_ = mountRoot_;
    if (fd_ >= 0) {
        // The duplicate shares the read position of the original, unlike a descriptor from Reopen.
        // If this fails, the copy keeps the identity but is not open.
        copy.fd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
        if (copy.fd_ < 0)
            copy.error_ = errno;
    }
    return copy;
}

TFolder::~TFolder() {
    if (fd_ >= 0)
        ::close(fd_);
}

// The source gives up its descriptor, so that only one of the two closes it; its error and
// identity stay.
TFolder::TFolder(TFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), error_(other.error_), device_(other.device_),
      inode_(other.inode_), mountRoot_(other.mountRoot_) {}

TFolder& TFolder::operator=(TFolder&& other) noexcept {
    // Without this test, a move onto itself would close the descriptor and then keep its number.
    if (this == &other)
        return *this;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    error_ = other.error_;
    device_ = other.device_;
    inode_ = other.inode_;
    mountRoot_ = other.mountRoot_;
    return *this;
}

bool TFolder::VisitEntries(const TEntryVisitor& visit) const {
    if (fd_ < 0)
        return false;
    TDirStream stream(fd_);
    if (!stream.IsOpen())
        return false;
    while (const dirent64* entry = stream.Next()) {
        TEntryKind kind;
        if (KindOfEntry(stream.Fd(), *entry, kind))
            visit({entry->d_name, kind, entry->d_ino});
    }
    // False can come after some entries were already visited, so the caller may hold a partial
    // list.
    return stream.Error() == 0;
}

std::optional<TEntryKind> TFolder::KindOf(const RawName& name) const {
    struct stat status {};
    if (fd_ < 0 || !IsPlainEntryName(name) ||
        ::fstatat(fd_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    const TEntryKind kind = KindOfMode(status.st_mode);
    return kind == TEntryKind::LinkToFile ? KindOfLink(fd_, name.c_str()) : kind;
}

int TFolder::ReadError() const {
    // A folder that is not open and has no errno, such as one moved from, reports ENOENT.
    if (fd_ < 0)
        return error_ != 0 ? error_ : ENOENT;
    struct stat status {};
    if (::fstat(fd_, &status) != 0)
        return errno;
    // A removed folder can still be stat'ed through its open descriptor; a link count of 0 shows
    // that it is gone.
    if (status.st_nlink == 0)
        return ENOENT;
    // Opening anew checks the permissions as they are now, which the descriptor opened earlier
    // would not show.
    const TDirStream stream(fd_);
    return stream.IsOpen() ? 0 : stream.Error();
}
