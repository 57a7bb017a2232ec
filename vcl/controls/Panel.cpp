/*
 * Draws a framed panel in two layers: the panel paints the sunken edge, and a child widget inside
 * it carries the face, the bevels, the caption and the panel's controls. Setters that change the
 * frame end in LayOut(), which places the child, publishes the free area as a property and
 * repaints both. With alClient the panel also watches its parent and refits itself when the parent
 * is resized.
 */
#include "Panel.h"

#include <core/WidgetProperties.h>

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Must equal the number of rings paintEvent() draws, since LayOut() insets the client area by it.
constexpr int kEdgeWidth = 2;

// One ring of a 3D frame, drawn as the classic desktop draws it: the top and
// left lines in `topLeft` without the far corners, which belong to the bottom
// and right lines in `bottomRight`. Leaves `rect` one pixel smaller.
void DrawRing(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
    // Rings drawn in a loop can use up a small rectangle; the rest are then skipped.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, topLeft);
    // In a 10 by 8 rectangle at 0,0 this column takes x 9, y 0 to 7, and the top line stops at x
    // 8.
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
    rect.adjust(1, 1, -1, -1);
}

} // namespace

// The panel inside its edge; the panel paints it.
class TPanel::ClientWidget : public QWidget {
public:
    explicit ClientWidget(TPanel* panel) : QWidget(panel), panel_(panel) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        panel_->PaintClientArea(painter);
    }

private:
    TPanel* panel_;
};

TPanel::TPanel(QWidget* parent) : TControl<QWidget>(parent), clientArea_(new ClientWidget(this)) {
    LayOut();
    // Controls that take their parent's colour find the panel's own from the start.
    SetInheritedColor(this, Color());
    SetInheritedColor(clientArea_, Color());
}

void TPanel::SetBounds(int left, int top, int width, int height) {
    TControl<QWidget>::SetBounds(left, top, width, height);
    LayOut();
}

void TPanel::SetAlign(TAlign align) {
    if (align_ == align)
        return;
    align_ = align;
    if (QWidget* parent = parentWidget()) {
        // Only alClient needs the parent's resizes; FitToParent() leaves the bounds alone for
        // other values.
        if (align == TAlign::alClient)
            parent->installEventFilter(this);
        else
            parent->removeEventFilter(this);
    }
    FitToParent();
}

void TPanel::SetBorderStyle(TBorderStyle style) {
    if (borderStyle_ == style)
        return;
    borderStyle_ = style;
    LayOut();
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
    if (bevelOuter_ == bevel)
        return;
    bevelOuter_ = bevel;
    LayOut();
}

void TPanel::SetBevelInner(TBevelCut bevel) {
    if (bevelInner_ == bevel)
        return;
    bevelInner_ = bevel;
    LayOut();
}

void TPanel::SetBevelWidth(int width) {
    if (bevelWidth_ == width)
        return;
    bevelWidth_ = width;
    LayOut();
}

void TPanel::SetBorderWidth(int width) {
    if (borderWidth_ == width)
        return;
    borderWidth_ = width;
    LayOut();
}

void TPanel::SetCaption(const QString& caption) {
    if (caption_ == caption)
        return;
    caption_ = caption;
    clientArea_->update();
}

// With both bevels 2 wide and a band of 3 the frame is 3 + 2 + 2 = 7.
int TPanel::FrameWidth() const {
    int width = borderWidth_;
    if (bevelOuter_ != TBevelCut::bvNone)
        width += bevelWidth_;
    if (bevelInner_ != TBevelCut::bvNone)
        width += bevelWidth_;
    return width;
}

TRect TPanel::AlignRect() const {
    const int frame = FrameWidth();
    // On a client area smaller than its frame, say 3 wide with a frame of 5, the right side is
    // held at 5, so the width is 0 and not negative.
    return {frame, frame, std::max(frame, clientArea_->width() - frame),
            std::max(frame, clientArea_->height() - frame)};
}

bool TPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        FitToParent();
    return TControl<QWidget>::eventFilter(watched, event);
}

void TPanel::FitToParent() {
    if (align_ == TAlign::alClient && parentWidget())
        SetBounds(0, 0, parentWidget()->width(), parentWidget()->height());
}

// Catches sizes set through Qt without SetBounds().
void TPanel::resizeEvent(QResizeEvent* event) {
    LayOut();
    TControl<QWidget>::resizeEvent(event);
}

void TPanel::LayOut() {
    const int edge = borderStyle_ == TBorderStyle::bsSingle ? kEdgeWidth : 0;
    const QRect area = rect().adjusted(edge, edge, -edge, -edge);
    if (clientArea_->geometry() != area)
        clientArea_->setGeometry(area);
    // Read after setGeometry(), because AlignRect() measures the client area. A 100 by 60 panel
    // with an edge and one bevel of 1 has a client area of 96 by 56 and publishes a rectangle at
    // 1,1 of 94 by 54.
    const TRect inner = AlignRect();
    clientArea_->setProperty(
        WidgetProperty::AlignRect,
        QRect(inner.Left, inner.Top, inner.Right - inner.Left, inner.Bottom - inner.Top));
    update();
    clientArea_->update();
}

void TPanel::ColorChanged() {
    // The panel's controls sit on the client area, so the new colour is stored there for them.
    SetInheritedColor(clientArea_, Color());
    clientArea_->update();
}

void TPanel::paintEvent(QPaintEvent*) {
    if (borderStyle_ != TBorderStyle::bsSingle)
        return;
    const QPalette& colours = palette();
    QPainter painter(this);
    QRect edge = rect();
    DrawRing(painter, edge, ResolveColor(clBtnShadow, colours),
             ResolveColor(clBtnHighlight, colours));
    DrawRing(painter, edge, colours.color(QPalette::Shadow), colours.color(QPalette::Midlight));
}

void TPanel::PaintClientArea(QPainter& painter) const {
    const QPalette& colours = palette();
    const QColor highlight = ResolveColor(clBtnHighlight, colours);
    const QColor shadow = ResolveColor(clBtnShadow, colours);
    QRect area = clientArea_->rect();
    painter.fillRect(area, ResolveColor(Color(), colours));

    // DrawRing() shrinks `area` through the reference, so each ring, the band and the caption
    // start inside what came before.
    auto drawBevel = [&](TBevelCut bevel) {
        if (bevel == TBevelCut::bvNone)
            return;
        const bool raised = bevel == TBevelCut::bvRaised;
        for (int i = 0; i < bevelWidth_; ++i)
            DrawRing(painter, area, raised ? highlight : shadow, raised ? shadow : highlight);
    };
    drawBevel(bevelOuter_);
    // The band is not painted: the face filled above shows through.
    area.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    drawBevel(bevelInner_);

    if (!caption_.isEmpty()) {
        painter.setFont(font());
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(area, Qt::AlignCenter, caption_);
    }
}
