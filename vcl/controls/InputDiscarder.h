#pragma once
// While it lives, the program takes no input: every key, mouse, wheel, touch
// and drop event, and every request to close a window, is thrown away rather
// than delivered, to every window. Events are still handled otherwise, so
// windows repaint. Nothing typed or clicked meanwhile acts later either.

#include <QObject>

class TInputDiscarder : public QObject {
    Q_OBJECT

public:
    TInputDiscarder();
    ~TInputDiscarder() override;
    TInputDiscarder(const TInputDiscarder&) = delete;
    TInputDiscarder& operator=(const TInputDiscarder&) = delete;

    // Whether `type` is one of the events thrown away.
    static bool IsInput(int type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
