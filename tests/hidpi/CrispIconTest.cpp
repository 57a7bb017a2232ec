// Icons of small pictures: an exact copy for each whole scale factor.

#include "Blocks.h"

#include <controls/PixelArt.h>
#include <graphics/CrispPixmaps.h>

#include <QIcon>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Single-pixel details in every colour that smoothing would mix.
QPixmap Checkered() {
    // Neighbouring pixels differ in colour along each row and column, so blending any two of them
    // would show.
    return QPixmap::fromImage(PixelArt({
        "kwkwrgbykwkwrgby",
        "wkwkgbykwkwkgbyr",
        "kwkwbykrkwkwbykr",
        "wkwkykrgwkwkykrg",
        "rgbykwkwrgbykwkw",
        "gbyrwkwkgbyrwkwk",
        "byrgkwkwbyrgkwkw",
        "yrgbwkwkyrgbwkwk",
        "kwkwrgbykwkwrgby",
        "wkwkgbykwkwkgbyr",
        "kwkwbykrkwkwbykr",
        "wkwkykrgwkwkykrg",
        "rgbykwkwrgbykwkw",
        "gbyrwkwkgbyrwkwk",
        "byrgkwkwbyrgkwkw",
        "yrgbwkwkyrgbwkwk",
    }));
}

TEST(CrispIcon, GivesEachWholeScaleAPixmapOfExactBlocks) {
    const QPixmap picture = Checkered();
    const QIcon icon = CrispIcon(picture);
    for (int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        const QPixmap pixmap = icon.pixmap(QSize(16, 16), scale);
        EXPECT_EQ(pixmap.devicePixelRatio(), scale);
        // With the size fixed, ShowsInBlocks has a single position to try: at scale 3 both the
        // pixmap and the enlarged picture are 48 x 48. A match therefore covers the whole pixmap.
        ASSERT_EQ(pixmap.size(), QSize(16, 16) * scale);
        EXPECT_TRUE(ShowsInBlocks(pixmap.toImage(), picture.toImage(), scale));
    }
}

TEST(CrispIcon, KeepsTheLogicalSizeAtAFractionalScale) {
    // At 1.5 a picture pixel cannot fill a whole number of device pixels, so exact blocks are not
    // asked for, only the size after division by the pixel ratio.
    const QPixmap pixmap = CrispIcon(Checkered()).pixmap(QSize(16, 16), 1.5);
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(16, 16));
}

} // namespace
