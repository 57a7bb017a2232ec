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
bool MatchFolded(std::u32string_view pattern, std::u32string_view name) {
    std::size_t p = 0, n = 0;
    std::size_t afterStar = std::u32string_view::npos, starTook = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == kAnyRun) {
            afterStar = ++p;
            starTook = n;
        } else if (p < pattern.size() && (pattern[p] == kAnyOne || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (afterStar != std::u32string_view::npos) {
            p = afterStar;
            n = ++starTook;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == kAnyRun)
        ++p;
    return p == pattern.size();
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
    const std::size_t size = pattern_.size();
    dotStarSuffix_ = size >= 2 && pattern_[size - 2] == kDot && pattern_[size - 1] == kAnyRun;
}

bool TWildcard::Matches(std::string_view name) const {
    if (matchesNothing_)
        return false;
    // Names are at most 255 bytes; longer ones go to the heap.
    std::array<char32_t, 256> onStack;
    std::u32string onHeap;
    char32_t* folded = onStack.data();
    if (name.size() > onStack.size()) {
        onHeap.resize(name.size());
        folded = onHeap.data();
    }
    std::size_t length = 0, pos = 0;
    bool hasDot = false;
    while (pos < name.size()) {
        // Most names are ASCII, whose folding is lowering A-Z: no decoding.
        const auto byte = static_cast<unsigned char>(name[pos]);
        const char32_t character =
            byte < 0x80 ? Folded(static_cast<char32_t>(name[pos++])) : NextFolded(name, pos);
        hasDot = hasDot || character == kDot;
        folded[length++] = character;
    }
    const std::u32string_view foldedName(folded, length);
    const std::u32string_view pattern(pattern_.data(), pattern_.size());
    if (MatchFolded(pattern, foldedName))
        return true;
    // "name.*" also stands for "name" when it has no extension at all.
    return dotStarSuffix_ && !hasDot &&
           MatchFolded(pattern.substr(0, pattern.size() - 2), foldedName);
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
