#pragma once
// The user's language, read from the environment as the C library would:
// LC_ALL, then LC_MESSAGES, then LANG, the first one set and not empty.

#include <QString>

#include <optional>

// The abbreviated language name of the user's locale: the ISO 639 language
// code in capitals followed by a letter for the country ("fr_CA.UTF-8" gives
// "FRC", "en_US" "ENU"), or nothing when the locale cannot be read ("C",
// "POSIX", nothing set, or a name that is not of the form ll[_CC][.codeset][@modifier]).
std::optional<QString> AbbreviatedLanguageName();
