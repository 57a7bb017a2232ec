#pragma once
// Names packed end to end in one block, with the end of each in another, so
// that a folder of 100,000 names costs two allocations and about four bytes
// per name beyond the names themselves. Names are the bytes on disk.

#include <base/GrowingArray.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

class TPackedNames {
public:
    // Throws std::length_error once the names together would pass 4 GiB,
    // which no folder reaches.
    void Append(std::string_view name);
    void ShrinkToFit();

    std::size_t Size() const { return ends_.Size(); }
    bool Empty() const { return ends_.Size() == 0; }
    // Valid until the next Append.
    std::string_view operator[](std::size_t index) const {
        const std::uint32_t begin = index == 0 ? 0 : ends_[index - 1];
        return {bytes_.Data() + begin, ends_[index] - begin};
    }

private:
    TGrowingArray<char> bytes_;
    TGrowingArray<std::uint32_t> ends_;
};
