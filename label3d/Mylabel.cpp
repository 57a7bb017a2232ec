/*
 * Draws a caption with coloured, shifted copies beneath it and reports when the mouse leaves the
 * label. Setters store a value and ask for a repaint; Paint prepares the background and Draw3DText
 * layers the text according to the style. The left-top shade can be locked to white, which sets
 * its previous colour aside until unlocking. Leaving is detected by capturing the mouse on a move
 * and checking later positions against the label's size.
 */
#include "Mylabel.h"

#include <core/Dispatch.h>
#include <graphics/Canvas.h>
#include <graphics/MouseCapture.h>

#include <QMouseEvent>
#include <QPointer>

#include <cmath>

namespace {

TRect Offset(TRect rect, int dx, int dy) {
    rect.Left += dx;
    rect.Right += dx;
    rect.Top += dy;
    rect.Bottom += dy;
    return rect;
}

} // namespace

TmyLabel3d::TmyLabel3d(QWidget* owner) : TCustomLabel(owner) {
    SetTransparent(true);
    SetParentColor(false);
}

TmyLabel3d::~TmyLabel3d() = default;

void TmyLabel3d::SetAStyle3D(T3DEffect style) {
    if (style_ == style)
        return;
    style_ = style;
    Invalidate();
}

void TmyLabel3d::SetAShadeRightBottom(TColor color) {
    if (shadeRightBottom_ == color)
        return;
    shadeRightBottom_ = color;
    Invalidate();
}

void TmyLabel3d::SetAShadeLeftTop(TColor color) {
    // While the lock is on, a new colour is dropped rather than remembered, so unlocking brings
    // back the colour from before the lock.
    if (shadeLeftTop_ == color || shadeLTSet_)
        return;
    shadeLeftTop_ = color;
    Invalidate();
}

void TmyLabel3d::SetAHShadeOffSet(int offset) {
    if (hShadeOffset_ == offset)
        return;
    hShadeOffset_ = offset;
    Invalidate();
}

void TmyLabel3d::SetAVShadeOffSet(int offset) {
    if (vShadeOffset_ == offset)
        return;
    vShadeOffset_ = offset;
    Invalidate();
}

void TmyLabel3d::SetAShadeLTSet(bool locked) {
    // Unlike the other settings, every write repaints.
    if (shadeLTSet_ != locked) {
        shadeLTSet_ = locked;
        if (locked) {
            // Saved only when the lock goes from off to on; saving on a repeated write would
            // replace the kept colour with white.
            savedLeftTop_ = shadeLeftTop_;
            shadeLeftTop_ = clWhite;
        } else {
            shadeLeftTop_ = savedLeftTop_;
        }
    }
    Invalidate();
}

void TmyLabel3d::Paint(TCanvas& canvas) {
    if (!Transparent()) {
        canvas.SetBrushColor(Color());
        canvas.SetBrushStyle(TBrushStyle::bsSolid);
        canvas.FillRect(ClientRect());
    }
    // Needed in both cases, as the opaque branch has just left the brush solid.
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    Draw3DText(canvas, ClientRect(), AlignmentFormat() | DT_EXPANDTABS | DT_WORDBREAK);
}

void TmyLabel3d::Draw3DText(TCanvas& canvas, const TRect& rect, TTextFormat format) {
    const QString caption = Caption();
    if (!ShowAccelChar())
        format |= DT_NOPREFIX;
    canvas.SetFont(Font());

    // Shades are drawn before the caption so that it stays on top. Resit3d and Raised3d use the
    // same two offsets with the colours swapped.
    const auto shade = [&](int dx, int dy, TColor color) {
        canvas.SetFontColor(color);
        canvas.DrawText(caption, Offset(rect, dx, dy), format);
    };
    switch (style_) {
    case T3DEffect::Normal3d:
        break;
    case T3DEffect::Resit3d:
        shade(1, 1, shadeLeftTop_);
        shade(-1, -1, shadeRightBottom_);
        break;
    case T3DEffect::Raised3d:
        shade(1, 1, shadeRightBottom_);
        shade(-1, -1, shadeLeftTop_);
        break;
    case T3DEffect::Shadowed3d:
        shade(hShadeOffset_, vShadeOffset_, shadeRightBottom_);
        break;
    }

    canvas.SetFontColor(Enabled() ? Font().Color : clGrayText);
    canvas.DrawText(caption, rect, format);
}

void TmyLabel3d::mouseMoveEvent(QMouseEvent* event) {
    // Handlers run by the base class may delete the label; the guarded pointer then turns null and
    // no member is touched.
    const QPointer<TmyLabel3d> self(this);
    TCustomLabel::mouseMoveEvent(event);
    if (!self)
        return;

    // Capture keeps moves coming after the pointer has left the label. The second check stops here
    // if capture was not obtained.
    if (!MouseCapture())
        SetCaptureControl(this);
    if (!MouseCapture())
        return;
    // The pixel under the pointer, also for fractional positions.
    const int x = static_cast<int>(std::floor(event->position().x()));
    const int y = static_cast<int>(std::floor(event->position().y()));
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        // Capture is released before the event, so the handler runs without it, and nothing uses
        // the label after the event.
        SetCaptureControl(nullptr);
        DispatchEvent(OnMouseOut, this);
    }
}
