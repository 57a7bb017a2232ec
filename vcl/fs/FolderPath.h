#pragma once
// Which path names an open folder now. A folder held open stays the same
// folder when a folder above it is renamed or moved, but the path it was
// opened by may then name nothing, or a look-alike made there since: the
// path is checked against the descriptor, by device and inode, and the
// kernel's own name for the folder read through the descriptor.

#include "RawName.h"

// Whether `path` leads to the folder `folderFd` stands for (any descriptor
// of it, O_PATH included).
bool LeadsToFolder(const RawName& path, int folderFd);

// The absolute path that leads to the folder `folderFd` stands for now, as
// the kernel names it (/proc/self/fd), once checked to lead there; empty when
// none does: the folder removed, covered by a mount, outside this process's
// root, or its path longer than the kernel names (PATH_MAX).
RawName PathOfFolder(int folderFd);
