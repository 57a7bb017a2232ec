#pragma once
// A canvas that draws with a QPainter: a widget's paint event, or an image.
// System colours resolve through the palette given.

#include "Canvas.h"

#include <QPalette>

class QColor;
class QPainter;
class QRect;

class TPainterCanvas : public TCanvas {
public:
    // Draws with `painter`, which stays active while the canvas is in use;
    // `clipRect` is the area being repainted, which ClipRect reports.
    TPainterCanvas(QPainter& painter, const TRect& clipRect, const QPalette& palette);

    void SetBrushColor(TColor color) override;
    void SetBrushStyle(TBrushStyle style) override;
    void SetPenWidth(int width) override;
    void SetPenStyle(TPenStyle style) override;
    void SetFont(const TFont& font) override;
    void SetFontColor(TColor color) override;
    void DrawText(const QString& text, const TRect& rect, TTextFormat format) override;
    void FillRect(const TRect& rect) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) override;
    TRect ClipRect() const override;
    // The painter's image when it paints on one.
    const QImage* Image() override;

protected:
    // For a canvas that starts its painter only when something is drawn.
    explicit TPainterCanvas(const QPalette& palette);

    // The active painter to draw with, or null when there is nothing to draw on.
    virtual QPainter* Painter() { return painter_; }

    // Fills `area` with `color`, what FillRect comes to once the brush is
    // resolved. A canvas may put fills off, provided the pixels come out the
    // same by the time anything else draws or reads them.
    virtual void Fill(const QRect& area, const QColor& color);

private:
    QPainter* painter_ = nullptr;
    TRect clipRect_;
    QPalette palette_;
    TColor brushColor_ = clWhite;
    TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
    int penWidth_ = 1;
    TPenStyle penStyle_ = TPenStyle::psSolid;
    TFont font_;
};
