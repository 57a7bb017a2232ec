#include "NameOrder.h"

#include <base/PageBacking.h>
#include <fs/Wildcard.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// How a name is compared: an ASCII name by itself with capitals lowered,
// any other by its folded key.
enum class TKeyKind : std::uint8_t { Ascii, FoldedUnicode };

TKeyKind KindOf(std::string_view name) {
    // Eight bytes at a time: a byte beyond ASCII has its high bit set.
    constexpr std::uint64_t highBits = 0x8080'8080'8080'8080u;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= name.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + i, sizeof word);
        if ((word & highBits) != 0)
            return TKeyKind::FoldedUnicode;
    }
    for (; i < name.size(); ++i) {
        if (static_cast<unsigned char>(name[i]) >= 0x80)
            return TKeyKind::FoldedUnicode;
    }
    return TKeyKind::Ascii;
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

// Sorts by key with a three-way radix quicksort on eight bytes at a time:
// each step partitions on the eight key bytes at the current depth (ASCII
// capitals lowered, 0 past the end: no key holds a zero byte), read once per
// name into an array beside the order, so that the partitions run through
// two arrays in memory order rather than through the names; only the equal
// part goes on to the next eight bytes. Names that share a long start, as
// "file000001" to "file100000" do, are then compared once per eight byte
// positions rather than from their first byte at every comparison.
class TKeySort {
public:
    TKeySort(const TPackedNames& names, const std::vector<TKeyKind>& kinds,
             const TFoldedKeys& folded, std::vector<std::uint32_t>& order)
        : names_(names), kinds_(kinds), folded_(folded), order_(order),
          chunks_(std::make_unique_for_overwrite<std::uint64_t[]>(order.size())) {
        BackForWriting(chunks_.get(), order.size() * sizeof(std::uint64_t));
    }

    void Sort() {
        if (order_.size() >= kSharedFrom)
            SortShared();
        else
            Sort(0, order_.size(), 0, 0, false);
    }

private:
    // From this many names the sort is shared with a second thread: a
    // folder of a million names sorts in about half the time.
    static constexpr std::size_t kSharedFrom = std::size_t{1} << 16;
    static constexpr std::size_t kSmall = 16;

    // A part of the order that sorts apart from the others: its keys agree
    // on their first `depth` bytes, and no key of another part lies among
    // them.
    struct TPart {
        std::size_t Begin;
        std::size_t End;
        std::size_t Depth;
        bool Loaded; // its chunks at that depth are read
        bool ByName; // its keys are equal to their end: the bytes decide
        std::size_t Size() const { return End - Begin; }
    };

    // Splits the order, as Sort does, until no part holds more than a
    // quarter of the names, then sorts the parts on two threads, the largest
    // first, each to whichever thread has less to do. When no thread can be
    // started, this one sorts them all.
    void SortShared() {
        const std::size_t quarter = order_.size() / 4;
        std::vector<TPart> parts{{0, order_.size(), 0, false, false}};
        constexpr int kMostSplits = 32; // names alike beyond that are left as they split
        for (int split = 0; split < kMostSplits; ++split) {
            const auto largest =
                std::max_element(parts.begin(), parts.end(), [](const TPart& a, const TPart& b) {
                    return a.Size() < b.Size();
                });
            if (largest->Size() <= quarter || largest->ByName)
                break;
            const TPart part = *largest;
            parts.erase(largest);
            Split(part, parts);
        }
        std::sort(parts.begin(), parts.end(),
                  [](const TPart& a, const TPart& b) { return a.Size() > b.Size(); });
        std::vector<TPart> mine;
        std::vector<TPart> theirs;
        std::size_t mySize = 0;
        std::size_t theirSize = 0;
        for (const TPart& part : parts) {
            if (mySize <= theirSize) {
                mine.push_back(part);
                mySize += part.Size();
            } else {
                theirs.push_back(part);
                theirSize += part.Size();
            }
        }
        std::thread helper;
        try {
            helper = std::thread([this, &theirs] { SortParts(theirs); });
        } catch (const std::system_error&) {
            SortParts(theirs);
        }
        SortParts(mine);
        if (helper.joinable())
            helper.join();
    }

    // One partition step of Sort, on `part`, its parts added to `parts`.
    void Split(const TPart& part, std::vector<TPart>& parts) {
        if (!part.Loaded)
            LoadChunks(part.Begin, part.End, part.Depth);
        const auto [pivot, less, greater] = Partition(part.Begin, part.End);
        if (less > part.Begin)
            parts.push_back({part.Begin, less, part.Depth, true, false});
        if (part.End > greater)
            parts.push_back({greater, part.End, part.Depth, true, false});
        if (EndsWithin(pivot))
            parts.push_back({less, greater, part.Depth, true, true});
        else
            parts.push_back({less, greater, part.Depth + kChunkBytes, false, false});
    }

    void SortParts(const std::vector<TPart>& parts) {
        for (const TPart& part : parts) {
            if (part.ByName)
                SortByName(part.Begin, part.End);
            else
                Sort(part.Begin, part.End, part.Depth, 0, part.Loaded);
        }
    }

    static constexpr int kMostNesting = 64;
    static constexpr std::size_t kChunkBytes = sizeof(std::uint64_t);

    // Sorts the order's [begin, end), whose keys agree on their first `depth`
    // bytes; `loaded` when their chunks at that depth are read already.
    void Sort(std::size_t begin, std::size_t end, std::size_t depth, int nesting, bool loaded) {
        // Small parts, and parts of names made to nest the partitions deeply,
        // are finished by comparisons: the stack stays shallow.
        while (end - begin > kSmall && nesting < kMostNesting) {
            if (!loaded)
                LoadChunks(begin, end, depth);
            const auto [pivot, less, greater] = Partition(begin, end);
            Sort(begin, less, depth, nesting + 1, true);
            Sort(greater, end, depth, nesting + 1, true);
            if (EndsWithin(pivot)) { // keys equal to their end: the bytes decide
                SortByName(less, greater);
                return;
            }
            begin = less;
            end = greater;
            depth += kChunkBytes;
            loaded = false;
        }
        if (!loaded)
            LoadChunks(begin, end, depth);
        if (end - begin <= kSmall) {
            InsertionSort(begin, end, depth);
            return;
        }
        std::sort(order_.begin() + static_cast<std::ptrdiff_t>(begin),
                  order_.begin() + static_cast<std::ptrdiff_t>(end),
                  [&](std::uint32_t a, std::uint32_t b) {
                      return Before(ChunkAt(a, depth), a, ChunkAt(b, depth), b, depth);
                  });
    }

    // [begin, Less) < Pivot, [Less, Greater) == Pivot, [Greater, end) > Pivot.
    struct TPartition {
        std::uint64_t Pivot;
        std::size_t Less;
        std::size_t Greater;
    };
    // Partitions the order's [begin, end), whose chunks are read, around the
    // chunk in its middle.
    TPartition Partition(std::size_t begin, std::size_t end) {
        const std::uint64_t pivot = chunks_[begin + (end - begin) / 2];
        std::size_t less = begin;
        std::size_t i = begin;
        std::size_t greater = end;
        while (i < greater) {
            const std::uint64_t chunk = chunks_[i];
            if (chunk < pivot)
                Swap(less++, i++);
            else if (chunk > pivot)
                Swap(i, --greater);
            else
                ++i;
        }
        return {pivot, less, greater};
    }

    // Reads the chunks of [begin, end) at `depth`. Past the first bytes the
    // names are reached in no order the memory likes: each read is asked
    // for a few names ahead, so that they arrive together.
    void LoadChunks(std::size_t begin, std::size_t end, std::size_t depth) {
        constexpr std::size_t ahead = 8;
        for (std::size_t i = begin; i < end; ++i) {
            if (depth > 0 && i + ahead < end)
                __builtin_prefetch(KeyOf(order_[i + ahead]).data() + depth);
            chunks_[i] = ChunkAt(order_[i], depth);
        }
    }

    // Sorts a small part whose chunks at `depth` are read, by its chunks
    // first: they mostly decide alone.
    void InsertionSort(std::size_t begin, std::size_t end, std::size_t depth) {
        for (std::size_t i = begin + 1; i < end; ++i) {
            const std::uint64_t chunk = chunks_[i];
            const std::uint32_t index = order_[i];
            std::size_t j = i;
            for (; j > begin && Before(chunk, index, chunks_[j - 1], order_[j - 1], depth); --j) {
                chunks_[j] = chunks_[j - 1];
                order_[j] = order_[j - 1];
            }
            chunks_[j] = chunk;
            order_[j] = index;
        }
    }

    // Whether name `a` comes before name `b`, given their keys agree on their
    // first `depth` bytes and their chunks there.
    bool Before(std::uint64_t chunkA, std::uint32_t a, std::uint64_t chunkB, std::uint32_t b,
                std::size_t depth) const {
        if (chunkA != chunkB)
            return chunkA < chunkB;
        if (!EndsWithin(chunkA)) {
            const std::size_t next = depth + kChunkBytes;
            const std::string_view keyA = KeyOf(a);
            const std::string_view keyB = KeyOf(b);
            const int byKey = CompareLowered(keyA.substr(std::min(next, keyA.size())),
                                             keyB.substr(std::min(next, keyB.size())));
            if (byKey != 0)
                return byKey < 0;
        }
        return names_[a] < names_[b]; // char_traits<char> compares bytes as unsigned
    }

    std::string_view KeyOf(std::uint32_t i) const {
        return kinds_[i] == TKeyKind::FoldedUnicode ? folded_.Of(i) : names_[i];
    }
    // The key's bytes from `depth` on, first byte highest: chunks order as
    // the bytes do.
    std::uint64_t ChunkAt(std::uint32_t i, std::size_t depth) const {
        const std::string_view key = KeyOf(i);
        std::uint64_t chunk = 0;
        for (std::size_t k = depth; k < depth + kChunkBytes; ++k)
            chunk =
                chunk << 8 | (k < key.size() ? LowerAscii[static_cast<unsigned char>(key[k])] : 0u);
        return chunk;
    }
    // Whether keys of that chunk end within it (a zero byte).
    static bool EndsWithin(std::uint64_t chunk) {
        for (std::size_t k = 0; k < kChunkBytes; ++k, chunk >>= 8) {
            if ((chunk & 0xFF) == 0)
                return true;
        }
        return false;
    }
    void Swap(std::size_t a, std::size_t b) {
        std::swap(order_[a], order_[b]);
        std::swap(chunks_[a], chunks_[b]);
    }
    void SortByName(std::size_t begin, std::size_t end) {
        // char_traits<char> compares bytes as unsigned
        std::sort(order_.begin() + static_cast<std::ptrdiff_t>(begin),
                  order_.begin() + static_cast<std::ptrdiff_t>(end),
                  [&](std::uint32_t a, std::uint32_t b) { return names_[a] < names_[b]; });
    }

    const TPackedNames& names_;
    const std::vector<TKeyKind>& kinds_;
    const TFoldedKeys& folded_;
    std::vector<std::uint32_t>& order_;
    std::unique_ptr<std::uint64_t[]> chunks_; // each read before it is used
};

} // namespace

std::vector<std::uint32_t> NameOrder(const TPackedNames& names) {
    const auto count = static_cast<std::uint32_t>(names.Size());
    std::vector<TKeyKind> kinds = BackedVector<TKeyKind>(count);
    TFoldedKeys folded;
    for (std::uint32_t i = 0; i < count; ++i) {
        kinds[i] = KindOf(names[i]);
        if (kinds[i] == TKeyKind::FoldedUnicode)
            folded.Add(i, names[i]);
    }
    std::vector<std::uint32_t> order = BackedVector<std::uint32_t>(count);
    std::iota(order.begin(), order.end(), 0u);
    TKeySort(names, kinds, folded, order).Sort();
    return order;
}

void SortNames(std::vector<std::string_view>& names) {
    TPackedNames packed;
    for (const std::string_view name : names)
        packed.Append(name);
    std::vector<std::string_view> sorted;
    sorted.reserve(names.size());
    for (const std::uint32_t index : NameOrder(packed))
        sorted.push_back(names[index]);
    names = std::move(sorted);
}

bool SortsBefore(std::string_view a, std::string_view b) {
    const auto keyOf = [](std::string_view name) {
        return KindOf(name) == TKeyKind::Ascii ? std::string(name) : SortKey(FoldedName(name));
    };
    const int byKey = CompareLowered(keyOf(a), keyOf(b));
    if (byKey != 0)
        return byKey < 0;
    return a < b; // char_traits<char> compares bytes as unsigned
}
