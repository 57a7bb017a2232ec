/*
 * Counts a task's steps and, once the task has lasted long enough, opens a progress box and
 * refreshes it at intervals. The task drives it by calling Advance(); Report() runs the pending
 * events, which is when the box repaints and notices Stop.
 */
#include "TaskProgress.h"

#include <core/Application.h>

#include <QCoreApplication>

namespace {
TTaskProgress::TTiming timing;
}

TTaskProgress::TTiming TTaskProgress::Timing() {
    return timing;
}

void TTaskProgress::SetTiming(TTiming newTiming) {
    timing = newTiming;
}

TTaskProgress::TTaskProgress(TStepsText text, QString stopCaption)
    : text_(std::move(text)), stopCaption_(std::move(stopCaption)), nextReport_(timing.Delay) {
    clock_.start();
}

TTaskProgress::~TTaskProgress() {
    delete box_.data();
}

void TTaskProgress::Advance() {
    ++done_;
    const std::chrono::milliseconds elapsed{clock_.elapsed()};
    if (elapsed < nextReport_)
        return;
    // Counted from now, not from the planned time: with a Refresh of 100, a report at 730 puts the
    // next at 830 or later.
    nextReport_ = elapsed + timing.Refresh;
    Report();
}

void TTaskProgress::Report() {
    if (!box_) {
        giveActivationBack_.emplace(ActiveOrMainWindow());
        box_ = new TProgressBox(ActiveOrMainWindow(), stopCaption_);
        QObject::connect(box_, &TProgressBox::StopPressed, [this] { stopAsked_ = true; });
        discardInput_.emplace(*box_);
        box_->SetText(text_(done_));
        box_->show();
    } else {
        box_->SetText(text_(done_));
    }
    QCoreApplication::processEvents();
}
