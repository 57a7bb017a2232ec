#pragma once
// What the tree and the file list show of a folder: one rule for the files a
// list may show, one for the folders the tree shows, for a reading and for a
// single entry as it is now alike.
//
// Files: regular files and links to anything but a folder (a dangling link
// counts as a file). Folders: folders and links to folders. Hidden entries
// (a name beginning with ".") and system entries (fifos, sockets, devices)
// are neither.

#include <fs/Folder.h>
#include <fs/RawName.h>

#include <string_view>

// Whether an entry of that name is left out of both, as hidden.
bool IsHiddenName(std::string_view name);
// Whether an entry of that kind is among the files, or the folders, hidden
// or not.
bool IsFileKind(TEntryKind kind);
bool IsFolderKind(TEntryKind kind);

// Whether an entry of that name and kind is shown: as a file (the mask
// aside), or as a folder.
bool IsListableFile(std::string_view name, TEntryKind kind);
bool IsListableFolder(std::string_view name, TEntryKind kind);

// The same for the entry `name` of `folder` as it is now; false when there
// is no such entry.
bool IsListableFile(const TFolder& folder, const RawName& name);
bool IsListableFolder(const TFolder& folder, const RawName& name);
