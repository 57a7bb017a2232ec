/*
 * Lays out a fixed-size dialog of a text line and a stop button, with reject() routed into the
 * button's click handler. That handler is the one place that emits StopPressed(), so keys, clicks
 * and close requests end the same way.
 */
#include "ProgressBox.h"

#include "BitBtn.h"

#include <core/Application.h>
#include <window/ScreenCentre.h>

#include <QLabel>
#include <QVBoxLayout>

TProgressBox::TProgressBox(QWidget* owner, const QString& stopCaption)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("ProgressBox"));
    setWindowTitle(Application ? Application->Title() : QString());
    setWindowModality(Qt::ApplicationModal);
    text_ = new QLabel(this);
    text_->setTextFormat(Qt::PlainText);
    text_->setMinimumWidth(260);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->addWidget(text_);
    stop_ = new TBitBtn(this);
    stop_->SetCaption(stopCaption);
    stop_->setDefault(true);
    stop_->OnClick = [this](TObject*) {
        // Disabled before the signal goes out, so that a handler which runs events cannot get a
        // second press.
        stop_->SetEnabled(false);
        emit StopPressed();
    };
    layout->addWidget(stop_, 0, Qt::AlignHCenter);
    stop_->setFocus();
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TProgressBox::Text() const {
    return text_->text();
}

void TProgressBox::SetText(const QString& text) {
    if (text_->text() == text)
        return;
    text_->setText(text);
}

// Never QDialog's own: that would hide the box while the task goes on.
void TProgressBox::reject() {
    stop_->click();
}

void TProgressBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Comes after QDialog's handler, which may place the box itself.
    MoveToScreenCentre(this);
}
