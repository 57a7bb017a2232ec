// Taking colours apart and building them from channel values.

#include <gradient/ColorMan.h>
#include <gradient/NumMan.h>

#include <gtest/gtest.h>

// Rounding 255.5 to even gives 256, so the limit must still apply after rounding. The values of
// 1e30 lie far outside int, where converting before clamping would be undefined.
TEST(RealToByte, RoundsTiesToEvenAndClamps) {
    const struct {
        double value;
        int byte;
    } rows[] = {
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {255.5, 255},
        {300, 255},
        {-14.17, 0},
        {0, 0},
        {0.5, 0},
        {1.5, 2},
        {254.5, 254},
        {254.51, 255},
        {138.5, 138},
        {138.50000000001, 139},
        {127.49, 127},
        {1e30, 255},
        {-1e30, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(RealToByte(row.value), row.byte) << row.value;
}

TEST(SplitColor, ReadsTheLowThreeBytes) {
    const struct {
        TColor color;
        int red, green, blue;
    } rows[] = {
        {0x00123456, 0x56, 0x34, 0x12},
        {0x8000000F, 0x0F, 0, 0}, // a system colour is not resolved
        {0xFF000000, 0, 0, 0},
        {0x00FFFFFF, 0xFF, 0xFF, 0xFF},
    };
    for (const auto& row : rows) {
        // The channels start at 1, which no row expects, so a channel left unwritten cannot pass
        // as a correct one.
        std::uint8_t red = 1, green = 1, blue = 1;
        SplitColor(row.color, red, green, blue);
        EXPECT_EQ(red, row.red) << std::hex << row.color;
        EXPECT_EQ(green, row.green) << std::hex << row.color;
        EXPECT_EQ(blue, row.blue) << std::hex << row.color;
    }
}

// Red takes the lowest byte. The channels 102, -153 and 306 become 0x66, 0 and 0xFF after
// clamping, giving 0x00FF0066; 2.5, 3.5 and 255.5 become 2, 4 and 255.
TEST(RealsToColor, BuildsAPlainColourFromRoundedChannels) {
    EXPECT_EQ(RealsToColor(0x56, 0x34, 0x12), 0x00123456u);
    EXPECT_EQ(RealsToColor(102, -153, 306), 0x00FF0066u);
    EXPECT_EQ(RealsToColor(2.5, 3.5, 255.5), 0x00FF0402u);
}
