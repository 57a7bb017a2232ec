// The file list keeps the folder it shows open: later reads go to that
// folder, whatever happens to its path meanwhile.

#include <filectrl/FileListBox.h>

#include "TempFolder.h"
#include <ListItems.h>

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {

using Names = std::vector<std::string>;

// Each test starts with a list that already shows the folder "shown" with two files. The folder
// lies inside a temporary root, so that a test can rename, replace or remove it.
class FileListFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root.Folder("shown");
        root.File("shown/a.txt");
        root.File("shown/b.txt");
        list.SetDirectory(root.PathOf("shown"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on
        // these two entries.
        ASSERT_EQ(ItemsOf(list), (Names{"a.txt", "b.txt"}));
    }

    // Members are destroyed in reverse order: the list goes first, then the folder it reads.
    TempFolder root;
    TFileListBox list;
};

} // namespace

TEST_F(FileListFolder, UpdateShowsADeletion) {
    ASSERT_EQ(::unlink(root.PathOf("shown/a.txt").c_str()), 0);
    EXPECT_EQ(list.Count(), 2) << "read only when asked";
    list.Update();
    EXPECT_EQ(ItemsOf(list), (Names{"b.txt"}));
}

TEST_F(FileListFolder, RenamedFolderIsStillTheOneRead) {
    ASSERT_EQ(std::rename(root.PathOf("shown").c_str(), root.PathOf("moved").c_str()), 0);
    root.File("moved/c.txt");
    // A new folder takes over the old path. Reading by path would now give "impostor.txt"; the
    // expected names, with the "c.txt" added after the move, can come only from the folder opened
    // at the start.
    root.Folder("shown");
    root.File("shown/impostor.txt");

    list.Update();
    EXPECT_EQ(ItemsOf(list), (Names{"a.txt", "b.txt", "c.txt"}));
}

TEST_F(FileListFolder, FolderReplacedByALinkIsStillTheOneRead) {
    ASSERT_EQ(std::rename(root.PathOf("shown").c_str(), root.PathOf("old").c_str()), 0);
    root.Folder("other");
    root.File("other/target.txt");
    // The old path now leads to a folder with other content, so "target.txt" would appear if
    // Update went through the path.
    root.Link("shown", "other");

    list.Update();
    EXPECT_EQ(ItemsOf(list), (Names{"a.txt", "b.txt"}));
    EXPECT_EQ(list.Directory(), root.PathOf("shown")) << "the path stays as it was set";
}

TEST_F(FileListFolder, RemovedFolderListsNothing) {
    for (const char* name : {"shown/a.txt", "shown/b.txt"})
        ASSERT_EQ(::unlink(root.PathOf(name).c_str()), 0);
    // rmdir accepts only an empty folder, hence the deletions before it. That the list holds the
    // folder open does not prevent its removal.
    ASSERT_EQ(::rmdir(root.PathOf("shown").c_str()), 0);

    list.Update();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.FileName().isEmpty());
}

TEST_F(FileListFolder, LinkGivenAsTheFolderIsRefused) {
    // The tree hands over canonical paths; a link is never followed, so what
    // is listed is always the folder itself.
    root.Link("via-link", "shown");
    // The fixture's list already shows two files, so the refusal must also clear what was there,
    // not just leave the new folder unopened.
    list.SetDirectory(root.PathOf("via-link"));
    EXPECT_FALSE(list.Folder().IsOpen());
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(FileListFolder, DeferredUpdatesReadOnceWhenTheLastDeferralEnds) {
    // A reading resets the model once, so the number of resets is the number of readings.
    QSignalSpy reads(list.model(), &QAbstractItemModel::modelReset);
    {
        TFileListBox::TDeferredUpdate outer(list);
        {
            // Deferrals nest: the end of the inner one must not read yet, which the count of 0
            // after its scope confirms. Only the end of the outer one does.
            TFileListBox::TDeferredUpdate inner(list);
            ASSERT_EQ(::unlink(root.PathOf("shown/a.txt").c_str()), 0);
            list.Update();
            ASSERT_EQ(::unlink(root.PathOf("shown/b.txt").c_str()), 0);
            list.Update();
            EXPECT_EQ(ItemsOf(list), (Names{"a.txt", "b.txt"})) << "still what was shown";
        }
        list.Update();
        EXPECT_EQ(reads.count(), 0);
    }
    EXPECT_EQ(reads.count(), 1);
    // The one reading comes after both deletions and so sees the final, empty folder; three
    // requests to update have become one.
    EXPECT_EQ(list.Count(), 0);

    list.Update();
    EXPECT_EQ(reads.count(), 2) << "updates run at once again";
}

TEST_F(FileListFolder, DeferralWithoutUpdateReadsNothing) {
    // Ending a deferral reads only if an update was asked for in the meantime.
    QSignalSpy reads(list.model(), &QAbstractItemModel::modelReset);
    { TFileListBox::TDeferredUpdate deferral(list); }
    EXPECT_EQ(reads.count(), 0);
}
