/*
 * Keeps a list's rows as 32-bit indices into two stores, the shared names and the list's own added
 * ones, told apart by the top bit. Inserting and erasing rows shift indices, not names.
 */
#include "FileListNames.h"

#include <numeric>
#include <stdexcept>

TFileListNames::TFileListNames(std::shared_ptr<const TPackedNames> names,
                               std::vector<std::uint32_t> rows)
    : names_(std::move(names)), rows_(std::move(rows)) {
    // 3 rows of 7 names are copied apart (6 < 7); 4 rows of 8 go on sharing the reading (8 < 8 is
    // false).
    if (rows_.size() * 2 < Held())
        KeepOnlyShown();
}

void TFileListNames::KeepOnlyShown() {
    auto shown = std::make_shared<TPackedNames>();
    for (std::size_t row = 0; row < rows_.size(); ++row)
        shown->Append((*this)[row]);
    shown->ShrinkToFit();
    // The loop above reads through the old rows and both stores, so these are replaced only after
    // it.
    std::iota(rows_.begin(), rows_.end(), 0u);
    rows_.shrink_to_fit();
    names_ = std::move(shown);
    added_ = TPackedNames();
}

void TFileListNames::Insert(std::size_t row, std::string_view name) {
    // An added index must leave the top bit free for the mark: index 5 is stored as 0x80000005.
    if (added_.Size() >= kAdded)
        throw std::length_error("too many names added to a file list");
    added_.Append(name);
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(row),
                 static_cast<std::uint32_t>(added_.Size() - 1) | kAdded);
}

void TFileListNames::Erase(std::size_t row) {
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
    // Copying the shown names costs as many steps as the erasures since the
    // last copy, at least: constant time per erasure, on average.
    if (rows_.size() * 2 < Held())
        KeepOnlyShown();
}
