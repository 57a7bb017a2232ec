/*
 * Appends bytes and their end offset together; the size limit keeps each offset within 32 bits.
 */
#include "PackedNames.h"

#include <limits>
#include <stdexcept>

void TPackedNames::Append(std::string_view name) {
    // Subtracting instead of adding keeps this check from overflowing.
    if (name.size() > std::numeric_limits<std::uint32_t>::max() - bytes_.Size())
        throw std::length_error("names of one folder beyond 4 GiB");
    bytes_.Append(name.data(), name.size());
    ends_.Append(static_cast<std::uint32_t>(bytes_.Size()));
}

void TPackedNames::ShrinkToFit() {
    bytes_.ShrinkToFit();
    ends_.ShrinkToFit();
}
