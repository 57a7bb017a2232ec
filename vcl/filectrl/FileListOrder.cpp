#include "FileListOrder.h"

#include <fs/Wildcard.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

namespace {

// Appends a folded name as UTF-8, which orders byte by byte as its code
// points do, in a quarter of the memory. A value standing for an invalid
// byte (0x110000 + byte) becomes 0xF8 and the byte: 0xF8 begins no UTF-8
// sequence and sorts after every lead byte, as those values sort after every
// code point.
void AppendSortKey(const std::u32string& folded, std::string& key) {
    for (const char32_t c : folded) {
        if (c < 0x80) {
            key += static_cast<char>(c);
        } else if (c < 0x800) {
            key += static_cast<char>(0xC0 | (c >> 6));
            key += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            key += static_cast<char>(0xE0 | (c >> 12));
            key += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            key += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x110000) {
            key += static_cast<char>(0xF0 | (c >> 18));
            key += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            key += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            key += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            key += static_cast<char>(0xF8);
            key += static_cast<char>(c - 0x110000);
        }
    }
}

// Most names are plain ASCII, whose simple case folding is lowering A-Z:
// their key is made without decoding. Returns false, having appended
// nothing, for any other name.
bool AppendAsciiSortKey(std::string_view name, std::string& key) {
    for (const char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    for (const char c : name)
        key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
    return true;
}

} // namespace

void SortNames(std::vector<std::string_view>& names) {
    const std::size_t count = names.size();
    std::size_t bytes = 0;
    for (const std::string_view name : names)
        bytes += name.size();
    std::string keys;
    keys.reserve(bytes + bytes / 8); // folding rarely lengthens a name
    std::vector<std::size_t> keyStarts(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        keyStarts[i] = keys.size();
        if (!AppendAsciiSortKey(names[i], keys))
            AppendSortKey(FoldedName(names[i]), keys);
    }
    keyStarts[count] = keys.size();
    const std::string_view allKeys(keys);
    const auto keyOf = [&](std::uint32_t i) {
        return allKeys.substr(keyStarts[i], keyStarts[i + 1] - keyStarts[i]);
    };

    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int byKey = keyOf(a).compare(keyOf(b));
        if (byKey != 0)
            return byKey < 0;
        return names[a] < names[b]; // char_traits<char> compares bytes as unsigned
    });

    std::vector<std::string_view> sorted;
    sorted.reserve(count);
    for (const std::uint32_t i : order)
        sorted.push_back(names[i]);
    names = std::move(sorted);
}
