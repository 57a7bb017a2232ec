#pragma once
// Keeps the program looking alive through a long task that runs on the GUI
// thread, one step at a time, such as a cleaning, and lets the user stop it.
//
// A short task shows nothing and handles no event: the steps only count, and
// there is no way to stop it. Once the task has run for Timing().Delay, a
// TProgressBox opens over the main form and shows the text for the steps done
// so far, with a Stop button; from then on, at most every Timing().Refresh,
// the text is brought up to date and pending events are handled, so that
// windows repaint. A press on Stop is therefore taken at the next refresh:
// from then on StopAsked() is true, and the task's owner, which asks after
// every step, ends the task there, after the step under way. The stop itself
// shows nothing more.
//
// Meanwhile all other user input is thrown away (TInputDiscarder): the box
// alone takes it (not the repeats of a key held down, such as the Enter that
// started the task), and nothing typed or clicked elsewhere during the task
// acts afterwards. The box closes, and the window that was active gets the
// activation back, when the object is destroyed, also while a failure leaves
// the task.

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

    // `stopCaption` is the Stop button's caption, an "&" before its access
    // key; the task's owner gives it in the user's language.
    TTaskProgress(TStepsText text, QString stopCaption);
    ~TTaskProgress();
    TTaskProgress(const TTaskProgress&) = delete;
    TTaskProgress& operator=(const TTaskProgress&) = delete;

    // One more step done.
    void Advance();

    std::int64_t Done() const { return done_; }
    // Whether the user has pressed Stop; once true, it stays true.
    bool StopAsked() const { return stopAsked_; }
    // The box, once it has opened; null before.
    const TProgressBox* Box() const { return box_.data(); }

private:
    void Report();

    TStepsText text_;
    QString stopCaption_;
    std::int64_t done_ = 0;
    bool stopAsked_ = false;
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
