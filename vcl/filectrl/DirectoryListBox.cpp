#include "DirectoryListBox.h"

#include "FileListBox.h"
#include <listing/FolderPrefetch.h>
#include <listing/NameOrder.h>

#include <base/Exception.h>
#include <base/FileDescriptor.h>
#include <core/Dispatch.h>
#include <fs/CurrentDirectory.h>
#include <fs/ErrorCodes.h>
#include <fs/Folder.h>
#include <fs/FolderWatch.h>
#include <fs/OpenPath.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Enters `path` and returns the canonical path of the folder entered. A path
// of any length is entered through a descriptor, since chdir refuses one of
// PATH_MAX bytes or more. On any failure the current directory is left as it
// was and EInOutError raised.
RawName EnterFolder(const RawName& path) {
    const TFileDescriptor target(OpenPath(path, O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (target.Get() < 0)
        RaiseForErrno(errno);
    const TFileDescriptor previous(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (::fchdir(target.Get()) != 0)
        RaiseForErrno(errno);
    RawName canonical = CurrentDirectory(path);
    if (canonical.empty()) {
        const int error = errno;
        if (previous.Get() >= 0) {
            [[maybe_unused]] const int ignored = ::fchdir(previous.Get());
        }
        RaiseForErrno(error);
    }
    return canonical;
}

// "/a/b" gives "/", "a", "b" at levels 0, 1, 2.
std::vector<TDirectoryItem> PathLevels(const RawName& path) {
    std::vector<TDirectoryItem> levels{{"/", 0, true}};
    std::size_t start = 0;
    while (start < path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start)
            levels.push_back(
                {path.substr(start, end - start), static_cast<int>(levels.size()), true});
        start = end + 1;
    }
    return levels;
}

// Whether the entry `name` of the folder `folderFd` is shown as a sub-folder
// now: a folder or a link to one, not hidden.
bool IsShownSubFolder(int folderFd, const RawName& name) {
    struct stat status {};
    return !name.empty() && name.front() != '.' &&
           ::fstatat(folderFd, name.c_str(), &status, 0) == 0 && S_ISDIR(status.st_mode);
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
    RawName canonical = EnterFolder(path);
    if (canonical == directory_)
        return;
    directory_ = std::move(canonical);
    // Watched first, so that nothing created meanwhile is missed.
    WatchDirectory();
    ReadItems();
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
    for (int level = 1; level <= item.Level; ++level)
        path = JoinPath(path, model_->Item(level).Name);
    return path;
}

void TDirectoryListBox::ReadItems() {
    std::vector<TDirectoryItem> items = PathLevels(directory_);
    const int subLevel = static_cast<int>(items.size());
    const int currentRow = subLevel - 1;

    // The folder just entered, read through the current directory rather than
    // its path, which may have changed since.
    const TFolder folder = TFolder::Open(".");
    std::shared_ptr<const TFolderScan> scan = PrefetchedScan(folder);
    if (!scan && folder.IsOpen())
        scan = std::make_shared<const TFolderScan>(
            TFolderScan::Read(folder, TFolderScan::TContents::FoldersOnly));
    if (scan) {
        items.reserve(items.size() + scan->Folders().Size());
        for (const std::uint32_t index : scan->FolderOrder())
            items.push_back({RawName(scan->Folders()[index]), subLevel, false});
    }

    model_->SetItems(std::move(items));
    const QModelIndex current = model_->index(currentRow);
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    scrollTo(current);
}

void TDirectoryListBox::Open(const QModelIndex& index) {
    if (!index.isValid())
        return;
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
    if (watch_) {
        // Possibly from inside its own signal: let it finish first.
        watch_->disconnect(this);
        watch_->deleteLater();
        watch_ = nullptr;
    }
    directoryFd_.Reset(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (directoryFd_.Get() < 0)
        return;
    std::optional<TFolderWatchSetup> prefetched = PrefetchedWatch(directoryFd_.Get());
    watch_ = prefetched ? new TFolderWatch(std::move(*prefetched), this)
                        : new TFolderWatch(directoryFd_.Get(), this);
    connect(watch_, &TFolderWatch::Changed, this, &TDirectoryListBox::FolderChanged);
}

void TDirectoryListBox::FolderChanged(const TFolderChanges& changes) {
    if (changes.FolderGone) {
        DispatchGuarded([this] { LeaveGoneDirectory(); });
        return;
    }
    if (changes.ReadAgain) {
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
        const bool shown = IsShownSubFolder(directoryFd_.Get(), name);
        changed |= shown ? subFolders.insert(name).second : subFolders.erase(name) > 0;
    }
    if (!changed)
        return;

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
    const int row = currentIndex().row();
    if (row < 0 || row >= Count())
        return {std::nullopt, row, verticalScrollBar()->value()};
    return {model_->Item(row), row, verticalScrollBar()->value()};
}

void TDirectoryListBox::RestorePlace(const TPlace& place) {
    int row = std::min(place.Row, Count() - 1);
    for (int index = 0; place.Item && index < Count(); ++index) {
        const TDirectoryItem& item = model_->Item(index);
        if (item.Name == place.Item->Name && item.OnPath == place.Item->OnPath &&
            item.Level == place.Item->Level) {
            row = index;
            break;
        }
    }
    if (row >= 0)
        selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
    verticalScrollBar()->setValue(place.Scrolled);
}

void TDirectoryListBox::CheckDirectoryStillThere() {
    if (directory_.empty() || directoryFd_.Get() < 0)
        return;
    struct stat shown {};
    struct stat atPath {};
    const TFileDescriptor path(OpenPath(directory_, O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (::fstat(directoryFd_.Get(), &shown) != 0)
        return;
    if (path.Get() >= 0 && ::fstat(path.Get(), &atPath) == 0 && atPath.st_dev == shown.st_dev &&
        atPath.st_ino == shown.st_ino)
        return;
    DispatchGuarded([this] { LeaveGoneDirectory(); });
}

void TDirectoryListBox::LeaveGoneDirectory() {
    // The folder's path names nothing now, or another folder: the nearest
    // folder above it that can be entered opens instead, "/" at worst.
    RawName folder = directory_;
    while (folder != "/") {
        folder = ParentFolder(folder);
        try {
            SetDirectory(folder);
            return;
        } catch (const EInOutError&) {
        }
    }
}
