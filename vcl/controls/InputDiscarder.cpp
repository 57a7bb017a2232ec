#include "InputDiscarder.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace {

// A key held down repeats into whatever window has the keyboard by then: the
// Enter that confirmed a cleaning would press Stop in its progress box.
bool IsRepeat(const QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    return key && static_cast<const QKeyEvent*>(event)->isAutoRepeat();
}

} // namespace

TInputDiscarder::TInputDiscarder(const QWidget& spared) : spared_(&spared) {
    QCoreApplication::instance()->installEventFilter(this);
}

TInputDiscarder::~TInputDiscarder() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool TInputDiscarder::IsInput(int type) {
    switch (static_cast<QEvent::Type>(type)) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// Input from the window system reaches a widget through its top-level
// window (a QWindow, there once the widget is shown): both must let it pass.
bool TInputDiscarder::IsSpared(const QObject* receiver) const {
    if (!spared_)
        return false;
    if (receiver->isWidgetType())
        return static_cast<const QWidget*>(receiver)->window() == spared_;
    return receiver->isWindowType() && receiver == spared_->windowHandle();
}

bool TInputDiscarder::eventFilter(QObject* watched, QEvent* event) {
    if (!IsInput(event->type()) || (IsSpared(watched) && !IsRepeat(event)))
        return QObject::eventFilter(watched, event);
    // A refused close must say so, or the window would close all the same.
    event->ignore();
    return true;
}
