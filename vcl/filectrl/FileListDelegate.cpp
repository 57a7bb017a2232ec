/*
 * Leaves layout and painting to Qt, replacing only the row height and the form in which the
 * picture is handed over.
 */
#include "FileListDelegate.h"

#include <graphics/CrispPixmaps.h>

QSize TFileListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(itemHeight_);
    return size;
}

void TFileListDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant decoration = index.data(Qt::DecorationRole);
    // With glyphs off the model gives an empty variant, and the option stays as Qt filled it.
    if (decoration.typeId() == QMetaType::QPixmap)
        option->icon = CrispIcon(decoration.value<QPixmap>());
}
