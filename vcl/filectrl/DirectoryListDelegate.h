#pragma once
// Draws the directory tree's items at the tree's item height, each indented
// by its level (DirectoryLevelRole).

#include <QStyledItemDelegate>

class TDirectoryListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TDirectoryListDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int itemHeight) { itemHeight_ = itemHeight; }

    // Pixels of indentation per level.
    static constexpr int IndentPerLevel = 8;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // Gives the item's picture crisp copies for screens of higher density.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int itemHeight_ = 16;
};
