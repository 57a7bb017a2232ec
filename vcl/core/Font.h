#pragma once
// A control's font as the form describes it: face name, height in pixels
// (negative: character height), colour and style.

#include "Types.h"

#include <QFont>
#include <QString>

struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    int Height = -11;
    TColor Color = clWindowText;
    bool Bold = false;
    bool Italic = false;
    friend bool operator==(const TFont&, const TFont&) = default;
};

// The Qt font for a TFont. "MS Sans Serif" becomes a sans-serif face
// (Liberation Sans, else DejaVu Sans) and "Times New Roman" the metric-compatible
// Liberation Serif; the height is kept in pixels so the layout holds at 96 dpi.
QFont ToQFont(const TFont& font);
