/*
 * Runs searches over real folders and checks which entries come back, with which attributes, and
 * when a search is over. FindFirst fills a TSearchRec with the first match and returns 0, FindNext
 * moves the same record on, and any other result ends the loop. State in the record is null when
 * no search is held, which the tests use to see that failed and closed searches leave nothing
 * open. Some tests delete entries by the names found, tying the search to DeleteEntry.
 */
#include "DeletionOutcome.h"

#include <TempFolder.h>
#include <fs/DirectorySearch.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sys/stat.h>

namespace {

using Found = std::map<std::string, int>; // name -> attributes

// Every entry a whole search finds; a name found twice fails the test.
Found Search(const TFolder& folder, const TNamePattern& pattern, int attr = faAnyFile) {
    Found found;
    TSearchRec search;
    // The loop ends on any nonzero result, so a search that fails at once gives an empty map.
    // FindClose is called in that case too, which is allowed with nothing open.
    for (int result = FindFirst(folder, pattern, attr, search); result == 0;
         result = FindNext(search))
        EXPECT_TRUE(found.emplace(search.Name, search.Attr).second) << "twice: " << search.Name;
    FindClose(search);
    return found;
}

// One entry of every kind, all matching "*.bak".
class SearchOfEveryKind : public ::testing::Test {
protected:
    void SetUp() override {
        temp.File("plain.bak");
        temp.File("READONLY.BAK", "x", true);
        temp.File(".hidden.bak");
        temp.Folder("folder.bak");
        temp.Link("link.bak", "folder.bak");
        temp.Link("dangling.bak", "nowhere");
        // A fatal failure here keeps the test body from running, so no test compares against an
        // incomplete folder.
        ASSERT_EQ(::mkfifo(temp.PathOf("fifo.bak").c_str(), 0644), 0);
        temp.File("other.txt");
        folder = TFolder::Open(temp.Path());
    }
    TempFolder temp;
    TFolder folder;
};

} // namespace

// The mask is in capitals while most names are not, so letter case does not count in a mask. A
// read-only file shows faReadOnly without faArchive, whereas a hidden one keeps faArchive beside
// faHidden.
TEST_F(SearchOfEveryKind, AnyFileFindsEveryMatchingEntryWithItsAttributes) {
    const Found expected = {
        {"plain.bak", faArchive},
        {"READONLY.BAK", faReadOnly},
        {".hidden.bak", faArchive | faHidden},
        {"folder.bak", faDirectory},
        {"link.bak", faArchive}, // a link to a folder is no folder
        {"dangling.bak", faArchive},
        {"fifo.bak", faSysFile},
    };
    EXPECT_EQ(Search(folder, TNamePattern::Mask("*.BAK")), expected);
}

// Hidden, system and folder entries come only when asked for; read-only and archive ones come even
// with 0. Asking for faDirectory adds the folder to the normal files but still leaves out
// .hidden.bak and the fifo.
TEST_F(SearchOfEveryKind, AMaskWithoutHiddenSystemOrFolderLeavesThoseOut) {
    const Found normal = {
        {"plain.bak", faArchive},
        {"READONLY.BAK", faReadOnly},
        {"link.bak", faArchive},
        {"dangling.bak", faArchive},
    };
    EXPECT_EQ(Search(folder, TNamePattern::Mask("*.bak"), 0), normal);
    Found withFolders = normal;
    withFolders.emplace("folder.bak", faDirectory);
    EXPECT_EQ(Search(folder, TNamePattern::Mask("*.bak"), faDirectory), withFolders);
}

TEST_F(SearchOfEveryKind, NoMatchLeavesNoSearchOpen) {
    TSearchRec search;
    EXPECT_EQ(FindFirst(folder, TNamePattern::Mask("*.none"), faAnyFile, search),
              ERROR_NO_MORE_FILES);
    EXPECT_EQ(search.State, nullptr);
    // Going on with a record that holds no search reports failure instead of an entry.
    EXPECT_NE(FindNext(search), 0);
    FindClose(search); // nothing open: does nothing
    // An empty mask matches nothing, and neither does one with a slash, as an entry's name cannot
    // contain one.
    for (const char* pattern : {"", "*/*", "../*"}) {
        EXPECT_NE(FindFirst(folder, TNamePattern::Mask(pattern), faAnyFile, search), 0);
        EXPECT_EQ(search.State, nullptr) << pattern;
    }
}

TEST_F(SearchOfEveryKind, AFinishedSearchStaysFinished) {
    TSearchRec search;
    ASSERT_EQ(FindFirst(folder, TNamePattern::Mask("other.*"), faAnyFile, search), 0);
    EXPECT_EQ(search.Name, "other.txt");
    EXPECT_EQ(FindNext(search), ERROR_NO_MORE_FILES);
    // The second call past the end must answer as the first did, neither starting over nor failing
    // differently. The record is still to be closed afterwards, and only then is State checked.
    EXPECT_EQ(FindNext(search), ERROR_NO_MORE_FILES);
    FindClose(search);
    EXPECT_EQ(search.State, nullptr);
}

TEST(DirectorySearch, AnExactNameFindsThatEntryOnly) {
    TempFolder temp;
    // The names contain the wildcard characters themselves, so an exact search that treated them
    // as a pattern would find too much: "a*" would bring "ab" as well.
    for (const char* name : {"a*", "ab", "a?", "A*", "[a]", "a"})
        temp.File(name);
    const TFolder folder = TFolder::Open(temp.Path());
    const struct {
        const char* name;
        Found found;
    } rows[] = {
        {"a*", {{"a*", faArchive}}},
        {"a?", {{"a?", faArchive}}},
        {"[a]", {{"[a]", faArchive}}},
        {"AB", {}}, // names on disk are told apart by their bytes
        {"missing", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Search(folder, TNamePattern::Exact(row.name)), row.found) << row.name;
    // As a mask the same text finds five of the six names: "a*", "ab", "a?", "a" and, letter case
    // not counting, "A*". Only "[a]" does not begin with the letter.
    EXPECT_EQ(Search(folder, TNamePattern::Mask("a*")).size(), 5u);
}

TEST(DirectorySearch, AnExactNameThatIsNoEntryNameFindsNothing) {
    TempFolder temp;
    temp.Folder("sub");
    temp.File("sub/file");
    const TFolder folder = TFolder::Open(temp.Path());
    // "sub/file" does exist, yet it lies one level down and is no entry of this folder. "." and
    // ".." name folders but are not found either.
    for (const std::string name : {"", ".", "..", "sub/file", "/"}) {
        TSearchRec search;
        EXPECT_NE(FindFirst(folder, TNamePattern::Exact(name), faAnyFile, search), 0) << name;
        EXPECT_EQ(search.State, nullptr);
    }
}

// The search matches a mask of several parts as the file list does.
TEST(DirectorySearch, AMaskOfSeveralPartsFindsWhatAnyPartMatches) {
    TempFolder temp;
    for (const char* name : {"a", "b", "a;b", "keep", "x.txt", ".y.bak"})
        temp.File(name);
    const TFolder folder = TFolder::Open(temp.Path());
    const struct {
        const char* mask;
        std::vector<std::string> found;
    } rows[] = {
        {"a;b", {"a", "b"}},
        {"*.txt;*.bak", {".y.bak", "x.txt"}},
        {"*;*", {".y.bak", "a", "a;b", "b", "keep", "x.txt"}},
        {"../*;*.txt", {"x.txt"}},
    };
    for (const auto& row : rows) {
        std::vector<std::string> found;
        // The map hands out its names in byte order, so the expected lists are written that way,
        // with ".y.bak" before the letters.
        for (const auto& [name, attributes] : Search(folder, TNamePattern::Mask(row.mask)))
            found.push_back(name);
        EXPECT_EQ(found, row.found) << row.mask;
    }
}

TEST(DirectorySearch, AFolderNotOpenFindsNothing) {
    TSearchRec search;
    EXPECT_NE(FindFirst(TFolder(), TNamePattern::Mask("*"), faAnyFile, search), 0);
    EXPECT_EQ(search.State, nullptr);
}

TEST(DirectorySearch, NamesThatAreNotUtf8AreFoundAndDeletedByTheirBytes) {
    TempFolder temp;
    temp.File("x\xFF");
    temp.File("x\xFE");
    temp.File("x\xEF\xBF\xBD"); // what the other two look like on screen
    const TFolder folder = TFolder::Open(temp.Path());
    const Found expected = {
        {"x\xFF", faArchive}, {"x\xFE", faArchive}, {"x\xEF\xBF\xBD", faArchive}};
    // The question mark stands for one character, not one byte: it takes the single byte \xFF,
    // which is no UTF-8, as well as the three bytes of the last name.
    EXPECT_EQ(Search(folder, TNamePattern::Mask("x?")), expected);

    EXPECT_EQ(TryDelete(folder, "x\xFE"), DeletionOutcome{});
    // Had the name been converted to text and back, \xFE would have become the three-byte name and
    // the wrong file would be gone.
    EXPECT_EQ(temp.Names(), (std::vector<std::string>{"x\xEF\xBF\xBD", "x\xFF"}));
}

TEST(DirectorySearch, DeletingEveryEntryFoundWhileSearching) {
    // More entries than one read of the folder brings, so the search goes on
    // reading after many of them are gone.
    TempFolder temp;
    constexpr int kCount = 3000;
    for (int i = 0; i < kCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "file%04d.~pa", i);
        temp.File(name);
    }
    temp.File("keep.pas");
    const TFolder folder = TFolder::Open(temp.Path());

    int deleted = 0;
    TSearchRec search;
    for (int result = FindFirst(folder, TNamePattern::Mask("*.~??"), faAnyFile, search);
         result == 0; result = FindNext(search)) {
        // An entry reported a second time would already be gone and give code 2 here, so this also
        // shows that no name comes twice.
        ASSERT_EQ(TryDelete(folder, search.Name), DeletionOutcome{}) << search.Name;
        ++deleted;
    }
    FindClose(search);
    // The count shows that the search skipped nothing while entries vanished beneath it; the
    // listing below shows that the deletions really took place.
    EXPECT_EQ(deleted, kCount);
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"keep.pas"});
}

TEST(DirectorySearch, StartingAgainEndsTheSearchBefore) {
    TempFolder temp;
    temp.File("a");
    temp.File("b");
    const TFolder folder = TFolder::Open(temp.Path());
    TSearchRec search;
    ASSERT_EQ(FindFirst(folder, TNamePattern::Mask("*"), faAnyFile, search), 0);
    // The record still holds the search for "*", which has an entry left. Starting one that finds
    // nothing must let go of the old search too, so State is null without a FindClose.
    EXPECT_NE(FindFirst(folder, TNamePattern::Mask("none"), faAnyFile, search), 0);
    EXPECT_EQ(search.State, nullptr);
    ASSERT_EQ(FindFirst(folder, TNamePattern::Exact("b"), faAnyFile, search), 0);
    EXPECT_EQ(search.Name, "b");
    // "b" is the only match, so the end must come now. Any further entry would be a remnant of the
    // first search.
    EXPECT_EQ(FindNext(search), ERROR_NO_MORE_FILES);
    FindClose(search);
}
