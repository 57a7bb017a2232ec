#pragma once
// Draws the items of the file list and the directory tree as Qt does, at the
// list's item height, each picture with crisp copies for screens of higher
// density (see CrispIcon); the models give plain pixmaps.

#include <QStyledItemDelegate>

class TListItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TListItemDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int itemHeight) { itemHeight_ = itemHeight; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int itemHeight_ = 16;
};
