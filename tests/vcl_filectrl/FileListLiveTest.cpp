// The file list follows its folder: files created, removed, renamed or
// changed by another thread while the list shows them. After each change the
// list must show exactly what a new reading of the folder shows.

#include <filectrl/FileListBox.h>

#include "TempFolder.h"
#include <Eventually.h>
#include <ListItems.h>

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Names = std::vector<std::string>;

// A second list, built from nothing, gives the result that the followed list has to match in
// content and order.
Names FreshReading(const TempFolder& folder, const QString& mask) {
    TFileListBox list;
    list.SetMask(mask);
    list.SetDirectory(folder.Path());
    return ItemsOf(list);
}

// Changes the disk from another thread, as another program would.
void Elsewhere(const std::function<void()>& change) {
    // Joining at once means the change is complete when this returns. The calling thread handles
    // no events while it waits, so the list learns of the change only afterwards.
    std::thread(change).join();
}

// The one highlighted file, when it is the focused item too.
std::optional<std::string> Selected(const TFileListBox& list) {
    // FileName is empty when the focused item is not highlighted. With exactly one name
    // highlighted and a file name present, the two must be the same item.
    const std::vector<RawName> names = list.HighlightedNames();
    if (names.size() != 1 || list.FileName().isEmpty())
        return std::nullopt;
    return names.front();
}

} // namespace

TEST(FileListLive, EachChangeLeavesTheListAsANewReadingWouldShowIt) {
    TempFolder folder;
    for (const char* name : {"b.~pa", "d.~pa", "keep.pas", "gone.~pa", "out.~pa"})
        folder.File(name);
    const QString mask = QStringLiteral("*.~??;*.bak");
    TFileListBox list;
    list.SetMask(mask);
    list.SetDirectory(folder.Path());
    const auto at = [&](const char* name) { return folder.PathOf(name); };

    // The steps build on one another: each starts from the files the previous ones left behind,
    // and its names are the whole list after it. Moving or removing a step changes what all later
    // steps must expect.
    const struct {
        const char* what;
        std::function<void()> change;
        Names listed;
    } steps[] = {
        {"created, between two",
         [&] { folder.File("c.~pa"); },
         {"b.~pa", "c.~pa", "d.~pa", "gone.~pa", "out.~pa"}},
        {"created, in capitals first",
         [&] { folder.File("A.~PA"); },
         {"A.~PA", "b.~pa", "c.~pa", "d.~pa", "gone.~pa", "out.~pa"}},
        {"under the second pattern, after the first's",
         [&] { folder.File("a.bak"); },
         {"A.~PA", "b.~pa", "c.~pa", "d.~pa", "gone.~pa", "out.~pa", "a.bak"}},
        {"removed",
         [&] { ::unlink(at("gone.~pa").c_str()); },
         {"A.~PA", "b.~pa", "c.~pa", "d.~pa", "out.~pa", "a.bak"}},
        {"renamed in",
         [&] { std::rename(at("keep.pas").c_str(), at("e.~pa").c_str()); },
         {"A.~PA", "b.~pa", "c.~pa", "d.~pa", "e.~pa", "out.~pa", "a.bak"}},
        {"renamed out",
         [&] { std::rename(at("out.~pa").c_str(), at("out.pas").c_str()); },
         {"A.~PA", "b.~pa", "c.~pa", "d.~pa", "e.~pa", "a.bak"}},
        {"made read-only: still listed",
         [&] { ::chmod(at("b.~pa").c_str(), 0444); },
         {"A.~PA", "b.~pa", "c.~pa", "d.~pa", "e.~pa", "a.bak"}},
        {"hidden, a folder, a link to a folder: never listed",
         [&] {
             folder.File(".h.~pa");
             folder.Folder("f.~pa");
             folder.Link("g.~pa", folder.Path());
         },
         {"A.~PA", "b.~pa", "c.~pa", "d.~pa", "e.~pa", "a.bak"}},
        {"a link to a file",
         [&] { folder.Link("h.~pa", at("c.~pa")); },
         {"A.~PA", "b.~pa", "c.~pa", "d.~pa", "e.~pa", "h.~pa", "a.bak"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        Elsewhere(step.change);
        // The list learns of a change through events and may lag behind the disk, so the test
        // waits for the expected names. The comparison after it confirms that a new reading agrees
        // with the table as well.
        EXPECT_TRUE(Eventually([&] { return ItemsOf(list) == step.listed; }));
        EXPECT_EQ(ItemsOf(list), FreshReading(folder, mask));
    }
}

TEST(FileListLive, TheSelectionAndTheCurrentFileStayWhileTheirFilesDo) {
    TempFolder folder;
    for (const char* name : {"b.~pa", "d.~pa"})
        folder.File(name);
    TFileListBox list;
    list.SetMask(QStringLiteral("*.~??"));
    list.SetDirectory(folder.Path());
    list.resize(185, 153);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // Row 1 is "d.~pa", the second of the two files.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.model()->index(1, 0)).center());
    ASSERT_EQ(Selected(list), "d.~pa");

    // The new file sorts first and pushes "d.~pa" from row 1 to row 2. The selection has to follow
    // the file and not stay on the row.
    Elsewhere([&] { folder.File("a.~pa"); });
    ASSERT_TRUE(Eventually([&] { return list.Count() == 3; }));
    EXPECT_EQ(Selected(list), "d.~pa") << "a file listed before it";

    // The 600 files are all made before this thread handles events again, so the changes pile up.
    // With the three files already there the list must reach 603. Unlike a call of Update, this
    // must keep the selection.
    Elsewhere([&] {
        for (int i = 0; i < 600; ++i)
            folder.File("many" + std::to_string(i) + ".~pa");
    });
    ASSERT_TRUE(Eventually([&] { return list.Count() == 603; }));
    EXPECT_EQ(Selected(list), "d.~pa") << "too many at once: the folder read again";

    Elsewhere([&] { ::unlink(folder.PathOf("d.~pa").c_str()); });
    ASSERT_TRUE(Eventually([&] { return list.Count() == 602; }));
    EXPECT_EQ(Selected(list), std::nullopt);
    // Selected also returns nothing when a neighbour is highlighted without having the focus, so
    // the selection itself is checked too.
    EXPECT_TRUE(list.selectionModel()->selectedIndexes().isEmpty())
        << "no neighbour took its place";
}

TEST(FileListLive, AStormEndsExact) {
    TempFolder folder;
    TFileListBox list;
    list.SetMask(QStringLiteral("*.~??"));
    list.SetDirectory(folder.Path());
    // Written by the storm's thread and read by this one, hence atomic.
    std::atomic<bool> over = false;
    // Numbers divisible by 3 get ".pas", which the mask leaves out: "s3.pas" but "s4.~pa". The
    // second loop must build the names by the same rule to find the files. It removes the even
    // numbers, leaving 2500 odd ones; 833 of these divide by 3, so 1667 files should remain
    // listed.
    std::thread storm([&] {
        for (int i = 0; i < 5000; ++i)
            folder.File("s" + std::to_string(i) + (i % 3 ? ".~pa" : ".pas"));
        for (int i = 0; i < 5000; i += 2)
            ::unlink(folder.PathOf("s" + std::to_string(i) + (i % 3 ? ".~pa" : ".pas")).c_str());
        over = true;
    });
    // qWait runs the event loop, so the list handles changes while more are being made, which a
    // plain sleep would prevent.
    while (!over) // the list takes in changes while they come
        QTest::qWait(5);
    // After the join the folder no longer changes, so the new readings below all give the same
    // names for the list to settle on.
    storm.join();
    EXPECT_TRUE(
        Eventually([&] { return ItemsOf(list) == FreshReading(folder, QStringLiteral("*.~??")); }));
}
