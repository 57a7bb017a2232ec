#pragma once
// Every text the command-line forms print, in each of the window's two
// languages (Language.h). Placeholders are %1, %2 as QString::arg fills them.

#include "Language.h"

#include <QString>
#include <QStringList>

struct TCommandLineTexts {
    // --help: the usage lines, then each option's description (in the order
    // the options are declared), then the exit statuses.
    QString Usage;
    QString OptionsHeading;
    QString ListOption;
    QString CleanOption;
    QString DryRunOption;
    QString MaskOption;
    QString MaskValue;
    QString RecursiveOption;
    QString YesOption;
    QString NullOption;
    QString HelpOption;
    QString VersionOption;
    QString ExitStatus;

    // Wrong use: %1 names the option or argument.
    QString UnknownOption;
    QString MissingValue;
    QString NeedsAction;
    QString NeedsClean;
    QString CannotGoTogether; // %1 and %2
    // %1 the folder, %2 why (the system's text).
    QString CannotOpen;
    // The folder's sub-folder %1, passed over.
    QString OtherFileSystem;
    QString NoLongerTheFolderRead;

    // %1 the number of files, %2 the folder or folders.
    QString Confirmation;
    QStringList YesAnswers;
    QString NoTerminalToAsk;

    // The window form with no display to open on.
    QString NoDisplay;
};

const TCommandLineTexts& CommandLineTextsOf(TLanguage language);
