// The file-type selectors: the other-selection entry asks for a mask of the
// user's own; leaving the selector brings the usual entries back.

#include "MainF.h"

#include <controls/Dialogs.h>
#include <filectrl/FilterComboBox.h>

namespace {

// The mask of the entry that stands for no file type.
const QString OtherSelection = QStringLiteral("???.???");

} // namespace

void TForm1::FFilterComboBoxClick(TObject* /*Sender*/) {
    // Both selectors share this handler; it acts on the one of the current
    // language, which is the one shown.
    if (IsFrench()) {
        if (FFilterComboBox->Mask() != OtherSelection)
            return;
        const QString typed = InputBox(QStringLiteral("Boite de Saisie de Recherche"),
                                       QStringLiteral("N'oubliez pas l'extension !"), QString());
        FFilterComboBox->SetFilter(QStringLiteral("Votre Choix|") + typed + QLatin1Char('|') +
                                   SavedFFilter);
    } else {
        if (EFilterComboBox->Mask() != OtherSelection)
            return;
        const QString typed = InputBox(QStringLiteral("Find Dialog Box"),
                                       QStringLiteral("Do not forget the extention !"), QString());
        EFilterComboBox->SetFilter(QStringLiteral("Your Choice|") + typed + QLatin1Char('|') +
                                   SavedEFilter);
    }
}

void TForm1::FFilterComboBoxExit(TObject* /*Sender*/) {
    FFilterComboBox->SetFilter(SavedFFilter);
    EFilterComboBox->SetFilter(SavedEFilter);
}
