#pragma once
// Checks shared by the tests of button pictures.

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

// What every two-frame button picture must be: 32 × 16, at most 16 colours,
// purple at the bottom-left, and something drawn in each frame, the two
// frames different.
inline void ExpectButtonPicture(const QImage& picture, const char* name) {
    SCOPED_TRACE(name);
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
