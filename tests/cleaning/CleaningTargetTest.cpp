// What a target holds when it is fixed: which entries of a real folder, in
// which order, with which kinds left out.

#include <cleaning/CleaningTarget.h>
#include <listing/FileListContents.h>

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Keeps the target's own order; tests for which the order does not matter pass the result through
// Sorted.
Names NamesOf(const TCleaningTarget& target) {
    Names names;
    for (std::size_t index = 0; index < target.Size(); ++index)
        names.emplace_back(target.Name(index));
    return names;
}

// Compares bytes, so a dot comes before capitals and capitals before small letters: .hidden.~pa,
// B.~PA, a.~pa. The expected names below are written in that order.
Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

// A socket bound in the folder, as a program that listens there leaves it.
void Socket(const TempFolder& folder, const std::string& name) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = folder.PathOf(name);
    // Strictly less, because copy writes no terminating zero: the last byte must remain one of
    // those the initialisation cleared.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    // It is bind that creates the entry in the folder, and the entry outlives the closed
    // descriptor.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// A folder of every kind of entry a cleaning may meet, under names the mask
// "*.~pa" matches, beside one it does not match.
class Target : public ::testing::Test {
protected:
    void SetUp() override {
        folder.File("a.~pa");
        folder.File("B.~PA");
        folder.File(".hidden.~pa");
        folder.File("ro.~pa", "x", /*readOnly=*/true);
        folder.Folder("dir.~pa");
        folder.Folder(".hiddendir.~pa");
        // The link's target is relative, so it resolves inside the folder itself.
        folder.Link("link.~pa", "a.~pa");
        folder.Link("dirlink.~pa", "dir.~pa");
        ASSERT_EQ(::mkfifo(folder.PathOf("fifo.~pa").c_str(), 0644), 0);
        Socket(folder, "socket.~pa");
        folder.File("keep.pas");
        opened = TFolder::Open(folder.Path());
        ASSERT_TRUE(opened.IsOpen());
    }

    // Reads the folder at the moment of the call, so files created later are absent from the
    // result. That lets a test hold a list that is out of date.
    TFileListNames Shown(const char* mask) const {
        return ListFiles(TFolderScan::Read(opened, TFolderScan::TContents::FilesOnly),
                         QString::fromUtf8(mask));
    }

    TempFolder folder;
    TFolder opened;
};

} // namespace

TEST_F(Target, MatchingTakesWhatTheListShowsHiddenEntriesAndFoldersNeverSystemEntries) {
    const TFileListNames everyFile = Shown("*.~pa");
    const struct {
        const char* what;
        const TFileListNames* shown;
        // LeftOut drops dirlink.~pa along with the two real folders, so a link to a folder counts
        // as one, while link.~pa, which leads to a file, remains.
        TCleaningTarget::TFolders folders;
        Names names;
    } rows[] = {
        {"every file, folders kept",
         nullptr,
         TCleaningTarget::TFolders::Kept,
         {".hidden.~pa", ".hiddendir.~pa", "B.~PA", "a.~pa", "dir.~pa", "dirlink.~pa", "link.~pa",
          "ro.~pa"}},
        {"every file, folders left out",
         nullptr,
         TCleaningTarget::TFolders::LeftOut,
         {".hidden.~pa", "B.~PA", "a.~pa", "link.~pa", "ro.~pa"}},
        {"what the list shows",
         &everyFile,
         TCleaningTarget::TFolders::Kept,
         {".hidden.~pa", ".hiddendir.~pa", "B.~PA", "a.~pa", "dir.~pa", "dirlink.~pa", "link.~pa",
          "ro.~pa"}},
    };
    for (const auto& row : rows) {
        const TCleaningTarget target =
            TCleaningTarget::Matching(opened, QStringLiteral("*.~pa"), row.shown, row.folders);
        EXPECT_EQ(target.Way(), TCleaningTarget::TWay::Matching) << row.what;
        EXPECT_EQ(target.ReadError(), 0) << row.what;
        // Sorted first, since the order in which a folder is read is not fixed.
        EXPECT_EQ(Sorted(NamesOf(target)), row.names) << row.what;
    }
}

// A file the list does not show (created after its last reading, and not
// seen since) is not the user's to lose; a hidden one the same patterns
// match is, as it always was.
TEST_F(Target, MatchingLeavesOutAFileTheListDoesNotShow) {
    // Must be read before the two files are created: their absence from this list is what the test
    // is about.
    const TFileListNames shown = Shown("*.~pa");
    folder.File("new.~pa");
    folder.File(".newhidden.~pa");

    const TCleaningTarget target = TCleaningTarget::Matching(
        opened, QStringLiteral("*.~pa"), &shown, TCleaningTarget::TFolders::LeftOut);

    const Names names = NamesOf(target);
    EXPECT_EQ(std::count(names.begin(), names.end(), "new.~pa"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), ".newhidden.~pa"), 1);
}

TEST_F(Target, MatchingTakesEveryPartOfTheMaskAndNothingOfAPartWithASlash) {
    const struct {
        const char* mask;
        Names names;
    } rows[] = {
        {"keep.pas;a.~pa", {"a.~pa", "keep.pas"}},
        {"../*;keep.*", {"keep.pas"}},
        {"", {}},
        {"*/*", {}},
    };
    for (const auto& row : rows) {
        const TCleaningTarget target = TCleaningTarget::Matching(
            opened, QString::fromUtf8(row.mask), nullptr, TCleaningTarget::TFolders::LeftOut);
        EXPECT_EQ(Sorted(NamesOf(target)), row.names) << row.mask;
    }
}

TEST_F(Target, ListedAndChosenKeepTheOrderGivenWithTheInodesOfTheirFiles) {
    const TFileListNames shown = Shown("*.~pa");
    const TCleaningTarget listed = TCleaningTarget::Listed(opened, shown);
    // Left unsorted because the order is under test. The list puts a.~pa before B.~PA, ignoring
    // case, where Sorted would put the capital first.
    EXPECT_EQ(NamesOf(listed), (Names{"a.~pa", "B.~PA", "link.~pa", "ro.~pa"}));

    const TCleaningTarget chosen =
        TCleaningTarget::Chosen(opened, {"ro.~pa", "a.~pa", "gone.~pa", "dir.~pa", "fifo.~pa"});
    // Nothing is dropped or moved, not even a name that does not exist, a folder or a pipe.
    EXPECT_EQ(NamesOf(chosen), (Names{"ro.~pa", "a.~pa", "gone.~pa", "dir.~pa", "fifo.~pa"}));
    struct stat status {};
    ASSERT_EQ(::lstat(folder.PathOf("a.~pa").c_str(), &status), 0);
    // Index 1 is a.~pa, the second name given.
    EXPECT_EQ(chosen.Inode(1), status.st_ino);
    // Chosen names that stand for no file are there to be reported.
    for (const std::size_t index : {2u, 3u, 4u})
        EXPECT_EQ(chosen.Inode(index), 0u) << chosen.Name(index);
}

TEST(TargetOfAFolder, GoneOrUnreadableIsTold) {
    TempFolder folder;
    // The handle is opened before the folder is removed and stays open, so the error comes from
    // reading a folder that no longer exists rather than from a failed opening.
    TFolder opened = TFolder::Open(folder.Path());
    ASSERT_EQ(::rmdir(folder.Path().c_str()), 0);
    EXPECT_EQ(TCleaningTarget::Matching(opened, QStringLiteral("*"), nullptr,
                                        TCleaningTarget::TFolders::Kept)
                  .ReadError(),
              ENOENT);
    // A handle that was never opened gives the same error as a removed folder, and it is kept in
    // the target for the caller to read.
    EXPECT_EQ(TCleaningTarget::Chosen(TFolder(), {"a"}).ReadError(), ENOENT);
    ::mkdir(folder.Path().c_str(), 0700);
}
