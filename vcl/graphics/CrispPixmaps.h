#pragma once
// Small pixel-art pictures on screens of any density.
//
// On a screen with two device pixels per logical pixel, Qt draws a 16 x 16
// picture that has no larger copy by scaling it up smoothly, which blurs its
// single-pixel outlines. The icons made here carry copies at two and three
// times the size in which every picture pixel is an exact block of device
// pixels, marked with their device pixel ratio, so Qt picks the copy that
// fits the screen and draws it unscaled. At one device pixel per logical
// pixel the picture itself is drawn, as before.

#include <QIcon>
#include <QPixmap>

// `picture` with each pixel repeated into a `factor` x `factor` block, its
// device pixel ratio `factor`, so that it keeps the logical size of the
// original. A factor below 2 gives the picture unchanged.
QPixmap CrispScaled(const QPixmap& picture, int factor);

// Adds `picture` and its crisp copies to `icon` for `mode`.
void AddCrispPixmaps(QIcon& icon, const QPixmap& picture, QIcon::Mode mode);

// An icon of `picture` with its crisp copies; Qt derives the selected and
// disabled looks from whichever copy it draws. Asked for again with the same
// picture (a copy of the same pixmap, as a list asks on every repaint), it
// gives the icon made the first time.
QIcon CrispIcon(const QPixmap& picture);
