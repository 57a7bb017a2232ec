#pragma once
// Small pictures written in code as rows of characters, one character a pixel,
// each naming a colour of the classic 16-colour palette:
//
//   k black   m maroon   g green   o olive   n navy   t teal   s silver   a gray
//   r red     l lime     y yellow  b blue    f fuchsia c aqua  w white    p purple
//
// '.' is purple too: button pictures take their bottom-left pixel's colour as
// transparent, and purple is the one colour no drawing here uses.

#include <QImage>

#include <initializer_list>

// The picture of equally long `rows`, with the 16 colours as its colour table.
QImage PixelArt(std::initializer_list<const char*> rows);

// The look of a disabled control's picture: the pixels in the colours that
// `shapeKeys` names (the outline and what should stay recognisable) etched in
// gray, with a white highlight one pixel down and to the right where the shape
// leaves room; everything else transparent.
QImage DisabledLook(const QImage& picture, const char* shapeKeys);

// The picture followed by its disabled look, side by side: a strip of two
// frames for a button with NumGlyphs 2.
QImage NormalAndDisabled(const QImage& picture, const char* shapeKeys);
