// The file-type selector: its entries from the filter text, its mask, and
// what it tells the file list and the program when the user acts on it.

#include "ModalDialogs.h"
#include "TempFolder.h"

#include <filectrl/FileListBox.h>
#include <filectrl/FilterComboBox.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

TEST(SplitFilter, FollowsTheSplittingRule) {
    using Entries = std::vector<TFilterEntry>;
    // The text is read as pairs of name and mask. A name counts only if a bar follows it, so "B"
    // at the end of "A|*.a|B" is dropped, while "B|" gives an entry with an empty mask. In "||"
    // the second bar ends the first mask, and the empty rest has no bar, so one entry results; a
    // third bar makes it two.
    const struct {
        const char* filter;
        Entries entries;
    } rows[] = {
        {"", {}},
        {"no bar at all", {}},
        {"Name|", {{"Name", ""}}},
        {"A|*.a|B|*.b", {{"A", "*.a"}, {"B", "*.b"}}},
        {"A|*.a|Odd", {{"A", "*.a"}}},
        {"A|*.a|B", {{"A", "*.a"}}},
        {"A|*.a|B|", {{"A", "*.a"}, {"B", ""}}},
        {"|", {{"", ""}}},
        {"||", {{"", ""}}},
        {"|||", {{"", ""}, {"", ""}}},
        {"Your Choice|x|y|Delphi Files *.~|*.~??",
         {{"Your Choice", "x"}, {"y", "Delphi Files *.~"}}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SplitFilter(QString::fromUtf8(row.filter)), row.entries) << row.filter;
}

// A window with a file list and a selector connected to it. The handlers record what the program
// would see: the list's mask at the time of each OnClick, and the number of exits.
class FilterComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 200);
        // The window owns both controls as their parent and deletes them, so the plain pointers
        // below must not be deleted.
        list = new TFileListBox(&window);
        list->SetBounds(0, 40, 200, 100);
        list->SetDirectory(folder.Path());
        selector = new TFilterComboBox(&window);
        selector->SetBounds(0, 0, 200, 21);
        selector->SetFilter(QStringLiteral("Text|*.txt|Backup|*.bak|Other|???.???"));
        selector->SetFileList(list);
        selector->OnClick = [this](TObject*) { clicks.push_back(list->Mask()); };
        selector->OnExit = [this](TObject*) { ++exits; };
    }
    // Left out of SetUp so that a test can look at the selector before it is shown. The window
    // must be active for the focus, and with it OnExit, to work.
    void Show() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        selector->setFocus();
    }

    // Declared before the window, so the list is gone before its folder is removed.
    TempFolder folder;
    QWidget window;
    TFileListBox* list = nullptr;
    TFilterComboBox* selector = nullptr;
    std::vector<QString> clicks; // the list's mask as each OnClick saw it
    int exits = 0;
};

TEST_F(FilterComboBoxTest, BuildsItsEntriesWhenFirstShown) {
    EXPECT_EQ(selector->count(), 0);
    // Without entries the mask falls back to the one for every file; the first entry's mask
    // applies once the entries exist.
    EXPECT_EQ(selector->Mask(), QStringLiteral("*.*"));
    Show();
    EXPECT_EQ(selector->count(), 3);
    EXPECT_EQ(selector->currentText(), QStringLiteral("Text"));
    EXPECT_EQ(selector->Mask(), QStringLiteral("*.txt"));
}

TEST_F(FilterComboBoxTest, AFilterEqualIgnoringCaseChangesNothing) {
    Show();
    QTest::keyClick(selector, Qt::Key_Down);
    // A mask that no entry has serves as a marker: if the selector handed its own mask over again,
    // this one would be overwritten.
    list->SetMask(QStringLiteral("*.zzz"));
    selector->SetFilter(QStringLiteral("TEXT|*.TXT|backup|*.bak|OTHER|???.???"));
    EXPECT_EQ(selector->currentIndex(), 1);
    EXPECT_EQ(selector->itemText(0), QStringLiteral("Text"));
    EXPECT_EQ(list->Mask(), QStringLiteral("*.zzz"));
}

TEST_F(FilterComboBoxTest, ANewFilterSelectsItsFirstEntryAndHandsItsMask) {
    Show();
    // Moves to the second entry first, so that index 0 afterwards can only come from the new
    // filter.
    QTest::keyClick(selector, Qt::Key_Down);
    selector->SetFilter(QStringLiteral("Mine|*.mine|Text|*.txt"));
    EXPECT_EQ(selector->count(), 2);
    EXPECT_EQ(selector->currentIndex(), 0);
    EXPECT_EQ(list->Mask(), QStringLiteral("*.mine"));
}

TEST_F(FilterComboBoxTest, WithNoSelectionTheMaskIsTheLastEntrys) {
    Show();
    selector->setCurrentIndex(-1);
    // Asking for the mask is not a pure read here: with no entry selected it also selects the last
    // one, as the index 2 below shows.
    EXPECT_EQ(selector->Mask(), QStringLiteral("???.???"));
    EXPECT_EQ(selector->currentIndex(), 2);
}

TEST_F(FilterComboBoxTest, OnClickRunsBeforeTheMaskReachesTheList) {
    Show();
    list->SetMask(QStringLiteral("*.txt"));
    QTest::keyClick(selector, Qt::Key_Down);
    QTest::keyClick(selector, Qt::Key_Down);
    EXPECT_EQ(clicks, (std::vector<QString>{QStringLiteral("*.txt"), QStringLiteral("*.bak")}));
    EXPECT_EQ(list->Mask(), QStringLiteral("???.???"));
}

TEST_F(FilterComboBoxTest, TheEntrySelectedAfterOnClickIsTheOneHandedOver) {
    Show();
    // The handler replaces the filter while the selection is still being handled. The new filter
    // selects its first entry, so the mask must be read after OnClick; one read before it would
    // hand over "*.bak".
    selector->OnClick = [this](TObject*) {
        if (selector->Mask() == QStringLiteral("*.bak"))
            selector->SetFilter(QStringLiteral("Custom|*.custom|Text|*.txt"));
    };
    QTest::keyClick(selector, Qt::Key_Down);
    EXPECT_EQ(list->Mask(), QStringLiteral("*.custom"));
    EXPECT_EQ(selector->currentIndex(), 0);
}

TEST_F(FilterComboBoxTest, ExitsWhenTheFocusMovesOnButNotForADialog) {
    Show();
    ASSERT_TRUE(selector->hasFocus());
    {
        // exec does not return until the dialog closes, so the Escape key that answers it has to
        // be arranged beforehand.
        ModalKeyAnswer escape(Qt::Key_Escape);
        QDialog dialog(&window);
        dialog.setModal(true);
        dialog.exec();
    }
    // What a window manager does once the dialog has gone.
    window.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(selector->hasFocus());

    // Three real ways of losing the focus follow: a click on another control, the Tab key, and
    // hiding the selector itself. The focus is given back between them, and each adds exactly one
    // exit.
    QTest::mouseClick(list->viewport(), Qt::LeftButton);
    EXPECT_EQ(exits, 1);

    selector->setFocus();
    QTest::keyClick(selector, Qt::Key_Tab);
    EXPECT_EQ(exits, 2);

    selector->setFocus();
    selector->SetVisible(false);
    EXPECT_EQ(exits, 3);
}

TEST_F(FilterComboBoxTest, FiltersWithoutEntriesNeverBreakIt) {
    Show();
    // The first two filters give no entries and the third only one, as "Lone" has no bar. The
    // arrow keys then have nowhere to go, and the mask must still not be empty.
    for (const char* filter : {"", "no bar", "Odd|*.odd|Lone"}) {
        selector->SetFilter(QString::fromUtf8(filter));
        QTest::keyClick(selector, Qt::Key_Down);
        QTest::keyClick(selector, Qt::Key_Up);
        EXPECT_FALSE(selector->Mask().isEmpty()) << filter;
    }
    // Taking the last entry away must reach the list too: it gets the mask for every file and does
    // not keep "*.odd".
    selector->SetFilter(QString());
    EXPECT_EQ(selector->count(), 0);
    EXPECT_EQ(selector->Mask(), QStringLiteral("*.*"));
    EXPECT_EQ(list->Mask(), QStringLiteral("*.*"));
}
