// Randomised cleanings through the real window: the mask chosen in the real
// file-type selector (a design-time entry picked with the keyboard, or a
// mask typed into the real prompt), a file selected with the mouse, Clean
// pressed with the mouse or its access key, the real boxes answered.

#include "CleaningOracle.h"
#include "Printable.h"
#include "TrialCheck.h"
#include "TrialSeeds.h"
#include "TrialTree.h"
#include "WindowDriver.h"

#include <core/Screen.h>
#include <filectrl/DirectoryListBox.h>

#include <QGuiApplication>

#include <iostream>

namespace {

// The values are cast from a draw of Below(3) and index figures.ByWay, so both must follow when a
// way is added.
enum Way { kList, kSelected, kSearch };

const QString Yes = QStringLiteral("&Oui");
const QString Ok = QStringLiteral("OK");

class WindowTrials : public WindowDriver {
protected:
    void RunTrial(std::uint64_t seed, TrialFigures& figures);
};

// The tree, the way, the mask and the chosen file are all drawn from one generator, so adding,
// dropping or reordering a draw changes what a given seed replays.
void WindowTrials::RunTrial(std::uint64_t seed, TrialFigures& figures) {
    SCOPED_TRACE(AgainWith(seed));
    RandomNames random(seed);
    const TrialTree tree(random, 4 + random.Below(24));
    ComeBackToTheWindow();
    window->DirectoryListBox->SetDirectory(tree.Shown());
    ASSERT_EQ(window->FileListBox->Directory(), tree.Shown());

    Way way = static_cast<Way>(random.Below(3));
    bool byAccessKey = false;
    if (way == kList) {
        PickEntry(kAllFilesEntry);
    } else if (way == kSearch && random.Percent(60)) {
        const std::string typed = random.TypedMask(tree.ShownNames());
        TypeMask(QString::fromStdString(typed));
        // A "|" in the typed text ends the mask of the new entry.
        EXPECT_EQ(ToRawName(window->FileListBox->Mask()), typed.substr(0, typed.find('|')));
        // Only the trials with a typed mask press Alt+N; the others click the button, so both
        // routes to Clean get used.
        byAccessKey = true;
    } else {
        // Entry 2 is left out because it belongs to the list way, and entry 5 because landing on
        // it opens the prompt.
        static const std::vector<int> designEntries = {0, 1, 3, 4};
        PickEntry(random.Pick(designEntries));
    }
    // Read back from the list instead of taken from the typed text, which may have been cut at a
    // "|".
    const std::string mask = ToRawName(window->FileListBox->Mask());
    const std::vector<ShownEntry> entries = ReadShownEntries(tree.Shown());
    const std::vector<std::string> listed = PredictListed(entries, mask);
    ASSERT_EQ(Listed(), listed) << "mask " << Printable(mask);

    Prediction prediction;
    // A selected trial whose mask lists nothing has no file to click, so it falls through to the
    // search branch.
    if (way == kSelected && !listed.empty()) {
        const std::string& chosen = random.Pick(listed);
        ClickItem(chosen);
        ASSERT_EQ(window->FileListBox->HighlightedNames(), std::vector<RawName>{chosen});
        prediction = PredictSelectedWay(entries, chosen);
    } else if (way == kList) {
        prediction = PredictListWay(entries);
    } else {
        // Set again for that fallen-through case, so that the figures and the trace name the way
        // really taken.
        way = kSearch;
        prediction = PredictSearchWay(entries, mask);
    }
    // Taken after the last step of the setup and before Clean is pressed, so that differences
    // found later come from the cleaning.
    const TreeSnapshot before = Snapshot(tree.Root());

    std::vector<SeenMessageBox> boxes;
    {
        // The first box is answered with Yes and a possible second one with OK. The log lives only
        // in this block, so what it saw is copied out before it goes.
        MessageBoxLog log({Yes, Ok});
        if (byAccessKey)
            QTest::keyClick(window.get(), Qt::Key_N, Qt::AltModifier);
        else
            QTest::mouseClick(window->NetBtn, Qt::LeftButton);
        Settle();
        boxes = log.Seen();
    }

    ++figures.Trials;
    ++figures.ByWay[way];
    SCOPED_TRACE("way " + std::to_string(way) + ", mask " + Printable(mask));
    ExpectDeletionsAsPredicted(tree, before, entries, prediction, figures);
    // One box comes with every cleaning; a predicted error code adds the error box, checked below
    // as boxes[1].
    const std::size_t expectedBoxes = prediction.ErrorCode != 0 ? 2 : 1;
    ASSERT_EQ(boxes.size(), expectedBoxes);
    if (prediction.ErrorCode != 0) {
        ++figures.Refusals;
        EXPECT_EQ(boxes[1].caption, QStringLiteral("Brivane"));
        EXPECT_EQ(boxes[1].icon, QMessageBox::Critical);
        EXPECT_EQ(boxes[1].text, MessageOfCode(prediction.ErrorCode) + QStringLiteral("."));
    }
    EXPECT_EQ(Screen->Cursor(), TCursor::crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The folder is read again here, so this fails if the list still shows entries the cleaning
    // removed.
    EXPECT_EQ(Listed(), PredictListed(ReadShownEntries(tree.Shown()),
                                      ToRawName(window->FileListBox->Mask())));
}

} // namespace

TEST_F(WindowTrials, EachWayDeletesExactlyWhatTheOracleAimsAt) {
    const TrialSeeds seeds = SeedsForTrials(100, 1000);
    TrialFigures figures;
    // A failed ASSERT leaves only RunTrial, so the loop itself has to stop at the first failing
    // trial. Its seed is then the one to replay.
    for (int trial = 0; trial < seeds.Count && !HasFailure(); ++trial)
        RunTrial(seeds.First + static_cast<std::uint64_t>(trial), figures);
    std::cout << figures.Summary("window trials") << std::endl;
}
