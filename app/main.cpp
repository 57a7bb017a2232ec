// Brivane: deletes unwanted files (editor backups, .BAK files, any mask the
// user names) from one folder.

#include "FolderArgument.h"
#include "Language.h"
#include "MainF.h"
#include "ProgramIcon.h"
#include "SessionBus.h"
#include "StartFolder.h"

#include <Version.h>
#include <core/Application.h>
#include <core/DisplayPlatform.h>
#include <listing/FolderPrefetch.h>

#include <QApplication>

#include <cstdio>
#include <string>

namespace {

// Names the program to the desktop from its version record; the icon comes
// from the program itself, so it shows with no icon theme installed.
void DescribeProgram() {
    QCoreApplication::setApplicationName(QString::fromUtf8(BrivaneVersion::InternalName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(BrivaneVersion::Version));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(BrivaneVersion::DesktopId));
    QApplication::setWindowIcon(ProgramIcon());
}

// The window is laid out in pixels, with pixel-art pictures and a background
// of one-pixel rings: a whole number of device pixels per pixel keeps them
// exact. A screen of 144 dpi therefore gets 2, not 1.5, and one of 120 dpi
// stays at 1; QT_SCALE_FACTOR_ROUNDING_POLICY still overrides this.
void ChooseScaleFactorRounding() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

} // namespace

int main(int argc, char** argv) {
    if (const std::string note = LeaveASilentSessionBusAside(); !note.empty())
        std::fprintf(stderr, "%s\n", note.c_str());
    // The window opens on the current directory, read ahead meanwhile;
    // arguments (a folder, or Qt's options) are known once QApplication has
    // taken its own.
    const bool withArguments = argc > 1;
    if (!withArguments)
        PrefetchFolder(".", StartMask());
    ChooseScaleFactorRounding();
    ChooseDisplayPlatform();
    QApplication qtApplication(argc, argv);
    if (const std::string note = EnterFolderArgument(argc, argv); !note.empty())
        std::fprintf(stderr, "%s\n", note.c_str());
    if (withArguments)
        PrefetchFolder(".", StartMask());
    DescribeProgram();
    TApplication application;
    application.SetTitle(QStringLiteral("Brivane"));
    application.SetHelpFile(HelpFileOf(TLanguage::French));
    TForm1 form;
    // The window has taken the read-ahead: what it did not share with the
    // list goes before showing, where the list lays out its rows.
    EndFolderPrefetch();
    application.SetMainForm(&form);
    form.show();
    return application.Run();
}
