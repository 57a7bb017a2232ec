// Brivane: deletes unwanted files (editor backups, .BAK files, any mask the
// user names) from one folder.

#include "MainF.h"

#include <Application.h>

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    TApplication application;
    application.SetTitle(QStringLiteral("Brivane"));
    application.SetHelpFile(QStringLiteral("Brivane.hlp"));
    TForm1 form;
    Form1 = &form;
    application.SetMainForm(&form);
    form.show();
    return application.Run();
}
