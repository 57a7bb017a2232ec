/*
 * Builds names and masks out of short byte pieces, with each choice drawn from the one engine. The
 * same seed therefore repeats a run only if the calls come in the same order, and an added draw
 * shifts everything after it. Names are assembled from Piece() and Extension(); Mask() then picks
 * between fixed masks, masks derived from given names and free wildcard mixes, and TypedMask()
 * filters its result. Work on whole characters goes through reference::Decode() and
 * reference::Encode(), which carry invalid bytes along unchanged.
 */
#include "RandomNames.h"

#include "ReferenceNames.h"

#include <QChar>

namespace {

using Pieces = std::vector<std::string>;

// The letters k, i and e have counterparts among the cased pieces, such as the Kelvin sign, which
// folds to k.
const Pieces& PlainPieces() {
    static const Pieces pieces = {"a", "b", "c", "A", "B", "x", "X", "1", "_",
                                  "k", "K", "s", "S", "i", "I", "e", "E"};
    return pieces;
}

// Neither "/" nor NUL may be added here or to the other piece lists, since Name() joins pieces
// without checking for them.
const Pieces& SpecialPieces() {
    static const Pieces pieces = {".", "*", "?", "\\", "[", "]", " ",  "\n", "-", "~",
                                  ";", "|", "'", "$",  "{", "}", "\t", "..", "!", "#"};
    return pieces;
}

// Letters whose folding leaves ASCII or is one-sided: é É, ß and capital ß,
// the Kelvin sign, the three sigmas, dotted and dotless i, Deseret, the
// title-case dz, Cherokee, full-width A, an emoji, U+FFFD, a byte order mark,
// a combining accent.
const Pieces& CasedPieces() {
    static const Pieces pieces = {
        "\xC3\xA9",         "\xC3\x89",         "\xC3\x9F",     "\xE1\xBA\x9E", "\xE2\x84\xAA",
        "\xCF\x83",         "\xCF\x82",         "\xCE\xA3",     "\xC4\xB0",     "\xC4\xB1",
        "\xF0\x90\x90\x80", "\xF0\x90\x90\xA8", "\xC7\x84",     "\xC7\x85",     "\xC7\x86",
        "\xE1\x8E\xA0",     "\xEA\xAD\xB0",     "\xEF\xBC\xA1", "\xEF\xBD\x81", "\xF0\x9F\x98\x80",
        "\xEF\xBF\xBD",     "\xEF\xBB\xBF",     "e\xCC\x81",
    };
    return pieces;
}

// Bytes that are no UTF-8: lone bytes, a cut sequence, an overlong "/", an
// encoded surrogate, a value above U+10FFFF.
const Pieces& InvalidPieces() {
    static const Pieces pieces = {"\xFF",     "\xFE",     "\xC3",         "\x80",
                                  "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                  "\xF5"};
    return pieces;
}

// Includes masks with "/", which reference::Matches() rejects, and stray separators: ";;*.BAK;;"
// holds the single part "*.BAK".
const Pieces& FixedMasks() {
    static const Pieces masks = {
        "*.*", "*.~??", "*.BAK",     "*.EXE",       "*.TXT", "???.???", "*",     "?",
        "*.",  ".*",    "*.*;*.txt", "*.~??;*.BAK", "",      " ",       "../*",  "..",
        "..*", "./*",   "/tmp/*",    "*/",          "*\\*",  "[a]*",    "*.*.*", "*.* ",
        "-*",  "*\n*",  "\xFF*",     "*.~*",        "*~",    ".*.*",    "*;",    ";*",
        "*;*", "a;b",   "*/*;*.~*",  ";;*.BAK;;",
    };
    return masks;
}

// Tries upper case first and lower case only if that changes nothing: "a" gives "A", "A" gives
// "a", "1" stays. The result need not fold like the input: dotless i becomes "I", which folds to
// "i".
char32_t OtherCase(char32_t character) {
    if (character >= reference::kInvalidBase)
        return character;
    const char32_t upper = QChar::toUpper(character);
    return upper != character ? upper : QChar::toLower(character);
}

} // namespace

// `bound` must be at least 1, as 0 would ask for the impossible range 0 to -1. Pick() therefore
// needs a list that is not empty.
int RandomNames::Below(int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
}

// Draws plain letters in 45 of 100 cases, special characters in 20, cased ones in 20, invalid
// bytes in 10 and an arbitrary character in the last 5.
std::string RandomNames::Piece() {
    const int kind = Below(100);
    if (kind < 45)
        return Pick(PlainPieces());
    if (kind < 65)
        return Pick(SpecialPieces());
    if (kind < 85)
        return Pick(CasedPieces());
    if (kind < 95)
        return Pick(InvalidPieces());
    // Any Unicode scalar value.
    char32_t value = static_cast<char32_t>(Below(0x10F800));
    // The range drawn is 0x110000 less the 0x800 surrogates, and this step jumps over them: 0xD800
    // becomes 0xE000 and the largest draw, 0x10F7FF, becomes 0x10FFFF.
    if (value >= 0xD800)
        value += 0x800;
    return value == 0 || value == U'/' ? "z" : reference::Encode({value});
}

std::string RandomNames::Extension() {
    static const Pieces common = {"~pa", "~PA", "~dp", "bak", "BAK", "txt",
                                  "TXT", "exe", "~",   "~?",  "*",   "b\xC3\xA9"};
    if (Percent(70))
        return "." + Pick(common);
    std::string extension = ".";
    for (int count = 1 + Below(3); count > 0; --count)
        extension += Piece();
    return extension;
}

std::string RandomNames::Name() {
    std::string name;
    if (Percent(4)) {
        while (name.size() < 255)
            name += Piece();
        // The last piece may overshoot, and cutting it can leave a broken UTF-8 sequence at the
        // end. The other branch stays far below 255 bytes, as a piece has at most 4.
        name.resize(255);
    } else {
        static const Pieces prefixes = {".", "-", "--", " ", "..", "..."};
        if (Percent(25))
            name += Pick(prefixes);
        for (int count = 1 + Below(10); count > 0; --count)
            name += Piece();
        if (Percent(60))
            name += Extension();
    }
    // A single "." or ".." piece without prefix or extension would name the folder itself or its
    // parent.
    if (name == "." || name == "..")
        name += "x";
    return name;
}

std::string RandomNames::Variant(const std::string& name) {
    reference::Characters characters = reference::Decode(name);
    bool changed = false;
    for (char32_t& character : characters) {
        char32_t other = character;
        // 0xFF and 0xFE never occur in valid UTF-8, so exchanging them gives a different name that
        // is just as invalid. Other invalid bytes pass through OtherCase() unchanged.
        if (character == reference::kInvalidBase + 0xFF)
            other = reference::kInvalidBase + 0xFE;
        else if (character == reference::kInvalidBase + 0xFE)
            other = reference::kInvalidBase + 0xFF;
        else
            other = OtherCase(character);
        if (other != character && Percent(50)) {
            character = other;
            changed = true;
        }
    }
    const std::string variant = reference::Encode(characters);
    // The result is also empty when the coin spared every character that could change, or when the
    // other case takes more bytes and passes the 255 limit. Callers must be ready for that even
    // with a name full of letters.
    return changed && variant != name && variant.size() <= 255 ? variant : std::string();
}

std::string RandomNames::MaskFromName(const std::string& name) {
    const reference::Characters characters = reference::Decode(name);
    reference::Characters mask;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const int roll = Below(100);
        if (roll < 12) {
            mask.push_back(U'?');
        } else if (roll < 20) {
            mask.push_back(U'*');
            // The star stands for this character and up to three more: in "abcdef", a star at "b"
            // with a draw of 2 gives "a*ef". Running past the end just finishes the loop.
            at += static_cast<std::size_t>(Below(4));
        } else if (roll < 30) {
            mask.push_back(OtherCase(characters[at]));
        } else {
            mask.push_back(characters[at]);
        }
    }
    std::string text = reference::Encode(mask);
    // Endings around the rule that "name.*" also stands for "name".
    static const Pieces endings = {".*", ".*", ".*", ".**", ".*?", "*.*", ".*.*"};
    const int roll = Below(100);
    if (roll < 12) {
        const std::size_t dot = text.rfind('.');
        // Replaces what follows the last dot, so "ab.~pa" can become "ab.*"; without a dot the
        // ending is appended. ".*" is listed three times to be drawn more often.
        text = (dot == std::string::npos ? text : text.substr(0, dot)) + Pick(endings);
    } else if (roll < 20) {
        text += Pick(endings);
    }
    return text;
}

std::string RandomNames::WildMask() {
    std::string mask;
    for (int count = 1 + Below(8); count > 0; --count) {
        const int roll = Below(100);
        mask += roll < 25 ? "*" : roll < 40 ? "?" : Piece();
    }
    // ".**" looks like ".*" but does not get its special treatment in reference::Matches(): "a.*"
    // matches "a", "a.**" does not.
    if (Percent(20))
        mask += Percent(80) ? ".*" : ".**";
    return mask;
}

std::string RandomNames::Mask(const std::vector<std::string>& names) {
    const int roll = Below(100);
    std::string mask;
    // Without names only the fixed masks are possible here, which keeps Pick() from an empty list.
    if (roll < 20 || names.empty())
        mask = Pick(FixedMasks());
    else if (roll < 75)
        mask = MaskFromName(Pick(names));
    else
        mask = WildMask();
    if (Percent(4)) {
        static const Pieces reachOut = {"../", "./", "/", "../../"};
        mask = Pick(reachOut) + mask;
    } else if (Percent(2)) {
        mask += "/";
    }
    // Further ";" parts, each matched on its own; now and then one of them
    // reaches out of the folder, which must not stop the others.
    for (int parts = Percent(25) ? 1 + Below(3) : 0; parts > 0; --parts) {
        std::string part = names.empty() ? WildMask() : MaskFromName(Pick(names));
        if (Percent(15))
            part.insert(0, "../");
        mask += ";" + part;
    }
    return mask;
}

std::string RandomNames::TypedMask(const std::vector<std::string>& names) {
    // The prompt counts UTF-16 units: a character beyond the basic plane
    // takes two of its 255.
    reference::Characters typed;
    std::size_t units = 0;
    for (const char32_t character : reference::Decode(Mask(names))) {
        // A line edit takes printable characters only from the keyboard.
        const bool typeable = character < reference::kInvalidBase && QChar::isPrint(character);
        const std::size_t width = character >= 0x10000 ? 2 : 1;
        // Skips instead of stopping: at 254 units a two-unit character is left out, but a later
        // one-unit character still fits.
        if (!typeable || units + width > 255)
            continue;
        typed.push_back(character);
        units += width;
    }
    return reference::Encode(typed);
}

std::string RandomNames::Text(int pieces) {
    std::string text;
    for (int count = 0; count < pieces; ++count)
        text += Piece();
    return text;
}
