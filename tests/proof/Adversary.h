#pragma once
// Another program at work on a shown folder while it is cleaned, on a
// thread of its own: it waits for the cleaning's first deletion, then makes
// random changes (RaceGround::RandomChange) as fast as it can until the
// cleaning is over, a bounded number of them, so that every trial ends.

#include "RaceGround.h"
#include "RandomNames.h"

#include <atomic>
#include <cstdint>
#include <thread>

class Adversary {
public:
    Adversary(RaceGround& ground, std::uint64_t seed);
    ~Adversary();
    Adversary(const Adversary&) = delete;
    Adversary& operator=(const Adversary&) = delete;

    // From the deletion hook: the cleaning has begun deleting.
    void Go() { go_ = true; }
    // The cleaning is over: waits until the last change is done.
    void Stop();
    // Changes made; read after Stop.
    int Changes() const { return changes_; }

private:
    void Work();

    RaceGround& ground_;
    RandomNames random_;
    std::atomic<bool> go_{false};
    std::atomic<bool> stop_{false};
    int changes_ = 0;
    std::thread thread_;
};
