#include "FileListOrder.h"

#include <fs/Wildcard.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

void SortNames(std::vector<std::string_view>& names) {
    const std::size_t count = names.size();
    std::size_t bytes = 0;
    for (const std::string_view name : names)
        bytes += name.size();
    std::u32string keys;
    keys.reserve(bytes); // a name never folds to more characters than it has bytes
    std::vector<std::size_t> keyStarts(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        keyStarts[i] = keys.size();
        keys += FoldedName(names[i]);
    }
    keyStarts[count] = keys.size();
    const std::u32string_view allKeys(keys);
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
