#pragma once
// What the command line asks for, read with QCommandLineParser.
//
// Any argument beginning with "-" (before a "--") makes it a command-line
// form: the options below, then folders. Without --list or --clean, and
// without --help or --version, the only form left is the window's,
// `brivane [FOLDER]`: options other than "--" are then wrong use.

#include <language/CommandLineTexts.h>

#include <fs/RawName.h>

#include <QString>
#include <QStringList>

#include <vector>

struct TCommandLine {
    enum class TForm { Window, Help, Version, List, Clean, WrongUse };
    TForm Form = TForm::Window;
    QString Mask = QStringLiteral("*.~??");
    bool DryRun = false;
    bool Yes = false;
    bool Recursive = false;
    bool NullEnded = false;
    // The folders named, as their bytes; none for the current folder.
    std::vector<RawName> Folders;
    // WrongUse: the line to print on standard error.
    QString WrongUseLine;
};

// Whether the arguments (argv[1] on) call for a command-line form rather
// than the window, before anything else is started.
bool IsCommandLineForm(int argc, char** argv);

// Reads `arguments` (argv[1] on, as ArgumentTexts gives them).
TCommandLine ReadCommandLine(const QStringList& arguments, const TCommandLineTexts& texts);

// The text --help prints.
QString HelpText(const TCommandLineTexts& texts);
