#include "Wildcard.h"

#include "Utf8.h"

#include <QChar>

#include <algorithm>
#include <array>

namespace {

constexpr char32_t kAnyRun = U'*';
constexpr char32_t kAnyOne = U'?';
constexpr char32_t kDot = U'.';

char32_t Folded(char32_t character) {
    if (character < 0x80)
        return character >= U'A' && character <= U'Z' ? character + (U'a' - U'A') : character;
    if (IsInvalidByte(character))
        return character;
    return QChar::toCaseFolded(character);
}

char32_t NextFolded(std::string_view text, std::size_t& pos) {
    return Folded(DecodeNext(text, pos));
}

// Greedy matching that, on a mismatch, only goes back to the last "*" seen
// and lets it take one more character: earlier stars never need to give
// back what they took, so the work is at most pattern length times name
// length, with no recursion.
template <class TChar>
bool MatchFolded(std::basic_string_view<TChar> pattern, std::basic_string_view<TChar> name) {
    constexpr auto none = std::basic_string_view<TChar>::npos;
    // What follows the last star takes exactly the name's last characters,
    // one for one: checked first, it settles most names at once ("*.bak").
    if (const std::size_t lastStar = pattern.rfind(TChar(kAnyRun)); lastStar != none) {
        const std::size_t tail = pattern.size() - lastStar - 1;
        if (name.size() < tail)
            return false;
        const std::size_t nameTail = name.size() - tail;
        for (std::size_t i = 0; i < tail; ++i) {
            const TChar wanted = pattern[lastStar + 1 + i];
            if (wanted != TChar(kAnyOne) && wanted != name[nameTail + i])
                return false;
        }
        pattern = pattern.substr(0, lastStar + 1);
        name = name.substr(0, nameTail);
        if (lastStar == 0)
            return true; // a lone star takes the rest, whatever it is
    }
    std::size_t p = 0, n = 0;
    std::size_t afterStar = none, starTook = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == TChar(kAnyRun)) {
            afterStar = ++p;
            starTook = n;
        } else if (p < pattern.size() && (pattern[p] == TChar(kAnyOne) || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (afterStar != none) {
            p = afterStar;
            n = ++starTook;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == TChar(kAnyRun))
        ++p;
    return p == pattern.size();
}

// Matches a folded pattern, dots and stars as Matches describes them.
template <class TChar>
bool MatchWhole(std::basic_string_view<TChar> pattern, std::basic_string_view<TChar> name,
                bool dotStarSuffix) {
    if (MatchFolded(pattern, name))
        return true;
    // "name.*" also stands for "name" when it has no extension at all.
    return dotStarSuffix && name.find(TChar(kDot)) == std::basic_string_view<TChar>::npos &&
           MatchFolded(pattern.substr(0, pattern.size() - 2), name);
}

} // namespace

TWildcard::TWildcard(std::string_view pattern) {
    if (pattern.empty() || pattern.find('/') != std::string_view::npos) {
        matchesNothing_ = true;
        return;
    }
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const char32_t character = NextFolded(pattern, pos);
        // A run of stars matches what one star matches.
        if (character == kAnyRun && !pattern_.empty() && pattern_.back() == kAnyRun)
            continue;
        pattern_.push_back(character);
    }
    if (std::all_of(pattern_.begin(), pattern_.end(), [](char32_t c) { return c < 0x80; }))
        asciiPattern_.emplace(pattern_.begin(), pattern_.end());
    const std::size_t size = pattern_.size();
    dotStarSuffix_ = size >= 2 && pattern_[size - 2] == kDot && pattern_[size - 1] == kAnyRun;
}

bool TWildcard::Matches(std::string_view name) const {
    if (matchesNothing_)
        return false;
    // Most names are ASCII, whose folding is lowering A-Z: matched as bytes
    // when the folded pattern is ASCII too.
    std::array<char, 256> lowered;
    if (asciiPattern_ && name.size() <= lowered.size()) {
        bool ascii = true;
        for (std::size_t i = 0; ascii && i < name.size(); ++i) {
            const auto byte = static_cast<unsigned char>(name[i]);
            ascii = byte < 0x80;
            lowered[i] = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
        }
        if (ascii)
            return MatchWhole(std::string_view(*asciiPattern_),
                              std::string_view(lowered.data(), name.size()), dotStarSuffix_);
    }
    // Names are at most 255 bytes; longer ones go to the heap.
    std::array<char32_t, 256> onStack;
    std::u32string onHeap;
    char32_t* folded = onStack.data();
    if (name.size() > onStack.size()) {
        onHeap.resize(name.size());
        folded = onHeap.data();
    }
    std::size_t length = 0, pos = 0;
    while (pos < name.size())
        folded[length++] = NextFolded(name, pos);
    return MatchWhole(std::u32string_view(pattern_.data(), pattern_.size()),
                      std::u32string_view(folded, length), dotStarSuffix_);
}

std::vector<std::string> SplitMask(std::string_view mask) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= mask.size()) {
        std::size_t end = mask.find(';', start);
        if (end == std::string_view::npos)
            end = mask.size();
        if (end > start)
            parts.emplace_back(mask.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

TMask::TMask(std::string_view mask) {
    for (const std::string& pattern : SplitMask(mask))
        patterns_.emplace_back(pattern);
}

bool TMask::Matches(std::string_view name) const {
    return std::any_of(patterns_.begin(), patterns_.end(),
                       [name](const TWildcard& pattern) { return pattern.Matches(name); });
}

std::u32string FoldedName(std::string_view name) {
    std::u32string folded;
    folded.reserve(name.size());
    std::size_t pos = 0;
    while (pos < name.size())
        folded.push_back(NextFolded(name, pos));
    return folded;
}
