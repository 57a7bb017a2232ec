#pragma once
// Gives the window that was active before a modal dialog its activation back
// once the dialog has closed, so that its focused control and access keys
// work again also where no window manager hands the focus back.
//
// When no window is active as the dialog opens (a box that follows another
// box at once, before the window system has handed the activation back), the
// main form is the window to return to.

#include <QPointer>
#include <QWidget>

class TModalReturn {
public:
    TModalReturn();
    ~TModalReturn();
    TModalReturn(const TModalReturn&) = delete;
    TModalReturn& operator=(const TModalReturn&) = delete;

    // The active window, or else the main form when it is shown; null when
    // there is neither.
    static QWidget* WindowToReturnTo();

    // The window a box belongs to and is modal to: the main form when it is
    // shown, or else the active window; null when there is neither.
    static QWidget* BoxOwner();

private:
    QPointer<QWidget> previous_;
};
