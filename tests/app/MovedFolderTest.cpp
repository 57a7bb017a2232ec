// The tree names the folder listed: a folder above the shown one renamed by
// another program, with a look-alike made at the old path, is seen before the
// user's next action takes effect, and that action works on the folder shown.

#include "WindowFixture.h"

#include <filectrl/DirectoryListBox.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

namespace {

using Names = std::vector<std::string>;

class MovedFolder : public WindowTest {
protected:
    // The tree's item of that name, double-clicked.
    void DoubleClickTreeItem(const std::string& name) {
        TDirectoryListBox* tree = window->DirectoryListBox;
        for (int row = 0; row < tree->Count(); ++row) {
            if (tree->ItemText(row).toStdString() == name) {
                const QModelIndex index = tree->model()->index(row, 0);
                tree->scrollTo(index);
                QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {},
                                   tree->visualRect(index).center());
                return;
            }
        }
        ADD_FAILURE() << "no tree item " << name;
    }

    Names TreeItems() const {
        Names items;
        for (int row = 0; row < window->DirectoryListBox->Count(); ++row)
            items.push_back(window->DirectoryListBox->ItemText(row).toStdString());
        return items;
    }
};

} // namespace

TEST_F(MovedFolder, ARenameAboveTheShownFolderIsSeenBeforeTheUserActs) {
    const struct {
        const char* action;
        std::function<void()> act;
        Names leftShown; // in the folder shown, moved, afterwards
        Names leftLookAlike;
    } rows[] = {
        {"Clean, answered No",
         [this] { ClickClean({QStringLiteral("&Non")}); },
         {"a.~pa", "b.~pa"},
         {"a.~pa", "b.~pa"}},
        {"Clean, answered Yes",
         [this] { ClickClean({QStringLiteral("&Oui")}); },
         {"a.~pa"},
         {"a.~pa", "b.~pa"}},
        {"a double click on a sub-folder",
         [this] { DoubleClickTreeItem("sub"); },
         {"a.~pa", "b.~pa"},
         {"a.~pa", "b.~pa"}},
    };
    int round = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        // Each round in a place of its own: r0/above/shown, r1/above/shown...
        const std::string place = "r" + std::to_string(round++);
        const auto at = [&](const std::string& path) { return place + "/" + path; };
        folder.Folder(place);
        for (const char* name : {"above", "above/shown", "above/shown/sub"})
            folder.Folder(at(name));
        folder.File(at("above/shown/a.~pa"));
        folder.File(at("above/shown/b.~pa"));
        ASSERT_EQ(::chdir(folder.PathOf(at("above/shown")).c_str()), 0);
        OpenWindowHere();
        ClickItem("b.~pa");
        ASSERT_EQ(window->FileListBox->HighlightedNames(), std::vector<RawName>{"b.~pa"});

        // Another program renames the folder above and makes a look-alike
        // where it was.
        std::thread([&] {
            ASSERT_EQ(
                std::rename(folder.PathOf(at("above")).c_str(), folder.PathOf(at("moved")).c_str()),
                0);
            folder.Folder(at("above"));
            folder.Folder(at("above/shown"));
            folder.File(at("above/shown/a.~pa"));
            folder.File(at("above/shown/b.~pa"));
        }).join();
        Settle();
        row.act();
        Settle();

        const std::string moved = folder.PathOf(at("moved/shown"));
        EXPECT_EQ(window->DirectoryListBox->Directory(), moved);
        EXPECT_EQ(window->FileListBox->Directory(), moved);
        const Names items = TreeItems();
        EXPECT_NE(std::find(items.begin(), items.end(), "moved"), items.end())
            << "the tree shows the true path";
        EXPECT_EQ(std::find(items.begin(), items.end(), "above"), items.end());
        EXPECT_EQ(Listed(), row.leftShown);
        Names onDisk = row.leftShown;
        onDisk.push_back("sub");
        EXPECT_EQ(FolderNames(moved), onDisk);
        EXPECT_EQ(FolderNames(folder.PathOf(at("above/shown"))), row.leftLookAlike)
            << "nothing of the look-alike is touched";
        CloseWindow();
    }
}
