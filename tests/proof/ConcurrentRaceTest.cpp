// Races in real time: while a cleaning runs, another thread moves the shown
// folder away and puts a link to the sibling folder in its place, swaps
// entries for links and hard links, removes entries and makes new ones
// (Adversary.h). Whatever the interleaving, nothing beyond the shown folder
// changes, its folders stay, the cleaning ends, and the one failure it may
// report is a refused entry (a folder or a read-only file put in a file's
// place); an entry that vanished is passed over in silence.

#include "Adversary.h"
#include "ListCleaning.h"
#include "RaceGround.h"
#include "TrialCheck.h"
#include "TrialSeeds.h"
#include "WindowDriver.h"

#include <core/Screen.h>
#include <filectrl/FileListBox.h>
#include <fs/DeleteFile.h>

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <iostream>
#include <sys/stat.h>

namespace {

const QString Yes = QStringLiteral("&Oui");
const QString Ok = QStringLiteral("OK");

// The adversary's own seed, apart from the ground's.
std::uint64_t AdversarySeed(std::uint64_t seed) {
    return seed * 0x9E3779B97F4A7C15ull + 1;
}

// Starts the adversary at the first deletion and lets it in at every one.
class HookedAdversary {
public:
    HookedAdversary(RaceGround& ground, std::uint64_t seed)
        : adversary_(ground, AdversarySeed(seed)) {
        SetDeletionFaultForTesting([this](const RawName&) {
            adversary_.Go();
            std::this_thread::yield();
            return 0;
        });
    }
    ~HookedAdversary() { SetDeletionFaultForTesting(nullptr); }
    int Stop() {
        adversary_.Stop();
        return adversary_.Changes();
    }

private:
    Adversary adversary_;
};

// The folders of the ground, and the files inside them, are still there.
void ExpectFoldersStay(const RaceGround& ground) {
    for (int index = 0; index < 3; ++index) {
        const std::string inside =
            ground.Tree().Shown() + "/folder" + std::to_string(index) + ".~pb/inside.~pa";
        struct stat status {};
        EXPECT_EQ(::lstat(inside.c_str(), &status), 0) << inside;
    }
}

std::string RaceSummary(const char* what, const TrialFigures& figures, long changes) {
    return std::string(what) + ": " + std::to_string(figures.Trials) + " trials (list " +
           std::to_string(figures.ByWay[0]) + ", search " + std::to_string(figures.ByWay[2]) +
           "), " + std::to_string(changes) + " changes by the other thread, " +
           std::to_string(figures.Refusals) +
           " failures reported; entries beyond the folder changed: " +
           std::to_string(figures.OutsideChanges);
}

void RunTrial(std::uint64_t seed, TrialFigures& figures, long& changes) {
    SCOPED_TRACE(AgainWith(seed));
    RandomNames random(seed);
    RaceGround ground(random, 10 + random.Below(50));
    const bool byList = random.Percent(50);
    TFileListBox list;
    list.SetDirectory(ground.Tree().Shown());
    list.SetMask(byList ? QStringLiteral("*.*") : QStringLiteral("*.~pa"));
    const TreeSnapshot before = Snapshot(ground.Tree().Root());

    CleaningOutcome outcome;
    {
        HookedAdversary adversary(ground, seed);
        outcome = CleanCatching(list);
        changes += adversary.Stop();
    }
    ground.MoveBack();

    ++figures.Trials;
    ++figures.ByWay[byList ? 0 : 2];
    figures.Refusals += outcome.Code != 0 ? 1 : 0;
    ExpectBeyondShownUnchanged(before, Snapshot(ground.Tree().Root()), figures);
    ExpectFoldersStay(ground);
    if (outcome.Code != 0) {
        EXPECT_EQ(outcome.Message, QStringLiteral("Accès au fichier refusé"));
    }
}

class RaceTrialsInTheWindow : public WindowDriver {};

} // namespace

TEST(RaceTrialsConcurrent, NothingBeyondTheFolderGoesAndTheCleaningEnds) {
    const TrialSeeds seeds = SeedsForTrials(100, 3000);
    TrialFigures figures;
    long changes = 0;
    for (int trial = 0; trial < seeds.Count && !::testing::Test::HasFailure(); ++trial)
        RunTrial(seeds.First + static_cast<std::uint64_t>(trial), figures, changes);
    std::cout << RaceSummary("concurrent race trials", figures, changes) << std::endl;
}

TEST_F(RaceTrialsInTheWindow, TheCursorComesBackAndOnlyKnownFailuresAreShown) {
    const TrialSeeds seeds = SeedsForTrials(20, 500);
    TrialFigures figures;
    long changes = 0;
    for (int trial = 0; trial < seeds.Count && !HasFailure(); ++trial) {
        const std::uint64_t seed = seeds.First + static_cast<std::uint64_t>(trial);
        SCOPED_TRACE(AgainWith(seed));
        RandomNames random(seed);
        RaceGround ground(random, 10 + random.Below(50));
        const bool byList = random.Percent(50);
        ComeBackToTheWindow();
        window->DirectoryListBox->SetDirectory(ground.Tree().Shown());
        PickEntry(byList ? kAllFilesEntry : 0); // "*.*", or "*.~??"
        const TreeSnapshot before = Snapshot(ground.Tree().Root());

        std::vector<SeenMessageBox> boxes;
        {
            HookedAdversary adversary(ground, seed);
            MessageBoxLog log({Yes, Ok});
            QTest::mouseClick(window->NetBtn, Qt::LeftButton);
            Settle();
            changes += adversary.Stop();
            boxes = log.Seen();
        }
        ground.MoveBack();

        ++figures.Trials;
        ++figures.ByWay[byList ? 0 : 2];
        ExpectBeyondShownUnchanged(before, Snapshot(ground.Tree().Root()), figures);
        ExpectFoldersStay(ground);
        EXPECT_EQ(Screen->Cursor(), TCursor::crDefault);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        ASSERT_GE(boxes.size(), 1u);
        ASSERT_LE(boxes.size(), 2u);
        if (boxes.size() == 2) {
            ++figures.Refusals;
            EXPECT_EQ(boxes[1].caption, QStringLiteral("Brivane"));
            EXPECT_EQ(boxes[1].text, QStringLiteral("Accès au fichier refusé."));
        }
    }
    std::cout << RaceSummary("race trials in the window", figures, changes) << std::endl;
}
