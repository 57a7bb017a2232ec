// The directory tree on real folders, driven by real clicks and keys.

#include <base/Exception.h>
#include <filectrl/DirectoryListBox.h>
#include <filectrl/DirectoryListModel.h>
#include <filectrl/FileListBox.h>

#include "ModalDialogs.h"
#include "Paths.h"
#include "TempFolder.h"

#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace {

// "/", then each component of `path`.
QStringList LevelsOf(const std::string& path) {
    // The root is put in by hand, because skipping empty parts drops the piece before the leading
    // slash: "/a/b" gives "/", "a", "b", and "/" gives "/" alone.
    QStringList levels{"/"};
    for (const QString& part : QString::fromStdString(path).split('/', Qt::SkipEmptyParts))
        levels << part;
    return levels;
}

// A folder "work" holding "top/middle" with sub-folders, files and links:
//   top/middle/{b, A, .hidden, ln -> ../../target, file.txt, file-link.txt}
//   target/{in-target.txt}
class DirectoryTree : public ::testing::Test {
protected:
    void SetUp() override {
        // Read first, because setting the tree's folder below also moves the process's current
        // directory.
        previousDirectory = WorkingDirectory();
        // The tree reports canonical paths, so expectations are built on the resolved path, which
        // can differ from root.Path() if a link leads there.
        base = RealPath(root.Path());
        root.Folder("top");
        root.Folder("top/middle");
        root.Folder("top/middle/b");
        root.Folder("top/middle/A");
        root.Folder("top/middle/.hidden");
        root.File("top/middle/file.txt");
        root.File("top/middle/b/in-b.txt");
        root.Folder("target");
        root.File("target/in-target.txt");
        root.Link("top/middle/ln", "../../target");
        root.Link("top/middle/file-link.txt", "file.txt");

        // The file list starts outside "top/middle", so finding it there later proves that the
        // tree moved it.
        files.SetDirectory(root.Path());
        tree.SetFileList(&files);
        tree.resize(217, 400);
        tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
        tree.SetDirectory(base + "/top/middle");
    }

    // Runs before the fixture's members are destroyed, so the process has left the temporary
    // folder by the time root goes.
    void TearDown() override { ASSERT_EQ(::chdir(previousDirectory.c_str()), 0); }

    QStringList Texts() const {
        QStringList texts;
        for (int i = 0; i < tree.Count(); ++i)
            texts << tree.ItemText(i);
        return texts;
    }

    // Gives the first row with this text, or -1 if there is none. A sub-folder named like a path
    // level above it would be hidden by that level.
    int RowOf(const QString& text) const { return static_cast<int>(Texts().indexOf(text)); }

    // The rectangle is in viewport coordinates, which is why the mouse events are sent to
    // tree.viewport() and not to the tree.
    QPoint CentreOf(int row) const { return tree.visualRect(tree.model()->index(row, 0)).center(); }

    // The current row, which can differ from the open folder: clicks and arrows move this one
    // only.
    QString Highlighted() const { return tree.currentIndex().data().toString(); }

    TempFolder root;
    std::string base;
    std::string previousDirectory;
    // Declared before the tree that is linked to it, so it is destroyed after that tree.
    TFileListBox files;
    TDirectoryListBox tree;
};

} // namespace

TEST_F(DirectoryTree, PathLevelsThenVisibleSubFoldersSorted) {
    const QStringList levels = LevelsOf(base + "/top/middle");
    // ".hidden", "file.txt" and "file-link.txt" are left out, while "ln" is kept because it leads
    // to a folder.
    EXPECT_EQ(Texts(), levels + QStringList({"A", "b", "ln"}));

    for (int row = 0; row < tree.Count(); ++row) {
        const int level = tree.model()->index(row, 0).data(kDirectoryLevelRole).toInt();
        // A path row's level is its row number, and the sub-folders share the next one. For
        // "/tmp/x/top/middle" there are five path rows with levels 0 to 4, and rows 5, 6 and 7 all
        // have level 5.
        EXPECT_EQ(level, std::min(row, static_cast<int>(levels.size()))) << row;
    }
    EXPECT_EQ(Highlighted(), "middle") << "the current folder is highlighted";
    // The last path row is the open folder, so the one before it is its parent.
    EXPECT_EQ(tree.ItemPath(static_cast<int>(levels.size()) - 2), base + "/top");
    EXPECT_EQ(tree.ItemPath(0), "/");
    EXPECT_EQ(tree.ItemPath(RowOf("b")), base + "/top/middle/b");
}

TEST_F(DirectoryTree, RootHasOneLevel) {
    tree.SetDirectory("/");
    EXPECT_EQ(tree.Directory(), "/");
    EXPECT_EQ(tree.ItemText(0), "/");
    // Row 1 is the first sub-folder of "/", directly below the single path row; this needs at
    // least one visible folder there.
    EXPECT_EQ(tree.model()->index(1, 0).data(kDirectoryLevelRole).toInt(), 1);
    EXPECT_EQ(WorkingDirectory(), "/");
}

TEST_F(DirectoryTree, SettingTheFolderMovesProcessAndFileList) {
    EXPECT_EQ(tree.Directory(), base + "/top/middle");
    EXPECT_EQ(tree.DirectoryText(), QString::fromStdString(base + "/top/middle"));
    EXPECT_EQ(WorkingDirectory(), base + "/top/middle");
    EXPECT_EQ(files.Directory(), base + "/top/middle");
    // "file.txt" and "file-link.txt" count, the folders and the link to a folder do not. '-' sorts
    // before '.', which puts the link first.
    ASSERT_EQ(files.Count(), 2);
    EXPECT_EQ(files.Item(0), "file-link.txt");
}

TEST_F(DirectoryTree, SingleClickOnlyHighlights) {
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(RowOf("b")));
    EXPECT_EQ(Highlighted(), "b");
    EXPECT_EQ(tree.Directory(), base + "/top/middle");
    EXPECT_EQ(files.Directory(), base + "/top/middle");
    EXPECT_EQ(WorkingDirectory(), base + "/top/middle");
}

TEST_F(DirectoryTree, ArrowKeysOnlyHighlight) {
    // One key goes to the viewport and one to the tree itself, as both must handle it. From
    // "middle" the highlight goes to "A", then "b".
    QTest::keyClick(tree.viewport(), Qt::Key_Down);
    QTest::keyClick(&tree, Qt::Key_Down);
    EXPECT_EQ(Highlighted(), "b");
    QTest::keyClick(&tree, Qt::Key_Up);
    EXPECT_EQ(Highlighted(), "A");
    EXPECT_EQ(tree.Directory(), base + "/top/middle");
}

TEST_F(DirectoryTree, DoubleClickOpens) {
    const struct {
        const char* item;
        std::string opened;
    } rows[] = {
        {"b", base + "/top/middle/b"},
        {"top", base + "/top"},
        {"/", "/"},
    };
    for (const auto& row : rows) {
        // The previous row left the tree elsewhere, where the next item might not be listed.
        tree.SetDirectory(base + "/top/middle");
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                           CentreOf(RowOf(row.item)));
        EXPECT_EQ(tree.Directory(), row.opened) << row.item;
        EXPECT_EQ(WorkingDirectory(), row.opened) << row.item;
        EXPECT_EQ(files.Directory(), row.opened) << row.item;
    }
    tree.SetDirectory(base + "/top/middle/b");
    EXPECT_EQ(files.Count(), 1);
    EXPECT_EQ(files.Item(0), "in-b.txt");
}

TEST_F(DirectoryTree, EnterOpensTheHighlightedItem) {
    // Key_Return is the main key and Key_Enter the one on the keypad; Qt reports them as different
    // keys.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        tree.SetDirectory(base + "/top/middle");
        tree.setFocus();
        QTest::keyClick(&tree, Qt::Key_Down);
        QTest::keyClick(&tree, Qt::Key_Down);
        ASSERT_EQ(Highlighted(), "b");
        QTest::keyClick(&tree, key);
        EXPECT_EQ(tree.Directory(), base + "/top/middle/b") << key;
        EXPECT_EQ(files.Directory(), base + "/top/middle/b") << key;
    }
}

TEST_F(DirectoryTree, LinkToAFolderOpensItsCanonicalPath) {
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(RowOf("ln")));
    EXPECT_EQ(tree.Directory(), base + "/target");
    EXPECT_EQ(WorkingDirectory(), base + "/target");
    // The levels are those of the target, not of "top/middle/ln", and nothing follows them because
    // "target" has no sub-folder.
    EXPECT_EQ(Texts(), LevelsOf(base + "/target"));
    EXPECT_EQ(files.Directory(), base + "/target");
    EXPECT_TRUE(files.Folder().IsOpen()) << "a canonical path opens without following a link";
    ASSERT_EQ(files.Count(), 1);
    EXPECT_EQ(files.Item(0), "in-target.txt");
}

TEST_F(DirectoryTree, AnnouncesEachChangeSignalFirst) {
    std::vector<std::string> heard;
    QObject::connect(&tree, &TDirectoryListBox::DirectoryChanged,
                     [&] { heard.push_back("signal " + tree.Directory()); });
    // OnChange runs after the signal and after the file list has moved, so a handler may read the
    // list's new contents.
    tree.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &tree);
        EXPECT_EQ(files.Directory(), tree.Directory()) << "the file list has moved already";
        heard.push_back("OnChange " + tree.Directory());
    };

    tree.SetDirectory(base + "/top");
    // This call and the next two name the folder already open, once with a trailing slash and once
    // through "..", so four calls announce one change.
    tree.SetDirectory(base + "/top");
    tree.SetDirectory(base + "/top/");
    tree.SetDirectory(base + "/top/middle/../../top");
    EXPECT_EQ(heard,
              (std::vector<std::string>{"signal " + base + "/top", "OnChange " + base + "/top"}));
}

TEST_F(DirectoryTree, FolderThatCannotBeEnteredChangesNothing) {
    const struct {
        std::string path;
        // Code 2 is expected for a path that does not exist, code 3 for one that is a file.
        int code;
    } rows[] = {
        {base + "/missing", 2},
        {base + "/top/middle/file.txt", 3},
    };
    for (const auto& row : rows) {
        try {
            tree.SetDirectory(row.path);
            ADD_FAILURE() << row.path << " was entered";
        } catch (const EInOutError& failure) {
            EXPECT_EQ(failure.ErrorCode(), row.code) << row.path;
        }
        // A failed move must leave the tree, the process and the file list together on the old
        // folder, not move some of them.
        EXPECT_EQ(tree.Directory(), base + "/top/middle");
        EXPECT_EQ(WorkingDirectory(), base + "/top/middle");
        EXPECT_EQ(files.Directory(), base + "/top/middle");
    }
}

TEST_F(DirectoryTree, OpeningAFolderRemovedMeanwhileShowsTheErrorBox) {
    // The file goes first, because rmdir removes only an empty folder. The row is looked up right
    // afterwards, as the test needs "b" to be still listed.
    ASSERT_EQ(::unlink(root.PathOf("top/middle/b/in-b.txt").c_str()), 0);
    ASSERT_EQ(::rmdir(root.PathOf("top/middle/b").c_str()), 0);
    // Set up before the double click, because the error box opens and must be answered while that
    // click is being handled.
    MessageBoxAnswer answer("OK");
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(RowOf("b")));
    ASSERT_TRUE(answer.Seen());
    EXPECT_EQ(answer.Seen()->text, QString::fromUtf8("Fichier introuvable."));
    EXPECT_EQ(tree.Directory(), base + "/top/middle");
}

TEST(DirectoryTreeAtCreation, EmptyUntilAFolderIsSet) {
    TFileListBox files;
    TDirectoryListBox tree;
    // Linking alone moves nothing: both lists stay without a folder until SetDirectory is called.
    tree.SetFileList(&files);
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_TRUE(tree.Directory().empty());
    EXPECT_TRUE(files.Directory().empty());
    EXPECT_EQ(tree.ItemHeight(), 16);
    EXPECT_TRUE(tree.uniformItemSizes());
}
