/*
 * Reads the trial count and first seed from the environment at each call, and words the failure
 * text that sets the same variables to replay one seed.
 */
#include "TrialSeeds.h"

#include <cstdlib>
#include <string_view>

TrialSeeds SeedsForTrials(int defaultCount, int longCount) {
    TrialSeeds seeds;
    const char* run = std::getenv("BRIVANE_PROOF");
    seeds.Count = run && std::string_view(run) == "long" ? longCount : defaultCount;
    // Read after the long-run choice, so an explicit count wins over both defaults.
    if (const char* count = std::getenv("BRIVANE_PROOF_TRIALS"))
        seeds.Count = std::atoi(count);
    if (const char* first = std::getenv("BRIVANE_PROOF_SEED"))
        seeds.First = std::strtoull(first, nullptr, 10);
    return seeds;
}

std::string AgainWith(std::uint64_t seed) {
    return "seed " + std::to_string(seed) +
           " (run it again with BRIVANE_PROOF_SEED=" + std::to_string(seed) +
           " BRIVANE_PROOF_TRIALS=1)";
}
