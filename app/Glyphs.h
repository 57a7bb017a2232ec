#pragma once
// The program's own button pictures: two frames of 16 × 16 side by side
// (normal, then the greyed look of a disabled button), 16 colours, the
// bottom-left pixel purple, the colour the button leaves transparent.

#include <QImage>

// The Clean button's picture: a broom with a yellow handle, a red band and
// black bristles sweeping dust.
QImage BroomGlyph();

// The language button's picture: a globe, blue sea and olive land.
QImage GlobeGlyph();
