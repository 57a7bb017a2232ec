#include "FileListBox.h"

#include "FileListContents.h"

#include <base/Exception.h>

#include <QItemSelectionModel>

TFileListBox::TFileListBox(QWidget* parent)
    : TControl<QListView>(parent), model_(new TFileListModel(this)),
      delegate_(new TListItemDelegate(this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    SetColor(clBtnFace);
}

void TFileListBox::SetDirectory(const RawName& path) {
    if (directory_ == path)
        return;
    directory_ = path;
    folder_ = TFolder::Open(path);
    Read();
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

std::optional<RawName> TFileListBox::SelectedName() const {
    const std::optional<int> row = SelectedRow();
    if (!row)
        return std::nullopt;
    return RawName(model_->Name(*row));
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
    // The reset of the model clears the selection and the current item.
    model_->SetNames(ListFiles(folder_, mask_), folder_.Fd());
}

TFileListBox::TDeferredUpdate::TDeferredUpdate(TFileListBox& list) : list_(list) {
    ++list_.deferrals_;
}

TFileListBox::TDeferredUpdate::~TDeferredUpdate() {
    if (--list_.deferrals_ == 0 && list_.stale_)
        list_.Read();
}
