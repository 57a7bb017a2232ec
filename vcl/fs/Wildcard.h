#pragma once
// Matching names against wildcard patterns, the same way everywhere (the file
// list and the cleaning):
// - "*" matches any run of characters, dots included; "?" exactly one
//   character: one decoded code point, or one byte where the name is not
//   valid UTF-8. No other character is special ("[" is itself).
// - Case does not matter, by Unicode simple case folding.
// - A pattern ending in ".*" also matches a name without a dot, so "*.*"
//   matches every name. A run of stars counts as one star, here too:
//   "a.**" ends in ".*" and matches "a".
// - An empty pattern, and a pattern that contains "/", match nothing.
// Matching is linear in practice: no exponential backtracking.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TWildcard {
public:
    explicit TWildcard(std::string_view pattern);
    bool Matches(std::string_view name) const;

private:
    std::vector<char32_t> pattern_; // folded
    // The folded pattern as bytes when all of it is ASCII.
    std::optional<std::string> asciiPattern_;
    bool matchesNothing_ = false;
    bool dotStarSuffix_ = false;
};

// The ";"-separated patterns of a file list mask, in order; empty parts dropped.
std::vector<std::string> SplitMask(std::string_view mask);

// A file list mask: its ";"-separated patterns, each matched on its own, so
// that a part holding "/" matches nothing while the others still match. A
// name matches the mask when it matches any of its patterns; a mask without
// any pattern matches nothing. The file list and the cleaning's search both
// match through it, so a cleaning never meets a name under a rule the list
// does not show.
class TMask {
public:
    explicit TMask(std::string_view mask);
    bool Matches(std::string_view name) const;
    // In the mask's order: the list shows each pattern's matches in turn.
    const std::vector<TWildcard>& Patterns() const { return patterns_; }

private:
    std::vector<TWildcard> patterns_;
};

// Characters of a name for matching, and the key the name order sorts by
// (listing/NameOrder.h): decoded code points, case folded; each invalid UTF-8 byte becomes a value
// outside Unicode, so that names differing only in invalid bytes stay different.
std::u32string FoldedName(std::string_view name);
