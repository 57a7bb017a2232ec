#pragma once
// Places a top-level window in the middle of its screen. Called from the
// window's show event, once it has its size, so that it holds also where no
// window manager places windows.

class QWidget;

void MoveToScreenCentre(QWidget* window);
