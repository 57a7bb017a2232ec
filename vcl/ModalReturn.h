#pragma once
// Gives the window that was active before a modal dialog its activation back
// once the dialog has closed, so that its focused control and access keys
// work again also where no window manager hands the focus back.

#include <QPointer>
#include <QWidget>

class TModalReturn {
public:
    TModalReturn();
    ~TModalReturn();
    TModalReturn(const TModalReturn&) = delete;
    TModalReturn& operator=(const TModalReturn&) = delete;

private:
    QPointer<QWidget> previous_;
};
