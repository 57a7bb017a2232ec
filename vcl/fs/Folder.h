#pragma once
// An open folder: the descriptor through which a shown folder is read,
// searched and cleaned. Renaming the folder or replacing it by a link while
// it is open can never redirect a read or a deletion; when the folder is
// removed, reads find nothing.

#include "RawName.h"

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

enum class TEntryKind : std::uint8_t {
    File,         // a regular file
    Folder,       // a folder
    LinkToFile,   // a symbolic link to anything that is not a folder, dangling included
    LinkToFolder, // a symbolic link to a folder
    Other,        // fifo, socket, device: the "system" entries
};

// One entry of a folder as a reading meets it.
struct TFolderEntry {
    std::string_view Name;
    TEntryKind Kind;
    ino_t Inode;
};

class TFolder {
public:
    TFolder() = default; // not open
    // Opens `path` with O_DIRECTORY | O_NOFOLLOW (a link at its last component
    // is refused, also when the path ends in "/"); the result is not open on
    // failure, with errno kept in Error(). A path of any length opens: one of
    // PATH_MAX bytes or more a chunk at a time (OpenPath.h).
    static TFolder Open(const RawName& path);
    // The folder `folderFd` stands for (an O_PATH descriptor included),
    // opened for reading through that descriptor, never through a path or
    // the current directory; not open on failure, with errno in Error().
    static TFolder Reopen(int folderFd);
    // Opens the entry `name` of `parent` the same way, relative to the
    // parent's descriptor: a link is refused (ELOOP or ENOTDIR), never
    // followed. `name` is a plain entry name (RawName.h) or "..".
    static TFolder OpenIn(const TFolder& parent, const RawName& name);
    // The same folder through a descriptor of its own (dup), for a reading
    // on another thread; not open when this one is not, or dup fails.
    TFolder Duplicate() const;
    ~TFolder();
    TFolder(TFolder&& other) noexcept;
    TFolder& operator=(TFolder&& other) noexcept;
    TFolder(const TFolder&) = delete;
    TFolder& operator=(const TFolder&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    int Error() const { return error_; }
    // Device and inode of the open folder.
    dev_t Device() const { return device_; }
    ino_t Inode() const { return inode_; }
    // Whether the folder is the root of a mount (a bind mount of a folder
    // of the same file system too), where the kernel tells.
    bool IsMountRoot() const { return mountRoot_; }

    // Hands over every entry except "." and "..", one at a time, in the order
    // the file system gives them; the name is valid during the call only, so
    // that a large folder is read without a string per entry. The kind comes
    // from the directory entry, with a stat where the file system does not
    // tell or the entry is a link; the inode number is the directory entry's.
    // Returns false when the folder cannot be read to its end: what was
    // handed over by then is not the whole folder.
    using TEntryVisitor = std::function<void(const TFolderEntry& entry)>;
    bool VisitEntries(const TEntryVisitor& visit) const;

    // The kind of the entry `name` now, as VisitEntries tells it; none when
    // there is no such entry (or it cannot be asked).
    std::optional<TEntryKind> KindOf(const RawName& name) const;

    // Why the folder cannot be read now, as an errno: the one its opening
    // met when it is not open, ENOENT once it was removed (its descriptor
    // still works but names nothing), EACCES when its permissions changed so
    // that it can no longer be read; 0 while it can be read.
    int ReadError() const;

private:
    // Takes `fd` (or the errno of its failed opening when it is negative).
    static TFolder Taking(int fd);

    int fd_ = -1;
    int error_ = 0;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool mountRoot_ = false;
};
