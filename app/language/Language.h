#pragma once
// The window's two languages: the one a session starts in, and every text the
// window shows in each, one table per language.

#include <QLocale>
#include <QString>

enum class TLanguage { French, English };

struct TWindowTexts {
    // The language button names the language it switches to.
    QString LanguageButton;
    QString Title;
    QString FolderCaption;
    QString FilesCaption;
    QString VolumeCaption;
    QString FileTypeCaption;
    QString CleanButton;
    QString CloseButton;
    QString HelpButton;
    // The file-type selector's entries, as TFilterComboBox::SetFilter takes them.
    QString FileTypes;
    // The box that asks for a mask of the user's own, and the entry it adds.
    QString OwnMaskCaption;
    QString OwnMaskPrompt;
    QString OwnMaskEntry;
    QString CleanQuestion;
    // The progress box of a long cleaning; %1 is the count, written as
    // NumberLocale writes numbers.
    QString DeletedCount;
    QLocale NumberLocale;
    // Its button, which stops the cleaning.
    QString StopButton;
    // The help file's name, beside the program.
    QString HelpFile;
};

const TWindowTexts& TextsOf(TLanguage language);

// The help file of `language`: its path beside the program, whatever folder
// is current.
QString HelpFileOf(TLanguage language);

// French when the locale's language is French; English for any other, and
// for a locale that cannot be read.
TLanguage StartLanguage();
