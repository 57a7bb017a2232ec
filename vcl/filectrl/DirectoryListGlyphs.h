#pragma once
// The small pictures of the directory tree, 16 x 16 each: an open folder for
// the levels of the current path, a closed one for the sub-folders.

#include <QPixmap>

QPixmap OpenFolderGlyph();
QPixmap ClosedFolderGlyph();
