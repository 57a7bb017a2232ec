#pragma once
// A drawing surface as the program's painters see it: a brush for fills, a pen
// for outlines, a font, and the few operations that draw with them.
//
// An interface only: every canvas (a QPainter's, a bitmap's) provides each
// operation.

#include "TextFormat.h"

#include <core/Font.h>
#include <core/Types.h>

class QImage;
class QString;

enum class TBrushStyle { bsSolid, bsClear };
enum class TPenStyle { psSolid, psClear };

class TCanvas {
public:
    TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    virtual ~TCanvas() = default;

    // The colour of the following fills; a clear brush becomes solid, so that
    // setting a colour always means filling with it. Solid white at first.
    virtual void SetBrushColor(TColor color) = 0;
    // bsClear: fills paint nothing.
    virtual void SetBrushStyle(TBrushStyle style) = 0;

    // The outline of shapes: black, solid, 1 pixel at first; width 0 draws
    // the thinnest line, psClear none at all.
    virtual void SetPenWidth(int width) = 0;
    virtual void SetPenStyle(TPenStyle style) = 0;

    // The font for text, colour included.
    virtual void SetFont(const TFont& font) = 0;
    // The colour of the font alone.
    virtual void SetFontColor(TColor color) = 0;

    // Fills Left <= x < Right, Top <= y < Bottom with the brush; nothing for
    // an empty rectangle. Parts outside the surface are clipped.
    virtual void FillRect(const TRect& rect) = 0;

    // The ellipse inscribed in (x1, y1, x2, y2), filled with the brush and
    // outlined with the pen.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;

    // Draws `text` in the font and its colour inside `rect`, clipped to it,
    // placed as TextLayout.h describes for `format` (DT_ flags). A solid brush
    // fills each line's box first; with bsClear only the letters are drawn.
    virtual void DrawText(const QString& text, const TRect& rect, TTextFormat format) = 0;

    // Copies `sourceRect` of `source` onto `dest`, scaled when the sizes
    // differ. A source without pixels (an empty bitmap's canvas) copies nothing.
    virtual void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) = 0;

    // The bounding rectangle of the area drawing may touch, in this canvas's
    // coordinates: the area being repainted, or the whole bitmap.
    virtual TRect ClipRect() const = 0;

    // The pixels behind this canvas when it draws on an image, else null.
    // What CopyRect reads from its source.
    virtual const QImage* Image() = 0;
};
