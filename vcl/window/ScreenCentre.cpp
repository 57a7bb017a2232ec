#include "ScreenCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void MoveToScreenCentre(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is what moves, and what must stand in the middle.
    const QRect area = screen->geometry();
    const QSize frame = window->frameGeometry().size();
    window->move(area.x() + (area.width() - frame.width()) / 2,
                 area.y() + (area.height() - frame.height()) / 2);
}
