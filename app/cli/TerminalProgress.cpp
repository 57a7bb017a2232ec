/*
 * Draws the count over itself on standard error. next_ is the earliest time Show may draw again,
 * and shown_ lets Erase do nothing when no line is up.
 */
#include "TerminalProgress.h"

#include <cstdio>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds kInterval(100);

} // namespace

TTerminalProgress::TTerminalProgress(QString countText, QLocale numbers)
    : countText_(std::move(countText)), numbers_(std::move(numbers)),
      terminal_(::isatty(STDERR_FILENO) == 1), next_(TClock::now() + kInterval) {}

TTerminalProgress::~TTerminalProgress() {
    Erase();
}

void TTerminalProgress::Show(std::int64_t count) {
    if (!terminal_)
        return;
    const TClock::time_point now = TClock::now();
    if (now < next_)
        return;
    next_ = now + kInterval;
    const QByteArray line = countText_.arg(numbers_.toString(count)).toUtf8();
    // The carriage return goes back to the line's start and the escape sequence clears what
    // follows the text, so a shorter line leaves no tail.
    std::fprintf(stderr, "\r%s\033[K", line.constData());
    std::fflush(stderr);
    shown_ = true;
}

void TTerminalProgress::Erase() {
    if (!shown_)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    shown_ = false;
}
