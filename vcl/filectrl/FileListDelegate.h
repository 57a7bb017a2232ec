#pragma once
// Draws the file list's items as Qt does, at the list's item height.

#include <QStyledItemDelegate>

class TFileListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TFileListDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int itemHeight) { itemHeight_ = itemHeight; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // Gives the item's picture crisp copies for screens of higher density.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int itemHeight_ = 16;
};
