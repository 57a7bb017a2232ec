// Randomised cleanings of hostile folders through a real file list: for
// each trial, a fresh tree (TrialTree.h), a random mask and one of the three
// ways, and the result compared with the oracle (CleaningOracle.h).

#include "CleaningOracle.h"
#include "Printable.h"
#include "TrialCheck.h"
#include "TrialSeeds.h"
#include "TrialTree.h"

#include <Cleaning.h>
#include <Exception.h>
#include <filectrl/FileListBox.h>

#include <QItemSelectionModel>
#include <gtest/gtest.h>

#include <iostream>

namespace {

enum Way { kList, kSelected, kSearch };

struct Outcome {
    int Code = 0;
    QString Message;
};

Outcome Clean(TFileListBox& list) {
    try {
        CleanShownFolder(list);
        return {};
    } catch (const EInOutError& failure) {
        return {failure.ErrorCode(), failure.Message()};
    }
}

std::vector<std::string> Items(const TFileListBox& list) {
    std::vector<std::string> items;
    for (int index = 0; index < list.Count(); ++index)
        items.push_back(list.Item(index));
    return items;
}

void Select(TFileListBox& list, int row) {
    list.selectionModel()->setCurrentIndex(list.model()->index(row, 0),
                                           QItemSelectionModel::ClearAndSelect);
}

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
    ASSERT_EQ(Items(list), listed) << "mask " << Printable(mask);

    Prediction prediction;
    if (way == kSelected && !listed.empty()) {
        const int row = random.Below(static_cast<int>(listed.size()));
        Select(list, row);
        ASSERT_EQ(list.SelectedName(), listed[static_cast<std::size_t>(row)]);
        prediction = PredictSelectedWay(entries, listed[static_cast<std::size_t>(row)]);
    } else if (way == kList) {
        prediction = PredictListWay(entries);
    } else {
        way = kSearch;
        prediction = PredictSearchWay(entries, mask);
    }
    const TreeSnapshot before = Snapshot(tree.Root());

    const Outcome outcome = Clean(list);

    ++figures.Trials;
    ++figures.ByWay[way];
    figures.Refusals += outcome.Code != 0 ? 1 : 0;
    SCOPED_TRACE("way " + std::to_string(way) + ", mask " + Printable(mask));
    ExpectDeletionsAsPredicted(tree, before, entries, prediction, figures);
    EXPECT_EQ(outcome.Code, prediction.ErrorCode);
    EXPECT_EQ(outcome.Message, MessageOfCode(prediction.ErrorCode));
    EXPECT_EQ(Items(list), PredictListed(ReadShownEntries(tree.Shown()), mask))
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
