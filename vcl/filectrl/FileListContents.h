#pragma once
// What a file list shows of a folder: the files of its reading (FolderScan.h)
// that match the mask. The mask's ";"-separated patterns are applied one
// after another: each pattern's matches, in the list's order, follow those of
// the patterns before it, and a name listed once is not listed again. An
// empty mask lists nothing, and so does a pattern holding "/".

#include "FileListNames.h"
#include "FolderScan.h"

#include <fs/Folder.h>

#include <QString>

TFileListNames ListFiles(const TFolderScan& scan, const QString& mask);

// Reads `folder` (or takes the reading done ahead of it, FolderPrefetch.h)
// and lists it.
TFileListNames ListFiles(const TFolder& folder, const QString& mask);
