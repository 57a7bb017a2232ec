/*
 * Builds a modal one-line prompt on the stack and runs it in its own event loop until it is
 * answered. The constructor wires OK and Annuler to accept and reject, so the result of exec()
 * alone decides whether the field's text or the caller's default comes back.
 */
#include "Dialogs.h"

#include <core/Application.h>
#include <core/ModalReturn.h>
#include <window/BoxWindow.h>

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMaxLength = 255;

class InputDialog : public TCentredBox<QDialog> {
    Q_OBJECT
public:
    InputDialog(const QString& caption, const QString& prompt, const QString& text)
        : TCentredBox<QDialog>(BoxOwner()) {
        MakeBoxWindow(this);
        setWindowTitle(caption);
        auto* label = new QLabel(prompt, this);
        label->setTextFormat(Qt::PlainText);
        field_ = new QLineEdit(this);
        // Cuts a longer default in the field: of 300 characters the first 255 are shown, and OK
        // returns those, while Annuler returns all 300.
        field_->setMaxLength(kMaxLength);
        field_->setText(text);
        // Typing at once replaces the default.
        field_->selectAll();
        field_->setMinimumWidth(240);
        // No buddy: the prompt is shown as it is, an "&" included.
        field_->setAccessibleName(prompt);

        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        auto* cancel = new QPushButton(QStringLiteral("Annuler"), this);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label);
        layout->addWidget(field_);
        layout->addLayout(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        field_->setFocus();
    }

    QString Text() const { return field_->text(); }

private:
    QLineEdit* field_;
};

} // namespace

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) {
    // Declared before the dialog and so destroyed after it: the dialog is gone when this
    // destructor runs.
    const TModalReturn giveActivationBack(ActiveOrMainWindow());
    InputDialog dialog(caption, prompt, defaultText);
    return dialog.exec() == QDialog::Accepted ? dialog.Text() : defaultText;
}

#include "InputBox.moc"
