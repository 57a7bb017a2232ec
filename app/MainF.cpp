#include "MainF.h"

#include "Cleaning.h"

#include <core/Screen.h>
#include <controls/BitBtn.h>
#include <controls/Dialogs.h>
#include <filectrl/DirectoryListBox.h>
#include <filectrl/FileListBox.h>
#include <filectrl/FilterComboBox.h>

#include <QLocale>

TForm1* Form1 = nullptr;
QString SavedFFilter;
QString SavedEFilter;

namespace {

// Shows the hourglass until the end of the scope, whichever way it is left.
class TWaitCursor {
public:
    TWaitCursor() { Screen->SetCursor(TCursor::crHourGlass); }
    ~TWaitCursor() { Screen->SetCursor(TCursor::crDefault); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// What the progress box of a long cleaning says, in the window's language.
TTaskProgress::TStepsText DeletedCountText(bool french) {
    if (french) {
        return [](std::int64_t deleted) {
            return QStringLiteral("Suppression en cours : %1 fichier(s) supprimé(s)")
                .arg(QLocale(QLocale::French, QLocale::Canada).toString(deleted));
        };
    }
    return [](std::int64_t deleted) {
        return QStringLiteral("Erasing: %1 file(s) erased")
            .arg(QLocale(QLocale::English, QLocale::Canada).toString(deleted));
    };
}

} // namespace

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    BuildForm();
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    DoCreate();
    ApplyTabOrder();
}

bool TForm1::IsFrench() const { return LangBtn->Caption() == QStringLiteral("&English"); }

void TForm1::FormCreate(TObject* /*Sender*/) {
    ChooseStartLanguage();
    SavedFFilter = FFilterComboBox->Filter();
    SavedEFilter = EFilterComboBox->Filter();
}


void TForm1::NetBtnClick(TObject* /*Sender*/) {
    const QString question =
        IsFrench() ? QStringLiteral("Voulez-vous effacer définitivement ce ou ces fichier(s) ?")
                   : QStringLiteral("Do you want to erase permanently this or these file(s) ?");
    // Only Yes cleans: No, and a box closed without an answer, delete nothing.
    if (MessageDlg(question, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                   0) != TModalResult::mrYes)
        return;
    const TWaitCursor wait;
    CleanShownFolder(*FileListBox, DeletedCountText(IsFrench()));
}
