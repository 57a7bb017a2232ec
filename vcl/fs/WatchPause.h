#pragma once
// Holds back what the program follows on disk: while a TWatchPause lives,
// no folder watch, no mount table watch and no reading made in the
// background reaches what it would change; each keeps what it met and takes
// it in once the last pause has ended. A cleaning holds one from the moment
// its target is fixed until it is over, so that nothing on disk moves the
// window while the user is asked or while the cleaning runs.
// For the thread that runs the event loop only.

#include <QObject>

#include <functional>

class TWatchPause {
public:
    TWatchPause();
    ~TWatchPause();
    TWatchPause(const TWatchPause&) = delete;
    TWatchPause& operator=(const TWatchPause&) = delete;

    // Whether any pause lives.
    static bool Active();

    // Runs `resume` when the event loop turns after the last pause has
    // ended, unless `receiver` is gone by then; at once when no pause lives.
    // Asked several times during one pause, it runs each.
    static void AfterPause(QObject* receiver, std::function<void()> resume);
};
