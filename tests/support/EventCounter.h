#pragma once
// Counts the events of one type that reach an object while the counter lives.

#include <QEvent>
#include <QObject>

class EventCounter : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type) : watched_(watched), type_(type) {
        watched_->installEventFilter(this);
    }
    ~EventCounter() override { watched_->removeEventFilter(this); }

    int Count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count_ += event->type() == type_;
        return false;
    }

private:
    QObject* watched_;
    QEvent::Type type_;
    int count_ = 0;
};
