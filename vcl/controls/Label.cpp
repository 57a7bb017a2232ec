/*
 * Keeps a text label as large as its caption and paints its background itself. Changes of caption,
 * font or automatic sizing go through AdjustBounds(), while changes of colour or transparency only
 * ask for a repaint.
 */
#include "Label.h"

#include <core/ParentColor.h>

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

TLabel::TLabel(QWidget* parent) : TControl<QLabel>(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    AdjustBounds();
}

void TLabel::SetCaption(const QString& caption) {
    if (text() == caption)
        return;
    setText(caption);
    AdjustBounds();
}

void TLabel::SetAutoSize(bool autoSize) {
    if (autoSize_ == autoSize)
        return;
    autoSize_ = autoSize;
    // Switching it off keeps the last size.
    AdjustBounds();
}

void TLabel::SetTransparent(bool transparent) {
    if (transparent_ == transparent)
        return;
    transparent_ = transparent;
    update();
}

void TLabel::AdjustBounds() {
    if (!autoSize_)
        return;
    // Flags of 0 leave line breaks in force, so a caption with one newline is measured over two
    // lines.
    const QSize size = QFontMetrics(font()).size(0, text());
    SetBounds(Left(), Top(), size.width(), size.height());
}

void TLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
    TControl<QLabel>::changeEvent(event);
}

bool TLabel::event(QEvent* event) {
    if (event->type() == ParentColorChangedEvent())
        update();
    return TControl<QLabel>::event(event);
}

// The colour is read when painting, so the parent's colour needs no copy here.
void TLabel::ColorChanged() {
    update();
}

void TLabel::paintEvent(QPaintEvent* event) {
    if (!transparent_) {
        // This painter must end before QLabel paints the text over the fill, hence the inner
        // block.
        QPainter painter(this);
        painter.fillRect(rect(), ResolveColor(InheritedColor(this).value_or(Color()), palette()));
    }
    TControl<QLabel>::paintEvent(event);
}
