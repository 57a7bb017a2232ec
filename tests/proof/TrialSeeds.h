#pragma once
// Which trials a randomised test runs. Trial k runs from seed first + k, and
// everything a trial does follows from its seed, so one failing trial can be
// run again on its own.
//
// Environment: BRIVANE_PROOF=long picks the long run's count;
// BRIVANE_PROOF_TRIALS=n and BRIVANE_PROOF_SEED=s override count and first
// seed.

#include <cstdint>
#include <string>

struct TrialSeeds {
    std::uint64_t First = 1;
    int Count = 0;
};

TrialSeeds SeedsForTrials(int defaultCount, int longCount);

// For failure messages: the seed and the command line that runs it again.
std::string AgainWith(std::uint64_t seed);
