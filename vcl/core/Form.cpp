/*
 * Takes a top-level window from creation through first show to close. The position setting is read
 * only at the first show, so it must be set before. ApplyTabOrder works from the properties the
 * controls hold at that moment, so later changes need another call.
 */
#include "Form.h"

#include "Application.h"
#include "Dispatch.h"
#include "WidgetProperties.h"

#include <window/ScreenCentre.h>

#include <QCloseEvent>

#include <algorithm>
#include <vector>

TForm::TForm(QWidget* parent) : TControl<QWidget>(parent) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void TForm::SetCaption(const QString& caption) {
    if (windowTitle() != caption)
        setWindowTitle(caption);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    if (borderStyle_ == style)
        return;
    borderStyle_ = style;
    // Qt hides a visible window when its flags change, so one already on screen must be shown
    // again after this.
    setWindowFlag(Qt::FramelessWindowHint, style == TFormBorderStyle::bsNone);
}

void TForm::SetClientSize(int width, int height) {
    setFixedSize(width, height);
}

void TForm::ApplyTabOrder() {
    struct Entry {
        int order;
        QWidget* widget;
    };
    std::vector<Entry> entries;
    for (QWidget* child : findChildren<QWidget*>()) {
        const QVariant order = child->property(WidgetProperty::TabOrder);
        if (order.isValid() && order.toInt() >= 0 && child->focusPolicy() != Qt::NoFocus)
            entries.push_back({order.toInt(), child});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    // Each call places the second widget after the first, so pairs go in ascending order: 1, 2, 5
    // links 1 to 2, then 2 to 5.
    for (std::size_t i = 1; i < entries.size(); ++i)
        QWidget::setTabOrder(entries[i - 1].widget, entries[i].widget);
}

void TForm::DoCreate() {
    DispatchEvent(OnCreate, this);
}

void TForm::showEvent(QShowEvent* event) {
    if (!shownOnce_) {
        shownOnce_ = true;
        if (position_ == TPosition::poScreenCenter)
            MoveToScreenCentre(this);
    }
    TControl<QWidget>::showEvent(event);
}

void TForm::closeEvent(QCloseEvent* event) {
    TControl<QWidget>::closeEvent(event);
    // Tested after the base handler has run, since a refused close must leave the program running.
    if (event->isAccepted() && Application && Application->MainForm() == this)
        Application->Terminate();
}
