/*
 * Builds one filled table of window texts per language and hands out references to them, so a
 * caller switches language by asking for the other table. The help file's path is put together
 * from the same tables, as each language names its own file. The starting language comes from the
 * locale's abbreviated name alone and needs neither table.
 */
#include "Language.h"

#include <base/Locale.h>

#include <QCoreApplication>

namespace {

TWindowTexts French() {
    return {
        .LanguageButton = QStringLiteral("&English"),
        .Title = QStringLiteral("Outil de nettoyage de Fichiers inutilisés"),
        .FolderCaption = QStringLiteral("Dans Quel Répertoire ?"),
        .FilesCaption = QStringLiteral("Liste des Fichiers Trouvés"),
        .VolumeCaption = QStringLiteral("Sur quel lecteur ?"),
        .FileTypeCaption = QStringLiteral("Quel Type de Fichier ?"),
        .CleanButton = QStringLiteral("&Nettoyer"),
        .CloseButton = QStringLiteral("&Fermer"),
        .HelpButton = QStringLiteral("&Aide"),
        .FileTypes = QStringLiteral(
            "Fichiers Delphi   *.~|*.~??|Fichiers de Sauvegarde   *.BAK|*.BAK|Tous les Fichiers   "
            "*.*|*.*|Programme Exécutable   *.EXE|*.EXE|Fichier(s) Texte   *.TXT|*.TXT|Autre "
            "Sélection|???.???"),
        .OwnMaskCaption = QStringLiteral("Boite de Saisie de Recherche"),
        .OwnMaskPrompt = QStringLiteral("N'oubliez pas l'extension !"),
        .OwnMaskEntry = QStringLiteral("Votre Choix"),
        .CleanQuestion =
            QStringLiteral("Voulez-vous effacer définitivement ce ou ces fichier(s) ?"),
        .DeletedCount = QStringLiteral("Suppression en cours : %1 fichier(s) supprimé(s)"),
        .NumberLocale = QLocale(QLocale::French, QLocale::Canada),
        .StopButton = QStringLiteral("&Arrêter"),
        .HelpFile = QStringLiteral("Brivane.HLP"),
    };
}

// The letter after & is the button's shortcut. Clean has C, so Close uses O; a new caption needs a
// letter its neighbours leave free.
TWindowTexts English() {
    return {
        .LanguageButton = QStringLiteral("&Français"),
        .Title = QStringLiteral("Unused Files Cleaning Tool"),
        .FolderCaption = QStringLiteral("In which Directory ?"),
        .FilesCaption = QStringLiteral("Files List"),
        .VolumeCaption = QStringLiteral("On which Drive ?"),
        .FileTypeCaption = QStringLiteral("Which Files ?"),
        .CleanButton = QStringLiteral("&Clean"),
        .CloseButton = QStringLiteral("Cl&ose"),
        .HelpButton = QStringLiteral("&Help"),
        .FileTypes = QStringLiteral(
            "Delphi Files *.~|*.~??|BackUp Files *.BAK|*.BAK|All Files *.*|*.*|Program Files "
            "*.EXE|*.EXE|Text Files *.TXT|*.TXT|Other Selection|???.???"),
        .OwnMaskCaption = QStringLiteral("Find Dialog Box"),
        .OwnMaskPrompt = QStringLiteral("Do not forget the extention !"),
        .OwnMaskEntry = QStringLiteral("Your Choice"),
        .CleanQuestion = QStringLiteral("Do you want to erase permanently this or these file(s) ?"),
        .DeletedCount = QStringLiteral("Erasing: %1 file(s) erased"),
        .NumberLocale = QLocale(QLocale::English, QLocale::Canada),
        .StopButton = QStringLiteral("&Stop"),
        .HelpFile = QStringLiteral("Tolvise.HLP"),
    };
}

} // namespace

const TWindowTexts& TextsOf(TLanguage language) {
    // Both tables are built on the first call, whichever language is asked for, and live until the
    // program ends, so callers may keep the reference.
    static const TWindowTexts french = French();
    static const TWindowTexts english = English();
    return language == TLanguage::French ? french : english;
}

QString HelpFileOf(TLanguage language) {
    // applicationDirPath() needs the application object to exist already.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + TextsOf(language).HelpFile;
}

TLanguage StartLanguage() {
    const std::optional<QString> language = AbbreviatedLanguageName();
    // Two letters are enough, so regional forms count too: "FRC" is cut to "FR" and gives French,
    // "ENU" to "EN" and falls through.
    if (language && language->left(2).compare(QLatin1String("fr"), Qt::CaseInsensitive) == 0)
        return TLanguage::French;
    return TLanguage::English;
}
