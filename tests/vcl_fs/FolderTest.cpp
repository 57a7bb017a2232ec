/*
 * Runs TFolder on real temporary folders: opening by path, reading entries with their kinds,
 * deleting by name and telling why a folder cannot be read. Several tests open a folder first and
 * then rename, replace or remove what its path names, because an open TFolder has to stay with the
 * folder itself and not with the path. Listings are compared as maps from name to kind, since a
 * directory gives its entries in no fixed order.
 */
#include "DeletionOutcome.h"

#include <DeepFolder.h>
#include <FolderEntries.h>
#include <TempFolder.h>
#include <fs/Folder.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace {

// Fails the calling test when the folder cannot be read or gives a name twice; a plain map would
// hide the second case by keeping one entry per name.
std::map<std::string, TEntryKind> KindsByName(const TFolder& folder) {
    std::vector<TDirEntry> entries;
    EXPECT_TRUE(ReadEntries(folder, entries));
    std::map<std::string, TEntryKind> kinds;
    for (const TDirEntry& entry : entries)
        EXPECT_TRUE(kinds.emplace(entry.Name, entry.Kind).second) << "twice: " << entry.Name;
    return kinds;
}

} // namespace

TEST(Folder, OpensAFolderAndKnowsItsDeviceAndInode) {
    TempFolder temp;
    const TFolder folder = TFolder::Open(temp.Path());
    ASSERT_TRUE(folder.IsOpen());
    struct stat status {};
    ASSERT_EQ(::stat(temp.Path().c_str(), &status), 0);
    EXPECT_EQ(folder.Device(), status.st_dev);
    EXPECT_EQ(folder.Inode(), status.st_ino);
}

TEST(Folder, RefusesWhatIsNotAFolderOrALinkAtTheLastComponent) {
    TempFolder temp;
    temp.Folder("real");
    temp.Link("link", "real");
    temp.File("file");
    const struct {
        // A std::string and not a C string, so that the last row can hold a zero byte: its six
        // characters are the zero and "/real". Cut at the zero, that path would name the temporary
        // folder, which opens; EINVAL shows that it is refused whole.
        std::string path;
        int error;
    } rows[] = {
        {temp.PathOf("link"), ENOTDIR},
        {temp.PathOf("link") + "/", ENOTDIR}, // a trailing slash would follow the link
        {temp.PathOf("link") + "//", ENOTDIR},
        {temp.PathOf("file"), ENOTDIR},
        {temp.PathOf("missing"), ENOENT},
        {"", ENOENT},
        {temp.Path() + std::string("\0/real", 6), EINVAL},
    };
    for (const auto& row : rows) {
        const TFolder folder = TFolder::Open(row.path);
        EXPECT_FALSE(folder.IsOpen()) << row.path;
        EXPECT_EQ(folder.Error(), row.error) << row.path;
    }
    // Slashes at the end are no reason to refuse a real folder, and "/", which is nothing but a
    // slash, must still open as the root.
    EXPECT_TRUE(TFolder::Open(temp.PathOf("real") + "/").IsOpen());
    EXPECT_TRUE(TFolder::Open("/").IsOpen());
}

TEST(Folder, ReadsEveryEntryWithItsKind) {
    TempFolder temp;
    temp.File("file");
    temp.File(".hidden");
    temp.Folder("folder");
    temp.Link("to-file", "file");
    temp.Link("to-folder", "folder");
    temp.Link("dangling", "nowhere");
    ASSERT_EQ(::mkfifo(temp.PathOf("fifo").c_str(), 0644), 0);
    const TFolder folder = TFolder::Open(temp.Path());
    // Links are told apart by what they lead to. One that leads nowhere counts as a link to a
    // file, so a dangling link never looks like a folder to enter.
    const std::map<std::string, TEntryKind> expected = {
        {"file", TEntryKind::File},
        {".hidden", TEntryKind::File},
        {"folder", TEntryKind::Folder},
        {"to-file", TEntryKind::LinkToFile},
        {"to-folder", TEntryKind::LinkToFolder},
        {"dangling", TEntryKind::LinkToFile},
        {"fifo", TEntryKind::Other},
    };
    EXPECT_EQ(KindsByName(folder), expected);
}

TEST(Folder, KeepsNamesThatAreNotUtf8AsTheirBytes) {
    TempFolder temp;
    temp.File("a\xFF");
    temp.File("a\xFE");
    temp.File("caf\xC3\xA9");
    const TFolder folder = TFolder::Open(temp.Path());
    // The first two names would both show as "a" and a replacement character. Decoded on the way
    // they would become one name, and KindsByName would report it twice.
    const std::map<std::string, TEntryKind> expected = {
        {"a\xFF", TEntryKind::File},
        {"a\xFE", TEntryKind::File},
        {"caf\xC3\xA9", TEntryKind::File},
    };
    EXPECT_EQ(KindsByName(folder), expected);
}

TEST(Folder, StaysWithTheFolderItOpenedWhenThePathIsRenamedOrReplacedByALink) {
    TempFolder temp;
    // "mine" is in both folders and "other" only in "elsewhere", so each result below tells which
    // folder was really used.
    temp.Folder("shown");
    temp.File("shown/mine");
    temp.Folder("elsewhere");
    temp.File("elsewhere/mine");
    temp.File("elsewhere/other");
    const TFolder folder = TFolder::Open(temp.PathOf("shown"));
    ASSERT_TRUE(folder.IsOpen());

    // From here the path "shown" is a link to "elsewhere", while the opened folder lives on as
    // "moved".
    ASSERT_EQ(std::rename(temp.PathOf("shown").c_str(), temp.PathOf("moved").c_str()), 0);
    temp.Link("shown", "elsewhere");

    const std::map<std::string, TEntryKind> expected = {{"mine", TEntryKind::File}};
    EXPECT_EQ(KindsByName(folder), expected);
    // The opened folder holds no "other". Going by the path again would follow the link and delete
    // elsewhere/other.
    EXPECT_EQ(TryDelete(folder, "other"), Refused(2));
    // An outcome with nothing set stands for a deletion that went through, as the missing
    // moved/mine confirms.
    EXPECT_EQ(TryDelete(folder, "mine"), DeletionOutcome{});
    EXPECT_FALSE(temp.Exists("moved/mine"));
    EXPECT_TRUE(temp.Exists("elsewhere/mine"));
    EXPECT_TRUE(temp.Exists("elsewhere/other"));
}

TEST(Folder, ARemovedFolderReadsNothing) {
    TempFolder temp;
    temp.Folder("gone");
    temp.File("gone/file");
    const TFolder folder = TFolder::Open(temp.PathOf("gone"));
    ASSERT_TRUE(folder.IsOpen());
    // The open descriptor keeps the removed folder alive, but empty and without a name, so nothing
    // made at the old path can turn up in it.
    std::filesystem::remove_all(temp.PathOf("gone"));
    temp.Folder("gone"); // a new folder of the same name is another folder
    temp.File("gone/new");

    std::vector<TDirEntry> entries;
    ReadEntries(folder, entries);
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(TryDelete(folder, "new"), Refused(2));
    EXPECT_TRUE(temp.Exists("gone/new"));
    // The folder opened well and its descriptor is still held, so the error has to come from its
    // state now and not from the opening.
    EXPECT_EQ(folder.ReadError(), ENOENT) << "tells it is gone";
}

// One call covers both kinds of failure: a folder that never opened gives the error of its
// opening, and one that was never asked to open gives ENOENT, like a missing folder.
TEST(Folder, ReadErrorTellsWhyAFolderCannotBeRead) {
    TempFolder temp;
    temp.Folder("there");
    EXPECT_EQ(TFolder::Open(temp.PathOf("there")).ReadError(), 0);
    EXPECT_EQ(TFolder::Open(temp.PathOf("missing")).ReadError(), ENOENT);
    temp.File("file");
    EXPECT_EQ(TFolder::Open(temp.PathOf("file")).ReadError(), ENOTDIR);
    EXPECT_EQ(TFolder().ReadError(), ENOENT);
}

TEST(Folder, NotOpenReadsNothingAndMovesItsDescriptor) {
    // Starts with an entry in the list to show that a failed reading clears it, so a caller never
    // takes old entries for those of this folder.
    std::vector<TDirEntry> entries{{"left over", TEntryKind::File}};
    EXPECT_FALSE(ReadEntries(TFolder(), entries));
    EXPECT_TRUE(entries.empty());

    TempFolder temp;
    temp.File("file");
    TFolder first = TFolder::Open(temp.Path());
    TFolder second = std::move(first);
    // Looking at the moved-from folder is meant: it must count as not open, so that one object
    // alone owns the descriptor.
    EXPECT_FALSE(first.IsOpen());
    EXPECT_TRUE(ReadEntries(second, entries));
    // The list is used a second time, and one entry means that reading replaces its contents.
    EXPECT_EQ(entries.size(), 1u);
}

TEST(Folder, ADeepFolderOpensAndReadsItsEntries) {
    TempFolder temp;
    // Twice PATH_MAX is more than a single system call accepts as a path, so a plain open of
    // deep.Path() would fail with ENAMETOOLONG.
    const DeepFolder deep(temp.Path(), 2 * PATH_MAX);
    deep.File("a.~pa");
    const TFolder folder = TFolder::Open(deep.Path());
    ASSERT_TRUE(folder.IsOpen()) << folder.Error();
    std::vector<TDirEntry> entries;
    ASSERT_TRUE(ReadEntries(folder, entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, "a.~pa");
}
