// The off-screen bitmap and its canvas.

#include <graphics/Bitmap.h>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;

} // namespace

TEST(TBitmap, StartsEmptyWithAUsableCanvas) {
    TBitmap bitmap;
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    EXPECT_TRUE(bitmap.Image().isNull());
    TCanvas& canvas = bitmap.Canvas();
    EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 0, 0}));
    canvas.SetBrushColor(0x0000FF);
    canvas.FillRect({0, 0, 10, 10});
    canvas.Ellipse(0, 0, 10, 10);
    EXPECT_EQ(canvas.Image(), nullptr);
}

TEST(TBitmap, HoldsPixelsOnlyWithBothSides) {
    const struct {
        int width, height;
        int shownWidth, shownHeight;
        bool pixels;
    } rows[] = {
        {10, 0, 10, 0, false},
        {0, 10, 0, 10, false},
        {10, 7, 10, 7, true},
        {-3, 7, 0, 7, false},
    };
    for (const auto& row : rows) {
        TBitmap bitmap;
        bitmap.SetWidth(row.width);
        bitmap.SetHeight(row.height);
        EXPECT_EQ(bitmap.Width(), row.shownWidth);
        EXPECT_EQ(bitmap.Height(), row.shownHeight);
        EXPECT_EQ(!bitmap.Image().isNull(), row.pixels) << row.width << " x " << row.height;
        EXPECT_EQ(bitmap.Canvas().ClipRect(), (TRect{0, 0, row.shownWidth, row.shownHeight}));
        if (row.pixels) {
            EXPECT_EQ(bitmap.Image().size(), QSize(row.width, row.height));
            EXPECT_EQ(bitmap.Image().pixel(row.width - 1, row.height - 1), kWhite);
        }
    }
}

TEST(TBitmap, DrawingShowsInTheImageAndSizeChangesStartWhite) {
    TBitmap bitmap;
    bitmap.SetWidth(10);
    bitmap.SetHeight(10);
    bitmap.Canvas().SetBrushColor(0x0000FF);
    bitmap.Canvas().FillRect({0, 0, 5, 5});
    EXPECT_EQ(bitmap.Image().pixel(4, 4), kRed);
    EXPECT_EQ(bitmap.Image().pixel(5, 5), kWhite);

    bitmap.SetWidth(10);
    EXPECT_EQ(bitmap.Image().pixel(4, 4), kRed) << "the same size keeps the picture";

    bitmap.SetWidth(12);
    EXPECT_EQ(bitmap.Image().pixel(4, 4), kWhite);
}

// Qt images share their pixels when copied; a copy taken between two drawings
// must keep what it saw.
TEST(TBitmap, ACopyOfTheImageKeepsItsPixels) {
    TBitmap bitmap;
    bitmap.SetWidth(4);
    bitmap.SetHeight(4);
    bitmap.Canvas().SetBrushColor(0x0000FF);
    bitmap.Canvas().FillRect({0, 0, 4, 4});
    const QImage snapshot = bitmap.Image();
    bitmap.Canvas().SetBrushColor(0x00FF00);
    bitmap.Canvas().FillRect({0, 0, 4, 4});
    EXPECT_EQ(snapshot.pixel(1, 1), kRed);
    EXPECT_EQ(bitmap.Image().pixel(1, 1), 0xFF00FF00);
}
