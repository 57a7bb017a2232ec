#include "FolderEntries.h"

#include <cerrno>

TFolderEntries TFolderEntries::Read(const TFolder& folder) {
    TFolderEntries entries;
    const bool read = folder.VisitEntries([&](const TFolderEntry& entry) {
        entries.names_.Append(entry.Name);
        entries.kinds_.push_back(entry.Kind);
        entries.inodes_.push_back(entry.Inode);
    });
    if (read)
        return entries;
    // Asked only now: a folder read to its end costs no second look.
    const int error = folder.ReadError();
    TFolderEntries failed;
    failed.error_ = error != 0 ? error : EIO;
    return failed;
}
