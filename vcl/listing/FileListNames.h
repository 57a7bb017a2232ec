#pragma once
// The names a file list shows, in its order: rows of a folder's packed names
// (PackedNames.h), shared with the reading of the folder rather than copied,
// so that a folder of 100,000 shown files costs about four bytes per file
// beyond the names read. Names that appear later, while the folder is shown,
// are kept apart. Names are the bytes on disk.
//
// The names held stay proportional to the names shown: once more than half
// of them are no longer shown (erased, or left out of a reading), the shown
// ones are copied apart and the rest goes, so that a folder whose files keep
// coming and going costs no more the longer it is shown.

#include "PackedNames.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class TFileListNames {
public:
    TFileListNames() = default;
    // Shows `rows` of `names`, in that order. When the rows are a small part
    // of the names, the names shown are copied apart so that the rest can go.
    TFileListNames(std::shared_ptr<const TPackedNames> names, std::vector<std::uint32_t> rows);

    std::size_t Size() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }
    std::string_view operator[](std::size_t row) const {
        const std::uint32_t index = rows_[row];
        return (index & kAdded) != 0 ? added_[index & ~kAdded] : (*names_)[index];
    }

    // Shows `name` at `row`, moving the rows from there down by one.
    void Insert(std::size_t row, std::string_view name);
    // Both invalidate every name returned before.
    void Erase(std::size_t row);

    // The names kept, shown or not: at most twice those shown.
    std::size_t Held() const { return names_->Size() + added_.Size(); }

private:
    // Keeps only the names shown, in rows 0 to Size() - 1.
    void KeepOnlyShown();

    // Marks a row of added_ rather than of names_.
    static constexpr std::uint32_t kAdded = 0x8000'0000u;

    std::shared_ptr<const TPackedNames> names_ = std::make_shared<const TPackedNames>();
    TPackedNames added_;
    std::vector<std::uint32_t> rows_;
};
