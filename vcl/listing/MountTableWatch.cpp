#include "MountTableWatch.h"

#include <QSocketNotifier>

#include <fcntl.h>

TMountTableWatch::TMountTableWatch(QObject* parent)
    : QObject(parent), table_(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC)) {
    if (table_.Get() < 0)
        return;
    // Each poll of the table clears its flag, so there is nothing to read.
    notifier_ = std::make_unique<QSocketNotifier>(table_.Get(), QSocketNotifier::Exception);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TMountTableWatch::Changed);
}

TMountTableWatch::~TMountTableWatch() = default;
