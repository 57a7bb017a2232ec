#pragma once
// Arguments as QCommandLineParser takes them, and back to the bytes they
// were. A folder named on the command line need not be valid UTF-8, and a
// lossy decoding could name another folder, so each byte that is not part of
// a well-formed UTF-8 sequence is carried as a lone surrogate (U+DC80 to
// U+DCFF, which no well-formed UTF-8 decodes to) and given back as that byte.

#include <fs/RawName.h>

#include <QString>
#include <QStringList>

QString ArgumentText(std::string_view argument);
RawName ArgumentBytes(const QString& text);

// argv[1] to argv[argc - 1], each as ArgumentText gives it.
QStringList ArgumentTexts(int argc, char** argv);
