// The pictures of the Clean and language buttons.

#include <Glyphs.h>

#include <QSet>
#include <gtest/gtest.h>

TEST(ProgramPictures, AreTwoFramesOfSixteenColoursOnPurple) {
    const struct {
        QImage picture;
        const char* name;
    } rows[] = {{BroomGlyph(), "broom"}, {GlobeGlyph(), "globe"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage& picture = row.picture;
        ASSERT_EQ(picture.size(), QSize(32, 16));
        const QRgb transparent = picture.pixel(0, 15);
        EXPECT_EQ(transparent, qRgb(0x80, 0x00, 0x80));
        QSet<QRgb> colours;
        int drawn[2] = {0, 0};
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x) {
                colours.insert(picture.pixel(x, y));
                if (picture.pixel(x, y) != transparent)
                    ++drawn[x / 16];
            }
        }
        EXPECT_LE(colours.size(), 16);
        EXPECT_GT(drawn[0], 16);
        EXPECT_GT(drawn[1], 16);
        EXPECT_NE(picture.copy(0, 0, 16, 16), picture.copy(16, 0, 16, 16));
    }
}
