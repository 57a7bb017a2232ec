/*
 * Keeps the program-wide Application pointer in step with the object's life, passes the title on
 * to Qt and shows failure messages in a modal box. A QApplication must exist before a box is shown
 * or Run is called.
 */
#include "Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

TApplication* Application = nullptr;

TApplication::TApplication() { Application = this; }

TApplication::~TApplication() {
    // A later object may have taken the pointer over, and it must stay.
    if (Application == this)
        Application = nullptr;
}

void TApplication::SetTitle(const QString& title) {
    if (title_ == title)
        return;
    title_ = title;
    QGuiApplication::setApplicationDisplayName(title);
}

QString TApplication::ExeName() const {
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

QString TApplication::WithFullStop(const QString& message) {
    // Letters and digits sort after ".", so "Disque plein" gains a stop, while a message ending in
    // ")" or "!" stays as it is.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void TApplication::ShowException(const QString& message) {
    QMessageBox box(QMessageBox::Critical, title_, WithFullStop(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ExceptionBox"));
    box.exec();
}

int TApplication::Run() { return QApplication::exec(); }
