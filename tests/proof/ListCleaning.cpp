#include "ListCleaning.h"

#include <app/Cleaning.h>
#include <base/Exception.h>
#include <filectrl/FileListBox.h>

#include <QItemSelectionModel>

CleaningOutcome CleanCatching(TFileListBox& list) {
    try {
        CleanShownFolder(list, [](std::int64_t deleted) { return QString::number(deleted); });
        return {};
    } catch (const EInOutError& failure) {
        return {failure.ErrorCode(), failure.Message()};
    }
}

std::vector<std::string> ItemsOf(const TFileListBox& list) {
    std::vector<std::string> items;
    for (int index = 0; index < list.Count(); ++index)
        items.push_back(list.Item(index));
    return items;
}

void SelectRow(TFileListBox& list, int row) {
    list.selectionModel()->setCurrentIndex(list.model()->index(row, 0),
                                           QItemSelectionModel::ClearAndSelect);
}
