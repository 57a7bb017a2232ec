#pragma once
// Deleting one entry of an open folder, for good (no trash).
//
// The entry is removed with unlinkat relative to the folder's descriptor and
// never through a link: a link is removed as a link. Just before, the entry is
// checked: a folder is refused, and so is a link to a folder, which the
// directory tree shows as a folder (the link and its target both stay); so is
// a read-only file (no write bit in its mode, also when running as root), and
// so is a fifo, a socket or a device, which no list shows.
// Failures raise EInOutError with the code of the failure: a failing call
// with the code of its errno (ErrorCodes.h); a name that cannot stand for an
// entry with 3; a folder, a read-only file and a fifo, socket or device with 5.

#include "Folder.h"
#include "RawName.h"

#include <base/Exception.h>

#include <functional>
#include <sys/types.h>

void DeleteEntry(const TFolder& folder, const RawName& name);

// What a deletion expects to find under a name: the entry of that inode and
// kind, as a reading of the folder told them.
struct TExpectedEntry {
    ino_t Inode = 0;
    TEntryKind Kind = TEntryKind::File;
};

// Deletes the entry `name` of `folder` as DeleteEntry does, if it is still
// what `expected` says. A name that now stands for nothing, or for another
// entry (another inode, or another kind: a file system may give a new entry
// the number of one just removed), raises EInOutError(2) and nothing is
// deleted. When a folder or a link to one is expected, any folder or link to
// one found is refused (code 5), whatever its inode: a mount point shows
// another inode than the folder's reading told.
void DeleteEntry(const TFolder& folder, const RawName& name, const TExpectedEntry& expected);

// Tests reach errno values no file system here produces: while set, the hook
// is asked before each unlinkat and a non-zero result is taken as its errno.
// Tests act in it as another program would, often through the window, so a
// cleaning keeps to the caller's thread while it is set.
bool DeletionFaultSetForTesting();
void SetDeletionFaultForTesting(std::function<int(const RawName& name)> fault);
