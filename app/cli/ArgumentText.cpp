/*
 * Turns argument bytes into UTF-16 text and back without losing a byte. ArgumentText decodes with
 * DecodeNext and gives each invalid byte a lone low surrogate; ArgumentBytes encodes the text
 * again and turns those surrogates back into single bytes. Both lean on kFirstByteSurrogate, so
 * the two mappings must change together.
 */
#include "ArgumentText.h"

#include <fs/Utf8.h>

namespace {

constexpr char16_t kFirstByteSurrogate = 0xDC80;

// Encodes one code point in one to four bytes, by range: U+00E9 falls below 0x800 and gives C3 A9.
void AppendUtf8(RawName& bytes, char32_t code) {
    if (code < 0x80) {
        bytes.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        bytes.push_back(static_cast<char>(0xC0 | (code >> 6)));
        bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        bytes.push_back(static_cast<char>(0xE0 | (code >> 12)));
        bytes.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        bytes.push_back(static_cast<char>(0xF0 | (code >> 18)));
        bytes.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

} // namespace

QString ArgumentText(std::string_view argument) {
    QString text;
    text.reserve(static_cast<qsizetype>(argument.size()));
    std::size_t pos = 0;
    while (pos < argument.size()) {
        const char32_t character = DecodeNext(argument, pos);
        // For the byte FF the sum is DC80 + FF - 80 = DCFF, the last of the range.
        if (IsInvalidByte(character)) {
            // Only bytes 80..FF are ever invalid.
            text.append(QChar(static_cast<char16_t>(kFirstByteSurrogate +
                                                    (character - kFirstInvalidByte - 0x80))));
        } else if (QChar::requiresSurrogates(character)) {
            text.append(QChar(QChar::highSurrogate(character)));
            text.append(QChar(QChar::lowSurrogate(character)));
        } else {
            text.append(QChar(static_cast<char16_t>(character)));
        }
    }
    return text;
}

RawName ArgumentBytes(const QString& text) {
    RawName bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t unit = text[index].unicode();
        // Pairs are tested first, as the low half of a real pair can fall in the byte range:
        // U+1F480 is D83D DC80, and its DC80 must not become the byte 80.
        if (QChar::isHighSurrogate(unit) && index + 1 < text.size() &&
            text[index + 1].isLowSurrogate()) {
            AppendUtf8(bytes, QChar::surrogateToUcs4(unit, text[index + 1].unicode()));
            ++index;
        } else if (unit >= kFirstByteSurrogate && unit <= kFirstByteSurrogate + 0x7F) {
            bytes.push_back(static_cast<char>(0x80 + (unit - kFirstByteSurrogate)));
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return bytes;
}

QStringList ArgumentTexts(int argc, char** argv) {
    QStringList texts;
    for (int index = 1; index < argc; ++index)
        texts.append(ArgumentText(argv[index]));
    return texts;
}
