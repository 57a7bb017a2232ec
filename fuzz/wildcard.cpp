// The matcher, the mask's parts, the folding and the order of names, for any
// bytes, against the reference the tests use (tests/proof/ReferenceNames.h).
// The input is a mask and a name: the first byte gives the mask's length.

#include "ReferenceNames.h"

#include <ReferenceOrder.h>
#include <fs/RawName.h>
#include <fs/Wildcard.h>

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// What a name shows as: one UTF-16 unit per character, two beyond the
// basic plane, U+FFFD for an invalid byte.
qsizetype ShownLength(const reference::Characters& characters) {
    qsizetype length = 0;
    for (const char32_t character : characters)
        length += character >= 0x10000 && character < reference::kInvalidBase ? 2 : 1;
    return length;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t maskLength = std::min<std::size_t>(data[0], input.size());
    const std::string_view mask = input.substr(0, maskLength);
    const std::string_view name = input.substr(maskLength);

    const bool expected = reference::Matches(reference::OneStarPerRun(mask), name);
    if (TWildcard(mask).Matches(name) != expected)
        std::abort();
    const std::vector<std::string> parts = reference::MaskParts(mask);
    if (SplitMask(mask) != parts)
        std::abort();
    const bool anyPart = std::any_of(parts.begin(), parts.end(), [&](const std::string& part) {
        return reference::Matches(reference::OneStarPerRun(part), name);
    });
    if (TMask(mask).Matches(name) != anyPart)
        std::abort();

    const std::u32string folded = FoldedName(name);
    const reference::Characters expectedFolded = reference::Folded(name);
    if (!std::equal(folded.begin(), folded.end(), expectedFolded.begin(), expectedFolded.end()))
        std::abort();

    const int order = CompareNames(mask, name);
    if (Sign(order) != Sign(reference::Compare(mask, name)) ||
        Sign(order) != -Sign(CompareNames(name, mask)) || (order == 0) != (mask == name))
        std::abort();

    if (DisplayName(name).size() != ShownLength(reference::Decode(name)))
        std::abort();
    return 0;
}
