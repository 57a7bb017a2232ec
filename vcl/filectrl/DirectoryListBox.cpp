/*
 * Shows one folder's path and sub-folders as a tree, kept in step with the disk and with a linked
 * file list. SetDirectory enters a folder, stores its canonical path and a descriptor, then
 * watches and reads it; a double click or Enter gets there through Open, which first checks that
 * the stored path still leads to that descriptor. Watch notices arrive in FolderChanged, which
 * leaves a folder that is gone, reads it whole or rechecks single names. directory_, directoryFd_
 * and folder_ stand for the same folder and are replaced together, except when the folder has
 * moved: then the path alone changes.
 */
#include "DirectoryListBox.h"

#include "FileListBox.h"
#include "KeptPlace.h"
#include <listing/FolderPrefetch.h>
#include <listing/FolderWatching.h>
#include <listing/Listable.h>
#include <listing/NameOrder.h>

#include <base/Exception.h>
#include <base/FileDescriptor.h>
#include <core/Dispatch.h>
#include <fs/CurrentDirectory.h>
#include <fs/ErrorCodes.h>
#include <fs/Folder.h>
#include <fs/FolderPath.h>
#include <fs/FolderWatch.h>
#include <fs/OpenPath.h>

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder a path led to when the tree entered it: its canonical path, and
// a descriptor of the folder itself, through which it is read and watched.
struct TEnteredFolder {
    RawName Path;
    TFileDescriptor Fd{-1};
};

// Enters `path`. A path of any length is entered through a descriptor, since
// chdir refuses one of PATH_MAX bytes or more. On any failure the current
// directory is left as it was and EInOutError raised.
TEnteredFolder EnterFolder(const RawName& path) {
    TEnteredFolder entered;
    // O_PATH needs no read permission on the folder, so one that may be searched but not listed
    // can still be entered; O_DIRECTORY refuses a file.
    entered.Fd.Reset(OpenPath(path, O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (entered.Fd.Get() < 0)
        RaiseForErrno(errno);
    const TFileDescriptor previous(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (::fchdir(entered.Fd.Get()) != 0)
        RaiseForErrno(errno);
    entered.Path = CurrentDirectory(path);
    if (entered.Path.empty()) {
        // Saved first, since the fchdir back may overwrite errno.
        const int error = errno;
        if (previous.Get() >= 0) {
            [[maybe_unused]] const int ignored = ::fchdir(previous.Get());
        }
        RaiseForErrno(error);
    }
    return entered;
}

// "/a/b" gives "/", "a", "b" at levels 0, 1, 2.
std::vector<TDirectoryItem> PathLevels(const RawName& path) {
    std::vector<TDirectoryItem> levels{{"/", 0, true}};
    std::size_t start = 0;
    while (start < path.size()) {
        // For "/a/b" the piece before the first slash is empty and skipped, "a" gets level 1
        // because one item is there already, and "b" gets level 2. Past the last slash find gives
        // npos, which min cuts down to the path's length.
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start)
            levels.push_back(
                {path.substr(start, end - start), static_cast<int>(levels.size()), true});
        start = end + 1;
    }
    return levels;
}

} // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* parent)
    : TControl<QListView>(parent), model_(new TDirectoryListModel(this)),
      delegate_(new TDirectoryListDelegate(this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    SetColor(clBtnFace);
}

void TDirectoryListBox::SetDirectory(const RawName& path) {
    if (path == directory_)
        return;
    TEnteredFolder entered = EnterFolder(path);
    // Another spelling of the current folder, such as a link to it, gets past the first test and
    // stops here: the process has entered the folder by now, but nothing is read or announced.
    if (entered.Path == directory_)
        return;
    directory_ = std::move(entered.Path);
    directoryFd_ = std::move(entered.Fd);
    // An O_PATH descriptor cannot be read from, so the folder is opened again through it for
    // reading. ReadItems allows for folder_ not being open.
    folder_ = TFolder::Reopen(directoryFd_.Get());
    // Watched first, so that nothing created meanwhile is missed.
    WatchDirectory();
    ReadItems();
    // The list moves before the announcement, so that handlers of the signal and of OnChange find
    // tree and list at the same folder.
    if (fileList_)
        fileList_->SetDirectory(directory_);
    emit DirectoryChanged();
    DispatchEvent(OnChange, this);
}

QString TDirectoryListBox::DirectoryText() const {
    return DisplayName(directory_);
}

TFileListBox* TDirectoryListBox::FileList() const {
    return fileList_;
}

void TDirectoryListBox::SetFileList(TFileListBox* fileList) {
    if (fileList_ == fileList)
        return;
    fileList_ = fileList;
    if (fileList_ && !directory_.empty())
        fileList_->SetDirectory(directory_);
}

void TDirectoryListBox::SetItemHeight(int itemHeight) {
    if (ItemHeight() == itemHeight)
        return;
    delegate_->SetItemHeight(itemHeight);
    scheduleDelayedItemsLayout();
}

QString TDirectoryListBox::ItemText(int index) const {
    if (index < 0 || index >= Count())
        throw EStringListError(index);
    return DisplayName(model_->Item(index).Name);
}

RawName TDirectoryListBox::ItemPath(int index) const {
    if (index < 0 || index >= Count())
        throw EStringListError(index);
    const TDirectoryItem& item = model_->Item(index);
    if (!item.OnPath)
        return JoinPath(directory_, item.Name);
    RawName path = "/";
    // PathLevels puts level n in row n, so levels serve as rows here. With "/a/b" current, the
    // item "a" (level 1) gives "/a", and "/" (level 0) skips the loop.
    for (int level = 1; level <= item.Level; ++level)
        path = JoinPath(path, model_->Item(level).Name);
    return path;
}

void TDirectoryListBox::ReadItems() {
    std::vector<TDirectoryItem> items = PathLevels(directory_);
    // For "/a/b" there are three path items: sub-folders get level 3 and the current folder is row
    // 2.
    const int subLevel = static_cast<int>(items.size());
    const int currentRow = subLevel - 1;

    // Read through the folder's own descriptor rather than its path, which
    // may lead elsewhere by now.
    std::shared_ptr<const TFolderScan> scan = PrefetchedScan(folder_);
    if (!scan && folder_.IsOpen())
        scan = std::make_shared<const TFolderScan>(
            TFolderScan::Read(folder_, TFolderScan::TContents::FoldersOnly));
    if (scan) {
        items.reserve(items.size() + scan->Folders().Size());
        for (const std::uint32_t index : scan->FolderOrder())
            items.push_back({RawName(scan->Folders()[index]), subLevel, false});
    }

    model_->SetItems(std::move(items));
    // The model's reset dropped the current item. The current folder's row exists even for an
    // empty path, and callers that keep the user's place restore it after this.
    const QModelIndex current = model_->index(currentRow);
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    scrollTo(current);
}

void TDirectoryListBox::Open(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // The item's path is made of the current folder's: when that no longer
    // names it, the tree shows the folder's true place and opens nothing.
    const RawName shown = directory_;
    CheckDirectoryStillThere();
    if (directory_ != shown)
        return;
    // The row still means the same item, as the check leaves the items alone when the path holds.
    const RawName path = ItemPath(index.row());
    DispatchGuarded([&] { SetDirectory(path); });
}

void TDirectoryListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        Open(index);
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Open(currentIndex());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void TDirectoryListBox::WatchDirectory() {
    watch_ = ReplaceFolderWatch(watch_, directoryFd_.Get(), this);
    if (watch_)
        connect(watch_, &TFolderWatch::Changed, this, &TDirectoryListBox::FolderChanged);
}

void TDirectoryListBox::FolderChanged(const TFolderChanges& changes) {
    if (changes.FolderGone) {
        DispatchGuarded([this] { LeaveGoneDirectory(); });
        return;
    }
    if (changes.ReadAgain) {
        // Taken before ReadItems, which moves the highlight to the current folder.
        const TPlace place = Place();
        ReadItems();
        RestorePlace(place);
        return;
    }
    RecheckSubFolders(changes.Names);
}

void TDirectoryListBox::RecheckSubFolders(const std::set<RawName>& names) {
    const std::vector<TDirectoryItem>& items = model_->Items();
    const auto firstSub = std::find_if(items.begin(), items.end(),
                                       [](const TDirectoryItem& item) { return !item.OnPath; });
    std::set<RawName> subFolders;
    for (auto item = firstSub; item != items.end(); ++item)
        subFolders.insert(item->Name);
    bool changed = false;
    for (const RawName& name : names) {
        const bool shown = IsListableFolder(folder_, name);
        // insert and erase tell whether the set really changed. A folder created and removed again
        // before the notice came is neither listable nor in the set, so it causes no reset of the
        // model.
        changed |= shown ? subFolders.insert(name).second : subFolders.erase(name) > 0;
    }
    if (!changed)
        return;

    // The set is in byte order, not in the order shown, hence the sort. The views point into
    // subFolders, which must stay unchanged until the names are copied below.
    std::vector<std::string_view> sorted(subFolders.begin(), subFolders.end());
    SortNames(sorted);
    std::vector<TDirectoryItem> updated(items.begin(), firstSub);
    const int subLevel = static_cast<int>(updated.size());
    for (const std::string_view name : sorted)
        updated.push_back({RawName(name), subLevel, false});
    const TPlace place = Place();
    model_->SetItems(std::move(updated));
    RestorePlace(place);
}

TDirectoryListBox::TPlace TDirectoryListBox::Place() const {
    // A name alone would not do as a key: in "/a/a" two levels are called "a", and a sub-folder
    // may be as well.
    return TPlace(*this, [this](int row) { return TItemKey::Of(model_->Item(row)); });
}

void TDirectoryListBox::RestorePlace(const TPlace& place) {
    place.Restore(
        *this, [this](int row) { return TItemKey::Of(model_->Item(row)); }, TCurrentGone::ItsRow);
}

bool TDirectoryListBox::FindDirectoryPath() {
    if (directory_.empty() || directoryFd_.Get() < 0 ||
        LeadsToFolder(directory_, directoryFd_.Get()))
        return true;
    // The descriptor stays on the folder through renames, so its present path can be asked of it.
    RawName path = PathOfFolder(directoryFd_.Get());
    if (path.empty())
        return false;
    ShowMovedDirectory(std::move(path));
    return true;
}

void TDirectoryListBox::CheckDirectoryStillThere() {
    if (!FindDirectoryPath())
        DispatchGuarded([this] { LeaveGoneDirectory(); });
}

void TDirectoryListBox::ShowMovedDirectory(RawName path) {
    directory_ = std::move(path);
    // Taken while the model still holds the old items. If the folder moved to another depth, its
    // sub-folders' keys change with their level, and the highlight goes by row instead.
    const TPlace place = Place();
    ReadItems();
    RestorePlace(place);
    // The list shows the same folder, through a descriptor of its own: it
    // keeps its items and its selection, and takes the new name only.
    if (fileList_ && fileList_->Folder().Device() == folder_.Device() &&
        fileList_->Folder().Inode() == folder_.Inode())
        fileList_->RenameDirectory(directory_);
    else if (fileList_)
        fileList_->SetDirectory(directory_);
    emit DirectoryChanged();
    DispatchEvent(OnChange, this);
}

void TDirectoryListBox::LeaveGoneDirectory() {
    // The folder's path names nothing now, or another folder: the nearest
    // folder above it that can be entered opens instead, "/" at worst.
    RawName folder = directory_;
    // From "/a/b/c" this tries "/a/b", "/a", then "/". A folder that cannot be entered makes
    // SetDirectory throw before it changes the tree, so the next one up can be tried; if "/" fails
    // too, the tree stays as it is.
    while (folder != "/") {
        folder = ParentFolder(folder);
        try {
            SetDirectory(folder);
            return;
        } catch (const EInOutError&) {
        }
    }
}
