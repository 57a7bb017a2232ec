// The window's two languages: the switch, the choice at start-up, and the help
// file of each.

#include "MainF.h"

#include <core/Application.h>
#include <core/Locale.h>
#include <label3d/Mylabel.h>
#include <controls/BitBtn.h>
#include <controls/Label.h>
#include <filectrl/FilterComboBox.h>

#include <QFileInfo>

void TForm1::ChooseStartLanguage() {
    // The window is built French; any other locale, or one that cannot be
    // read, turns it to English.
    const std::optional<QString> language = AbbreviatedLanguageName();
    if (language && language->left(2).compare(QLatin1String("fr"), Qt::CaseInsensitive) == 0)
        return;
    LangBtn->SetCaption(QStringLiteral("&English"));
    LangBtnClick(this);
}

void TForm1::LangBtnClick(TObject* /*Sender*/) {
    if (IsFrench()) {
        LangBtn->SetCaption(QStringLiteral("&Français"));
        TitreLbl->SetCaption(QStringLiteral("Unused Files Cleaning Tool"));
        RepLbl->SetCaption(QStringLiteral("In which Directory ?"));
        FichLbl->SetCaption(QStringLiteral("Files List"));
        LecLbl->SetCaption(QStringLiteral("On which Drive ?"));
        TypeLbl->SetCaption(QStringLiteral("Which Files ?"));
        NetBtn->SetCaption(QStringLiteral("&Clean"));
        FerBtn->SetCaption(QStringLiteral("Cl&ose"));
        AideBtn->SetCaption(QStringLiteral("&Help"));
        EFilterComboBox->SetVisible(true);
        FFilterComboBox->SetVisible(false);
    } else {
        LangBtn->SetCaption(QStringLiteral("&English"));
        TitreLbl->SetCaption(QStringLiteral("Outil de nettoyage de Fichiers inutilisés"));
        RepLbl->SetCaption(QStringLiteral("Dans Quel Répertoire ?"));
        FichLbl->SetCaption(QStringLiteral("Liste des Fichiers Trouvés"));
        LecLbl->SetCaption(QStringLiteral("Sur quel lecteur ?"));
        TypeLbl->SetCaption(QStringLiteral("Quel Type de Fichier ?"));
        NetBtn->SetCaption(QStringLiteral("&Nettoyer"));
        FerBtn->SetCaption(QStringLiteral("&Fermer"));
        AideBtn->SetCaption(QStringLiteral("&Aide"));
        FFilterComboBox->SetVisible(true);
        EFilterComboBox->SetVisible(false);
    }
}

void TForm1::AideBtnClick(TObject* /*Sender*/) {
    // Always beside the program, whatever folder the tree made current.
    const QString folder = QFileInfo(Application->ExeName()).path() + QLatin1Char('/');
    Application->SetHelpFile(folder + (IsFrench() ? QStringLiteral("Brivane.HLP")
                                                  : QStringLiteral("Tolvise.HLP")));
    Application->HelpCommand(HELP_FINDER, 0);
}
