#pragma once
// An independent statement of how Brivane reads, matches and orders names,
// kept beside the tests to check the program against. It shares no code with
// the program and is plain and slow on purpose: a decoder that validates by
// value, one Qt call per character for case folding, and a full table for
// matching.
//
// - A name is a run of characters: each well-formed UTF-8 sequence is one
//   code point; every other byte is a character of its own, outside Unicode
//   (kInvalidBase + the byte), so invalid bytes sort after every code point.
// - Case does not matter: each code point is folded on its own (Unicode
//   simple folding); invalid bytes stay as they are.
// - In a mask, "*" matches any run of characters, "?" exactly one, any other
//   character itself.
// - A mask ending in ".*" also matches a name without a dot, as the mask
//   without that ".*" would.
// - An empty mask, and a mask holding "/", match nothing.
// - A file list's mask is made of ";"-separated parts, empty parts dropped.
// - Order: by folded characters, then by the bytes.

#include <string>
#include <string_view>
#include <vector>

namespace reference {

inline constexpr char32_t kInvalidBase = 0x110000;

using Characters = std::vector<char32_t>;

Characters Decode(std::string_view bytes);
char32_t Fold(char32_t character);
Characters Folded(std::string_view bytes);

bool Matches(std::string_view mask, std::string_view name);
// The mask with each run of stars made one star. The matcher's header adds
// that rule, under which "a.**" ends in ".*" too: Matches on this mask is what
// the program must do.
std::string OneStarPerRun(std::string_view mask);
std::vector<std::string> MaskParts(std::string_view mask);
// Negative, zero or positive like strcmp.
int Compare(std::string_view a, std::string_view b);

// UTF-8 for a code point, the byte itself for an invalid byte.
std::string Encode(const Characters& characters);

} // namespace reference
