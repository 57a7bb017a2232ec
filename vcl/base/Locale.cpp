#include "Locale.h"

#include <QRegularExpression>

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

} // namespace

std::optional<QString> AbbreviatedLanguageName() {
    const char* name = UserLocaleName();
    if (!name)
        return std::nullopt;
    static const QRegularExpression form(
        QStringLiteral("^([A-Za-z]{2,3})(?:_([A-Za-z]{2}))?(?:\\.[^@]*)?(?:@.*)?$"));
    const QRegularExpressionMatch match = form.match(QString::fromLocal8Bit(name));
    if (!match.hasMatch())
        return std::nullopt;
    const QString language = match.captured(1).toUpper();
    const QString country = match.captured(2).toUpper();
    // Without a country the language's own first letter stands for it.
    return language.left(2) + (country.isEmpty() ? language.left(1) : country.left(1));
}
