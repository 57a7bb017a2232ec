#pragma once
// Walking a folder and every folder below it, depth first, each folder's
// sub-folders in name order (NameOrder.h), a folder before those below it.
//
// The walk never leaves the tree it was given:
// - it enters a sub-folder only through the descriptor of the folder that
//   holds it, by name, never following a symbolic link (a link to a folder
//   is not entered), and only when the folder opened is the one the reading
//   met: same inode as the directory entry told, same device as the top;
// - it never enters another file system: a mount point (a different device,
//   or a mount root on the same device, as a bind mount is) is not entered;
// - a folder renamed, replaced by a link or by another folder, or moved away
//   between the reading and the entering is not entered;
// - it holds a bounded number of descriptors, whatever the depth: the
//   folders above the last few are closed, and each is opened again on the
//   way back through ".." of the folder below it, entered only when it is
//   still the same folder (device and inode); otherwise what was left of it
//   is given up.
// A folder is handed over while the walk holds it open, with the one reading
// of it from which the walk takes the sub-folders it enters; the walk itself
// deletes nothing.

#include <listing/FolderEntries.h>

#include <fs/Folder.h>

#include <cstddef>
#include <functional>
#include <string_view>

class TFolderWalkListener {
public:
    enum class TNotEntered {
        OtherFileSystem, // a mount point
        Changed,         // no longer the folder read: renamed, replaced or moved away
        Unreadable,      // it could not be opened or read; `error` tells why
    };

    virtual ~TFolderWalkListener() = default;
    // `folder` is open; `path` is its path below the top, "" for the top and
    // names joined by "/" below it; `entries` is the walk's reading of it
    // (Error() set when it could not be read).
    virtual void Entered(const TFolder& folder, std::string_view path,
                         const TFolderEntries& entries) = 0;
    // The sub-folder at `path` (as above) is not entered, nor anything below it.
    virtual void NotEntered(std::string_view path, TNotEntered why, int error) = 0;
};

// Hands `top` over, and with `recursive` every folder below it, to `listener`.
// At most `openAtMost` descriptors (at least 2) are held beyond `top`.
void WalkFolders(const TFolder& top, bool recursive, TFolderWalkListener& listener,
                 std::size_t openAtMost = 32);

// Tests change the tree in the middle of a walk: while set, the hook is
// called with a sub-folder's path (as above) just before it is entered.
void SetFolderWalkStepForTesting(std::function<void(std::string_view path)> step);
