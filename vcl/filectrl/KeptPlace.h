#pragma once
// What the user has in a list view, kept over a change of all its items (a
// model reset): the highlighted items and the current one, found again
// afterwards by a key of each item, and the scroll position. The tree and the
// file list keep their place this one way when they read their folder again.
//
// An item whose key is gone is not highlighted afterwards; the current one
// gone, either no item is current (the file list: a cleaning must never find
// highlighted a file the user did not highlight), or the item now in its row
// is current and highlighted (the tree, which always has one).

#include <QAbstractItemView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QScrollBar>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

enum class TCurrentGone { NoCurrent, ItsRow };

template <class Key> class TKeptPlace {
public:
    // `keyOf(row)` tells the item now at `row`: a Key, or anything a Key is
    // made from and compared with.
    template <class KeyOf> TKeptPlace(const QAbstractItemView& view, KeyOf keyOf) {
        for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
            highlighted_.insert(Key(keyOf(index.row())));
        if (const QModelIndex current = view.currentIndex(); current.isValid()) {
            current_ = Key(keyOf(current.row()));
            currentRow_ = current.row();
        }
        scrolled_ = view.verticalScrollBar()->value();
    }

    // Once the items changed: highlights the items of the keys highlighted
    // before, makes the item of the current key current, or as `gone` says
    // when it went, and scrolls back.
    template <class KeyOf>
    void Restore(QAbstractItemView& view, KeyOf keyOf, TCurrentGone gone) const {
        const QAbstractItemModel& model = *view.model();
        QItemSelection selection;
        QModelIndex current;
        for (int row = 0; row < model.rowCount() && (!highlighted_.empty() || current_); ++row) {
            const auto key = keyOf(row);
            const QModelIndex index = model.index(row, 0);
            if (highlighted_.count(key) != 0)
                selection.select(index, index);
            if (current_ && *current_ == key)
                current = index;
        }
        view.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        if (current.isValid()) {
            view.selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        } else if (gone == TCurrentGone::ItsRow && currentRow_ >= 0 && model.rowCount() > 0) {
            const QModelIndex inItsRow =
                model.index(std::min(currentRow_, model.rowCount() - 1), 0);
            view.selectionModel()->setCurrentIndex(inItsRow, QItemSelectionModel::ClearAndSelect);
        }
        view.verticalScrollBar()->setValue(scrolled_);
    }

private:
    std::set<Key, std::less<>> highlighted_;
    std::optional<Key> current_;
    int currentRow_ = -1;
    int scrolled_ = 0;
};
