/*
 * Reactivates the remembered window on destruction, unless it is gone, hidden or already active.
 */
#include "ModalReturn.h"

#include <QApplication>

TModalReturn::TModalReturn(QWidget* window) : previous_(window) {}

TModalReturn::~TModalReturn() {
    if (previous_ && previous_->isVisible() && QApplication::activeWindow() != previous_)
        previous_->activateWindow();
}
