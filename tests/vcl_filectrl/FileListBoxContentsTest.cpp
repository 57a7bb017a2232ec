// What the file list shows of a real folder: which entries, in which order,
// under which mask.

#include <ReferenceOrder.h>
#include <base/Exception.h>
#include <filectrl/FileListBox.h>
#include <filectrl/FileListGlyphs.h>
#include <fs/Wildcard.h>
#include <listing/NameOrder.h>

#include "TempFolder.h"
#include <ListItems.h>

#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// `count` different names, each one of `starts` followed by `fewest` to
// `most` of `pieces`, drawn at random.
std::set<std::string> RandomNames(std::mt19937& random, std::size_t count,
                                  const std::vector<std::string>& starts,
                                  const std::vector<std::string>& pieces, int fewest, int most) {
    // The set drops repeats and the loop draws again until `count` names differ, so `count` must
    // stay below the number of names the pieces can form, or the loop does not end.
    std::set<std::string> names;
    while (names.size() < count) {
        std::string name = starts[random() % starts.size()];
        // The remainder lies between 0 and most - fewest: with 1 and 4 it is 0 to 3, so the length
        // is 1 to 4 pieces. Pieces are not bytes: an accented letter takes two, an empty piece
        // none.
        const int length =
            fewest + static_cast<int>(random() % static_cast<unsigned>(most - fewest + 1));
        for (int i = 0; i < length; ++i)
            name += pieces[random() % pieces.size()];
        // An empty start followed by no pieces gives an empty name, which could not be a file's
        // name.
        if (!name.empty())
            names.insert(std::move(name));
    }
    return names;
}

// Each name comes strictly before the next in the order CompareNames defines.
void ExpectInTheReferenceOrder(const std::vector<std::string_view>& names) {
    // Comparing neighbours is enough because the order is transitive. The strict comparison also
    // rejects a name that appears twice. The assertion leaves this helper at the first wrong pair,
    // not the test that called it.
    for (std::size_t i = 1; i < names.size(); ++i)
        ASSERT_LT(CompareNames(names[i - 1], names[i]), 0) << i;
}

// The mask is set before the folder, so that the folder is read under that mask. The list box is
// new on each call, so nothing carries over from an earlier mask.
std::vector<std::string> Listed(const TempFolder& folder, const QString& mask) {
    TFileListBox list;
    list.SetMask(mask);
    list.SetDirectory(folder.Path());
    return ItemsOf(list);
}

using Names = std::vector<std::string>;

} // namespace

TEST(FileListContents, SortedWithoutRegardToCaseTiesBrokenByTheBytes) {
    TempFolder folder;
    for (const char* name : {"b", "B", "a", "A", "Zeta", "c.txt", "_x", "a.b"})
        folder.File(name);
    // Folding goes to lower case, so "_" (0x5F) sorts before the letters.
    EXPECT_EQ(Listed(folder, "*.*"), (Names{"_x", "A", "a", "a.b", "B", "b", "c.txt", "Zeta"}));
}

TEST(FileListContents, OrderAgreesWithCompareNamesOnAwkwardNames) {
    // Mixed case, accents, invalid UTF-8 and shared prefixes: the list's own
    // quick sort must give exactly the order CompareNames defines.
    TempFolder folder;
    // The seed is fixed, and the names are drawn with a plain remainder instead of a library
    // distribution, so each run makes the same names.
    std::mt19937 random(7);
    // 0xFF and 0xFE do not occur in UTF-8, and 0xC3 is the first half of a two-byte letter left
    // without its second half. Sigma has two small forms, which folding to lower case keeps apart.
    const std::set<std::string> made = RandomNames(
        random, 300, {"n"},
        {"a", "A", "é", "É", "z", "\xff", "\xfe", "ß", "1", "_", "~", "Σ", "σ", "\xc3", "ς"}, 1, 4);
    for (const std::string& name : made)
        folder.File(name);
    const Names listed = Listed(folder, "*.*");
    // The order check alone would pass a list that had lost names, so the count is compared first.
    ASSERT_EQ(listed.size(), made.size());
    ExpectInTheReferenceOrder({listed.begin(), listed.end()});
}

TEST(FileListContents, OrderAgreesWithCompareNamesOnLongSharedStarts) {
    // Numbered names and names that differ only far from their start, in
    // case, accent or invalid bytes: many of a kind, so that the sort
    // partitions byte after byte.
    TempFolder folder;
    std::mt19937 random(11);
    // "." is among the pieces, but no start is empty or begins with a dot, so none of these names
    // is hidden and all 1500 must be listed. Empty pieces let different draws give the same name;
    // the set sorts that out.
    const std::set<std::string> made = RandomNames(
        random, 1500, {"report_2", "Report_2", "REPORT_2", "r\xC3\xA9port_", "report_"},
        {"", "a", "A", "\xC3\xA9", "\xC3\x89", "\xff", "0", "1", "9", "_", ".", "~"}, 0, 5);
    for (const std::string& name : made)
        folder.File(name);
    const Names listed = Listed(folder, "*");
    ASSERT_EQ(listed.size(), made.size());
    ExpectInTheReferenceOrder({listed.begin(), listed.end()});
}

TEST(FileListContents, OrderAgreesWithCompareNamesAcrossEveryKeyLength) {
    // Many names of every length up to three times the eight bytes the sort
    // reads at once, most sharing their start, so that ties fall on either
    // side of each boundary; ordered in memory, without a folder. So many
    // that two threads share the sort.
    std::mt19937 random(13);
    // Without a folder, names may begin with a dot or an invalid byte. The empty start makes names
    // that differ from the first byte on, next to those that share the seven bytes of "shared_".
    const std::set<std::string> made =
        RandomNames(random, 80000, {"shared_", ""},
                    {"a", "A", "b", "\xC3\xA9", "\xC3\x89", "\xff", "0", "."}, 0, 24);
    // The views point into the strings that `made` owns, so `made` must stay alive and unchanged
    // until the last check.
    std::vector<std::string_view> names(made.begin(), made.end());
    // The set hands its names over in byte order, which is close to the expected result; shuffling
    // makes the sort do the work.
    std::shuffle(names.begin(), names.end(), random);
    SortNames(names);
    ExpectInTheReferenceOrder(names);
}

TEST(FileListContents, ShowsFilesAndLinksToFilesOnly) {
    TempFolder folder;
    folder.File("plain.txt");
    folder.File(".hidden.txt");
    folder.Folder("folder.txt");
    folder.Folder(".hidden-folder");
    // A named pipe is neither a file, a folder nor a link, and its name matches the mask, so only
    // its kind can keep it out.
    ASSERT_EQ(::mkfifo(folder.PathOf("pipe.txt").c_str(), 0644), 0);
    folder.Link("to-file.txt", "plain.txt");
    folder.Link("to-folder.txt", "folder.txt");
    folder.Link("dangling.txt", "nowhere");
    folder.Link(".hidden-link.txt", "plain.txt");

    // A link is left out when it leads to a folder. One that leads nowhere is still listed, so
    // "dangling.txt" stays. Names that begin with a dot are left out, for files and links alike,
    // even though "*.*" is the mask of every file.
    EXPECT_EQ(Listed(folder, "*.*"), (Names{"dangling.txt", "plain.txt", "to-file.txt"}));
}

TEST(FileListContents, MaskIsAppliedPatternByPattern) {
    TempFolder folder;
    for (const char* name : {"a.bak", "b.BAK", "c.txt", "d.~pa", "e.~p", "f", "g.TXT"})
        folder.File(name);

    // Names come grouped by pattern and sorted within each group, so "*.txt;*.bak" puts "g.TXT"
    // before "a.bak". A name goes to the first pattern that matches it and is not repeated:
    // "*.bak;*.*" lists "a.bak" once, in front. Letter case is ignored when matching.
    const struct {
        const char* mask;
        Names listed;
    } rows[] = {
        {"*.*", {"a.bak", "b.BAK", "c.txt", "d.~pa", "e.~p", "f", "g.TXT"}},
        {"*.BAK", {"a.bak", "b.BAK"}},
        {"*.~??", {"d.~pa"}},
        {"*.txt;*.bak", {"c.txt", "g.TXT", "a.bak", "b.BAK"}},
        {"*.bak;*.*", {"a.bak", "b.BAK", "c.txt", "d.~pa", "e.~p", "f", "g.TXT"}},
        {"*.txt;*.TXT;c*", {"c.txt", "g.TXT"}},
        {";*.bak;;", {"a.bak", "b.BAK"}},
        {"", {}},
        {";", {}},
        {"*/*", {}},
        {"../*", {}},
        {"./*;*.txt", {"c.txt", "g.TXT"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Listed(folder, row.mask), row.listed) << "mask " << row.mask;
}

TEST(FileListContents, MaskIsComparedCaseSensitivelyAndAChangeReadsAgain) {
    TempFolder folder;
    folder.File("old.txt");
    TFileListBox list;
    list.SetMask("*.txt");
    list.SetDirectory(folder.Path());
    // Created after the first reading, this file works as a marker: it shows up below only once
    // the mask change has made the list read the folder again.
    folder.File("new.txt");

    list.SetMask("*.txt");
    EXPECT_EQ(ItemsOf(list), (Names{"old.txt"})) << "the same mask does not read again";

    // Only the letter case of the mask changes. That counts as a new mask and causes a reading,
    // though the pattern itself still matches "old.txt", since names are matched without regard to
    // case.
    list.SetMask("*.TXT");
    EXPECT_EQ(list.Mask(), "*.TXT");
    EXPECT_EQ(ItemsOf(list), (Names{"new.txt", "old.txt"}));
}

TEST(FileListContents, NamesThatAreNotUtf8StayTwoEntries) {
    TempFolder folder;
    // Neither 0xFE nor 0xFF can be decoded, so both names turn into the same text on screen. Only
    // their bytes tell the two files apart.
    folder.File("a\xfe.txt");
    folder.File("a\xff.txt");
    TFileListBox list;
    list.SetDirectory(folder.Path());

    ASSERT_EQ(list.Count(), 2);
    // Item gives the raw bytes, which is what a caller needs to open the right file; the text
    // below is for display only.
    EXPECT_EQ(ItemsOf(list), (Names{"a\xfe.txt", "a\xff.txt"}));
    const QString shown = QString::fromUtf8("a\xef\xbf\xbd.txt"); // U+FFFD
    EXPECT_EQ(list.ItemText(0), shown);
    EXPECT_EQ(list.ItemText(1), shown);
    // The view draws what the model returns, so the model must give the same replacement text as
    // ItemText.
    EXPECT_EQ(list.model()->index(0, 0).data().toString(), shown);
}

TEST(FileListContents, ReadingOutsideTheItemsFailsWithTheListIndexError) {
    TempFolder folder;
    folder.File("only");
    TFileListBox empty;
    TFileListBox one;
    one.SetDirectory(folder.Path());

    // The list without a folder has no valid index at all, so 0 already fails. The list with one
    // file fails from 1, the first index past its end. Both must refuse -1.
    const struct {
        const TFileListBox* list;
        int index;
    } rows[] = {{&empty, 0}, {&empty, -1}, {&one, 1}, {&one, -1}};
    for (const auto& row : rows) {
        const QString message = QStringLiteral("Index de liste hors limites (%1)").arg(row.index);
        try {
            row.list->Item(row.index);
            // Reached only when Item returns normally. Without this line a missing exception would
            // go unnoticed, because the check of the message runs only in the handler.
            ADD_FAILURE() << "Item(" << row.index << ") did not fail";
        } catch (const EStringListError& failure) {
            EXPECT_EQ(failure.Message(), message);
        }
        EXPECT_THROW(row.list->ItemText(row.index), EStringListError);
    }
}

TEST(FileListContents, NewListIsEmptyWithTheMaskOfEveryFile) {
    TFileListBox list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Mask(), "*.*");
    EXPECT_TRUE(list.Directory().empty());
    EXPECT_FALSE(list.Folder().IsOpen());
    EXPECT_TRUE(list.FileName().isEmpty());
    // Uniform sizes let the view measure one item instead of all, which matters for folders with
    // very many files.
    EXPECT_TRUE(list.uniformItemSizes());
}

TEST(FileListContents, MissingFolderListsNothing) {
    TempFolder folder;
    TFileListBox list;
    // A folder that cannot be opened is no error for the caller: no exception is expected, only an
    // empty list. Update afterwards has no open folder to read and must leave the list empty as
    // well.
    list.SetDirectory(folder.PathOf("missing"));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.Folder().IsOpen());
    list.Update();
    EXPECT_EQ(list.Count(), 0);
}

TEST(FileListContents, ListsAHundredThousandFiles) {
    TempFolder folder;
    constexpr int count = 100'000;
    char name[16];
    // The files are created from the highest number down, so a list that merely kept the order of
    // creation would fail the checks below.
    for (int i = count - 1; i >= 0; --i) {
        // Six digits with leading zeros make the byte order equal to the numeric order, so item
        // 54321 must be "f054321".
        std::snprintf(name, sizeof name, "f%06d", i);
        // The descriptor is closed again right away; keeping a hundred thousand of them open would
        // run into the limit for the process.
        const int fd = ::open(folder.PathOf(name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0) << name;
        ::close(fd);
    }
    TFileListBox list;
    // The spy has to exist before the folder is set, since it counts only the signals sent after
    // it was connected.
    QSignalSpy resets(list.model(), &QAbstractItemModel::modelReset);
    list.SetDirectory(folder.Path());

    EXPECT_EQ(resets.count(), 1) << "filled in one reset";
    ASSERT_EQ(list.Count(), count);
    EXPECT_EQ(list.Item(0), "f000000");
    EXPECT_EQ(list.Item(54321), "f054321");
    EXPECT_EQ(list.Item(count - 1), "f099999");

    list.SetMask("*5");
    // One number in ten ends in 5, which leaves 10000 names, the first of them "f000005".
    EXPECT_EQ(list.Count(), count / 10);
    EXPECT_EQ(list.Item(0), "f000005");
}

namespace {

// The pictures are compared by their pixels. An item without a decoration yields a null pixmap,
// whose image differs from that of a real glyph, so a missing picture counts as different.
bool SamePicture(const QVariant& decoration, const QPixmap& glyph) {
    return decoration.value<QPixmap>().toImage() == glyph.toImage();
}

} // namespace

TEST(FileListGlyphs, ProgramsByExtensionOrExecuteBit) {
    TempFolder folder;
    // The extensions come in mixed case because case must not matter. "exe" has no dot, so the
    // whole name must not be taken for an extension.
    for (const char* name : {"setup.EXE", "run.com", "job.Bat", "old.pif", "notes.txt", "exe"})
        folder.File(name);
    folder.File("script.sh");
    ASSERT_EQ(::chmod(folder.PathOf("script.sh").c_str(), 0755), 0);
    // A link is judged by its target: "to-script" counts as a program through the execute bit of
    // "script.sh". On Linux a link's own permission bits are all set, so reading those would
    // wrongly make "dangling" a program.
    folder.Link("to-script", "script.sh");
    folder.Link("dangling", "nowhere");

    TFileListBox list;
    list.SetShowGlyphs(true);
    list.SetDirectory(folder.Path());

    const struct {
        const char* name;
        bool program;
    } rows[] = {{"setup.EXE", true},  {"run.com", true},   {"job.Bat", true},
                {"old.pif", true},    {"script.sh", true}, {"to-script", true},
                {"notes.txt", false}, {"exe", false},      {"dangling", false}};
    ASSERT_EQ(list.Count(), static_cast<int>(std::size(rows)));
    for (const auto& row : rows) {
        const Names items = ItemsOf(list);
        // If the name is not listed, the position equals the size of the list; the index is then
        // invalid, has no decoration, and the comparison fails.
        const auto at = std::find(items.begin(), items.end(), row.name) - items.begin();
        const QVariant decoration =
            list.model()->index(static_cast<int>(at), 0).data(Qt::DecorationRole);
        EXPECT_TRUE(SamePicture(decoration, row.program ? ProgramGlyph() : FileGlyph()))
            << row.name;
    }
}

TEST(FileListGlyphs, ExecuteBitIsReadWhenTheItemIsShownNotWhenTheFolderIsRead) {
    TempFolder folder;
    folder.File("tool");
    TFileListBox list;
    list.SetShowGlyphs(true);
    list.SetDirectory(folder.Path());
    // The bit is set after the folder was read, so a list that had stored it at that time would
    // still show the plain file's picture.
    ASSERT_EQ(::chmod(folder.PathOf("tool").c_str(), 0755), 0);

    EXPECT_TRUE(SamePicture(list.model()->index(0, 0).data(Qt::DecorationRole), ProgramGlyph()));
}

TEST(FileListGlyphs, NoPictureWhenGlyphsAreOff) {
    TempFolder folder;
    folder.File("a.txt");
    TFileListBox list;
    list.SetDirectory(folder.Path());
    // An invalid variant is how a model says that an item has no picture. Switching the glyphs on
    // afterwards works without setting the folder again.
    EXPECT_FALSE(list.model()->index(0, 0).data(Qt::DecorationRole).isValid());

    list.SetShowGlyphs(true);
    EXPECT_TRUE(SamePicture(list.model()->index(0, 0).data(Qt::DecorationRole), FileGlyph()));
}

TEST(FileListGlyphs, PicturesAreSixteenPixelsSquareAndDiffer) {
    for (const QPixmap& glyph : {ProgramGlyph(), FileGlyph()}) {
        EXPECT_FALSE(glyph.isNull());
        EXPECT_EQ(glyph.size(), QSize(16, 16));
    }
    // If both pictures were equal, the glyph tests above could not tell a program from a plain
    // file.
    EXPECT_NE(ProgramGlyph().toImage(), FileGlyph().toImage());
}
