#include "Application.h"

#include "ModalReturn.h"

#include "Form.h"

#include <help/HelpViewer.h>
#include <window/BoxWindow.h>

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

TApplication* Application = nullptr;

QWidget* ActiveOrMainWindow() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (Application && Application->MainForm() && Application->MainForm()->isVisible())
        return Application->MainForm();
    return nullptr;
}

QWidget* BoxOwner() {
    if (Application && Application->MainForm() && Application->MainForm()->isVisible())
        return Application->MainForm();
    return QApplication::activeWindow();
}

TApplication::TApplication() {
    Application = this;
}

TApplication::~TApplication() {
    if (helpViewer_ && !helpViewer_->parent())
        delete helpViewer_;
    if (Application == this)
        Application = nullptr;
}

void TApplication::SetTitle(const QString& title) {
    if (title_ == title)
        return;
    title_ = title;
    // Not Qt's application display name: Qt would append it to the caption
    // of every window. The desktop names the program from its desktop entry
    // and its windows' class.
    THelpViewer::SetBoxCaption(title);
}

QString TApplication::ExeName() const {
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

QString TApplication::WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void TApplication::ShowException(const QString& message) {
    TCentredBox<QMessageBox> box(QMessageBox::Critical, title_, WithFullStop(message),
                                 QMessageBox::Ok, BoxOwner());
    MakeBoxWindow(&box);
    box.setObjectName(QStringLiteral("ExceptionBox"));
    const TModalReturn giveActivationBack(ActiveOrMainWindow());
    box.exec();
}

bool TApplication::HelpCommand(int command, int /*data*/) {
    if (command != HELP_FINDER)
        return false;
    QWidget* owner = mainForm_;
    if (!helpViewer_)
        helpViewer_ = new THelpViewer(owner);
    else if (helpViewer_->parentWidget() != owner)
        helpViewer_->setParent(owner, Qt::Window);
    return helpViewer_->ShowFinder(helpFile_);
}

void TApplication::Terminate() {
    // A window of the main form's, which would otherwise keep the program
    // running on its own once the main form is gone.
    if (helpViewer_)
        helpViewer_->close();
    // Closes every window left, then leaves the event loop.
    QCoreApplication::quit();
}

int TApplication::Run() {
    return QApplication::exec();
}
