// Brivane: deletes unwanted files (editor backups, .BAK files, any mask the
// user names) from one folder.

#include "FolderArgument.h"
#include "MainF.h"
#include "ProgramIcon.h"
#include "SessionBus.h"
#include "StartFolder.h"

#include <Version.h>
#include <cli/ArgumentText.h>
#include <cli/CommandLine.h>
#include <cli/CommandLineRun.h>
#include <core/Application.h>
#include <core/DisplayPlatform.h>
#include <language/CommandLineTexts.h>
#include <language/Language.h>
#include <listing/FolderPrefetch.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
    // The command-line forms run with Qt Core alone: no display, no
    // accessibility bridge, no D-Bus, no font.
    std::vector<char*> windowArguments(argv, argv + argc);
    TCommandLine command;
    if (IsCommandLineForm(argc, argv)) {
        const TLanguage language = StartLanguage();
        command = ReadCommandLine(ArgumentTexts(argc, argv), CommandLineTextsOf(language));
        if (command.Form != TCommandLine::TForm::Window) {
            const QCoreApplication core(argc, argv);
            return RunCommandLine(command, language, BrivaneVersion::Version);
        }
        // `brivane -- FOLDER`: the window, on that folder.
        windowArguments.resize(1);
        for (RawName& folder : command.Folders)
            windowArguments.push_back(folder.data());
    }
    argc = static_cast<int>(windowArguments.size());
    windowArguments.push_back(nullptr);
    argv = windowArguments.data();
    if (!HasDisplayFor(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                       std::getenv("WAYLAND_DISPLAY"))) {
        std::fprintf(stderr, "%s\n",
                     CommandLineTextsOf(StartLanguage()).NoDisplay.toUtf8().constData());
        return 1;
    }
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
