#include "ModalReturn.h"

#include <QApplication>

TModalReturn::TModalReturn() : previous_(QApplication::activeWindow()) {}

TModalReturn::~TModalReturn() {
    if (previous_ && previous_->isVisible() && QApplication::activeWindow() != previous_)
        previous_->activateWindow();
}
