/*
 * Takes a folder's mode, owner, group and two times from fstat, and compares them with a later set
 * to tell a change of attributes from a change of entries.
 */
#include "FolderAttributes.h"

namespace {

bool operator==(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

std::optional<TFolderAttributes> TFolderAttributes::Of(int folderFd) {
    struct stat status {};
    if (::fstat(folderFd, &status) != 0)
        return std::nullopt;
    return Of(status);
}

TFolderAttributes TFolderAttributes::Of(const struct stat& status) {
    return {status.st_mode, status.st_uid, status.st_gid, status.st_ctim, status.st_mtim};
}

bool TFolderAttributes::ChangedBy(const TFolderAttributes& now) const {
    // Catches a chmod even when an entry created after it has made both times equal again.
    if (now.Mode != Mode || now.Owner != Owner || now.Group != Group)
        return true;
    // Changed later than its entries were: something else changed.
    return !(now.Changed == Changed) && !(now.Changed == now.Modified);
}
