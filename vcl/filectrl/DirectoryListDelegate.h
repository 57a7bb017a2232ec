#pragma once
// Draws the directory tree's items at the tree's item height, each indented
// by its level (kDirectoryLevelRole).

#include "ListItemDelegate.h"

class TDirectoryListDelegate : public TListItemDelegate {
    Q_OBJECT
public:
    explicit TDirectoryListDelegate(QObject* parent = nullptr) : TListItemDelegate(parent) {}

    // Pixels of indentation per level.
    static constexpr int kIndentPerLevel = 8;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
