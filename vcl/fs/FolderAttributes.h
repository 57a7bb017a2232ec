#pragma once
// What of a folder's own attributes decides what can be shown of it: who may
// read it, and whether they changed by more than its entries did.

#include <ctime>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

struct TFolderAttributes {
    mode_t Mode = 0;
    uid_t Owner = 0;
    gid_t Group = 0;
    // The last change of its attributes or of its entries; a change of its
    // entries sets both to the same time, a change of attributes only the
    // first.
    timespec Changed{};
    timespec Modified{};

    // None when the folder cannot be asked.
    static std::optional<TFolderAttributes> Of(int folderFd);
    static TFolderAttributes Of(const struct stat& status);
    // Whether `now`, taken later, tells of a change of attributes since this
    // was taken: entries created or removed alone do not count.
    bool ChangedBy(const TFolderAttributes& now) const;
};
