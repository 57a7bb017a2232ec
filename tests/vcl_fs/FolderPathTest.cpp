// Which path names an open folder now, after the folders above it moved.

#include "Paths.h"
#include "TempFolder.h"

#include <base/FileDescriptor.h>
#include <fs/FolderPath.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <string>
#include <unistd.h>

// Each row makes a fresh "above/shown", holds it open, changes the folders around it, then asks
// about the descriptor twice: whether the old path still leads to it, and which path does now.
TEST(FolderPath, TheKernelsNameOfTheFolderIsTakenOnlyWhereItLeadsBack) {
    const struct {
        const char* what;
        // Changes the folders around "above/shown", shown open meanwhile.
        std::function<void(const TempFolder&)> change;
        const char* path; // the folder's path afterwards, under the temporary
                          // folder; none when no path leads there
    } rows[] = {
        {"untouched", [](const TempFolder&) {}, "above/shown"},
        {"the folder above renamed",
         [](const TempFolder& t) {
             // An ASSERT inside the lambda leaves only the lambda, so after a failed rename the
             // row still goes on to its two checks below.
             ASSERT_EQ(std::rename(t.PathOf("above").c_str(), t.PathOf("moved").c_str()), 0);
         },
         "moved/shown"},
        {"renamed, and a look-alike made at the old path",
         [](const TempFolder& t) {
             // Afterwards the old path exists again but names a different folder, so finding
             // something at a path is not enough; it must be the very folder that is open.
             ASSERT_EQ(std::rename(t.PathOf("above").c_str(), t.PathOf("moved").c_str()), 0);
             t.Folder("above");
             t.Folder("above/shown");
         },
         "moved/shown"},
        {"moved deeper",
         [](const TempFolder& t) {
             t.Folder("deep");
             ASSERT_EQ(std::rename(t.PathOf("above").c_str(), t.PathOf("deep/above").c_str()), 0);
         },
         "deep/above/shown"},
        {"removed",
         [](const TempFolder& t) {
             ASSERT_EQ(::rmdir(t.PathOf("above/shown").c_str()), 0);
             t.Folder("above/shown"); // and made again: another folder
         },
         nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        folder.Folder("above");
        folder.Folder("above/shown");
        const std::string root = RealPath(folder.Path());
        // The open descriptor keeps the removed folder's inode in use, so the folder made again in
        // the last row cannot pass for it by getting the same number.
        const TFileDescriptor shown(
            ::open(folder.PathOf("above/shown").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        ASSERT_GE(shown.Get(), 0);
        row.change(folder);
        // True for the untouched row alone: in the others the old path is missing or names another
        // folder.
        EXPECT_EQ(LeadsToFolder(root + "/above/shown", shown.Get()),
                  row.path && std::string(row.path) == "above/shown");
        EXPECT_EQ(PathOfFolder(shown.Get()), row.path ? root + "/" + row.path : std::string());
    }
}
