#pragma once
// The file list: the files of one folder that match a mask, sorted by name
// without regard to case (ties broken by the bytes), each behind a small
// picture when ShowGlyphs is on. Folders, hidden entries (a name beginning
// with ".") and system entries (fifos, sockets, devices) are not shown;
// links to files are, links to folders are not. See FileListContents.h for
// the mask's rules.
//
// The folder is kept open while it is shown: every later read goes through
// that descriptor, so renaming the folder or replacing it by a link cannot
// make the list show another folder, and once the folder is removed the list
// is empty. Names are kept as the bytes on disk; the text shown is a
// decoding for the eye only.
//
// The list follows the folder while it is shown (FolderWatch.h): a file
// created, removed, renamed or changed by any program appears in, leaves or
// keeps its place in the list, which shows what a new reading of the folder
// would, keeping the selection and the current item where their files still
// exist. A change costs a look at the names that changed, not a reading of
// the folder, except when many change at once. While a TWatchPause lives
// (fs/WatchPause.h) the list changes only when asked to: what the disk did
// meanwhile is taken in once the pause is over.

#include "FileListModel.h"
#include "ListItemDelegate.h"
#include "UniformListView.h"

#include <core/Control.h>
#include <fs/Folder.h>
#include <fs/RawName.h>

#include <QString>

#include <optional>
#include <thread>
#include <vector>

class TFolderWatch;
class TMask;
struct TFolderChanges;
class TFileListNames;

class TFileListBox : public TControl<TUniformListView> {
    Q_OBJECT
public:
    explicit TFileListBox(QWidget* parent = nullptr);
    ~TFileListBox() override;

    // The folder shown. Setting it opens the folder and reads it. A path that
    // ends in "/" is kept as given, so "/" works.
    const RawName& Directory() const { return directory_; }
    void SetDirectory(const RawName& path);
    // The folder as opened when it was set; not open when opening failed.
    const TFolder& Folder() const { return folder_; }
    // Names the folder shown `path`, for the same folder moved (a folder
    // above it renamed): nothing is opened or read again, the items and the
    // selection stay.
    void RenameDirectory(const RawName& path) { directory_ = path; }

    // Compared exactly, case included; a change reads the folder again,
    // which drops any selection. Several patterns are separated by ";".
    const QString& Mask() const { return mask_; }
    void SetMask(const QString& mask);

    // Extended selection (Shift and Ctrl) when on, one item at a time when off.
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool multiSelect);

    bool ShowGlyphs() const { return model_->ShowGlyphs(); }
    void SetShowGlyphs(bool showGlyphs);

    int ItemHeight() const { return delegate_->ItemHeight(); }
    void SetItemHeight(int itemHeight);

    // The selected file: the current (focused) item when it is selected,
    // none otherwise, even when other items are selected; its full path for
    // display (Directory and the name joined by one "/"), empty when none.
    QString FileName() const;
    // The exact names of every highlighted item, in the list's order.
    std::vector<RawName> HighlightedNames() const;

    int Count() const { return model_->rowCount(); }
    // The names shown, in the list's order.
    const TFileListNames& Names() const { return model_->Names(); }
    // Raise EStringListError when `index` is out of range.
    RawName Item(int index) const;
    QString ItemText(int index) const;

    // Reads the folder again with the current mask; afterwards no item is
    // selected and there is no current item. While a TDeferredUpdate is
    // alive, only marks the list stale.
    void Update();

    // Holds back Update() for a while: a cleaning reads the list again after
    // each deletion, and n deletions must not cost n reads of the folder.
    // When the last deferral ends, the folder is read once if any Update()
    // was asked for meanwhile. Until then the list shows what it showed.
    class TDeferredUpdate {
    public:
        explicit TDeferredUpdate(TFileListBox& list);
        ~TDeferredUpdate();
        TDeferredUpdate(const TDeferredUpdate&) = delete;
        TDeferredUpdate& operator=(const TDeferredUpdate&) = delete;

    private:
        TFileListBox& list_;
    };

protected:
    QWidget* CursorTarget() override { return viewport(); }

private:
    void Read();
    void WatchFolder();
    void FolderChanged(const TFolderChanges& changes);
    // Puts the list right about the file `name`.
    void Recheck(const RawName& name, const TMask& mask);
    void RemoveRow(int row);
    // The first row that does not come before a file `name` listed under the
    // pattern `pattern`.
    int LowerRow(std::size_t pattern, std::string_view name, const TMask& mask) const;
    // Reads the folder again on a thread of its own, so that the window
    // stays responsive while a large folder changes by the thousand; the
    // result then replaces the items, keeping the selected files selected,
    // the current one current and the scroll position. Changes met while
    // the reading runs are taken in by one more reading after it.
    void ReadInTheBackground();
    void TakeBackgroundReading(unsigned generation, TFileListNames names);
    void ShowKeepingPlace(TFileListNames names);
    std::optional<int> SelectedRow() const;
    void CheckIndex(int index) const;

    RawName directory_;
    TFolder folder_;
    QString mask_ = QStringLiteral("*.*");
    bool multiSelect_ = false;
    int deferrals_ = 0;
    bool stale_ = false;
    TFileListModel* model_;
    TListItemDelegate* delegate_;
    TFolderWatch* watch_ = nullptr;
    // Every reading made on the spot counts one, so that a background
    // reading started before it is dropped.
    unsigned generation_ = 0;
    std::thread reading_;
    bool readAgain_ = false;
};
