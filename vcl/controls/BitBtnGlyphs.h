#pragma once
// The pictures that bitmap buttons take from their kind: two frames of
// 16 × 16 side by side (normal, disabled), the bottom-left pixel purple,
// the colour left transparent.

#include <QImage>

// An open door under a green exit light.
QImage CloseGlyph();

// A cyan question mark.
QImage HelpGlyph();
