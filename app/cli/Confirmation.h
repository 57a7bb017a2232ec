#pragma once
// The one question a cleaning asks before it deletes: written to standard
// error, answered by a line of standard input, which is a terminal.

#include <QString>
#include <QStringList>

// Whether the line answered is one of `yes` (case and spaces around aside);
// the end of input, or any other answer, is a no.
bool Confirmed(const QString& question, const QStringList& yes);
