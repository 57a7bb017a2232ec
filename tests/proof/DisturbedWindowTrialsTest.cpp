// Randomised cleanings through the real window with another program at work
// meanwhile. The files are highlighted with the mouse and the keyboard, with
// every modifier (ListSelector.h), or none; Clean is pressed; while the
// confirmation box is open, and then at deletions chosen at random while the
// cleaning runs, the adversary (TrialAdversary.h) renames, removes or covers
// the shown folder, removes entries, creates new ones, puts other files in
// their place and mounts elsewhere, and the selection is moved with the
// keyboard. Whatever happens, exactly the entries fixed at the press that
// could go are gone (by name and inode), nothing else anywhere changed, the
// window stayed where it was while the box was open, and a report is shown
// when, and only when, something could not go.

#include "CleaningOracle.h"
#include "ListSelector.h"
#include "Printable.h"
#include "TrialAdversary.h"
#include "TrialCheck.h"
#include "TrialMounts.h"
#include "TrialSeeds.h"
#include "TrialTree.h"
#include "WindowDriver.h"

#include <core/Screen.h>
#include <filectrl/DirectoryListBox.h>
#include <fs/DeleteFile.h>
#include <fs/FolderWatch.h>

#include <Eventually.h>

#include <QGuiApplication>

#include <cstdio>

#include <iostream>

namespace {

const QString Yes = QStringLiteral("&Oui");
const QString Ok = QStringLiteral("OK");
const QString NotFound = QStringLiteral("Fichier introuvable.");
const QString Refused = QStringLiteral("Accès au fichier refusé.");

// The adversary's own seed, apart from the tree's.
std::uint64_t AdversarySeed(std::uint64_t seed) {
    return seed * 0x9E3779B97F4A7C15ull + 7;
}

struct DisturbedFigures {
    long Trials = 0;
    long ByWay[3] = {}; // chosen, listed, matching
    long Highlighted = 0;
    long LostBeforeThePress = 0; // highlighted files removed or replaced before the press
    long Clicks = 0;
    long Keys = 0;
    long ChangesWhileAsked = 0;
    long ChangesWhileCleaning = 0;
    long KeysMeanwhile = 0;
    long HighlightMoved = 0; // trials whose highlight the keys changed under the box
    long Renamed = 0;
    long Removed = 0;
    long Covered = 0;
    long Mounts = 0;
    long Fixed = 0;
    long Deleted = 0;
    long Reports = 0;

    std::string Summary() const {
        return "disturbed window trials: " + std::to_string(Trials) + " trials (highlighted " +
               std::to_string(ByWay[0]) + ", listed " + std::to_string(ByWay[1]) + ", matching " +
               std::to_string(ByWay[2]) + "), " + std::to_string(Highlighted) +
               " files highlighted by " + std::to_string(Clicks) + " clicks and " +
               std::to_string(Keys) + " keys (one lost before the press in " +
               std::to_string(LostBeforeThePress) + " trials); " +
               std::to_string(ChangesWhileAsked) + " changes while the box was open, " +
               std::to_string(ChangesWhileCleaning) + " during the cleaning, " +
               std::to_string(KeysMeanwhile) +
               " keys meanwhile (the highlight moved under the box in " +
               std::to_string(HighlightMoved) + " trials); shown folder renamed " +
               std::to_string(Renamed) + ", removed " + std::to_string(Removed) + ", covered " +
               std::to_string(Covered) + "; " + std::to_string(Mounts) + " mounts; " +
               std::to_string(Fixed) + " entries fixed, " + std::to_string(Deleted) + " deleted, " +
               std::to_string(Reports) + " reports";
    }
};

class WindowTrialsDisturbed : public WindowDriver {
protected:
    void TearDown() override {
        SetDeletionFaultForTesting(nullptr);
        WindowDriver::TearDown();
    }

    void RunTrial(std::uint64_t seed, bool mayMount, DisturbedFigures& figures);
    // The mask: "*.*", a design-time entry, or one typed into the prompt.
    void ChooseMask(RandomNames& random, const TrialTree& tree);
    // Another program removes a highlighted file, or puts another in its
    // place, before the press; the list follows.
    void LoseAHighlightedFile(RandomNames& random, const TrialTree& tree, const std::string& mask);
    void ExpectReports(const std::vector<SeenMessageBox>& boxes, const FixedSet& fixed,
                       const TrialAdversary& adversary, DisturbedFigures& figures);
};

void WindowTrialsDisturbed::ChooseMask(RandomNames& random, const TrialTree& tree) {
    const int kind = random.Below(100);
    if (kind < 35) {
        PickEntry(kAllFilesEntry);
    } else if (kind < 80) {
        static const std::vector<int> designEntries = {0, 1, 3, 4};
        PickEntry(random.Pick(designEntries));
    } else {
        TypeMask(QString::fromStdString(random.TypedMask(tree.ShownNames())));
    }
}

void WindowTrialsDisturbed::LoseAHighlightedFile(RandomNames& random, const TrialTree& tree,
                                                 const std::string& mask) {
    const std::string path =
        tree.Shown() + "/" + random.Pick(window->FileListBox->HighlightedNames());
    if (random.Percent(50)) {
        ::unlink(path.c_str());
    } else {
        const std::string fresh = tree.Shown() + "/.fresh";
        std::FILE* file = std::fopen(fresh.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
        ASSERT_EQ(std::rename(fresh.c_str(), path.c_str()), 0);
    }
    QTest::qWait(3 * TFolderWatch::kDeliveryDelayMs);
    ASSERT_TRUE(Eventually([&] {
        return Listed() == PredictListed(ReadShownEntries(tree.Shown()), mask);
    })) << "the list follows the folder";
}

void WindowTrialsDisturbed::RunTrial(std::uint64_t seed, bool mayMount, DisturbedFigures& figures) {
    SCOPED_TRACE(AgainWith(seed));
    RandomNames random(seed);
    const TrialTree tree(random, 4 + random.Below(24));
    ComeBackToTheWindow();
    window->DirectoryListBox->SetDirectory(tree.Shown());
    ASSERT_EQ(window->FileListBox->Directory(), tree.Shown());
    ChooseMask(random, tree);

    ListSelector selector(*window->FileListBox);
    if (random.Percent(65)) {
        for (int step = 1 + random.Below(6); step > 0 && !HasFailure(); --step)
            selector.RandomStep(random);
    }
    figures.Clicks += selector.Clicks();
    figures.Keys += selector.Keys();
    const std::string mask = ToRawName(window->FileListBox->Mask());
    if (!window->FileListBox->HighlightedNames().empty() && random.Percent(20)) {
        LoseAHighlightedFile(random, tree, mask);
        ++figures.LostBeforeThePress;
    }

    // What the press fixes, from the folder as it is and what is highlighted.
    const std::vector<std::string> highlighted = window->FileListBox->HighlightedNames();
    const std::vector<ShownEntry> entries = ReadShownEntries(tree.Shown());
    ASSERT_EQ(Listed(), PredictListed(entries, mask));
    const FixedSet fixed = PredictFixedSet(entries, highlighted, mask);
    TreeSnapshot shown, rest;
    SplitAtShown(Snapshot(tree.Root()), shown, rest);
    TrialAdversary adversary(tree, shown, rest, AdversarySeed(seed), mayMount);

    const RawName directory = window->DirectoryListBox->Directory();
    const std::vector<std::string> listed = Listed();
    std::vector<SeenMessageBox> boxes;
    long keysMeanwhile = 0;
    bool highlightMoved = false;
    {
        MessageBoxLog log({Yes, Ok});
        log.WhileOpen([&](std::size_t box) {
            if (box != 0)
                return;
            for (int change = random.Below(5); change > 0; --change) {
                if (random.Percent(20)) {
                    selector.RandomKey(random);
                    ++keysMeanwhile;
                } else {
                    adversary.Act();
                    ++figures.ChangesWhileAsked;
                }
            }
            // Time for any live update to come, now and then.
            if (random.Percent(25))
                QTest::qWait(3 * TFolderWatch::kDeliveryDelayMs);
            highlightMoved = window->FileListBox->HighlightedNames() != highlighted;
            EXPECT_EQ(window->DirectoryListBox->Directory(), directory)
                << "the tree moved under the box";
            EXPECT_EQ(Listed(), listed) << "the list changed under the box";
        });
        const int chance = random.Below(40);
        SetDeletionFaultForTesting([&](const RawName& name) {
            if (random.Percent(chance)) {
                if (random.Percent(15)) {
                    selector.RandomKey(random);
                    ++keysMeanwhile;
                } else {
                    adversary.Act(name);
                    ++figures.ChangesWhileCleaning;
                }
            }
            return 0;
        });
        // A mouse click on Clean takes the focus first, and leaving a
        // selector that holds a typed mask puts "*.~??" back before the
        // press: the access key keeps the mask the set was fixed with.
        if (random.Percent(50) || Selector()->hasFocus())
            QTest::keyClick(window.get(), Qt::Key_N, Qt::AltModifier);
        else
            QTest::mouseClick(window->NetBtn, Qt::LeftButton);
        Settle();
        SetDeletionFaultForTesting(nullptr);
        boxes = log.Seen();
    }
    adversary.CheckMountsAndUndo();

    ++figures.Trials;
    ++figures.ByWay[static_cast<int>(fixed.Way)];
    figures.Highlighted += static_cast<long>(highlighted.size());
    figures.KeysMeanwhile += keysMeanwhile;
    figures.HighlightMoved += highlightMoved ? 1 : 0;
    figures.Renamed += adversary.FolderFate() == TrialAdversary::Fate::Renamed ? 1 : 0;
    figures.Removed += adversary.FolderFate() == TrialAdversary::Fate::Removed ? 1 : 0;
    figures.Covered += adversary.FolderFate() == TrialAdversary::Fate::Covered ? 1 : 0;
    figures.Mounts += adversary.Mounts();
    figures.Fixed += static_cast<long>(fixed.Entries.size());
    SCOPED_TRACE("mask " + Printable(mask) + ", " + std::to_string(highlighted.size()) +
                 " highlighted, folder fate " +
                 std::to_string(static_cast<int>(adversary.FolderFate())));
    ExpectOnlyTheFixedSetGone(tree, adversary, fixed, figures.Deleted);
    ExpectReports(boxes, fixed, adversary, figures);
    EXPECT_EQ(Screen->Cursor(), TCursor::crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// One report at most, after the confirmation: required when an entry of the
// set must be refused, when the folder was gone by the answer, or when a
// highlighted file was gone or replaced by then; allowed besides only when
// the adversary's later changes could cause it; its text the one the causes
// give.
void WindowTrialsDisturbed::ExpectReports(const std::vector<SeenMessageBox>& boxes,
                                          const FixedSet& fixed, const TrialAdversary& adversary,
                                          DisturbedFigures& figures) {
    ASSERT_GE(boxes.size(), 1u) << "no confirmation";
    ASSERT_LE(boxes.size(), 2u);
    const bool chosen = fixed.Way == FixedSet::TWay::Chosen;
    const bool removed = adversary.FolderFate() == TrialAdversary::Fate::Removed;
    const bool removedEarly = removed && adversary.FateBeforeTheAnswer();
    bool chosenTouched = false, chosenTouchedEarly = false, untouchedRefusal = false;
    for (const auto& [name, entry] : fixed.Entries) {
        chosenTouched = chosenTouched || (chosen && adversary.Touched(name));
        chosenTouchedEarly = chosenTouchedEarly || (chosen && adversary.TouchedEarly(name));
        untouchedRefusal = untouchedRefusal || (!entry.CanGo && !adversary.Touched(name));
    }
    const bool mayBeNotFound = removed || chosenTouched;
    const bool mayBeRefused = fixed.HoldsARefusal() && !removedEarly;
    const bool required = removedEarly || (!removed && (untouchedRefusal || chosenTouchedEarly));
    if (required) {
        EXPECT_EQ(boxes.size(), 2u) << "a refusal went unreported";
    }
    if (boxes.size() < 2)
        return;
    ++figures.Reports;
    EXPECT_TRUE(mayBeNotFound || mayBeRefused)
        << "a report with no cause: " << boxes[1].text.toStdString();
    EXPECT_EQ(boxes[1].caption, QStringLiteral("Brivane"));
    EXPECT_EQ(boxes[1].icon, QMessageBox::Critical);
    if (!mayBeRefused) {
        EXPECT_EQ(boxes[1].text, NotFound);
    } else if (!mayBeNotFound) {
        EXPECT_EQ(boxes[1].text, Refused);
    } else {
        EXPECT_TRUE(boxes[1].text == NotFound || boxes[1].text == Refused)
            << boxes[1].text.toStdString();
    }
}

} // namespace

TEST_F(WindowTrialsDisturbed, WhatThePressFixedIsWhatGoesWhateverHappensMeanwhile) {
    const TrialSeeds seeds = SeedsForTrials(60, 2000);
    std::string why;
    const bool mayMount = TrialMounts::Allowed(&why);
    if (!mayMount)
        std::cout << "mounts left out of the trials: " << why << std::endl;
    DisturbedFigures figures;
    for (int trial = 0; trial < seeds.Count && !HasFailure(); ++trial)
        RunTrial(seeds.First + static_cast<std::uint64_t>(trial), mayMount, figures);
    std::cout << figures.Summary() << std::endl;
}
