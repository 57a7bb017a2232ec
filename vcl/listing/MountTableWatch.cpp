#include "MountTableWatch.h"

#include <fs/WatchPause.h>

#include <QSocketNotifier>

#include <fcntl.h>

TMountTableWatch::TMountTableWatch(QObject* parent)
    : QObject(parent), table_(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC)) {
    if (table_.Get() < 0)
        return;
    // Each poll of the table clears its flag, so there is nothing to read.
    notifier_ = std::make_unique<QSocketNotifier>(table_.Get(), QSocketNotifier::Exception);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TMountTableWatch::TableChanged);
}

void TMountTableWatch::TableChanged() {
    if (held_)
        return; // told once the pause is over
    if (!TWatchPause::Active()) {
        emit Changed();
        return;
    }
    held_ = true;
    TWatchPause::AfterPause(this, [this] {
        held_ = false;
        TableChanged();
    });
}

TMountTableWatch::~TMountTableWatch() = default;
