#pragma once
// Where a window goes next to another one that it serves (help beside the
// window it explains). All rectangles are frames, in screen coordinates;
// `area` is the part of the screen windows may take, `gap` the space left
// between the two windows.

#include <QPoint>
#include <QRect>
#include <QSize>

// The frame width, up to `preferred` and at least `least`, that fits beside
// `owner` on its roomier side with a gap at the screen's edge too (room for a
// frame not yet known); `preferred` when not even `least` fits there, since
// the window then goes over the owner.
int WidthBeside(const QRect& owner, int preferred, int least, const QRect& area, int gap);

// The top-left corner of a frame of `size`: to the right of `owner` when it
// fits there, else to its left, tops aligned; else centred over `owner`.
// Then moved inside `area` as far as it fits.
QPoint CornerBeside(const QRect& owner, const QSize& size, const QRect& area, int gap);
