#include "Locale.h"

#include <cstdlib>

namespace {

const char* UserLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return nullptr;
}

// Locale names are ASCII; the C library's own classification would follow
// the locale being read.
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Capital(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

// Read by hand rather than by a regular expression: the name is read as the
// program starts, where compiling a pattern would cost a good part of a
// millisecond.
std::optional<QString> AbbreviatedLanguageName() {
    const char* const name = UserLocaleName();
    if (!name)
        return std::nullopt;
    const char* end = name;
    while (IsLetter(*end))
        ++end;
    if (end - name < 2 || end - name > 3)
        return std::nullopt;
    // Without a country the language's own first letter stands for it.
    char country = Capital(name[0]);
    if (*end == '_') {
        if (!IsLetter(end[1]) || !IsLetter(end[2]))
            return std::nullopt;
        country = Capital(end[1]);
        end += 3;
    }
    if (*end == '.') {
        while (*end && *end != '@')
            ++end;
    }
    // What follows an '@' is the modifier, whatever it holds.
    if (*end && *end != '@')
        return std::nullopt;
    const char abbreviation[] = {Capital(name[0]), Capital(name[1]), country};
    return QString::fromLatin1(abbreviation, 3);
}
