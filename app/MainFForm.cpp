// The window's form description: every control created in order, each setting
// passed through its setter.

#include "Glyphs.h"
#include "MainF.h"
#include "StartFolder.h"

#include <controls/BitBtn.h>
#include <controls/Label.h>
#include <controls/Panel.h>
#include <filectrl/DirectoryListBox.h>
#include <filectrl/DriveComboBox.h>
#include <filectrl/FileListBox.h>
#include <filectrl/FilterComboBox.h>
#include <gradient/DfGradient.h>
#include <label3d/Mylabel.h>

namespace {

const TFont CaptionFont{QStringLiteral("MS Sans Serif"), -13, clMaroon, true, false};

// Builds one of the captions standing over the controls, all in CaptionFont. ShowLanguage later
// replaces only the text.
TLabel* MakeCaption(QWidget* parent, int left, int top, int width, int height,
                    const QString& caption) {
    auto* label = new TLabel(parent);
    label->SetBounds(left, top, width, height);
    // The font first: the caption is then laid out and measured once, in
    // its own font.
    label->SetFont(CaptionFont);
    label->SetCaption(caption);
    // Lets the gradient behind the caption show through.
    label->SetTransparent(true);
    return label;
}

} // namespace

// Runs from the constructor before FormCreate, which reads the selectors' filters and may switch
// the language, so every control and both filters must be set by the end of it. Creation order
// also matters for stacking: a later sibling lies over an earlier one.
void TForm1::BuildForm() {
    // The window is built French.
    const TWindowTexts& french = TextsOf(TLanguage::French);
    SetCaption(QStringLiteral("Brivane"));
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetClientSize(456, 346);
    SetPosition(TPosition::poScreenCenter);
    SetFont(TFont{QStringLiteral("MS Sans Serif"), -11, clWindowText, false, false});

    Panel1 = new TPanel(this);
    Panel1->SetBounds(0, 0, 456, 346);
    Panel1->SetAlign(TAlign::alClient);
    Panel1->SetBorderStyle(TBorderStyle::bsSingle);
    Panel1->SetBevelInner(TBevelCut::bvLowered);
    Panel1->SetBevelWidth(3);
    Panel1->SetBorderWidth(3);
    // Numbered among the form's own children; the controls inside the panel have a separate
    // sequence, 0 to 8, which need not follow their creation order.
    Panel1->SetTabOrder(0);
    // The controls below are children of this area, not of Panel1 itself, so their coordinates
    // count from its corner.
    QWidget* client = Panel1->ClientArea();

    // The background, lowest of the panel's children: 162 concentric grey
    // rectangles from the panel's inner edge to the middle.
    DfGradient1 = new TDfGradient(client);
    DfGradient1->SetLeft(9);
    DfGradient1->SetTop(9);
    DfGradient1->SetWidth(434);
    DfGradient1->SetHeight(324);
    TGradient* gradient = DfGradient1->Gradient();
    gradient->SetGradientStyle(TGradientStyle::gsRect);
    // One-pixel lines make the count of rectangles half the height: 324 / 2 = 162.
    gradient->SetLineSize(1);
    gradient->SetColor1(clGray);
    // 0xAAAAAA, a grey between clGray and clSilver: its three bytes are equal, so their order does
    // not matter. The fourth colour, 0xDFDFDF, is built the same way.
    gradient->SetColor2(11184810);
    gradient->SetColor3(clSilver);
    gradient->SetColor4(14671839);
    gradient->SetColor5(clWhite);
    gradient->SetColorCount(4);
    gradient->SetLineDirection(TDirection::diVertical);
    DfGradient1->SetAlign(TAlign::alClient);

    // The title, over the gradient and under the captions, raised in white
    // and grey around maroon letters.
    TitreLbl = new TmyLabel3d(client);
    TitreLbl->SetBounds(28, 18, 396, 28);
    TitreLbl->SetAlignment(TAlignment::taCenter);
    // Keeps the full width of 396, within which the title is centred whatever the length of its
    // text in either language.
    TitreLbl->SetAutoSize(false);
    TitreLbl->SetCaption(french.Title);
    TitreLbl->SetFont(TFont{QStringLiteral("Times New Roman"), -24, clMaroon, true, true});
    TitreLbl->SetTransparent(true);
    TitreLbl->SetAShadeLTSet(false);
    TitreLbl->SetAStyle3D(T3DEffect::Raised3d);

    RepLbl = MakeCaption(client, 19, 50, 163, 16, french.FolderCaption);
    FichLbl = MakeCaption(client, 251, 50, 184, 16, french.FilesCaption);
    LecLbl = MakeCaption(client, 19, 234, 121, 16, french.VolumeCaption);
    TypeLbl = MakeCaption(client, 251, 234, 158, 16, french.FileTypeCaption);

    FileListBox = new TFileListBox(client);
    FileListBox->SetBounds(251, 74, 185, 153);
    FileListBox->SetMask(StartMask());
    // Lets several files be highlighted at once; FixCleaningTarget takes all of them as the
    // target, ahead of the mask.
    FileListBox->SetMultiSelect(true);
    FileListBox->SetShowGlyphs(true);
    FileListBox->SetItemHeight(16);
    FileListBox->SetColor(clBtnFace);
    FileListBox->SetCursor(TCursor::crHandPoint);
    FileListBox->SetTabOrder(0);

    DirectoryListBox = new TDirectoryListBox(client);
    DirectoryListBox->SetBounds(19, 74, 217, 153);
    DirectoryListBox->SetItemHeight(16);
    DirectoryListBox->SetColor(clBtnFace);
    DirectoryListBox->SetTabOrder(1);

    FFilterComboBox = new TFilterComboBox(client);
    FFilterComboBox->SetBounds(251, 258, 185, 21);
    // FormCreate saves this filter as SavedFFilter, and leaving either selector restores it after
    // a custom mask.
    FFilterComboBox->SetFilter(french.FileTypes);
    FFilterComboBox->SetColor(clBtnFace);
    FFilterComboBox->OnClick = [this](TObject* sender) { FFilterComboBoxClick(sender); };
    FFilterComboBox->OnExit = [this](TObject* sender) { FFilterComboBoxExit(sender); };
    FFilterComboBox->SetTabOrder(2);

    NetBtn = new TBitBtn(client);
    NetBtn->SetBounds(19, 290, 100, 30);
    NetBtn->SetCaption(french.CleanButton);
    NetBtn->SetGlyph(BroomGlyph());
    // The glyph holds two 16 × 16 frames side by side, normal then disabled; with another count
    // the picture would be cut in the wrong places.
    NetBtn->SetNumGlyphs(2);
    NetBtn->OnClick = [this](TObject* sender) { NetBtnClick(sender); };
    NetBtn->SetTabOrder(3);

    DriveComboBox = new TDriveComboBox(client);
    DriveComboBox->SetBounds(19, 258, 217, 19);
    DriveComboBox->SetColor(clBtnFace);
    DriveComboBox->SetTabOrder(4);

    FerBtn = new TBitBtn(client);
    FerBtn->SetBounds(125, 290, 100, 30);
    // No caption or click handler is assigned here: both are left to the close kind, the caption
    // until ShowLanguage writes its own.
    FerBtn->SetKind(TBitBtnKind::bkClose);
    FerBtn->SetTabOrder(5);

    AideBtn = new TBitBtn(client);
    AideBtn->SetBounds(336, 290, 100, 30);
    AideBtn->SetKind(TBitBtnKind::bkHelp);
    AideBtn->OnClick = [this](TObject* sender) { AideBtnClick(sender); };
    AideBtn->SetTabOrder(6);

    LangBtn = new TBitBtn(client);
    LangBtn->SetBounds(230, 290, 100, 30);
    // This caption is also the window's language state: Language() compares it with the French
    // table's text, so it must be exactly that string for the window to count as French.
    LangBtn->SetCaption(french.LanguageButton);
    LangBtn->SetGlyph(GlobeGlyph());
    LangBtn->SetNumGlyphs(2);
    LangBtn->OnClick = [this](TObject* sender) { LangBtnClick(sender); };
    LangBtn->SetTabOrder(7);

    EFilterComboBox = new TFilterComboBox(client);
    // The same place as FFilterComboBox: the two selectors take turns there, and ShowLanguage
    // shows one and hides the other.
    EFilterComboBox->SetBounds(251, 258, 185, 21);
    EFilterComboBox->SetFilter(TextsOf(TLanguage::English).FileTypes);
    EFilterComboBox->SetColor(clBtnFace);
    EFilterComboBox->SetVisible(false);
    // Shares the French selector's handlers; the click handler finds the selector to act on
    // through FileTypeSelector(), not through the sender.
    EFilterComboBox->OnClick = [this](TObject* sender) { FFilterComboBoxClick(sender); };
    EFilterComboBox->OnExit = [this](TObject* sender) { FFilterComboBoxExit(sender); };
    EFilterComboBox->SetTabOrder(8);

    // The links between the file-system controls, made once all exist.
    DirectoryListBox->SetFileList(FileListBox);
    FFilterComboBox->SetFileList(FileListBox);
    // The hidden selector is linked too, so a change of language needs only the visibility
    // swapped.
    EFilterComboBox->SetFileList(FileListBox);
    // The drive selector is linked to the tree alone; the tree has its own link to the file list.
    DriveComboBox->SetDirList(DirectoryListBox);

    // Every file-system control opens on the process's current directory.
    OpenStartFolder(*DirectoryListBox);
}
