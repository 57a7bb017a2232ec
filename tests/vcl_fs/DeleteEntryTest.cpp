/*
 * Tries the deletion of single entries on real temporary folders: files, links, folders, odd names
 * and failures of the system call. TryDelete turns the exception of a failed deletion into a code
 * and message, and an empty DeletionOutcome stands for success. Most tests then list the folder as
 * well, since a right code says nothing about what is left on disk. Failures that are hard to
 * bring about are injected through a hook, and missing rights are tried in a separate process when
 * the tests run as root.
 */
#include "DeletionOutcome.h"

#include <AsNobody.h>
#include <TempFolder.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives each test its own folder on disk and an open TFolder for it. Entries are created after the
// opening, so deletion has to work on the folder's present content.
class DeleteEntryTest : public ::testing::Test {
protected:
    void SetUp() override { folder = TFolder::Open(temp.Path()); }
    // The hook outlives the test that set it, and its function may refer to that test's local
    // variables. It is therefore taken away even when an assertion ends the test early.
    void TearDown() override { SetDeletionFaultForTesting(nullptr); }
    TempFolder temp;
    TFolder folder;
};

} // namespace

TEST_F(DeleteEntryTest, DeletesARegularFile) {
    temp.File("Unit1.~pa");
    temp.File("Unit1.pas");
    EXPECT_EQ(TryDelete(folder, "Unit1.~pa"), DeletionOutcome{});
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"Unit1.pas"});
}

TEST_F(DeleteEntryTest, RefusesWhatItMustNotDeleteAndLeavesItInPlace) {
    temp.File("readonly", "x", true); // refused by its mode, although we may run as root
    // One folder with content and one without: both must be refused alike, so an empty folder is
    // not removed either.
    temp.Folder("folder");
    temp.Folder("empty");
    temp.File("folder/inside");
    const auto before = temp.Names();
    // Code 5 is for an entry that exists but may not go, 2 for a name not found, and 3 for a name
    // that cannot be an entry of this folder. The last name has 8 bytes with a NUL after "folder";
    // cut at the NUL it would name the folder and give 5 instead of 3.
    const struct {
        std::string name;
        DeletionOutcome outcome;
    } rows[] = {
        {"readonly", Refused(5)},
        {"folder", Refused(5)},
        {"empty", Refused(5)},
        {"vanished", Refused(2)},
        {"", Refused(3)},
        {".", Refused(3)},
        {"..", Refused(3)},
        {"folder/inside", Refused(3)},
        {std::string("folder\0x", 8), Refused(3)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TryDelete(folder, row.name), row.outcome) << row.name;
    EXPECT_EQ(temp.Names(), before);
    EXPECT_TRUE(temp.Exists("folder/inside"));
    // A default TFolder has no folder open, and that gives 3 before the file's read-only mode
    // could give 5.
    EXPECT_EQ(TryDelete(TFolder(), "readonly"), Refused(3));
}

TEST_F(DeleteEntryTest, RemovesALinkAsALink) {
    TempFolder outside;
    outside.File("target");
    temp.Link("to-file", outside.PathOf("target"));
    temp.Link("dangling", outside.PathOf("nowhere"));
    temp.File("readonly-target", "x", true);
    temp.Link("to-readonly", "readonly-target"); // the link itself is no read-only file

    for (const char* name : {"to-file", "dangling", "to-readonly"})
        EXPECT_EQ(TryDelete(folder, name), DeletionOutcome{}) << name;
    // The read-only target is still there although the link to it went, so neither its mode nor
    // its content was touched through the link.
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"readonly-target"});
    EXPECT_EQ(outside.Names(), (std::vector<std::string>{"target"}));
}

// The directory tree shows a link to a folder as a folder: it is refused
// like one, the link and its target untouched.
TEST_F(DeleteEntryTest, RefusesALinkToAFolder) {
    TempFolder outside;
    outside.Folder("tree");
    outside.File("tree/leaf");
    temp.Link("to-folder", outside.PathOf("tree"));
    temp.Link("to-itself", ".");
    // A link to a link: the refusal has to follow the chain to its end to see that a folder is
    // there.
    temp.Link("to-a-link-to-a-folder", "to-folder");

    for (const char* name : {"to-folder", "to-itself", "to-a-link-to-a-folder"})
        EXPECT_EQ(TryDelete(folder, name), Refused(5)) << name;
    EXPECT_EQ(temp.Names(),
              (std::vector<std::string>{"to-a-link-to-a-folder", "to-folder", "to-itself"}));
    EXPECT_TRUE(outside.Exists("tree/leaf"));
}

TEST_F(DeleteEntryTest, DeletesByTheExactNameWhateverItHolds) {
    // Several names would hit others if they were read as patterns or folded: "*" matches them
    // all, "a\b" holds "a" and "b", and the two names starting with \xC3 are the small and capital
    // form of one letter. "\xFF\xFE" is not valid UTF-8.
    const std::vector<std::string> names = {
        "*",         "?",   "a*", "a\\b", "[ab]",     "a",        "b",        "with space", " ",
        "new\nline", "-rf", "--", "~",    "\xFF\xFE", "\xC3\xA9", "\xC3\x89", ".hidden",
    };
    for (const std::string& name : names)
        temp.File(name);
    std::vector<std::string> left = temp.Names();
    for (const std::string& name : names) {
        EXPECT_EQ(TryDelete(folder, name), DeletionOutcome{}) << name;
        std::erase(left, name);
        // Comparing after each deletion shows that exactly one entry went. One wrong deletion
        // would upset all later comparisons, hence the stop here.
        ASSERT_EQ(temp.Names(), left) << "after deleting " << name;
    }
}

TEST_F(DeleteEntryTest, ErrnoOfTheDeletionChoosesTheFailure) {
    temp.File("held");
    // Some errors share a code and some keep their own number. EIO and EACCES both give 5, so only
    // the message tells them apart, which is why both are compared.
    const struct {
        int error;
        int code;
        const char* message;
    } rows[] = {
        {EIO, 5, "Erreur E/S 5"}, // the errno itself, not the message of code 5
        {EBUSY, 16, "Erreur E/S 16"},
        {ETXTBSY, ETXTBSY, "Erreur E/S 26"},
        {ENOSPC, 101, "Disque plein"},
        {EMFILE, 4, "Trop de fichiers ouverts"},
        {ENFILE, 4, "Trop de fichiers ouverts"},
        {ENAMETOOLONG, 3, "Nom de fichier incorrect"},
        {ENOTDIR, 3, "Nom de fichier incorrect"},
        {ENOENT, 2, "Fichier introuvable"},
        {EACCES, 5, "Accès au fichier refusé"},
        {EPERM, 5, "Accès au fichier refusé"},
        {EISDIR, 5, "Accès au fichier refusé"},
        {EROFS, 5, "Accès au fichier refusé"},
    };
    for (const auto& row : rows) {
        std::string asked;
        // The returned errno takes the place of the real deletion, so the file stays and serves
        // every row. The name is recorded to show that the hook was asked about this very entry.
        SetDeletionFaultForTesting([&](const RawName& name) {
            asked = name;
            return row.error;
        });
        EXPECT_EQ(TryDelete(folder, "held"),
                  (DeletionOutcome{row.code, QString::fromUtf8(row.message)}))
            << "errno " << row.error;
        EXPECT_EQ(asked, "held");
        EXPECT_TRUE(temp.Exists("held"));
    }
    // A hook that returns 0 reports no fault, and the real deletion goes ahead.
    SetDeletionFaultForTesting([](const RawName&) { return 0; });
    EXPECT_EQ(TryDelete(folder, "held"), DeletionOutcome{});
}

namespace {

// Carries the folder's path to the restarted program; its mere presence tells the test that it is
// that second run.
constexpr const char* kLockedFolderVariable = "BRIVANE_TEST_LOCKED_FOLDER";

void ExpectDeletionRefusedIn(const std::string& lockedFolder) {
    const TFolder folder = TFolder::Open(lockedFolder);
    ASSERT_TRUE(folder.IsOpen()) << folder.Error();
    EXPECT_EQ(TryDelete(folder, "kept"), Refused(5));
}

} // namespace

// Root may delete in any folder, so as root the deletion is tried by the
// test program started again as "nobody".
TEST(DeleteEntryWithoutRights, RefusedInAFolderWithoutWritePermission) {
    // The second run only tries the deletion. It returns before the setup below, which would
    // otherwise start yet another process.
    if (const char* given = std::getenv(kLockedFolderVariable)) {
        ExpectDeletionRefusedIn(given);
        return;
    }
    TempFolder temp;
    // Another user must be able to pass through the outer folder to reach the locked one.
    ASSERT_EQ(::chmod(temp.Path().c_str(), 0755), 0);
    temp.Folder("locked");
    temp.File("locked/kept");
    // Mode 0555 allows listing and entering but not removing entries. It is set after "kept" was
    // created, as creating needs the same write permission.
    ASSERT_EQ(::chmod(temp.PathOf("locked").c_str(), 0555), 0);

    if (::geteuid() != 0) {
        ExpectDeletionRefusedIn(temp.PathOf("locked"));
    } else {
        if (const std::string why = WhyNotAsNobody(); !why.empty())
            GTEST_SKIP() << why;
        ExpectPassesAsNobody(
            QStringLiteral("DeleteEntryWithoutRights.*"),
            {{kLockedFolderVariable, QString::fromStdString(temp.PathOf("locked"))}});
    }
    // Checked here by the first process, whichever of the two ways the deletion was tried.
    EXPECT_TRUE(temp.Exists("locked/kept"));
}
