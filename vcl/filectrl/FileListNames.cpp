/*
 * Settles, as a list is built, whether it goes on sharing the folder's names or holds its own copy
 * of the few it shows.
 */
#include "FileListNames.h"

#include <numeric>

TFileListNames::TFileListNames(std::shared_ptr<const TPackedNames> names,
                               std::vector<std::uint32_t> rows)
    : names_(std::move(names)), rows_(std::move(rows)) {
    // Sharing starts at half: 50 rows of 100 names share, 49 are copied.
    if (rows_.size() * 2 >= names_->Size())
        return;
    auto shown = std::make_shared<TPackedNames>();
    for (const std::uint32_t row : rows_)
        shown->Append((*names_)[row]);
    shown->ShrinkToFit();
    // The copies were appended in list order, so row n is now simply name n.
    std::iota(rows_.begin(), rows_.end(), 0u);
    rows_.shrink_to_fit();
    names_ = std::move(shown);
}
