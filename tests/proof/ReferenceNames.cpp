/*
 * Works out by plain, slow means which names a mask matches and how names sort, as a measure for
 * other code. Bytes are decoded into characters and folded one by one, then Matches() fills a
 * complete table and Compare() orders the results. A byte that is not part of valid UTF-8 becomes
 * a character of its own at kInvalidBase plus its value, so nothing is lost and Encode() can
 * restore it. Matches() treats ";" as an ordinary character; a list of masks has to go through
 * MaskParts() first.
 */
#include "ReferenceNames.h"

#include <QList>
#include <QString>

#include <algorithm>

namespace reference {

namespace {

// The length of the sequence a lead byte announces by its high bits, 0 when
// the byte cannot begin one.
int AnnouncedLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    // Lets 0xF5 to 0xF7 through as well; Decode() rejects them by value, as 0xF5 already starts at
    // 0x140000.
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// The smallest value that needs `length` bytes: anything below is overlong.
char32_t SmallestOfLength(int length) {
    switch (length) {
    case 2:
        return 0x80;
    case 3:
        return 0x800;
    // Decode() asks only for lengths 2 to 4, so this is length 4.
    default:
        return 0x10000;
    }
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Every position of `pattern` against every position of `name`:
// reachable[i][j] says whether the first i mask characters match the first
// j name characters.
bool FullTableMatch(const Characters& pattern, const Characters& name) {
    const std::size_t rows = pattern.size() + 1, columns = name.size() + 1;
    std::vector<std::vector<bool>> reachable(rows, std::vector<bool>(columns, false));
    reachable[0][0] = true;
    for (std::size_t i = 1; i < rows; ++i) {
        const char32_t wanted = pattern[i - 1];
        for (std::size_t j = 0; j < columns; ++j) {
            if (wanted == U'*') {
                // A star matches nothing (the cell above) or takes one more character (the cell to
                // the left), so each row must be filled from left to right after the row above it.
                reachable[i][j] = reachable[i - 1][j] || (j > 0 && reachable[i][j - 1]);
            } else if (j > 0) {
                // "?" takes exactly one character, whatever its number of bytes. Column 0 stays
                // false here, since an empty name cannot satisfy it.
                const bool one = wanted == U'?' || wanted == name[j - 1];
                reachable[i][j] = one && reachable[i - 1][j - 1];
            }
        }
    }
    return reachable[rows - 1][columns - 1];
}

} // namespace

Characters Decode(std::string_view bytes) {
    Characters characters;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const int length = AnnouncedLength(lead);
        bool wellFormed = length > 0 && at + static_cast<std::size_t>(length) <= bytes.size();
        char32_t value = 0;
        if (wellFormed && length == 1) {
            value = lead;
        } else if (wellFormed) {
            // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths
            // 2, 3 and 4. For C3 A9 this gives 3, and the loop makes it 3 * 64 + 0x29 = 0xE9, é.
            value = lead & (0x7F >> length);
            for (int k = 1; k < length && wellFormed; ++k) {
                const auto next =
                    static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
                wellFormed = IsContinuation(next);
                value = (value << 6) | (next & 0x3F);
            }
            // Refuses overlong forms, values beyond Unicode and surrogates: C0 AF decodes to 0x2F,
            // below the 0x80 that two bytes require.
            wellFormed = wellFormed && value >= SmallestOfLength(length) && value <= 0x10FFFF &&
                         !(value >= 0xD800 && value <= 0xDFFF);
        }
        if (wellFormed) {
            characters.push_back(value);
            at += static_cast<std::size_t>(length);
        } else {
            // Only the lead byte is used up and decoding resumes at the next one: E2 82 followed
            // by "a" gives two invalid characters and then "a".
            characters.push_back(kInvalidBase + lead);
            ++at;
        }
    }
    return characters;
}

char32_t Fold(char32_t character) {
    if (character >= kInvalidBase)
        return character;
    // Built by hand: QString::fromUcs4 drops a leading byte order mark.
    QString one;
    if (character >= 0x10000) {
        one.append(QChar(QChar::highSurrogate(character)));
        one.append(QChar(QChar::lowSurrogate(character)));
    } else {
        one.append(QChar(static_cast<char16_t>(character)));
    }
    const QList<uint> folded = one.toCaseFolded().toUcs4();
    // A folding into several characters is not used, so that the character count stays the same
    // and "?" still stands for one character of the name.
    return folded.size() == 1 ? folded.front() : character;
}

Characters Folded(std::string_view bytes) {
    Characters characters = Decode(bytes);
    for (char32_t& character : characters)
        character = Fold(character);
    return characters;
}

bool Matches(std::string_view mask, std::string_view name) {
    // A mask with "/" is refused whole, before any folding; names are matched within one folder
    // only.
    if (mask.empty() || mask.find('/') != std::string_view::npos)
        return false;
    const Characters pattern = Folded(mask);
    const Characters characters = Folded(name);
    if (FullTableMatch(pattern, characters))
        return true;
    const bool endsInDotStar =
        pattern.size() >= 2 && pattern[pattern.size() - 2] == U'.' && pattern.back() == U'*';
    const bool nameHasDot = std::count(characters.begin(), characters.end(), U'.') > 0;
    // The special rule is for names without a dot: "readme.*" matches "readme", but "a.b.*" does
    // not match "a.b", although cutting ".*" off would make them equal.
    if (!endsInDotStar || nameHasDot)
        return false;
    const Characters withoutDotStar(pattern.begin(), pattern.end() - 2);
    return FullTableMatch(withoutDotStar, characters);
}

// Shortens "a**b" to "a*b". This is not neutral for Matches(): "a.**" does not match "a", while
// the shortened "a.*" does. Working on bytes is enough, as "*" never occurs inside a UTF-8
// sequence.
std::string OneStarPerRun(std::string_view mask) {
    std::string collapsed;
    for (const char byte : mask) {
        if (!(byte == '*' && !collapsed.empty() && collapsed.back() == '*'))
            collapsed.push_back(byte);
    }
    return collapsed;
}

// Empty parts are dropped, so ";;*.BAK;;" gives one part and ";" gives none.
std::vector<std::string> MaskParts(std::string_view mask) {
    std::vector<std::string> parts;
    std::string part;
    for (const char byte : mask) {
        if (byte != ';') {
            part.push_back(byte);
            continue;
        }
        if (!part.empty())
            parts.push_back(part);
        part.clear();
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

int Compare(std::string_view a, std::string_view b) {
    const Characters foldedA = Folded(a), foldedB = Folded(b);
    if (foldedA != foldedB)
        return foldedA < foldedB ? -1 : 1;
    // Compares as unsigned, because a plain char may be signed and would sort bytes from 0x80 up
    // before ASCII. This tie-break makes 0 mean identical bytes: "A" and "a" fold alike, yet "A"
    // comes first.
    const auto byteLess = [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), byteLess))
        return -1;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), byteLess))
        return 1;
    return 0;
}

std::string Encode(const Characters& characters) {
    std::string bytes;
    for (const char32_t c : characters) {
        // Invalid bytes must be picked out first, or they would fall into the four-byte branch.
        if (c >= kInvalidBase) {
            bytes.push_back(static_cast<char>(c - kInvalidBase));
        } else if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // The reverse of the arithmetic in Decode(): 0xE9 splits into 3 and 0x29, giving C3
            // A9. Surrogates are not checked for, so callers have to keep them out.
            bytes.push_back(static_cast<char>(0xC0 | (c >> 6)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            bytes.push_back(static_cast<char>(0xE0 | (c >> 12)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(0xF0 | (c >> 18)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return bytes;
}

} // namespace reference
