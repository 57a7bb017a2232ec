#include "MainF.h"

#include "Cleaning.h"
#include "DroppedFolder.h"

#include <controls/BitBtn.h>
#include <controls/Dialogs.h>
#include <controls/Label.h>
#include <core/Application.h>
#include <core/Dispatch.h>
#include <core/Screen.h>
#include <filectrl/DirectoryListBox.h>
#include <filectrl/FileListBox.h>
#include <filectrl/FilterComboBox.h>
#include <fs/WatchPause.h>
#include <label3d/Mylabel.h>

#include <QDropEvent>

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
TTaskProgress::TStepsText DeletedCountText(const TWindowTexts& texts) {
    return [&texts](std::int64_t deleted) {
        return texts.DeletedCount.arg(texts.NumberLocale.toString(deleted));
    };
}

} // namespace

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    setAcceptDrops(true);
    BuildForm();
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    DoCreate();
    ApplyTabOrder();
}

TLanguage TForm1::Language() const {
    return LangBtn->Caption() == TextsOf(TLanguage::French).LanguageButton ? TLanguage::French
                                                                           : TLanguage::English;
}

bool TForm1::IsFrench() const {
    return Language() == TLanguage::French;
}

TFilterComboBox* TForm1::FileTypeSelector() const {
    return IsFrench() ? FFilterComboBox : EFilterComboBox;
}

void TForm1::FormCreate(TObject* /*Sender*/) {
    // The window is built French; any other language turns it.
    if (StartLanguage() != TLanguage::French)
        ShowLanguage(TLanguage::English);
    SavedFFilter = FFilterComboBox->Filter();
    SavedEFilter = EFilterComboBox->Filter();
}

void TForm1::ShowLanguage(TLanguage language) {
    const TWindowTexts& texts = TextsOf(language);
    LangBtn->SetCaption(texts.LanguageButton);
    TitreLbl->SetCaption(texts.Title);
    RepLbl->SetCaption(texts.FolderCaption);
    FichLbl->SetCaption(texts.FilesCaption);
    LecLbl->SetCaption(texts.VolumeCaption);
    TypeLbl->SetCaption(texts.FileTypeCaption);
    NetBtn->SetCaption(texts.CleanButton);
    FerBtn->SetCaption(texts.CloseButton);
    AideBtn->SetCaption(texts.HelpButton);
    const bool french = language == TLanguage::French;
    (french ? FFilterComboBox : EFilterComboBox)->SetVisible(true);
    (french ? EFilterComboBox : FFilterComboBox)->SetVisible(false);
}

void TForm1::LangBtnClick(TObject* /*Sender*/) {
    ShowLanguage(IsFrench() ? TLanguage::English : TLanguage::French);
}

void TForm1::AideBtnClick(TObject* /*Sender*/) {
    Application->SetHelpFile(HelpFileOf(Language()));
    Application->HelpCommand(HELP_FINDER, 0);
}

void TForm1::NetBtnClick(TObject* /*Sender*/) {
    const TWindowTexts& texts = TextsOf(Language());
    // The tree names the folder listed before anything is fixed: a folder
    // above it renamed meanwhile shows its true path now. A folder gone
    // stays shown: the cleaning, through the list's descriptor, says so.
    DirectoryListBox->FindDirectoryPath();
    // What is cleaned is what the window shows at the press: fixed now, and
    // from now until the cleaning is over nothing on disk moves the window.
    const TWatchPause holdTheDisk;
    const TCleaningTarget target = FixCleaningTarget(*FileListBox);
    // Only Yes cleans: No, and a box closed without an answer, delete nothing.
    if (MessageDlg(texts.CleanQuestion, TMsgDlgType::mtConfirmation,
                   {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0) != TModalResult::mrYes)
        return;
    const TWaitCursor wait;
    CleanShownFolder(*FileListBox, target, DeletedCountText(texts), texts.StopButton);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFolder(event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (DroppedFolder(event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const std::optional<RawName> folder = DroppedFolder(event->mimeData());
    if (!folder)
        return;
    event->acceptProposedAction();
    DispatchGuarded([&] { DirectoryListBox->SetDirectory(*folder); });
}
