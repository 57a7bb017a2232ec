/*
 * Checks how a three-letter language name is derived from the locale variables. Each row describes
 * the whole environment, which is put in place just before the function under test is called, so
 * the rows do not depend on one another.
 */
#include <base/Locale.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// A null pointer means the variable is unset, an empty string that it is set but empty; the table
// tests both.
struct Environment {
    const char* all;
    const char* messages;
    const char* lang;
};

void Set(const char* variable, const char* value) {
    if (value)
        ::setenv(variable, value, 1);
    else
        ::unsetenv(variable);
}

} // namespace

// The expected name is the first two letters of the language and the first of the country, in
// capitals: ast_ES gives AS and E. What follows a dot or an at sign does not count. Countries can
// therefore share a name, as fr_CA and fr_CH do with FRC.
TEST(Locale, AbbreviatedLanguageNameFromTheEnvironment) {
    const struct {
        Environment environment;
        std::optional<QString> expected;
    } rows[] = {
        {{nullptr, nullptr, "fr_FR.UTF-8"}, QStringLiteral("FRF")},
        {{nullptr, nullptr, "fr_CA.UTF-8"}, QStringLiteral("FRC")},
        {{nullptr, nullptr, "en_US.UTF-8"}, QStringLiteral("ENU")},
        {{nullptr, nullptr, "de_DE@euro"}, QStringLiteral("DED")},
        {{nullptr, nullptr, "fr"}, QStringLiteral("FRF")},
        {{nullptr, nullptr, "C"}, std::nullopt},
        {{nullptr, nullptr, "POSIX"}, std::nullopt},
        {{nullptr, nullptr, "C.UTF-8"}, std::nullopt},
        {{nullptr, nullptr, nullptr}, std::nullopt},
        {{nullptr, nullptr, ""}, std::nullopt},
        // Three-letter languages, and names not of the form.
        {{nullptr, nullptr, "ast_ES.UTF-8"}, QStringLiteral("ASE")},
        {{nullptr, nullptr, "sr_RS@latin"}, QStringLiteral("SRR")},
        {{nullptr, nullptr, "fr."}, QStringLiteral("FRF")},
        {{nullptr, nullptr, "en_USA"}, std::nullopt},
        {{nullptr, nullptr, "en_U"}, std::nullopt},
        {{nullptr, nullptr, "en-US"}, std::nullopt},
        {{nullptr, nullptr, "english"}, std::nullopt},
        {{nullptr, nullptr, "e"}, std::nullopt},
        // LC_ALL wins, then LC_MESSAGES; an empty variable does not count.
        {{"en_GB.UTF-8", "fr_FR.UTF-8", "fr_FR.UTF-8"}, QStringLiteral("ENG")},
        {{"", "fr_BE.UTF-8", "en_US.UTF-8"}, QStringLiteral("FRB")},
        {{"", "", "fr_CH"}, QStringLiteral("FRC")},
    };
    for (const auto& row : rows) {
        // All three are set or removed for every row, so nothing is left over from the row before
        // or from the user's own session.
        Set("LC_ALL", row.environment.all);
        Set("LC_MESSAGES", row.environment.messages);
        Set("LANG", row.environment.lang);
        EXPECT_EQ(AbbreviatedLanguageName(), row.expected)
            << (row.environment.lang ? row.environment.lang : "(unset)");
    }
}
