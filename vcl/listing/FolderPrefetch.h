#pragma once
// The folder the window opens first, read ahead on a thread of its own while
// the program starts: reading a folder of 100,000 files takes the kernel
// about as long as connecting to the display and building the window, and a
// second core can do it meanwhile. The same thread lists the files under the
// mask the file list opens with, and first sets up the tree's and the list's
// watches of the folder (FolderWatch.h), so that nothing changed after the
// reading goes unseen; they follow the entries' attributes only once the
// window is up (TFolderWatchSetup::TAttributes::Later). The tree and the file
// list take that work when they open the same folder (same device and inode)
// before the read-ahead ends; later readings read the disk.

#include "FileListNames.h"
#include "FolderScan.h"

#include <fs/FolderWatch.h>
#include <fs/RawName.h>

#include <QString>

#include <memory>
#include <optional>

// Opens `path` now and starts reading it, then listing its files under
// `mask`; does nothing when it cannot be opened (the window then reports it
// as it opens it).
void PrefetchFolder(const RawName& path, const QString& mask);

// The reading of `folder` done ahead, once it is complete (waiting for it if
// need be); none when no read-ahead of that folder is kept or it failed.
std::shared_ptr<const TFolderScan> PrefetchedScan(const TFolder& folder);

// The files of `folder` listed ahead under exactly `mask`, handed out once
// (waiting for them if need be); none otherwise.
std::optional<TFileListNames> PrefetchedListing(const TFolder& folder, const QString& mask);

// One of the watches of the folder that `folderFd` stands for set up ahead,
// handed out once each (waiting for the read-ahead if need be); none
// otherwise.
std::optional<TFolderWatchSetup> PrefetchedWatch(int folderFd);

// Reads `folder` and lists its files under `mask` (FileListContents.h), or
// takes the reading or the listing done ahead of it.
TFileListNames ReadFileList(const TFolder& folder, const QString& mask);

// Drops the read-ahead, waiting for its thread to end.
void EndFolderPrefetch();
