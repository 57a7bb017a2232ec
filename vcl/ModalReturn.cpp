/*
 * Notes a window on construction and activates it again on destruction, so the object's scope must
 * enclose the modal loop.
 */
#include "ModalReturn.h"

#include "Application.h"
#include "Form.h"

#include <QApplication>

QWidget* TModalReturn::WindowToReturnTo() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (Application && Application->MainForm() && Application->MainForm()->isVisible())
        return Application->MainForm();
    return nullptr;
}

// Tries the main form first, the reverse of WindowToReturnTo, so a box opened over another belongs
// to the form.
QWidget* TModalReturn::BoxOwner() {
    if (Application && Application->MainForm() && Application->MainForm()->isVisible())
        return Application->MainForm();
    return QApplication::activeWindow();
}

TModalReturn::TModalReturn() : previous_(WindowToReturnTo()) {}

TModalReturn::~TModalReturn() {
    // The QPointer is null if the window was destroyed meanwhile.
    if (previous_ && previous_->isVisible() && QApplication::activeWindow() != previous_)
        previous_->activateWindow();
}
