#pragma once
// What a file list shows of a folder.
//
// Shown: regular files and links to anything but a folder (a dangling link
// counts as a file). Left out: folders and links to folders, hidden entries
// (a name beginning with "."), and system entries (fifos, sockets, devices).
// The mask's ";"-separated patterns are applied one after another: each
// pattern's matches are sorted among themselves and follow those of the
// patterns before it, and a name listed once is not listed again. An empty
// mask lists nothing, and so does a pattern holding "/".

#include "FileListNames.h"

#include <fs/Folder.h>

#include <QString>

TFileListNames ListFiles(const TFolder& folder, const QString& mask);
