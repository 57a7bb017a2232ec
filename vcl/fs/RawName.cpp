/*
 * Turns names between raw bytes and shown text, and joins, splits, checks and escapes them as
 * plain bytes, without asking the disk.
 */
#include "RawName.h"

#include "Utf8.h"

QString DisplayName(std::string_view name) {
    QString shown;
    shown.reserve(static_cast<qsizetype>(name.size()));
    std::size_t pos = 0;
    while (pos < name.size()) {
        const char32_t character = DecodeNext(name, pos);
        if (IsInvalidByte(character)) {
            // The byte's value is lost here, so ToRawName cannot give back the entry's real name
            // from such a text.
            shown.append(QChar(QChar::ReplacementCharacter));
        } else if (QChar::requiresSurrogates(character)) {
            // QString holds UTF-16: U+1F600 becomes the pair D83D DE00.
            shown.append(QChar(QChar::highSurrogate(character)));
            shown.append(QChar(QChar::lowSurrogate(character)));
        } else {
            shown.append(QChar(static_cast<char16_t>(character)));
        }
    }
    return shown;
}

RawName ToRawName(const QString& text) {
    return text.toStdString();
}

RawName JoinPath(std::string_view folder, std::string_view name) {
    RawName path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder);
    // "/" and "a" give "/a"; an empty folder leaves the name alone, still relative.
    if (!folder.empty() && folder.back() != '/')
        path.push_back('/');
    path.append(name);
    return path;
}

RawName ParentFolder(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    // "/a/b" gives "/a", while "/a" and a bare "a" both give "/".
    return slash == 0 || slash == std::string_view::npos ? RawName("/")
                                                         : RawName(path.substr(0, slash));
}

bool IsPlainEntryName(std::string_view name) {
    // The explicit length 2 keeps the NUL in the searched set; without it the literal would end at
    // "/".
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

RawName OneLineName(std::string_view name) {
    static constexpr char kHex[] = "0123456789abcdef";
    RawName line;
    line.reserve(name.size());
    for (const char byte : name) {
        // Where char is signed, a UTF-8 byte such as 0xc3 would be negative and be escaped as a
        // control character.
        const auto code = static_cast<unsigned char>(byte);
        // Doubled so that a backslash followed by "n" in a name stays distinct from an escaped
        // newline.
        if (code == '\\')
            line.append("\\\\");
        else if (code == '\n')
            line.append("\\n");
        else if (code == '\t')
            line.append("\\t");
        else if (code == '\r')
            line.append("\\r");
        else if (code < 0x20 || code == 0x7f)
            line.append({'\\', 'x', kHex[code >> 4], kHex[code & 0xf]});
        else
            line.push_back(byte);
    }
    return line;
}
