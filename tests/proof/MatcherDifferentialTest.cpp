// The program's matcher, mask splitting and name order against the
// reference (ReferenceNames.h) on random pairs: wildcards on both sides,
// case pairs that fold outside ASCII, invalid UTF-8, masks made from the
// name so that about half the pairs match.

#include "Printable.h"
#include "RandomNames.h"
#include "ReferenceNames.h"
#include "TrialSeeds.h"

#include <ReferenceOrder.h>
#include <fs/Wildcard.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

// Failures shown in full before the rest are only counted.
constexpr long kShownDisagreements = 20;

struct Pair {
    std::string Mask;
    std::string Name;
};

Pair RandomPair(RandomNames& random) {
    Pair pair;
    pair.Name = random.Percent(70) ? random.Name() : random.Text(random.Below(12));
    const int roll = random.Below(100);
    if (roll < 60) {
        pair.Mask = random.Mask({pair.Name});
    } else if (roll < 80) {
        const std::string variant = random.Variant(pair.Name);
        pair.Mask = random.Mask({variant.empty() ? pair.Name : variant});
    } else {
        pair.Mask = random.Text(1 + random.Below(8));
    }
    return pair;
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

std::string Show(const Pair& pair) {
    return "mask " + Printable(pair.Mask) + ", name " + Printable(pair.Name);
}

} // namespace

TEST(MatcherDifferential, MatchingDiffersFromTheReferenceOnlyByDocumentedRules) {
    const TrialSeeds seeds = SeedsForTrials(20000, 1000000);
    RandomNames random(seeds.First);
    long matched = 0, explained = 0, unexplained = 0;
    for (long index = 0; index < seeds.Count; ++index) {
        const Pair pair = RandomPair(random);
        const bool expected = reference::Matches(pair.Mask, pair.Name);
        const bool actual = TWildcard(pair.Mask).Matches(pair.Name);
        matched += actual ? 1 : 0;
        if (actual == expected)
            continue;
        // The rule of the matcher's header the plain reference leaves out:
        // a run of stars counts as one star, also before the ".*" ending.
        if (reference::Matches(reference::OneStarPerRun(pair.Mask), pair.Name) == actual) {
            ++explained;
            continue;
        }
        if (++unexplained <= kShownDisagreements)
            ADD_FAILURE() << Show(pair) << ": the reference says " << expected;
    }
    std::cout << "matcher pairs: " << seeds.Count << " compared from seed " << seeds.First << ", "
              << matched << " matching; disagreements: " << explained
              << " explained by a run of stars counting as one, " << unexplained << " unexplained"
              << std::endl;
}

TEST(MatcherDifferential, FoldingOrderAndMaskPartsAgreeWithTheReference) {
    const TrialSeeds seeds = SeedsForTrials(20000, 1000000);
    RandomNames random(seeds.First);
    long disagreements = 0;
    const auto disagree = [&](const Pair& pair, const char* what) {
        if (++disagreements <= kShownDisagreements)
            ADD_FAILURE() << what << ": " << Show(pair);
    };
    for (long index = 0; index < seeds.Count; ++index) {
        Pair pair = RandomPair(random);
        // Names that differ only in case or invalid bytes test the tie-break.
        const std::string variant = random.Variant(pair.Name);
        if (!variant.empty() && random.Percent(50))
            pair.Mask = variant;
        const std::u32string folded = FoldedName(pair.Name);
        const reference::Characters expectedFolded = reference::Folded(pair.Name);
        if (!std::equal(folded.begin(), folded.end(), expectedFolded.begin(), expectedFolded.end()))
            disagree(pair, "folding the name");
        if (Sign(CompareNames(pair.Mask, pair.Name)) !=
            Sign(reference::Compare(pair.Mask, pair.Name)))
            disagree(pair, "order");
        const std::vector<std::string> parts = reference::MaskParts(pair.Mask);
        if (SplitMask(pair.Mask) != parts)
            disagree(pair, "mask parts");
        const bool anyPart = std::any_of(parts.begin(), parts.end(), [&](const std::string& part) {
            return reference::Matches(reference::OneStarPerRun(part), pair.Name);
        });
        if (TMask(pair.Mask).Matches(pair.Name) != anyPart)
            disagree(pair, "matching a mask of parts");
    }
    std::cout << "folding, order and mask parts: " << seeds.Count << " pairs, " << disagreements
              << " disagreements" << std::endl;
}
