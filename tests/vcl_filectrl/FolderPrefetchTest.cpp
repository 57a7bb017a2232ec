// The folder read ahead at start-up: the tree and the list take that reading
// for the same folder only, and read the disk once it is dropped.

#include <filectrl/DirectoryListBox.h>
#include <filectrl/FileListBox.h>
#include <filectrl/FileListGlyphs.h>
#include <listing/FolderPrefetch.h>

#include "Paths.h"
#include "TempFolder.h"
#include <Eventually.h>
#include <ListItems.h>

#include <QPixmap>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Names = std::vector<std::string>;

} // namespace

TEST(FolderPrefetch, ServesTheSameFolderUntilDroppedAndMissesNothingChangedSince) {
    TempFolder folder;
    folder.File("b.~pa");
    folder.File("A.~pa");
    folder.File(".hidden.~pa");
    folder.Folder("sub");
    PrefetchFolder(folder.Path(), "*.~??");
    ASSERT_NE(PrefetchedScan(TFolder::Open(folder.Path())), nullptr); // read by now
    folder.File("late.~pa");
    folder.Folder("later");

    TFileListBox list;
    list.SetMask("*.~??");
    const WorkingDirectoryKept workingDirectory;
    TDirectoryListBox tree;
    tree.SetFileList(&list);
    tree.SetDirectory(folder.Path());
    EXPECT_EQ(ItemsOf(list), (Names{"A.~pa", "b.~pa"})) << "the reading done ahead";
    TFileListBox everything;
    everything.SetMask("*.*");
    everything.SetDirectory(folder.Path());
    EXPECT_EQ(ItemsOf(everything), (Names{"A.~pa", "b.~pa"})) << "another mask, the same reading";
    EXPECT_FALSE(PrefetchedListing(TFolder::Open(folder.Path()), "*.~??")) << "handed out once";

    // The watches were set up before the reading: what changed since shows.
    EXPECT_TRUE(Eventually([&] {
        return ItemsOf(list) == Names{"A.~pa", "b.~pa", "late.~pa"};
    })) << ItemsOf(list).size();
    EXPECT_TRUE(Eventually([&] { return tree.ItemText(tree.Count() - 2) == "later"; }))
        << "before sub";
    EndFolderPrefetch();
}

TEST(FolderPrefetch, AFileMadeAProgramWhileTheWindowOpensShowsAsOne) {
    // The watches set up ahead follow the entries' attributes only once the
    // event loop runs; a picture shown before then is asked for again.
    TempFolder folder;
    folder.File("tool.~pa");
    PrefetchFolder(folder.Path(), "*.~??");
    TFileListBox list;
    list.SetShowGlyphs(true);
    list.SetMask("*.~??");
    list.SetDirectory(folder.Path());
    const auto picture = [&] {
        return list.model()->index(0, 0).data(Qt::DecorationRole).value<QPixmap>().toImage();
    };
    ASSERT_EQ(picture(), FileGlyph().toImage());
    ASSERT_EQ(::chmod(folder.PathOf("tool.~pa").c_str(), 0755), 0);
    EXPECT_TRUE(Eventually([&] { return picture() == ProgramGlyph().toImage(); }));
    EndFolderPrefetch();
}

TEST(FolderPrefetch, AnotherFolderIsReadFromTheDisk) {
    TempFolder prefetched;
    TempFolder other;
    other.File("x.~pa");
    PrefetchFolder(prefetched.Path(), "*.~??");
    EXPECT_EQ(PrefetchedScan(TFolder::Open(other.Path())), nullptr);

    TFileListBox list;
    list.SetMask("*.~??");
    list.SetDirectory(other.Path());
    EXPECT_EQ(ItemsOf(list), (Names{"x.~pa"}));
    EndFolderPrefetch();
}

TEST(FolderPrefetch, AFolderThatCannotBeOpenedLeavesNothingAhead) {
    TempFolder folder;
    PrefetchFolder(folder.PathOf("missing"), "*.~??");
    EXPECT_EQ(PrefetchedScan(TFolder::Open(folder.Path())), nullptr);
    EndFolderPrefetch();
}
