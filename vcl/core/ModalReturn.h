#pragma once
// Gives a window its activation back once a modal dialog has closed, so that
// its focused control and access keys work again also where no window manager
// hands the focus back. The window is the one that was active as the dialog
// opened, or else the main form (ActiveOrMainWindow in Application.h).

#include <QPointer>
#include <QWidget>

class TModalReturn {
public:
    // Returns to `window` on destruction; null returns to none.
    explicit TModalReturn(QWidget* window);
    ~TModalReturn();
    TModalReturn(const TModalReturn&) = delete;
    TModalReturn& operator=(const TModalReturn&) = delete;

private:
    QPointer<QWidget> previous_;
};
