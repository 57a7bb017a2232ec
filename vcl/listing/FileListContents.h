#pragma once
// What a file list shows of a folder: the files of its reading (FolderScan.h)
// that match the mask. The mask's ";"-separated patterns are applied one
// after another: each pattern's matches, in the list's order, follow those of
// the patterns before it, and a name listed once is not listed again. An
// empty mask lists nothing, and so does a pattern holding "/".

#include "FileListNames.h"
#include "FolderScan.h"

#include <fs/Folder.h>
#include <fs/Wildcard.h>

#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

TFileListNames ListFiles(const TFolderScan& scan, const QString& mask);

// The index of the pattern of `mask` under which a file of that name is
// listed: the first that matches it; none when no pattern does.
std::optional<std::size_t> ListingPattern(const TMask& mask, std::string_view name);
