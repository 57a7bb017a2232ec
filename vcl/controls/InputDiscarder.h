#pragma once
// While it lives, the program takes no input but in one window, the box of a
// long task: every key, mouse, wheel, touch and drop event, and every request
// to close a window, is thrown away rather than delivered, to every other
// window. Events are still handled otherwise, so windows repaint. Nothing
// typed or clicked meanwhile acts later either.

#include <QObject>
#include <QPointer>
#include <QWidget>

class TInputDiscarder : public QObject {
    Q_OBJECT

public:
    // `spared`, a window, and its children take input as usual, until it is
    // deleted; only the repeats of a key held down are thrown away there too.
    explicit TInputDiscarder(const QWidget& spared);
    ~TInputDiscarder() override;
    TInputDiscarder(const TInputDiscarder&) = delete;
    TInputDiscarder& operator=(const TInputDiscarder&) = delete;

    // Whether `type` is one of the events thrown away.
    static bool IsInput(int type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsSpared(const QObject* receiver) const;

    QPointer<const QWidget> spared_;
};
