/*
 * Corrects two answers of Qt's styled delegate: the height becomes the list's own while the width
 * stays Qt's, and a pixmap decoration becomes a crisp icon, set after the base has filled the
 * option.
 */
#include "ListItemDelegate.h"

#include <graphics/CrispPixmaps.h>

QSize TListItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(itemHeight_);
    return size;
}

void TListItemDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.typeId() == QMetaType::QPixmap)
        option->icon = CrispIcon(decoration.value<QPixmap>());
}
