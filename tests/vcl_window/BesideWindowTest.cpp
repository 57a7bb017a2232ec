// Where a window goes beside the one it serves: right, left, or over it, and
// always inside the screen's free area.

#include <window/BesideWindow.h>

#include <QRect>
#include <gtest/gtest.h>

namespace {

const QRect kScreen(0, 0, 1920, 1080);
constexpr int kGap = 8;

// A window of 456 x 346 at `left`, `top`.
QRect Owner(int left, int top) {
    return QRect(left, top, 456, 346);
}

} // namespace

TEST(CornerBeside, RightElseLeftElseOverTheOwner) {
    const struct {
        const char* name;
        QRect owner;
        QSize size;
        QPoint corner;
    } rows[] = {
        {"room on the right", Owner(732, 367), {724, 525}, {732 + 456 + 8, 367}},
        {"room on the left only", Owner(1400, 100), {724, 525}, {1400 - 8 - 724, 100}},
        {"room nowhere: centred over it",
         Owner(732, 367),
         {780, 525},
         {732 + 228 - 390, 367 + 173 - 262}},
        {"on the left, kept above the screen's bottom",
         Owner(1000, 900),
         {700, 525},
         {292, 1080 - 525}},
        {"over it, kept off the screen's left edge",
         Owner(0, 367),
         {1900, 525},
         {0, 367 + 173 - 262}},
        {"taller than the screen: its top stays on it", Owner(732, 367), {724, 2000}, {1196, 0}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CornerBeside(row.owner, row.size, kScreen, kGap), row.corner) << row.name;
}

TEST(CornerBeside, AFreeAreaAwayFromTheScreenOriginHoldsToo) {
    const QRect area(100, 50, 1820, 1000); // a panel on the left and one on top
    EXPECT_EQ(CornerBeside(QRect(110, 60, 456, 346), {700, 500}, area, kGap), QPoint(574, 60));
    EXPECT_EQ(CornerBeside(QRect(700, 60, 456, 346), {1800, 500}, area, kGap), QPoint(100, 50));
}

// The owner centred on screens of common sizes, and once off centre.
TEST(WidthBeside, NarrowsDownToTheRoomButNotBelowTheLeast) {
    const struct {
        const char* name;
        QRect screen;
        QRect owner;
        int width;
    } rows[] = {
        {"2560 x 1440: as preferred", {0, 0, 2560, 1440}, Owner(1052, 547), 780},
        {"1920 x 1080: narrowed to the room, a gap left at the edge", kScreen, Owner(732, 367),
         716},
        {"the roomier side decides", kScreen, Owner(1200, 367), 780},
        {"1280 x 1024, room below the least: as preferred",
         {0, 0, 1280, 1024},
         Owner(412, 339),
         780},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WidthBeside(row.owner, 780, 600, row.screen, kGap), row.width) << row.name;
}
