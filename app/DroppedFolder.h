#pragma once
// What a drop on the window from a file manager opens: a single local folder.

#include <fs/RawName.h>

#include <optional>

class QMimeData;

// The folder that `data` names when it is a list of exactly one file:// URL
// of this machine (no host, or "localhost") naming a folder, or a link to
// one; its path as bytes, percent escapes decoded. Nothing for anything else:
// other schemes, several items, a file, a path that names nothing.
std::optional<RawName> DroppedFolder(const QMimeData* data);
