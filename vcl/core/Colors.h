#pragma once
// Turns a TColor into the colour to paint with.

#include "Types.h"

#include <QColor>
#include <QPalette>

// Plain colours map channel for channel; system colours come from the palette.
QColor ResolveColor(TColor color, const QPalette& palette);

// The plain colour as a QColor, ignoring the top byte.
QColor PlainColor(TColor color);
