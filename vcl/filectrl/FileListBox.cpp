/*
 * Lists the files of one folder that match a mask and keeps the list current as the folder
 * changes. A new folder or mask, or Update, reads on the spot through Read; watch notices reach
 * FolderChanged, which corrects single rows or has a thread read the folder and post the names
 * back. generation_ shows when such a result was overtaken by a direct read, and readAgain_ notes
 * changes met during a reading. While a TDeferredUpdate lives, Update and watch notices just mark
 * the list stale, and the last one to end reads it.
 */
#include "FileListBox.h"

#include "KeptPlace.h"

#include <listing/FileListContents.h>
#include <listing/FolderPrefetch.h>
#include <listing/FolderWatching.h>
#include <listing/Listable.h>
#include <listing/NameOrder.h>

#include <base/Exception.h>

#include <fs/FolderWatch.h>
#include <fs/WatchPause.h>

#include <QItemSelectionModel>

#include <algorithm>

TFileListBox::TFileListBox(QWidget* parent)
    : TControl<TUniformListView>(parent), model_(new TFileListModel(this)),
      delegate_(new TListItemDelegate(this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    SetColor(clBtnFace);
}

// The join is needed for the thread's sake too: destroying a std::thread that is still joinable
// ends the program.
TFileListBox::~TFileListBox() {
    // Its result is posted to this list: none may come once it is gone.
    if (reading_.joinable())
        reading_.join();
}

void TFileListBox::SetDirectory(const RawName& path) {
    if (directory_ == path)
        return;
    directory_ = path;
    folder_ = TFolder::Open(path);
    WatchFolder();
    Read();
}

void TFileListBox::WatchFolder() {
    watch_ = ReplaceFolderWatch(watch_, folder_.Fd(), this);
    if (!watch_)
        return;
    connect(watch_, &TFolderWatch::Changed, this, &TFileListBox::FolderChanged);
    connect(watch_, &TFolderWatch::AttributesFollowed, this, [this] {
        model_->ForgetPictures();
        viewport()->update();
    });
}

void TFileListBox::FolderChanged(const TFolderChanges& changes) {
    if (deferrals_ > 0) {
        stale_ = true;
        return;
    }
    // While a thread reads, a row corrected here could be undone by its older result, so another
    // reading is asked for instead.
    if (reading_.joinable() || changes.FolderGone || changes.ReadAgain) {
        ReadInTheBackground();
        return;
    }
    const TMask mask(ToRawName(mask_));
    for (const RawName& name : changes.Names)
        Recheck(name, mask);
}

void TFileListBox::Recheck(const RawName& name, const TMask& mask) {
    const std::optional<std::size_t> pattern = ListingPattern(mask, name);
    if (!pattern)
        return; // never listed under this mask
    const int row = LowerRow(*pattern, name, mask);
    // LowerRow gives the name's own row if it is listed, else the row where it belongs, which is
    // Count() when it sorts last.
    const bool listed = row < Count() && model_->Name(row) == name;
    const bool listable = IsListableFile(folder_, name);
    if (listed && listable)
        model_->NameChanged(row); // its picture may have changed
    else if (listed)
        RemoveRow(row);
    else if (listable)
        model_->InsertName(row, name);
}

void TFileListBox::RemoveRow(int row) {
    // Qt would make a neighbour current, and selected with it: a cleaning
    // must never find selected a file the user did not select.
    if (currentIndex().row() == row)
        selectionModel()->clearCurrentIndex();
    model_->RemoveName(row);
}

int TFileListBox::LowerRow(std::size_t pattern, std::string_view name, const TMask& mask) const {
    int low = 0;
    int high = Count();
    // Rows below low sort before the name, rows from high on do not. With patterns *.c and *.h and
    // the rows b.c, z.c, a.h, looking for m.c tests z.c, then b.c, and ends at row 1: the pattern
    // counts before the name.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const std::string_view there = model_->Name(middle);
        const std::size_t patternThere = ListingPattern(mask, there).value_or(pattern);
        const bool before =
            patternThere < pattern || (patternThere == pattern && SortsBefore(there, name));
        if (before)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void TFileListBox::ReadInTheBackground() {
    if (reading_.joinable()) {
        readAgain_ = true;
        return;
    }
    readAgain_ = false;
    // If the reading starts at generation 4 and SetMask reads meanwhile, generation_ is 5 when the
    // result comes, and the names for the old mask are dropped.
    const unsigned generation = generation_;
    // The thread works on its own duplicate of the folder and copy of the mask, since the main
    // thread may replace both meanwhile; it uses the list itself just to post the result.
    reading_ = std::thread([this, generation, folder = folder_.Duplicate(), mask = mask_] {
        // Straight from the disk: the read-ahead of start-up belongs to the
        // main thread.
        TFileListNames names =
            ListFiles(TFolderScan::Read(folder, TFolderScan::TContents::FilesOnly), mask);
        QMetaObject::invokeMethod(
            this,
            [this, generation, names = std::move(names)]() mutable {
                TakeBackgroundReading(generation, std::move(names));
            },
            Qt::QueuedConnection);
    });
}

void TFileListBox::TakeBackgroundReading(unsigned generation, TFileListNames names) {
    // Posting this call was the thread's last step, so the wait is short. It also makes reading_
    // free for the next reading, which the paths below may start.
    reading_.join();
    if (deferrals_ > 0) {
        stale_ = true; // nothing changes during a cleaning
        return;
    }
    if (TWatchPause::Active()) {
        // Too early: read again once nothing is held back any more.
        TWatchPause::AfterPause(this, [this] { ReadInTheBackground(); });
        return;
    }
    // Not when the list was read on the spot meanwhile; changes met since
    // are read in any case.
    if (generation == generation_)
        ShowKeepingPlace(std::move(names));
    if (readAgain_)
        ReadInTheBackground();
}

void TFileListBox::ShowKeepingPlace(TFileListNames names) {
    const auto nameOf = [this](int row) { return model_->Name(row); };
    const TKeptPlace<RawName> place(*this, nameOf);
    model_->SetNames(std::move(names), folder_.Fd());
    // Unlike the tree, the list makes no neighbour current when the current file went, for the
    // reason given in RemoveRow.
    place.Restore(*this, nameOf, TCurrentGone::NoCurrent);
}

void TFileListBox::SetMask(const QString& mask) {
    if (mask_ == mask)
        return;
    mask_ = mask;
    Read();
}

void TFileListBox::SetMultiSelect(bool multiSelect) {
    if (multiSelect_ == multiSelect)
        return;
    multiSelect_ = multiSelect;
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                 : QAbstractItemView::SingleSelection);
}

void TFileListBox::SetShowGlyphs(bool showGlyphs) {
    if (ShowGlyphs() == showGlyphs)
        return;
    model_->SetShowGlyphs(showGlyphs);
    scheduleDelayedItemsLayout();
}

void TFileListBox::SetItemHeight(int itemHeight) {
    if (ItemHeight() == itemHeight)
        return;
    delegate_->SetItemHeight(itemHeight);
    scheduleDelayedItemsLayout();
}

std::optional<int> TFileListBox::SelectedRow() const {
    const QModelIndex current = currentIndex();
    // The current item need not be selected: with ExtendedSelection, a Ctrl+click can deselect it
    // and leave it current.
    if (!current.isValid() || !selectionModel()->isSelected(current))
        return std::nullopt;
    return current.row();
}

QString TFileListBox::FileName() const {
    const std::optional<int> row = SelectedRow();
    if (!row)
        return {};
    return DisplayName(JoinPath(directory_, model_->Name(*row)));
}

std::vector<RawName> TFileListBox::HighlightedNames() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    // The selection model promises no order, so the rows are sorted to give the names as the list
    // shows them.
    std::sort(rows.begin(), rows.end());
    std::vector<RawName> names;
    names.reserve(rows.size());
    for (const int row : rows)
        names.emplace_back(model_->Name(row));
    return names;
}

void TFileListBox::CheckIndex(int index) const {
    if (index < 0 || index >= Count())
        throw EStringListError(index);
}

RawName TFileListBox::Item(int index) const {
    CheckIndex(index);
    return RawName(model_->Name(index));
}

QString TFileListBox::ItemText(int index) const {
    CheckIndex(index);
    return DisplayName(model_->Name(index));
}

void TFileListBox::Update() {
    if (deferrals_ > 0) {
        stale_ = true;
        return;
    }
    Read();
}

void TFileListBox::Read() {
    stale_ = false;
    // Makes the result of a background reading still under way out of date.
    ++generation_;
    // The reset of the model clears the selection and the current item.
    model_->SetNames(ReadFileList(folder_, mask_), folder_.Fd());
}

TFileListBox::TDeferredUpdate::TDeferredUpdate(TFileListBox& list) : list_(list) {
    ++list_.deferrals_;
}

TFileListBox::TDeferredUpdate::~TDeferredUpdate() {
    // Deferrals nest: with two alive, the first to end brings the count to 1 and reads nothing,
    // the second reads once if something was held back. The list must outlive them, as they refer
    // to it.
    if (--list_.deferrals_ == 0 && list_.stale_)
        list_.Read();
}
