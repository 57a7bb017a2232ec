#include "WatchPause.h"

#include <QPointer>

#include <utility>
#include <vector>

namespace {

int pauses = 0;

struct TResume {
    QPointer<QObject> Receiver;
    std::function<void()> Resume;
};

std::vector<TResume>& Held() {
    static std::vector<TResume> held;
    return held;
}

} // namespace

TWatchPause::TWatchPause() {
    ++pauses;
}

TWatchPause::~TWatchPause() {
    if (--pauses > 0)
        return;
    // Each in turn once the event loop runs again, as the change itself
    // would have come: never inside whatever ended the pause.
    for (TResume& entry : std::exchange(Held(), {})) {
        if (entry.Receiver)
            QMetaObject::invokeMethod(entry.Receiver, std::move(entry.Resume),
                                      Qt::QueuedConnection);
    }
}

bool TWatchPause::Active() {
    return pauses > 0;
}

void TWatchPause::AfterPause(QObject* receiver, std::function<void()> resume) {
    if (pauses == 0) {
        resume();
        return;
    }
    Held().push_back({receiver, std::move(resume)});
}
