#include "FileListOrder.h"

#include <fs/Wildcard.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <utility>

namespace {

// How a name is compared.
enum class TKeyKind : std::uint8_t {
    Itself,        // lower-case ASCII (or no letters): the name is its key
    LoweredAscii,  // ASCII with capitals: lowered while compared
    FoldedUnicode, // beyond ASCII: compared by its folded key
};

TKeyKind KindOf(std::string_view name) {
    TKeyKind kind = TKeyKind::Itself;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return TKeyKind::FoldedUnicode;
        if (c >= 'A' && c <= 'Z')
            kind = TKeyKind::LoweredAscii;
    }
    return kind;
}

// Appends a folded name as UTF-8, which orders byte by byte as its code
// points do, in a quarter of the memory. A value standing for an invalid
// byte (0x110000 + byte) becomes 0xF8 and the byte: 0xF8 begins no UTF-8
// sequence and sorts after every lead byte, as those values sort after every
// code point.
std::string SortKey(const std::u32string& folded) {
    std::string key;
    key.reserve(folded.size());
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
    return key;
}

constexpr std::array<unsigned char, 256> LowerAscii = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    return table;
}();

// Compares two keys with ASCII capitals lowered: folded keys hold none, and
// lowering leaves every other byte as it is.
int CompareLowered(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char ca = LowerAscii[static_cast<unsigned char>(a[i])];
        const unsigned char cb = LowerAscii[static_cast<unsigned char>(b[i])];
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// The keys of the names beyond ASCII, by index.
class TFoldedKeys {
public:
    void Add(std::uint32_t index, std::string_view name) {
        indices_.push_back(index);
        keys_.Append(SortKey(FoldedName(name)));
    }
    std::string_view Of(std::uint32_t index) const {
        const auto at = std::lower_bound(indices_.begin(), indices_.end(), index);
        return keys_[static_cast<std::size_t>(at - indices_.begin())];
    }

private:
    std::vector<std::uint32_t> indices_; // ascending: added in index order
    TPackedNames keys_;
};

// The first eight bytes of a key, lowered, as a number that orders as they
// do; a shorter key is padded with zero bytes, which no name holds.
std::uint64_t KeyPrefix(std::string_view key) {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const unsigned char byte =
            i < key.size() ? LowerAscii[static_cast<unsigned char>(key[i])] : 0;
        prefix = (prefix << 8) | byte;
    }
    return prefix;
}

} // namespace

std::vector<std::uint32_t> ListOrder(const TPackedNames& names) {
    const auto count = static_cast<std::uint32_t>(names.Size());
    std::vector<TKeyKind> kinds(count);
    TFoldedKeys folded;
    for (std::uint32_t i = 0; i < count; ++i) {
        kinds[i] = KindOf(names[i]);
        if (kinds[i] == TKeyKind::FoldedUnicode)
            folded.Add(i, names[i]);
    }
    const auto keyOf = [&](std::uint32_t i) {
        return kinds[i] == TKeyKind::FoldedUnicode ? folded.Of(i) : names[i];
    };
    // Most comparisons are settled by the prefixes, without reaching the names.
    std::vector<std::uint64_t> prefixes(count);
    for (std::uint32_t i = 0; i < count; ++i)
        prefixes[i] = KeyPrefix(keyOf(i));

    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (prefixes[a] != prefixes[b])
            return prefixes[a] < prefixes[b];
        const bool lowering =
            kinds[a] == TKeyKind::LoweredAscii || kinds[b] == TKeyKind::LoweredAscii;
        const int byKey =
            lowering ? CompareLowered(keyOf(a), keyOf(b)) : keyOf(a).compare(keyOf(b));
        if (byKey != 0)
            return byKey < 0;
        return names[a] < names[b]; // char_traits<char> compares bytes as unsigned
    });
    return order;
}
