// The off-screen bitmap and its canvas.

#include <SideBySide.h>
#include <graphics/Bitmap.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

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

    bitmap.Canvas().FillRect({0, 0, 5, 5});
    bitmap.SetHeight(12);
    EXPECT_EQ(bitmap.Image().pixel(4, 4), kWhite) << "drawn but not yet read, then resized";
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

// The bitmap paints a run of fills lying one inside the other as the bands
// that show of each; the pixels must be those of the fills one by one, with
// runs broken by fills outside, by other drawing and by reading the pixels,
// or hidden whole by a fill over them.
// Seeded trials: the failing trial's number replays it.
TEST(TBitmap, NestedFillsComeOutAsPaintedOneByOne) {
    const TColor colors[] = {0x0000FF, 0x123456, clBtnFace, 0xFFFFFF, 0x00FF00, clWindow};
    for (unsigned trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        std::mt19937 random(trial);
        const auto below = [&](int n) { return static_cast<int>(random() % unsigned(n)); };
        const int width = 1 + below(40);
        const int height = 1 + below(30);
        TSideBySide pictures(width, height);
        TRect last{-5, -5, width + 5, height + 5};
        for (int step = 0; step < 40; ++step) {
            const TColor color = colors[below(6)];
            TRect rect;
            switch (below(9)) {
            case 0: // anywhere, also partly outside or empty
                rect = {below(width + 10) - 5, below(height + 10) - 5, below(width + 10) - 5,
                        below(height + 10) - 5};
                break;
            case 1: {
                const int x = below(width);
                const int y = below(height);
                pictures.Draw([&](TCanvas& c) { c.Ellipse(x, y, width, height); });
                continue;
            }
            case 2:
                pictures.Draw([&](TCanvas& c) { c.CopyRect({1, 1, width, height}, c, last); });
                continue;
            case 3:
                EXPECT_TRUE(pictures.Same()) << "read at step " << step;
                continue;
            case 4: // over the whole picture, from the edges or beyond
                rect = {-below(3), -below(3), width + below(3), height + below(3)};
                break;
            default: // inside the last fill, often on its edges
                rect = {last.Left + below(3), last.Top + below(3), last.Right - below(3),
                        last.Bottom - below(3)};
                break;
            }
            pictures.Draw([&](TCanvas& c) {
                c.SetBrushColor(color);
                c.FillRect(rect);
            });
            last = rect;
        }
        EXPECT_TRUE(pictures.Same());
    }
}

// Fills side by side each wait as a run of their own; past a few thousand of
// them the waiting ones are written first. Columns one pixel wide, more of
// them than wait at once, and a fill over part of them in the end.
TEST(TBitmap, ManyFillsSideBySideComeOutAsPainted) {
    const int width = 9000;
    TSideBySide pictures(width, 3);
    pictures.Draw([&](TCanvas& c) {
        for (int x = 0; x < width; ++x) {
            c.SetBrushColor(x % 3 == 0 ? 0x0000FF : x % 3 == 1 ? 0x00FF00 : clBtnFace);
            c.FillRect({x, x % 2, x + 1, 3});
        }
        c.SetBrushColor(0x123456);
        c.FillRect({4000, 1, 4200, 2});
    });
    EXPECT_TRUE(pictures.Same());
}
