/*
 * Holds the object behind Screen and shows its cursor as Qt's override cursor.
 */
#include "Screen.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
TScreen theScreen;
}

TScreen* Screen = &theScreen;

void TScreen::SetCursor(TCursor cursor) {
    if (cursor_ == cursor)
        return;
    // Qt stacks override cursors; popping the old one first keeps at most one from here on the
    // stack.
    if (cursor_ != TCursor::crDefault)
        QGuiApplication::restoreOverrideCursor();
    cursor_ = cursor;
    if (cursor == TCursor::crHourGlass)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else if (cursor == TCursor::crHandPoint)
        QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
}
