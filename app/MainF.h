#pragma once
// The main window: a fixed, borderless panel holding the directory tree, the
// file list, the drive and file-type selectors and the four buttons, over the
// gradient background and under the title.
//
// A folder dropped on the window from a file manager opens in the tree as a
// double click on it would (DroppedFolder.h); any other drop is refused.
//
// The window keeps no language variable: it is French while LangBtn's caption
// is exactly "&English", English otherwise.

#include <language/Language.h>

#include <core/Form.h>

#include <QString>

class TPanel;
class TmyLabel3d;
class TLabel;
class TFileListBox;
class TDirectoryListBox;
class TFilterComboBox;
class TBitBtn;
class TDriveComboBox;
class TDfGradient;

class TForm1 : public TForm {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    TPanel* Panel1 = nullptr;
    TmyLabel3d* TitreLbl = nullptr;
    TLabel* RepLbl = nullptr;
    TLabel* FichLbl = nullptr;
    TLabel* LecLbl = nullptr;
    TLabel* TypeLbl = nullptr;
    TFileListBox* FileListBox = nullptr;
    TDirectoryListBox* DirectoryListBox = nullptr;
    TFilterComboBox* FFilterComboBox = nullptr;
    TBitBtn* NetBtn = nullptr;
    TDriveComboBox* DriveComboBox = nullptr;
    TBitBtn* FerBtn = nullptr;
    TBitBtn* AideBtn = nullptr;
    TBitBtn* LangBtn = nullptr;
    TFilterComboBox* EFilterComboBox = nullptr;
    TDfGradient* DfGradient1 = nullptr;

    void NetBtnClick(TObject* Sender);
    void FormCreate(TObject* Sender);
    void FFilterComboBoxExit(TObject* Sender);
    void FFilterComboBoxClick(TObject* Sender);
    void LangBtnClick(TObject* Sender);
    void AideBtnClick(TObject* Sender);

    // The two selectors' filters as the window was built with them, taken in
    // FormCreate; a selector leaving a custom mask gets them back.
    QString SavedFFilter;
    QString SavedEFilter;

    TLanguage Language() const;
    bool IsFrench() const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Creates every control with its settings, in creation order (MainFForm.cpp).
    void BuildForm();
    // Every caption from the language's table, and that language's file-type
    // selector shown instead of the other's.
    void ShowLanguage(TLanguage language);
    // The file-type selector of the window's language, the one shown.
    TFilterComboBox* FileTypeSelector() const;
};
