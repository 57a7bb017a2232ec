/*
 * Indents the tree's items by level: paint moves the left edge in and sizeHint adds the same
 * width, so the text keeps its room.
 */
#include "DirectoryListDelegate.h"

#include "DirectoryListModel.h"

namespace {

int IndentOf(const QModelIndex& index) {
    // At 8 pixels per level, an item of level 3 starts 24 pixels in.
    return index.data(kDirectoryLevelRole).toInt() * TDirectoryListDelegate::kIndentPerLevel;
}

} // namespace

void TDirectoryListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyleOptionViewItem indented(option);
    indented.rect.setLeft(option.rect.left() + IndentOf(index));
    TListItemDelegate::paint(painter, indented, index);
}

QSize TDirectoryListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    QSize size = TListItemDelegate::sizeHint(option, index);
    size.setWidth(size.width() + IndentOf(index));
    return size;
}
