// The names a file list shows, as live updates insert and erase them.

#include <listing/FileListNames.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Shown(const TFileListNames& names) {
    std::vector<std::string> shown;
    for (std::size_t row = 0; row < names.Size(); ++row)
        shown.emplace_back(names[row]);
    return shown;
}

TFileListNames ReadFolder(const std::vector<std::string>& read, std::vector<std::uint32_t> rows) {
    auto packed = std::make_shared<TPackedNames>();
    for (const std::string& name : read)
        packed->Append(name);
    return TFileListNames(std::move(packed), std::move(rows));
}

} // namespace

TEST(FileListNames, NamesThatComeAndGoKeepTheMemoryProportionalToWhatIsShown) {
    TFileListNames names = ReadFolder({"a", "b", "c", "d"}, {0, 1, 2, 3});
    std::vector<std::string> expected{"a", "b", "c", "d"};
    for (int round = 0; round < 10'000; ++round) {
        const std::string name = "new" + std::to_string(round);
        names.Insert(2, name);
        expected.insert(expected.begin() + 2, name);
        names.Erase(round % 2 == 0 ? 2 : 0); // the new name, or the first read one
        expected.erase(expected.begin() + (round % 2 == 0 ? 2 : 0));
        if (expected.empty()) {
            names.Insert(0, "refill");
            expected.push_back("refill");
        }
        ASSERT_LE(names.Held(), 2 * names.Size()) << "round " << round;
    }
    EXPECT_EQ(Shown(names), expected);
}

TEST(FileListNames, EachWayOfChangingKeepsTheShownNamesInOrder) {
    // The rows shown of a reading: most of them (the reading kept), or few
    // (copied apart), then emptied and filled again.
    TFileListNames most = ReadFolder({"x", "a", "b", "c"}, {1, 2, 3});
    EXPECT_EQ(Shown(most), (std::vector<std::string>{"a", "b", "c"}));
    TFileListNames few = ReadFolder({"x", "y", "z", "a", "w"}, {3, 0});
    EXPECT_EQ(Shown(few), (std::vector<std::string>{"a", "x"}));
    EXPECT_EQ(few.Held(), 2u);

    most.Insert(3, "d");
    most.Insert(0, "0");
    EXPECT_EQ(Shown(most), (std::vector<std::string>{"0", "a", "b", "c", "d"}));
    for (int row = 4; row >= 0; --row)
        most.Erase(static_cast<std::size_t>(row));
    EXPECT_TRUE(most.Empty());
    EXPECT_EQ(most.Held(), 0u);
    most.Insert(0, "again");
    EXPECT_EQ(Shown(most), (std::vector<std::string>{"again"}));
}
