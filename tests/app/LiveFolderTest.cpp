// The window follows the disk: folders created, removed or renamed by another
// thread while the real window shows them.

#include "WindowFixture.h"

#include "Paths.h"

#include <Eventually.h>

#include <filectrl/DirectoryListBox.h>
#include <fs/DeleteFile.h>
#include <fs/FolderWatch.h>

#include <QElapsedTimer>

#include <sys/stat.h>
#include <thread>

namespace {

using Names = std::vector<std::string>;

// Changes the disk from a second thread while the real window is open, then checks that the tree
// and the file list catch up. SubFolders and Current read the tree, and Elsewhere returns once the
// change is done, because it joins its thread. Most checks come in pairs: Eventually gives the
// window time to follow, and the EXPECT_EQ after it prints the actual value if it did not. The
// cleaning test works the other way round: it makes its change from inside a deletion and checks
// that the list stays still.
class LiveFolder : public WindowTest {
protected:
    // The sub-folders the tree shows under its current folder.
    Names SubFolders() const {
        const TDirectoryListBox* tree = window->DirectoryListBox;
        Names names;
        for (int row = 0; row < tree->Count(); ++row) {
            // The tree also has rows for the folders above, and this test drops them. With /t/x
            // shown, row "b" has the path /t/x/b and is kept, while row "x" has the path /t/x, not
            // /t/x/x.
            if (tree->ItemPath(row) == tree->Directory() + "/" + tree->ItemText(row).toStdString())
                names.push_back(tree->ItemText(row).toStdString());
        }
        return names;
    }

    std::string Current() const {
        const TDirectoryListBox* tree = window->DirectoryListBox;
        // Needs a current row: without one, row() is -1.
        return tree->ItemText(tree->currentIndex().row()).toStdString();
    }

    // Changes the disk from another thread, as another program would.
    static void Elsewhere(const std::function<void()>& change) { std::thread(change).join(); }
};

TEST_F(LiveFolder, SubFoldersCreatedRemovedOrRenamedShowUpOrLeave) {
    folder.Folder("b");
    folder.Folder("d");
    folder.File("a.~pa");
    OpenWindow();
    ASSERT_EQ(SubFolders(), (Names{"b", "d"}));
    // The last part of the path, as the tree shows it: "/tmp/x1" gives "x1".
    const std::string shown = folder.Path().substr(folder.Path().rfind('/') + 1);
    ASSERT_EQ(Current(), shown);

    // Each step starts from the disk the step before left, so their order matters. After the last
    // one the link "l" is still expected, although "b" has become "z".
    const struct {
        const char* what;
        std::function<void()> change;
        Names subFolders;
    } steps[] = {
        {"created", [&] { folder.Folder("c"); }, {"b", "c", "d"}},
        {"a file is no folder", [&] { folder.File("e"); }, {"b", "c", "d"}},
        {"a hidden folder stays hidden", [&] { folder.Folder(".h"); }, {"b", "c", "d"}},
        {"a link to a folder", [&] { folder.Link("l", "b"); }, {"b", "c", "d", "l"}},
        {"removed", [&] { ::rmdir(folder.PathOf("c").c_str()); }, {"b", "d", "l"}},
        {"renamed",
         [&] { ::rename(folder.PathOf("b").c_str(), folder.PathOf("z").c_str()); },
         {"d", "l", "z"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        Elsewhere(step.change);
        EXPECT_TRUE(Eventually([&] { return SubFolders() == step.subFolders; }));
        EXPECT_EQ(SubFolders(), step.subFolders);
        EXPECT_EQ(Current(), shown) << "the current folder stays highlighted";
    }
    // The new file "e" does not fit the backup mask, so the list is unchanged.
    EXPECT_EQ(Listed(), (Names{"a.~pa"}));
}

TEST_F(LiveFolder, AHighlightedSubFolderThatGoesLeavesItsNeighbourHighlighted) {
    folder.Folder("a");
    folder.Folder("b");
    folder.Folder("c");
    OpenWindow();
    TDirectoryListBox* tree = window->DirectoryListBox;
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_End);
    // End goes to "c", the last row, and Up to "b".
    QTest::keyClick(tree, Qt::Key_Up);
    ASSERT_EQ(Current(), "b");
    // "0" sorts before the others and moves "b" down one row, so the highlight must follow the
    // name and not the row number.
    Elsewhere([&] { folder.Folder("0"); });
    EXPECT_TRUE(Eventually([&] { return SubFolders() == (Names{"0", "a", "b", "c"}); }));
    EXPECT_EQ(SubFolders(), (Names{"0", "a", "b", "c"}));
    EXPECT_EQ(Current(), "b");
    Elsewhere([&] { ::rmdir(folder.PathOf("b").c_str()); });
    EXPECT_TRUE(Eventually([&] { return SubFolders() == (Names{"0", "a", "c"}); }));
    EXPECT_EQ(SubFolders(), (Names{"0", "a", "c"}));
    // The neighbour is the folder after the one removed: "c", not "a".
    EXPECT_EQ(Current(), "c");
}

TEST_F(LiveFolder, WhenTheShownFolderGoesTheTreeAndListMoveUpWithoutABox) {
    const struct {
        const char* what;
        std::function<void(const std::string& shown)> remove;
    } rows[] = {
        {"removed", [](const std::string& shown) { ::rmdir(shown.c_str()); }},
        {"renamed away",
         [](const std::string& shown) { ::rename(shown.c_str(), (shown + "-moved").c_str()); }},
        {"removed with the folder above it",
         [](const std::string& shown) {
             ::rmdir(shown.c_str());
             ::rmdir(ParentFolder(shown).c_str());
         }},
    };
    folder.File("top.~pa");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ::mkdir(folder.PathOf("mid").c_str(), 0755);
        ::mkdir(folder.PathOf("mid/shown").c_str(), 0755);
        // The window is expected to open on the working directory, so the process is moved there
        // first.
        ASSERT_EQ(::chdir(folder.PathOf("mid/shown").c_str()), 0);
        OpenWindowHere();
        const MessageBoxLog noBox({});
        const std::string shown = folder.PathOf("mid/shown");
        ASSERT_EQ(window->DirectoryListBox->Directory(), shown);
        Elsewhere([&] { row.remove(shown); });
        // Worked out after the change: "mid" in the first two rows, the test's own folder in the
        // third, where "mid" is gone too.
        const std::string above = ::access(folder.PathOf("mid").c_str(), F_OK) == 0
                                      ? folder.PathOf("mid")
                                      : folder.Path();
        EXPECT_TRUE(Eventually([&] { return window->DirectoryListBox->Directory() == above; }));
        EXPECT_EQ(window->DirectoryListBox->Directory(), above);
        EXPECT_EQ(window->FileListBox->Directory(), above);
        // The file top.~pa lies in the test's own folder, so it is listed in the third row alone;
        // "mid" holds no files.
        EXPECT_EQ(Listed(), above == folder.Path() ? Names{"top.~pa"} : Names{});
        // The process was standing in the folder that went, so its working directory has to move
        // up as well.
        EXPECT_EQ(WorkingDirectory(), above);
        CloseWindow();
        ::rmdir(folder.PathOf("mid/shown-moved").c_str());
    }
}

TEST_F(LiveFolder, NothingShownChangesWhileACleaningRuns) {
    // Halfway through the list's way ("*.*"), another program writes a new
    // file and removes one still to go: the list shows what it showed until
    // the cleaning is over, and then what is on disk.
    for (int i = 0; i < 20; ++i)
        folder.File("f" + std::to_string(10 + i) + ".~pa");
    OpenWindow();
    window->FileListBox->SetMask(QStringLiteral("*.*"));
    const Names before = Listed();
    Names duringTheCleaning;
    int deletions = 0;
    SetDeletionFaultForTesting([&](const RawName&) {
        if (++deletions == 10) {
            Elsewhere([&] {
                folder.File("new.~pa");
                ::unlink(folder.PathOf("f29.~pa").c_str());
            });
            // qWait runs the event loop, so a late notice from the folder watch could arrive in
            // the middle of the cleaning. A plain sleep would not give it that chance.
            QTest::qWait(3 * TFolderWatch::kDeliveryDelayMs);
            duringTheCleaning = Listed();
        }
        // Zero reports no fault, and the deletion goes ahead.
        return 0;
    });
    ClickClean({QStringLiteral("&Oui")});
    // The hook refers to local variables of this test, so it must be removed before they go out of
    // scope.
    SetDeletionFaultForTesting(nullptr);
    // The list still shows all twenty files, f29 and those already deleted included, and not
    // new.~pa.
    EXPECT_EQ(duringTheCleaning, before);
    QTest::qWait(3 * TFolderWatch::kDeliveryDelayMs);
    // new.~pa was not in the list when the cleaning began, so it is left on disk.
    EXPECT_EQ(Listed(), Names{"new.~pa"});
    EXPECT_EQ(folder.Names(), Names{"new.~pa"});
}

} // namespace
