#pragma once
// Names decoded as UTF-8 one character at a time, for matching, sorting and
// display. A byte that does not begin a well-formed sequence (overlong forms,
// surrogates and values above U+10FFFF included) stands for itself as a value
// outside Unicode, so that two names that differ only in such bytes never
// decode alike.

#include <cstddef>
#include <string_view>

inline constexpr char32_t kFirstInvalidByte = 0x110000;

constexpr char32_t InvalidByte(unsigned char byte) {
    return kFirstInvalidByte + byte;
}
constexpr bool IsInvalidByte(char32_t character) {
    return character >= kFirstInvalidByte;
}

// Decodes the character that starts at `pos` (which must be inside `text`)
// and moves `pos` past it: past the whole sequence when it is well formed,
// past one byte otherwise.
inline char32_t DecodeNext(std::string_view text, std::size_t& pos) {
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byteAt(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // The well-formed sequences: the lead byte fixes the length and the range
    // of the second byte; every further byte is 80..BF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    }
    if (length == 0 || text.size() - pos < length) {
        ++pos;
        return InvalidByte(lead);
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byteAt(pos + i);
        const unsigned char first = i == 1 ? low : 0x80;
        const unsigned char last = i == 1 ? high : 0xBF;
        if (next < first || next > last) {
            ++pos;
            return InvalidByte(lead);
        }
        value = (value << 6) | (next & 0x3F);
    }
    pos += length;
    return value;
}
