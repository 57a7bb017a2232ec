#pragma once
// The names a file list shows, in its order: rows of a folder's packed names
// (PackedNames.h), shared with the reading of the folder rather than copied,
// so that a folder of 100,000 shown files costs about four bytes per file
// beyond the names read. Names are the bytes on disk.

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
    std::string_view operator[](std::size_t row) const { return (*names_)[rows_[row]]; }

private:
    std::shared_ptr<const TPackedNames> names_;
    std::vector<std::uint32_t> rows_;
};
