/*
 * Runs a cleaning on a bare list and turns an EInOutError into a code and message to compare; any
 * other exception passes through to the test.
 */
#include "ListCleaning.h"

#include <app/Cleaning.h>
#include <base/Exception.h>
#include <filectrl/FileListBox.h>

#include <QItemSelectionModel>

CleaningOutcome CleanCatching(TFileListBox& list) {
    try {
        CleanShownFolder(
            list, FixCleaningTarget(list),
            [](std::int64_t deleted) { return QString::number(deleted); }, QStringLiteral("&Stop"));
        return {};
    } catch (const EInOutError& failure) {
        return {failure.ErrorCode(), failure.Message()};
    }
}

// ClearAndSelect drops the earlier highlight, so `row` alone ends up selected.
void SelectRow(TFileListBox& list, int row) {
    list.selectionModel()->setCurrentIndex(list.model()->index(row, 0),
                                           QItemSelectionModel::ClearAndSelect);
}
