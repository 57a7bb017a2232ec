/*
 * Carries out the canvas calls on a QPainter. The setters only store brush, pen and font; each
 * drawing call resolves the colours against the palette and hands them to the painter at that
 * moment. The painter comes from Painter(), which a derived canvas may override, and a null one
 * makes the call do nothing. FillRect passes its result to Fill, so that a derived canvas can put
 * fills off.
 */
#include "PainterCanvas.h"

#include "TextLayout.h"

#include <core/Colors.h>

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

// A QRect holds a width, which a TRect spanning the whole int range would
// overflow; no surface is anywhere near this limit.
constexpr int kCoordinateLimit = 1 << 24;

// The full int range becomes -16777216 to 16777216, whose width of 33554432 still fits an int. A
// Right below Left gives a negative width, which callers find with isEmpty().
QRect ToQRect(const TRect& rect) {
    const auto clamp = [](int value) {
        return std::clamp(value, -kCoordinateLimit, kCoordinateLimit);
    };
    const int left = clamp(rect.Left);
    const int top = clamp(rect.Top);
    return QRect(left, top, clamp(rect.Right) - left, clamp(rect.Bottom) - top);
}

} // namespace

TPainterCanvas::TPainterCanvas(QPainter& painter, const TRect& clipRect, const QPalette& palette)
    : painter_(&painter), clipRect_(clipRect), palette_(palette) {}

// Leaves painter_ null, so a derived canvas draws nothing until it overrides Painter(), and has no
// Image() unless it overrides that too.
TPainterCanvas::TPainterCanvas(const QPalette& palette) : palette_(palette) {}

void TPainterCanvas::SetBrushColor(TColor color) {
    brushColor_ = color;
    // A colour makes a clear brush solid again, so bsClear has to be set after the colour.
    brushStyle_ = TBrushStyle::bsSolid;
}

void TPainterCanvas::SetBrushStyle(TBrushStyle style) {
    brushStyle_ = style;
}

void TPainterCanvas::SetPenWidth(int width) {
    penWidth_ = width;
}

void TPainterCanvas::SetPenStyle(TPenStyle style) {
    penStyle_ = style;
}

void TPainterCanvas::SetFont(const TFont& font) {
    font_ = font;
}

void TPainterCanvas::SetFontColor(TColor color) {
    font_.Color = color;
}

void TPainterCanvas::DrawText(const QString& text, const TRect& rect, TTextFormat format) {
    // Tested before Painter() is called, since a derived canvas may start its painter there.
    const QRect area = ToQRect(rect);
    if (text.isEmpty() || area.isEmpty())
        return;
    QPainter* painter = Painter();
    if (!painter)
        return;
    const TTextLayout layout(text, ToQFont(font_), area, format, painter->device());
    // Saved and restored so that the narrowed clip and the text pen do not reach later drawing.
    painter->save();
    painter->setClipRect(area, Qt::IntersectClip);
    // Only the boxes of the lines get the brush colour, not the whole rectangle.
    if (brushStyle_ == TBrushStyle::bsSolid)
        for (const QRect& box : layout.LineBoxes())
            painter->fillRect(box, ResolveColor(brushColor_, palette_));
    painter->setPen(ResolveColor(font_.Color, palette_));
    layout.Draw(*painter);
    painter->restore();
}

void TPainterCanvas::FillRect(const TRect& rect) {
    if (brushStyle_ == TBrushStyle::bsClear)
        return;
    const QRect area = ToQRect(rect);
    if (area.isEmpty())
        return;
    Fill(area, ResolveColor(brushColor_, palette_));
}

void TPainterCanvas::Fill(const QRect& area, const QColor& color) {
    if (QPainter* painter = Painter())
        painter->fillRect(area, color);
}

void TPainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    QPainter* painter = Painter();
    if (!painter)
        return;
    // A negative width counts as 0, which Qt draws as a line one pixel wide.
    if (penStyle_ == TPenStyle::psClear)
        painter->setPen(Qt::NoPen);
    else
        painter->setPen(QPen(Qt::black, std::max(penWidth_, 0)));
    if (brushStyle_ == TBrushStyle::bsClear)
        painter->setBrush(Qt::NoBrush);
    else
        painter->setBrush(ResolveColor(brushColor_, palette_));
    painter->drawEllipse(ToQRect({x1, y1, x2, y2}));
}

void TPainterCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
    const QRect to = ToQRect(dest);
    const QRect from = ToQRect(sourceRect);
    if (to.isEmpty() || from.isEmpty())
        return;
    // The source first: reading a bitmap ends its painting, which may be ours.
    const QImage* image = source.Image();
    if (!image || image->isNull())
        return;
    QPainter* painter = Painter();
    if (!painter)
        return;
    if (image == painter->device()) {
        // Qt cannot read the image it is painting on; copy the area first.
        painter->drawImage(to, image->copy(from));
        return;
    }
    // Equal sizes are copied pixel for pixel; otherwise the area is scaled, 10 × 10 onto 20 × 20
    // for instance.
    if (to.size() == from.size())
        painter->drawImage(to.topLeft(), *image, from);
    else
        painter->drawImage(to, *image, from);
}

TRect TPainterCanvas::ClipRect() const {
    return clipRect_;
}

const QImage* TPainterCanvas::Image() {
    // An inactive painter has no device, so isActive() must come before the device is asked for
    // its type; the type in turn makes the cast valid.
    if (!painter_ || !painter_->isActive() || painter_->device()->devType() != QInternal::Image)
        return nullptr;
    return static_cast<const QImage*>(painter_->device());
}
