#pragma once
// The folder the window opens first, read ahead on a thread of its own while
// the program starts: reading a folder of 100,000 files takes the kernel
// about as long as connecting to the display and building the window, and a
// second core can do it meanwhile. The tree and the file list take that
// reading when they open the same folder (same device and inode) before the
// read-ahead ends; later readings read the disk.

#include "FolderScan.h"

#include <fs/RawName.h>

#include <memory>

// Opens `path` now and starts reading it; does nothing when it cannot be
// opened (the window then reports it as it opens it).
void PrefetchFolder(const RawName& path);

// The reading of `folder` done ahead, once it is complete (waiting for it if
// need be); none when no read-ahead of that folder is kept or it failed.
std::shared_ptr<const TFolderScan> PrefetchedScan(const TFolder& folder);

// Drops the read-ahead, waiting for its thread to end.
void EndFolderPrefetch();
