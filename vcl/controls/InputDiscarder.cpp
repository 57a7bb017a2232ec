#include "InputDiscarder.h"

#include <QCoreApplication>
#include <QEvent>

TInputDiscarder::TInputDiscarder() {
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

bool TInputDiscarder::eventFilter(QObject* watched, QEvent* event) {
    if (!IsInput(event->type()))
        return QObject::eventFilter(watched, event);
    // A refused close must say so, or the window would close all the same.
    event->ignore();
    return true;
}
