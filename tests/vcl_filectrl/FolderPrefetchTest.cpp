// The folder read ahead at start-up: the tree and the list take that reading
// for the same folder only, and read the disk once it is dropped.

#include <filectrl/FileListBox.h>
#include <filectrl/FolderPrefetch.h>

#include "TempFolder.h"
#include <ListItems.h>

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

} // namespace

TEST(FolderPrefetch, ServesTheSameFolderUntilDropped) {
    TempFolder folder;
    folder.File("b.~pa");
    folder.File("A.~pa");
    folder.File(".hidden.~pa");
    folder.Folder("sub");
    PrefetchFolder(folder.Path());
    ASSERT_NE(PrefetchedScan(TFolder::Open(folder.Path())), nullptr); // read by now
    folder.File("late.~pa");

    TFileListBox list;
    list.SetMask("*.~??");
    list.SetDirectory(folder.Path());
    EXPECT_EQ(ItemsOf(list), (Names{"A.~pa", "b.~pa"})) << "the reading done ahead";

    EndFolderPrefetch();
    list.Update();
    EXPECT_EQ(ItemsOf(list), (Names{"A.~pa", "b.~pa", "late.~pa"}));
}

TEST(FolderPrefetch, AnotherFolderIsReadFromTheDisk) {
    TempFolder prefetched;
    TempFolder other;
    other.File("x.~pa");
    PrefetchFolder(prefetched.Path());
    EXPECT_EQ(PrefetchedScan(TFolder::Open(other.Path())), nullptr);

    TFileListBox list;
    list.SetMask("*.~??");
    list.SetDirectory(other.Path());
    EXPECT_EQ(ItemsOf(list), (Names{"x.~pa"}));
    EndFolderPrefetch();
}

TEST(FolderPrefetch, AFolderThatCannotBeOpenedLeavesNothingAhead) {
    TempFolder folder;
    PrefetchFolder(folder.PathOf("missing"));
    EXPECT_EQ(PrefetchedScan(TFolder::Open(folder.Path())), nullptr);
    EndFolderPrefetch();
}
