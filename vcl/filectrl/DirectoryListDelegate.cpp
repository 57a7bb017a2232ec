#include "DirectoryListDelegate.h"

#include "DirectoryListModel.h"

#include <graphics/CrispPixmaps.h>

namespace {

int IndentOf(const QModelIndex& index) {
    return index.data(DirectoryLevelRole).toInt() * TDirectoryListDelegate::IndentPerLevel;
}

} // namespace

void TDirectoryListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyleOptionViewItem indented(option);
    indented.rect.setLeft(option.rect.left() + IndentOf(index));
    QStyledItemDelegate::paint(painter, indented, index);
}

QSize TDirectoryListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(size.width() + IndentOf(index));
    size.setHeight(itemHeight_);
    return size;
}

void TDirectoryListDelegate::initStyleOption(QStyleOptionViewItem* option,
                                             const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.typeId() == QMetaType::QPixmap)
        option->icon = CrispIcon(decoration.value<QPixmap>());
}
