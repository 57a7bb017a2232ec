#include "Confirmation.h"

#include <cstdio>
#include <iostream>
#include <string>

bool Confirmed(const QString& question, const QStringList& yes) {
    std::fputs(question.toUtf8().constData(), stderr);
    std::fflush(stderr);
    std::string answer;
    if (!std::getline(std::cin, answer)) {
        // Ended without a line: the prompt's line ends here.
        std::fputc('\n', stderr);
        return false;
    }
    return yes.contains(QString::fromUtf8(answer).trimmed(), Qt::CaseInsensitive);
}
