// One reading of a folder: which entries it keeps, for the tree, the list, or
// both, and in what order.

#include "TempFolder.h"

#include <listing/FolderScan.h>

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The order holds positions in names, so sorting never has to move the names themselves. Names
// that no position refers to do not show up here, hence the separate check of Size() in the test.
Names InOrder(const TPackedNames& names, const std::vector<std::uint32_t>& order) {
    Names ordered;
    for (const std::uint32_t index : order)
        ordered.emplace_back(names[index]);
    return ordered;
}

} // namespace

TEST(FolderScan, EachReadingKeepsWhatItIsForInNameOrder) {
    TempFolder folder;
    folder.File("b.txt");
    folder.File("A.txt");
    folder.File(".hidden");
    folder.Link("dangling", "nowhere");
    folder.Folder("Sub");
    folder.Folder("inner");
    folder.Folder(".git");
    folder.Link("up", "..");
    ASSERT_EQ(::mkfifo(folder.PathOf("fifo").c_str(), 0644), 0);
    const TFolder opened = TFolder::Open(folder.Path());

    // The dangling link counts as a file; the dot file and the fifo are dropped.
    const Names files{"A.txt", "b.txt", "dangling"};
    // Case is ignored, since a byte order would put "Sub" before "inner". The link to the parent
    // folder counts as a folder.
    const Names folders{"inner", "Sub", "up"};
    const struct {
        TFolderScan::TContents contents;
        Names files;
        Names folders;
    } rows[] = {
        {TFolderScan::TContents::FoldersOnly, {}, folders},
        {TFolderScan::TContents::FilesOnly, files, {}},
        {TFolderScan::TContents::FilesAndFolders, files, folders},
    };
    for (const auto& row : rows) {
        const TFolderScan scan = TFolderScan::Read(opened, row.contents);
        ASSERT_TRUE(scan.Complete());
        // Files() is dereferenced in each row, so it must not be null even when only folders are
        // read.
        EXPECT_EQ(InOrder(*scan.Files(), scan.FileOrder()), row.files);
        EXPECT_EQ(InOrder(scan.Folders(), scan.FolderOrder()), row.folders);
        EXPECT_EQ(scan.Folders().Size(), row.folders.size()) << "nothing read beyond what is kept";
    }
}
