/*
 * Serves the tree's items to the view as a flat list, in which depth is a role of the item and not
 * a parent.
 */
#include "DirectoryListModel.h"

#include "DirectoryListGlyphs.h"

TDirectoryListModel::TDirectoryListModel(QObject* parent) : QAbstractListModel(parent) {}

void TDirectoryListModel::SetItems(std::vector<TDirectoryItem> items) {
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
}

int TDirectoryListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is an item, and items of a flat list have no children.
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant TDirectoryListModel::data(const QModelIndex& index, int role) const {
    // Item does not check its row, so the check is here.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TDirectoryItem& item = Item(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return DisplayName(item.Name);
    case Qt::DecorationRole:
        return item.OnPath ? OpenFolderGlyph() : ClosedFolderGlyph();
    case kDirectoryLevelRole:
        return item.Level;
    default:
        return {};
    }
}
