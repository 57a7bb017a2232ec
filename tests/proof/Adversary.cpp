/*
 * Makes the random changes on a second thread, which yields until Go() or Stop() and ends after
 * 400 changes or at Stop().
 */
#include "Adversary.h"

namespace {

constexpr int kMostChanges = 400;

} // namespace

// thread_ is declared last, so the members Work() uses are built before the thread starts.
Adversary::Adversary(RaceGround& ground, std::uint64_t seed)
    : ground_(ground), random_(seed), thread_([this] { Work(); }) {}

Adversary::~Adversary() {
    Stop();
}

void Adversary::Stop() {
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}

void Adversary::Work() {
    while (!go_ && !stop_)
        std::this_thread::yield();
    while (!stop_ && changes_ < kMostChanges) {
        ground_.RandomChange(random_);
        ++changes_;
        if (random_.Percent(50))
            std::this_thread::yield();
    }
}
