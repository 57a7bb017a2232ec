#pragma once
// Keeps the program looking alive through a long task that runs on the GUI
// thread, one step at a time, such as a cleaning.
//
// A short task shows nothing and handles no event: the steps only count.
// Once the task has run for Timing().Delay, a TProgressBox opens over the
// main form and shows the text for the steps done so far; from then on, at
// most every Timing().Refresh, the text is brought up to date and pending
// events are handled, so that windows repaint. Meanwhile all user input but
// the box's is thrown away (TInputDiscarder): the task cannot be interrupted,
// and nothing typed or clicked during it acts afterwards. The box closes, and
// the window that was active gets the activation back, when the object is
// destroyed, also while a failure leaves the task.

#include "InputDiscarder.h"
#include "ProgressBox.h"

#include <core/ModalReturn.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class TTaskProgress {
public:
    // The text the box shows after `done` steps.
    using TStepsText = std::function<QString(std::int64_t done)>;

    struct TTiming {
        std::chrono::milliseconds Delay{500};
        std::chrono::milliseconds Refresh{100};
    };
    // The same for every task; tests shorten it.
    static TTiming Timing();
    static void SetTiming(TTiming timing);

    explicit TTaskProgress(TStepsText text);
    ~TTaskProgress();
    TTaskProgress(const TTaskProgress&) = delete;
    TTaskProgress& operator=(const TTaskProgress&) = delete;

    // One more step done.
    void Advance();

    std::int64_t Done() const { return done_; }
    // The box, once it has opened; null before.
    const TProgressBox* Box() const { return box_.data(); }

private:
    void Report();

    TStepsText text_;
    std::int64_t done_ = 0;
    QElapsedTimer clock_;
    std::chrono::milliseconds nextReport_;
    // Declared in the order they are set up, so that they are undone in the
    // reverse order: the box closes (the destructor deletes it) before the
    // activation goes back.
    std::optional<TModalReturn> giveActivationBack_;
    // A child of the window it opens over, if any; deleted here at the end of
    // the task unless that window was deleted first and took it along.
    QPointer<TProgressBox> box_;
    // Spares the box.
    std::optional<TInputDiscarder> discardInput_;
};
