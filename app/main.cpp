// Brivane: deletes unwanted files (editor backups, .BAK files, any mask the
// user names) from one folder.

#include "MainF.h"

#include <Application.h>
#include <Version.h>

#include <QApplication>
#include <QIcon>

namespace {

// Names the program to the desktop from its version record; the icon comes
// from the program itself, so it shows with no icon theme installed.
void DescribeProgram() {
    QCoreApplication::setApplicationName(QString::fromUtf8(BrivaneVersion::InternalName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(BrivaneVersion::Version));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(BrivaneVersion::DesktopId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/brivane/brivane.png")));
}

} // namespace

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    DescribeProgram();
    TApplication application;
    application.SetTitle(QStringLiteral("Brivane"));
    application.SetHelpFile(QStringLiteral("Brivane.hlp"));
    TForm1 form;
    Form1 = &form;
    application.SetMainForm(&form);
    form.show();
    return application.Run();
}
