// The selection as the user makes it with the mouse: the highlighted files,
// and the selected file, which is the focused item only while it is
// highlighted.

#include <core/Colors.h>
#include <filectrl/FileListBox.h>

#include "TempFolder.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The tests click with real mouse events on a visible list of three files, so the selection goes
// through the view's own handling of Ctrl and Shift.
class FileListSelection : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            folder.File(name);
        list.SetMultiSelect(true);
        list.SetDirectory(folder.Path());
        // At the default item height of 16 the three items take 48 pixels, so all of them are in
        // view and can be clicked without scrolling.
        list.resize(185, 153);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    // visualRect gives coordinates within the viewport, and that is the widget which receives the
    // mouse events, so the click is sent there and not to the list itself.
    void Click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QRect item = list.visualRect(list.model()->index(row, 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, item.center());
    }

    // Asks the selection model directly, so that the result does not depend on HighlightedNames.
    int SelectedCount() const {
        return static_cast<int>(list.selectionModel()->selectedIndexes().size());
    }

    TempFolder folder;
    TFileListBox list;
};

} // namespace

TEST_F(FileListSelection, HighlightedFilesAndTheFocusedSelectedOne) {
    using Names = std::vector<RawName>;
    // Clicks are given as row and modifier. The highlighted names come in list order, not in the
    // order of the clicks: clicking 2 and then Ctrl+0 gives "a.txt", "c.txt". When Ctrl takes row
    // 2 out again, it keeps the focus but is not highlighted, so there is no selected file
    // although "a.txt" is still highlighted.
    const struct {
        const char* what;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> clicks;
        Names highlighted;
        const char* name; // nullptr: no selected file
    } rows[] = {
        {"one click", {{1, Qt::NoModifier}}, {"b.txt"}, "b.txt"},
        {"Ctrl adds the focused one",
         {{2, Qt::NoModifier}, {0, Qt::ControlModifier}},
         {"a.txt", "c.txt"},
         "a.txt"},
        {"Shift selects a range",
         {{0, Qt::NoModifier}, {2, Qt::ShiftModifier}},
         {"a.txt", "b.txt", "c.txt"},
         "c.txt"},
        {"Ctrl takes the focused one out",
         {{0, Qt::NoModifier}, {2, Qt::ControlModifier}, {2, Qt::ControlModifier}},
         {"a.txt"},
         nullptr},
        {"Ctrl on the only selected one",
         {{1, Qt::NoModifier}, {1, Qt::ControlModifier}},
         {},
         nullptr},
    };
    for (const auto& row : rows) {
        // Reading again clears what the previous row of the table selected; without it the Ctrl
        // and Shift clicks would build on that.
        list.Update(); // no selection, no current item
        for (const auto& [item, modifiers] : row.clicks)
            Click(item, modifiers);
        EXPECT_EQ(list.HighlightedNames(), row.highlighted) << row.what;
        if (row.name)
            EXPECT_EQ(list.FileName(), QString::fromStdString(folder.PathOf(row.name))) << row.what;
        else
            EXPECT_TRUE(list.FileName().isEmpty()) << row.what;
    }
}

TEST_F(FileListSelection, WithoutMultiSelectOneItemAtATime) {
    list.SetMultiSelect(false);
    Click(0);
    // With a single selection Shift cannot extend a range from row 0; the click just moves the
    // selection to row 2.
    Click(2, Qt::ShiftModifier);
    EXPECT_EQ(list.HighlightedNames(), std::vector<RawName>{"c.txt"});
}

TEST_F(FileListSelection, ReadingAgainDropsSelectionAndCurrentItem) {
    // Both ways make the list read its folder again. The new mask still matches all three files,
    // so the selection is lost through the reading and not because its files have gone.
    const struct {
        const char* what;
        std::function<void()> read;
    } rows[] = {
        {"Update", [&] { list.Update(); }},
        {"a new mask", [&] { list.SetMask("*.txt"); }},
    };
    for (const auto& row : rows) {
        Click(0);
        Click(1, Qt::ControlModifier);
        ASSERT_EQ(list.HighlightedNames().size(), 2u);
        row.read();
        EXPECT_EQ(list.Count(), 3) << row.what;
        EXPECT_EQ(SelectedCount(), 0) << row.what;
        EXPECT_FALSE(list.currentIndex().isValid()) << row.what;
        EXPECT_TRUE(list.HighlightedNames().empty()) << row.what;
    }
}

TEST_F(FileListSelection, FolderEndingInSlashGetsNoSecondSlash) {
    // The path is kept as given, with its slash, and the file's path is joined without adding
    // another.
    list.SetDirectory(folder.Path() + "/");
    EXPECT_EQ(list.Directory(), folder.Path() + "/");
    ASSERT_EQ(list.Count(), 3);
    Click(1);
    EXPECT_EQ(list.FileName(), QString::fromStdString(folder.Path() + "/b.txt"));
}

TEST_F(FileListSelection, NameThatIsNotUtf8IsSelectedByItsBytes) {
    folder.File("z\xfe");
    folder.File("z\xff");
    list.Update();
    ASSERT_EQ(list.Count(), 5);
    // The two names sort after the three ".txt" files, by their last byte, and so stand in rows 3
    // and 4.
    for (int row : {3, 4}) {
        Click(row);
        EXPECT_EQ(list.HighlightedNames(), std::vector<RawName>{list.Item(row)});
        // Both paths look the same as text, because the bad byte is replaced for display. It is
        // the highlighted name, in raw bytes, that proves which file was clicked.
        EXPECT_EQ(list.FileName(), DisplayName(folder.PathOf(list.Item(row))));
    }
    EXPECT_NE(list.Item(3), list.Item(4));
}

TEST_F(FileListSelection, ItemsAreExposedToAssistiveTechnology) {
    // Assistive technology sees the items as children of the list. A child may be null, so it is
    // checked before its name is read.
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(view, nullptr);
    QStringList texts;
    for (int i = 0; i < view->childCount(); ++i) {
        if (QAccessibleInterface* child = view->child(i))
            texts << child->text(QAccessible::Name);
    }
    EXPECT_EQ(texts, (QStringList{"a.txt", "b.txt", "c.txt"}));
}

TEST_F(FileListSelection, HandCursorOverTheItemsAndButtonFaceColour) {
    list.SetCursor(TCursor::crHandPoint);
    // The items are painted on the viewport, so the cursor and the background colour have to
    // arrive there.
    EXPECT_EQ(list.viewport()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(list.viewport()->palette().color(QPalette::Base),
              ResolveColor(clBtnFace, list.palette()));
}

TEST_F(FileListSelection, ItemsStandAtTheItemHeight) {
    EXPECT_EQ(list.ItemHeight(), 16);
    // Row 1 starts where row 0 ends, at 16. With a height of 20, row 2 starts at 2 * 20 = 40, and
    // the 16-pixel glyphs must not change that.
    EXPECT_EQ(list.visualRect(list.model()->index(1, 0)).top(), 16);
    list.SetItemHeight(20);
    list.SetShowGlyphs(true);
    // The view may put off its layout until events are processed, so it gets the chance to do so
    // before positions are measured.
    QApplication::processEvents();
    EXPECT_EQ(list.visualRect(list.model()->index(2, 0)).top(), 40);
    EXPECT_EQ(list.visualRect(list.model()->index(2, 0)).height(), 20);
}
