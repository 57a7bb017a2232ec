// The tree follows its folder: sub-folders created, removed or renamed by
// another thread while the tree shows them. After each change the tree must
// show exactly what a new reading of the folder shows.

#include <filectrl/DirectoryListBox.h>
#include <fs/FolderWatch.h>

#include "Paths.h"
#include "TempFolder.h"
#include <Eventually.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Items = std::vector<std::string>;

// Takes the path levels as well as the sub-folders, so a comparison covers the whole list.
Items ItemsOf(const TDirectoryListBox& tree) {
    Items items;
    for (int row = 0; row < tree.Count(); ++row)
        items.push_back(tree.ItemText(row).toStdString());
    return items;
}

// A new tree has no earlier state to update, so its list serves as the expected result.
Items FreshReading(const TempFolder& folder) {
    TDirectoryListBox tree;
    tree.SetDirectory(folder.Path());
    return ItemsOf(tree);
}

// Changes the disk from another thread, as another program would.
void Elsewhere(const std::function<void()>& change) {
    // Joining means the change is complete on disk before the test goes on; the watching tree may
    // still have to hear of it.
    std::thread(change).join();
}

} // namespace

TEST(DirectoryListLive, EachChangeLeavesTheTreeAsANewReadingWouldShowIt) {
    // Both this test's tree and those in FreshReading move the process's current directory.
    const WorkingDirectoryKept workingDirectory;
    TempFolder folder;
    folder.Folder("b");
    folder.Folder("d");
    folder.File("file");
    TDirectoryListBox tree;
    tree.SetDirectory(folder.Path());
    const auto at = [&](const std::string& name) { return folder.PathOf(name); };

    // The steps build on each other: "d" becomes "z" and then ".z", and the file "e" later takes
    // the name "A". Their order matters.
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"created, between two", [&] { folder.Folder("c"); }},
        {"created, in capitals first", [&] { folder.Folder("A"); }},
        {"a file, a hidden folder, a link to a file, a dangling link: not shown",
         [&] {
             folder.File("e");
             folder.Folder(".hidden");
             folder.Link("l-file", at("file"));
             folder.Link("l-none", at("nowhere"));
         }},
        {"a link to a folder", [&] { folder.Link("l-dir", at("b")); }},
        {"removed", [&] { ::rmdir(at("c").c_str()); }},
        {"renamed", [&] { std::rename(at("d").c_str(), at("z").c_str()); }},
        {"renamed hidden", [&] { std::rename(at("z").c_str(), at(".z").c_str()); }},
        {"a file renamed over by a folder's name",
         [&] {
             ::rmdir(at("A").c_str());
             // The folder had to go first, as rename cannot put a file over a folder. The name "A"
             // still exists afterwards, but must leave the tree.
             std::rename(at("e").c_str(), at("A").c_str());
         }},
        {"more at once than are looked at one by one",
         [&] {
             // Ten names more than kMostNames, so that one step exceeds that limit.
             for (std::size_t i = 0; i < TFolderWatch::kMostNames + 10; ++i)
                 folder.Folder("many" + std::to_string(i));
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        Elsewhere(step.change);
        Items fresh = FreshReading(folder);
        EXPECT_TRUE(Eventually([&] { return ItemsOf(tree) == fresh; }));
        // Compared again so that a failure prints both lists.
        EXPECT_EQ(ItemsOf(tree), fresh);
    }
}
