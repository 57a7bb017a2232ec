#pragma once
// The drive selector's small pictures, 16 x 16 each, one per kind of volume:
// a fixed disk, a removable stick, a disk on the network, an optical disc
// and a memory module.

#include <listing/Volumes.h>

#include <QPixmap>

QPixmap VolumeGlyph(TVolumeKind kind);
