// Races at a chosen moment: another program changes the folder right
// between the cleaning's last check of an entry and its removal (through
// the deletion's test hook), the narrowest window there is. Each change has
// an exact expected end.

#include "CleaningOracle.h"
#include "ListCleaning.h"
#include "Printable.h"
#include "RaceGround.h"
#include "TrialCheck.h"
#include "TrialSeeds.h"

#include <filectrl/FileListBox.h>
#include <fs/DeleteFile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

namespace {

enum class Change {
    MoveFolderAndLinkSibling,
    LinkToSiblingFile,
    LinkToSiblingFolder,
    HardLinkOutside,
    Folder,
    Vanished,
    LaterOneVanished,
    NewEntries,
    FolderRemoved,
};
constexpr int kChanges = 9;

using Names = std::set<std::string>;

Names NamesOf(const std::vector<ShownEntry>& entries) {
    Names names;
    for (const ShownEntry& entry : entries)
        names.insert(entry.Name);
    return names;
}

Names Without(Names names, const std::vector<std::string>& gone) {
    for (const std::string& name : gone)
        names.erase(name);
    return names;
}

std::string Show(const Names& names) {
    std::string text;
    for (const std::string& name : names)
        text += " " + Printable(name);
    return text;
}

// The entries a cleaning deletes, in the order it comes to them: the list's
// order for the list's way (given its mask), the folder's order otherwise.
std::vector<std::string> DeletionOrder(const std::vector<ShownEntry>& entries,
                                       const Prediction& prediction, const std::string& listMask) {
    if (!listMask.empty())
        return PredictListed(entries, listMask);
    std::vector<std::string> order;
    for (const ShownEntry& entry : entries) {
        if (prediction.Deleted.count(entry.Name))
            order.push_back(entry.Name);
    }
    return order;
}

class RaceAtADeletion {
public:
    explicit RaceAtADeletion(std::uint64_t seed)
        : random_(seed), ground_(random_, 3 + random_.Below(30)), byList_(random_.Percent(50)),
          change_(static_cast<Change>(random_.Below(kChanges))) {}

    void Run(TrialFigures& figures);

private:
    void Act(const std::string& name);
    void ExpectEnd(const CleaningOutcome& outcome, const Names& before, const Names& after);

    RandomNames random_;
    RaceGround ground_;
    bool byList_;
    Change change_;
    std::vector<std::string> order_; // the deletions in the order they come
    std::size_t at_ = 0;             // the deletion the change comes before
    std::vector<std::string> attempted_;
    std::string later_; // the entry that vanishes later
    Names created_;
};

void RaceAtADeletion::Act(const std::string& name) {
    switch (change_) {
    case Change::MoveFolderAndLinkSibling:
        ground_.MoveAwayAndLinkSibling();
        break;
    case Change::LinkToSiblingFile:
        ground_.SwapForLinkToSiblingFile(name);
        break;
    case Change::LinkToSiblingFolder:
        ground_.SwapForLinkToSiblingFolder(name);
        break;
    case Change::HardLinkOutside:
        ground_.SwapForHardLinkOutside(name);
        break;
    case Change::Folder:
        ground_.SwapForFolder(name);
        break;
    case Change::Vanished:
        ground_.Remove(name);
        break;
    case Change::LaterOneVanished:
        if (at_ + 1 < order_.size()) {
            later_ = order_[at_ + 1 +
                            static_cast<std::size_t>(
                                random_.Below(static_cast<int>(order_.size() - at_ - 1)))];
            ground_.Remove(later_);
        }
        break;
    case Change::NewEntries:
        ground_.CreateFile();
        ground_.CreateFolder();
        ground_.CreateReadOnlyFile();
        break;
    case Change::FolderRemoved:
        ground_.RemoveFolder();
        break;
    }
}

void RaceAtADeletion::Run(TrialFigures& figures) {
    const std::string mask = byList_ ? "*.*" : "*.~pa";
    TFileListBox list;
    list.SetDirectory(ground_.Tree().Shown());
    list.SetMask(QString::fromStdString(mask));
    const std::vector<ShownEntry> entries = ReadShownEntries(ground_.Tree().Shown());
    const Prediction prediction =
        byList_ ? PredictListWay(entries) : PredictSearchWay(entries, mask);
    order_ = DeletionOrder(entries, prediction, byList_ ? mask : std::string());
    ASSERT_EQ(order_.size(), prediction.Deleted.size()) << "every entry can go";
    ASSERT_FALSE(order_.empty());
    at_ = static_cast<std::size_t>(random_.Below(static_cast<int>(order_.size())));
    const TreeSnapshot before = Snapshot(ground_.Tree().Root());

    SetDeletionFaultForTesting([this](const RawName& name) {
        attempted_.push_back(name);
        if (attempted_.size() == at_ + 1)
            Act(name);
        return 0;
    });
    const CleaningOutcome outcome = CleanCatching(list);
    SetDeletionFaultForTesting(nullptr);
    const Names expectedListed = [&] {
        const auto predicted = PredictListed(ReadShownEntries(ground_.Current()), mask);
        return Names(predicted.begin(), predicted.end());
    }();
    ground_.MoveBack();

    ++figures.Trials;
    ++figures.ByWay[byList_ ? 0 : 2];
    figures.Refusals += outcome.Code != 0 ? 1 : 0;
    SCOPED_TRACE("change " + std::to_string(static_cast<int>(change_)) + " before deletion " +
                 std::to_string(at_ + 1) + " of " + std::to_string(order_.size()) +
                 (byList_ ? ", list" : ", search"));
    ExpectBeyondShownUnchanged(before, Snapshot(ground_.Tree().Root()), figures);
    EXPECT_EQ(attempted_.size() > at_ ? attempted_[at_] : std::string(), order_[at_]);
    const auto items = ItemsOf(list);
    EXPECT_TRUE(Names(items.begin(), items.end()) == expectedListed)
        << "the list shows the folder as it is";
    if (change_ == Change::FolderRemoved) {
        // What was left of it is gone, as the user wanted: nothing to report.
        EXPECT_EQ(outcome.Code, 0);
        EXPECT_EQ(outcome.Message, MessageOfCode(0));
        return;
    }
    const Names after = NamesOf(ReadShownEntries(ground_.Tree().Shown()));
    for (const ShownEntry& entry : entries)
        figures.Deleted += after.count(entry.Name) ? 0 : 1;
    figures.Entries += static_cast<long>(entries.size());
    ExpectEnd(outcome, NamesOf(entries), after);
}

void RaceAtADeletion::ExpectEnd(const CleaningOutcome& outcome, const Names& before,
                                const Names& after) {
    int code = 0;
    Names expected = Without(before, order_);
    Names mayStay; // entries whose fate the change leaves open
    switch (change_) {
    case Change::MoveFolderAndLinkSibling:
    case Change::LinkToSiblingFile:
    case Change::LinkToSiblingFolder:
    case Change::HardLinkOutside:
        // A link or hard link put in an entry's place is removed as itself.
        break;
    case Change::Folder:
        // The folder put in its place is refused and reported; every other
        // entry goes.
        code = 5;
        expected.insert(order_[at_]);
        break;
    case Change::Vanished:
    case Change::LaterOneVanished:
        // Gone before the cleaning came to it, as the user wanted: passed
        // over in silence.
        expected.erase(later_);
        break;
    case Change::NewEntries:
        // The list's way keeps to what was listed; the search may or may not
        // meet the new entries, and a new folder or read-only file it meets
        // is refused and reported.
        code = outcome.Code == 5 && !byList_ ? 5 : 0;
        expected.insert("newfolder-1.~pa");
        expected.insert("readonly-2.~pa");
        mayStay.insert("new-0.~pa");
        break;
    case Change::FolderRemoved:
        break;
    }
    EXPECT_EQ(outcome.Code, code);
    EXPECT_EQ(outcome.Message, MessageOfCode(code));
    Names seen = after;
    for (const std::string& name : mayStay)
        seen.erase(name);
    EXPECT_TRUE(seen == expected) << "left:" << Show(seen) << "\nexpected:" << Show(expected);
}

} // namespace

TEST(RaceTrialsAtADeletion, NothingOutsideGoesAndEachChangeEndsAsItMust) {
    const TrialSeeds seeds = SeedsForTrials(300, 10000);
    TrialFigures figures;
    for (int trial = 0; trial < seeds.Count && !::testing::Test::HasFailure(); ++trial) {
        const std::uint64_t seed = seeds.First + static_cast<std::uint64_t>(trial);
        SCOPED_TRACE(AgainWith(seed));
        RaceAtADeletion(seed).Run(figures);
    }
    std::cout << figures.Summary("race trials at a deletion") << std::endl;
}
