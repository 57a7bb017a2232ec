#pragma once
// The directory tree: the path from "/" down to the current folder, one item
// per level, then the current folder's sub-folders, sorted like the file
// list (links to folders shown as folders, hidden folders left out).
//
// A single click or the arrow keys only highlight an item; a double click or
// Enter opens it. Opening a folder makes it the process's current directory,
// hands it to the linked file list and announces the change.
//
// The tree follows the disk: a sub-folder created, removed or renamed under
// the current folder shows up or leaves a moment later (FolderWatch.h), the
// highlighted item staying where it was, or on its neighbour when it went.
// When the current folder itself goes (removed, renamed away, its volume
// unmounted), the tree opens the nearest folder above its path that can be
// entered, as a double click on it would, without an error box. The drive
// selector has it checked again each time the mount table changes.
//
// The tree reads and watches the folder through a descriptor of its own,
// never through its path or the current directory. The tree names the
// folder it shows: when a folder above it is renamed or moved, which no watch
// of the folder tells, its path is found again before any user action that
// depends on it (FindDirectoryPath).

#include "DirectoryListDelegate.h"
#include "DirectoryListModel.h"
#include "KeptPlace.h"

#include <base/FileDescriptor.h>
#include <core/Control.h>
#include <fs/Folder.h>
#include <fs/RawName.h>

#include <QListView>
#include <QPointer>
#include <QString>

#include <set>
#include <vector>

class TFileListBox;
class TFolderWatch;
struct TFolderChanges;

class TDirectoryListBox : public TControl<QListView> {
    Q_OBJECT
public:
    explicit TDirectoryListBox(QWidget* parent = nullptr);

    // The current folder's full path, canonical (no links, no "." or ".."),
    // empty until a folder is set.
    const RawName& Directory() const { return directory_; }
    // Makes `path` the process's current directory, keeps its canonical
    // path, reads the items again, moves the linked file list there, then
    // emits DirectoryChanged and raises OnChange. A path of any length is
    // entered, PATH_MAX bytes or more included. When the folder cannot be
    // entered, raises EInOutError and changes nothing.
    void SetDirectory(const RawName& path);
    QString DirectoryText() const;

    // The file list that shows the tree's folder; not owned.
    TFileListBox* FileList() const;
    void SetFileList(TFileListBox* fileList);

    int ItemHeight() const { return delegate_->ItemHeight(); }
    void SetItemHeight(int itemHeight);

    int Count() const { return model_->rowCount(); }
    QString ItemText(int index) const;
    // The full path that opening the item at `index` goes to.
    RawName ItemPath(int index) const;

    // Checks that the current folder's path still leads to it, for changes
    // no watch of the folder tells. When it does not but another path does
    // (a folder above renamed or moved), the tree and the linked file list
    // take that path, the list keeping its items and selection, and the
    // change is announced. Returns false when no path leads to the folder
    // (removed, its volume unmounted lazily, covered by a mount); the tree
    // then still shows it.
    bool FindDirectoryPath();
    // The same, and when no path leads to the folder, the tree leaves it as
    // when it goes (see above).
    void CheckDirectoryStillThere();

    TNotifyEvent OnChange;

signals:
    // Each time the directory changes, right before OnChange.
    void DirectoryChanged();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ReadItems();
    void Open(const QModelIndex& index);
    // Follows the current folder on disk from now on.
    void WatchDirectory();
    void FolderChanged(const TFolderChanges& changes);
    // Adds or removes each of `names` as a sub-folder, as it now is on disk.
    void RecheckSubFolders(const std::set<RawName>& names);
    // The highlighted item and the scroll position, to keep them over a
    // change of the items (KeptPlace.h): the same item afterwards, or the
    // one now in its row when it went.
    struct TItemKey {
        RawName Name;
        int Level = 0;
        bool OnPath = false;
        static TItemKey Of(const TDirectoryItem& item) {
            return {item.Name, item.Level, item.OnPath};
        }
        auto operator<=>(const TItemKey&) const = default;
    };
    using TPlace = TKeptPlace<TItemKey>;
    TPlace Place() const;
    void RestorePlace(const TPlace& place);
    void LeaveGoneDirectory();
    // Takes `path` as the current folder's, for the same folder moved.
    void ShowMovedDirectory(RawName path);

    RawName directory_;
    // The current folder, as it was entered: for watching it and checking
    // its path, and opened for reading through it.
    TFileDescriptor directoryFd_{-1};
    TFolder folder_;
    TFolderWatch* watch_ = nullptr;
    QPointer<TFileListBox> fileList_;
    TDirectoryListModel* model_;
    TDirectoryListDelegate* delegate_;
};
