#pragma once
// The items of the directory tree: the levels of the current path from "/"
// down to the current folder (open folders), then the current folder's
// sub-folders (closed folders), one level deeper. Each item knows its level,
// by which the tree indents it.

#include <fs/RawName.h>

#include <QAbstractListModel>

#include <vector>

// The level of an item (0 for "/"), as an int.
inline constexpr int kDirectoryLevelRole = Qt::UserRole + 1;

struct TDirectoryItem {
    RawName Name; // "/" for the root, else one folder name as on disk
    int Level = 0;
    bool OnPath = false; // a level of the current path, not a sub-folder
};

class TDirectoryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TDirectoryListModel(QObject* parent = nullptr);

    // Shows `items` instead of the current ones, in one reset.
    void SetItems(std::vector<TDirectoryItem> items);
    const TDirectoryItem& Item(int row) const { return items_[static_cast<std::size_t>(row)]; }
    const std::vector<TDirectoryItem>& Items() const { return items_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<TDirectoryItem> items_;
};
