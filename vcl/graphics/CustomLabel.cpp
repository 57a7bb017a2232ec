/*
 * Keeps a label's size, picture and accessible name in step with its properties. Each setter
 * ignores an unchanged value, then measures again, repaints or does both, depending on what the
 * property affects. Paint and AdjustBounds must build the same tab, wrap and prefix flags, or the
 * measured size would not fit the drawn text.
 */
#include "CustomLabel.h"

#include "Canvas.h"
#include "LabelAccessible.h"
#include "TextLayout.h"

#include <QAccessible>

TCustomLabel::TCustomLabel(QWidget* parent) : TGraphicControl(parent) {
    InstallLabelAccessibility();
    SetBounds(0, 0, 65, 17);
}

void TCustomLabel::SetCaption(const QString& caption) {
    if (caption_ == caption)
        return;
    caption_ = caption;
    CaptionChanged();
}

void TCustomLabel::SetAlignment(TAlignment alignment) {
    if (alignment_ == alignment)
        return;
    alignment_ = alignment;
    Invalidate();
}

void TCustomLabel::SetAutoSize(bool autoSize) {
    if (autoSize_ == autoSize)
        return;
    autoSize_ = autoSize;
    AdjustBounds();
}

void TCustomLabel::SetTransparent(bool transparent) {
    if (transparent_ == transparent)
        return;
    transparent_ = transparent;
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool showAccelChar) {
    if (showAccelChar_ == showAccelChar)
        return;
    showAccelChar_ = showAccelChar;
    // The "&" marks change the accessible name as well as the width, so this takes the same path
    // as a new caption.
    CaptionChanged();
}

void TCustomLabel::SetWordWrap(bool wordWrap) {
    if (wordWrap_ == wordWrap)
        return;
    wordWrap_ = wordWrap;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::Paint(TCanvas& canvas) {
    if (!transparent_) {
        canvas.SetBrushColor(Color());
        canvas.SetBrushStyle(TBrushStyle::bsSolid);
        canvas.FillRect(ClientRect());
    }
    // Cleared only after the background fill: a solid brush would make DrawText fill each line's
    // box, even on a transparent label.
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    TTextFormat format = AlignmentFormat() | DT_EXPANDTABS;
    if (wordWrap_)
        format |= DT_WORDBREAK;
    if (!showAccelChar_)
        format |= DT_NOPREFIX;
    canvas.SetFont(Font());
    // Must follow SetFont, which sets the font's own colour too and would undo the grey.
    if (!Enabled())
        canvas.SetFontColor(clGrayText);
    canvas.DrawText(caption_, ClientRect(), format);
}

TTextFormat TCustomLabel::AlignmentFormat() const {
    switch (alignment_) {
    case TAlignment::taRightJustify:
        return DT_RIGHT;
    case TAlignment::taCenter:
        return DT_CENTER;
    case TAlignment::taLeftJustify:
        break;
    }
    return DT_LEFT;
}

void TCustomLabel::FontChanged() {
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::AdjustBounds() {
    if (!autoSize_)
        return;
    TTextFormat format = DT_EXPANDTABS;
    if (wordWrap_)
        format |= DT_WORDBREAK;
    if (!showAccelChar_)
        format |= DT_NOPREFIX;
    const QString measured = caption_.isEmpty() ? QStringLiteral(" ") : caption_;
    const QSize size =
        TTextLayout(measured, ToQFont(Font()), QRect(0, 0, Width(), Height()), format).Extent();
    // Moves the left edge by the change in width: at left 100 and width 65, a caption 40 wide
    // gives 125, and the right edge stays at 165. Left and Width must be read before SetBounds
    // replaces them.
    const int left =
        alignment_ == TAlignment::taRightJustify ? Left() + Width() - size.width() : Left();
    SetBounds(left, Top(), size.width(), size.height());
}

void TCustomLabel::CaptionChanged() {
    AdjustBounds();
    Invalidate();
    // The event is built only while an accessibility client is listening; it can live on the stack
    // because it is delivered before the call returns.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
