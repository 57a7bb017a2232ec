#pragma once
// Every entry of a folder (but "." and "..") as one reading met it, in the
// order the file system gave them, each with its kind and inode: one reading
// from which a walk takes the sub-folders it enters and a cleaning what it
// aims at, so that both see the same folder.

#include "PackedNames.h"

#include <fs/Folder.h>

#include <cstddef>
#include <string_view>
#include <sys/types.h>
#include <vector>

class TFolderEntries {
public:
    // Reads `folder` to its end. When it cannot be read, or not to its end,
    // the result holds nothing and Error() tells why.
    static TFolderEntries Read(const TFolder& folder);

    // Why the folder could not be read, as an errno; 0 when it was.
    int Error() const { return error_; }

    std::size_t Size() const { return inodes_.size(); }
    std::string_view Name(std::size_t index) const { return names_[index]; }
    TEntryKind Kind(std::size_t index) const { return kinds_[index]; }
    ino_t Inode(std::size_t index) const { return inodes_[index]; }

private:
    int error_ = 0;
    TPackedNames names_;
    std::vector<TEntryKind> kinds_;
    std::vector<ino_t> inodes_;
};
