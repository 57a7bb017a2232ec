#pragma once
// Tells when this process's mount table changes: a volume mounted or
// unmounted anywhere the process can see.
//
// The kernel flags /proc/self/mountinfo with POLLPRI | POLLERR on each change
// of the table, so an open descriptor of it is watched for that condition (a
// QSocketNotifier of type Exception): nothing wakes up while the table stays
// as it is. Where the table cannot be opened, Changed is never raised.

#include <base/FileDescriptor.h>

#include <QObject>

#include <memory>

class QSocketNotifier;

class TMountTableWatch : public QObject {
    Q_OBJECT
public:
    explicit TMountTableWatch(QObject* parent = nullptr);
    ~TMountTableWatch() override;

signals:
    // Read the table again: it changed since the last time. Never raised
    // while a TWatchPause lives (fs/WatchPause.h): a change met meanwhile is
    // told once the pause is over.
    void Changed();

private:
    void TableChanged();

    TFileDescriptor table_;
    bool held_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};
