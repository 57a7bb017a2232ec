#pragma once
// The count of files deleted so far, on one line of standard error that
// rewrites itself, when standard error is a terminal and the cleaning lasts:
// nothing before a tenth of a second, then at most ten updates a second,
// erased at the end and before any other line is written there.

#include <QLocale>
#include <QString>

#include <chrono>
#include <cstdint>

class TTerminalProgress {
public:
    // `countText` holds %1 for the count, written as `numbers` writes it.
    TTerminalProgress(QString countText, QLocale numbers);
    ~TTerminalProgress();
    TTerminalProgress(const TTerminalProgress&) = delete;
    TTerminalProgress& operator=(const TTerminalProgress&) = delete;

    void Show(std::int64_t count);
    // Clears the line, if shown, so that another line can be written.
    void Erase();

private:
    using TClock = std::chrono::steady_clock;
    QString countText_;
    QLocale numbers_;
    bool terminal_ = false;
    bool shown_ = false;
    TClock::time_point next_;
};
