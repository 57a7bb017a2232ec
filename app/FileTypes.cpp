// The file-type selectors: the other-selection entry asks for a mask of the
// user's own; leaving the selector brings the usual entries back.

#include "MainF.h"

#include <controls/Dialogs.h>
#include <filectrl/FilterComboBox.h>

namespace {

// The mask of the entry that stands for no file type.
const QString kOtherSelection = QStringLiteral("???.???");

} // namespace

void TForm1::FFilterComboBoxClick(TObject* /*Sender*/) {
    // Both selectors share this handler; it acts on the one of the current
    // language, which is the one shown.
    TFilterComboBox* selector = FileTypeSelector();
    if (selector->Mask() != kOtherSelection)
        return;
    const TWindowTexts& texts = TextsOf(Language());
    const QString typed = InputBox(texts.OwnMaskCaption, texts.OwnMaskPrompt, QString());
    selector->SetFilter(texts.OwnMaskEntry + QLatin1Char('|') + typed + QLatin1Char('|') +
                        (IsFrench() ? SavedFFilter : SavedEFilter));
}

void TForm1::FFilterComboBoxExit(TObject* /*Sender*/) {
    FFilterComboBox->SetFilter(SavedFFilter);
    EFilterComboBox->SetFilter(SavedEFilter);
}
