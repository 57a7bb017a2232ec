// Randomised cleanings of hostile folders through a real file list: for
// each trial, a fresh tree (TrialTree.h), a random mask and one of the three
// ways, and the result compared with the oracle (CleaningOracle.h).

#include "CleaningOracle.h"
#include "ListCleaning.h"
#include "Printable.h"
#include "TrialCheck.h"
#include "TrialSeeds.h"
#include "TrialTree.h"

#include <filectrl/FileListBox.h>

#include <gtest/gtest.h>

#include <iostream>

namespace {

enum Way { kList, kSelected, kSearch };

void RunTrial(std::uint64_t seed, TrialFigures& figures) {
    SCOPED_TRACE(AgainWith(seed));
    RandomNames random(seed);
    const TrialTree tree(random, 4 + random.Below(36));
    Way way = static_cast<Way>(random.Below(3));
    std::string mask = way == kList ? "*.*" : random.Mask(tree.ShownNames());
    if (mask == "*.*" && way == kSearch)
        way = kList;

    TFileListBox list;
    list.SetDirectory(tree.Shown());
    list.SetMask(QString::fromUtf8(mask));
    // A mask that is no valid UTF-8 cannot reach the list: compare with the
    // mask the list holds.
    mask = ToRawName(list.Mask());
    const std::vector<ShownEntry> entries = ReadShownEntries(tree.Shown());
    const std::vector<std::string> listed = PredictListed(entries, mask);
    ASSERT_EQ(ItemsOf(list), listed) << "mask " << Printable(mask);

    Prediction prediction;
    if (way == kSelected && !listed.empty()) {
        const int row = random.Below(static_cast<int>(listed.size()));
        SelectRow(list, row);
        ASSERT_EQ(list.HighlightedNames(),
                  std::vector<RawName>{listed[static_cast<std::size_t>(row)]});
        prediction = PredictSelectedWay(entries, listed[static_cast<std::size_t>(row)]);
    } else if (way == kList) {
        prediction = PredictListWay(entries);
    } else {
        way = kSearch;
        prediction = PredictSearchWay(entries, mask);
    }
    const TreeSnapshot before = Snapshot(tree.Root());

    const CleaningOutcome outcome = CleanCatching(list);

    ++figures.Trials;
    ++figures.ByWay[way];
    figures.Refusals += outcome.Code != 0 ? 1 : 0;
    SCOPED_TRACE("way " + std::to_string(way) + ", mask " + Printable(mask));
    ExpectDeletionsAsPredicted(tree, before, entries, prediction, figures);
    EXPECT_EQ(outcome.Code, prediction.ErrorCode);
    EXPECT_EQ(outcome.Message, MessageOfCode(prediction.ErrorCode));
    EXPECT_EQ(ItemsOf(list), PredictListed(ReadShownEntries(tree.Shown()), mask))
        << "the list shows the folder as it is afterwards";
}

} // namespace

TEST(FolderTrials, EachWayDeletesExactlyWhatTheOracleAimsAt) {
    const TrialSeeds seeds = SeedsForTrials(300, 10000);
    TrialFigures figures;
    for (int trial = 0; trial < seeds.Count && !::testing::Test::HasFailure(); ++trial)
        RunTrial(seeds.First + static_cast<std::uint64_t>(trial), figures);
    std::cout << figures.Summary("folder trials") << std::endl;
}
