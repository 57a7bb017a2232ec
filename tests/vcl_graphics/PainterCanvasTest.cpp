// The canvas over a QPainter, drawing on a real image.

#include <RecordingCanvas.h>
#include <graphics/Bitmap.h>
#include <graphics/PainterCanvas.h>

#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

// QRgb holds alpha in its top byte. Pixels read from a Format_RGB32 image come back with alpha
// 0xFF, so this constant can be compared with them directly.
constexpr QRgb kWhite = 0xFFFFFFFF;

// The 40 by 30 image is the state shared by the helpers: Draw paints on it, ExpectOnly and Count
// read it. GoogleTest builds a new fixture for each test, so nothing carries over between tests,
// but pixels do stay from one Draw to the next within a test.
class PainterCanvasTest : public ::testing::Test {
protected:
    // A new QImage has undefined contents, so it is filled before anything is compared with white.
    PainterCanvasTest() : image(40, 30, QImage::Format_RGB32) { image.fill(kWhite); }

    // The painter and the canvas live for one call. Pen and brush settings therefore start afresh
    // in the next Draw, and painting has ended by the time the pixels are read.
    void Draw(const std::function<void(TCanvas&)>& draw, const QPalette& palette = QPalette()) {
        QPainter painter(&image);
        TPainterCanvas canvas(painter, {0, 0, 40, 30}, palette);
        draw(canvas);
    }

    // The pixels inside `area` are `inside`, all others white.
    void ExpectOnly(const QRect& area, QRgb inside, const char* what) {
        // ASSERT_EQ leaves this helper at the first wrong pixel, which gives one message instead
        // of up to 1200. The calling test still goes on.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), area.contains(x, y) ? inside : kWhite)
                    << what << " at " << x << ", " << y;
    }

    // Counts exact matches only, so a blended edge pixel belongs to neither of the two colours it
    // mixes.
    int Count(QRgb colour) const {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == colour ? 1 : 0;
        return count;
    }

    QImage image;
};

} // namespace

TEST_F(PainterCanvasTest, FillRectCoversLeftToRightAndTopToBottomExclusive) {
    const struct {
        const char* what;
        TRect rect;
        // TRect holds left, top, right, bottom, while QRect takes x, y, width, height. {5, 6, 15,
        // 10} thus covers 10 by 4 pixels from (5, 6). In the last row right minus left does not
        // fit an int, so a width got by plain subtraction would overflow.
        QRect covered;
    } rows[] = {
        {"inside", {5, 6, 15, 10}, QRect(5, 6, 10, 4)},
        {"one pixel", {39, 29, 40, 30}, QRect(39, 29, 1, 1)},
        {"partly outside", {-5, -5, 3, 3}, QRect(0, 0, 3, 3)},
        {"no width", {5, 5, 5, 10}, QRect()},
        {"upside down", {10, 10, 5, 5}, QRect()},
        {"the whole int range", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, QRect(0, 0, 40, 30)},
    };
    for (const auto& row : rows) {
        // The rows share one image, so the pixels of the previous row must go first.
        image.fill(kWhite);
        Draw([&](TCanvas& canvas) {
            // Canvas colours keep red in the low byte, the reverse of QRgb: 0x0000FF here is
            // qRgb(0xFF, 0, 0) below.
            canvas.SetBrushColor(0x0000FF);
            canvas.FillRect(row.rect);
        });
        ExpectOnly(row.covered, qRgb(0xFF, 0, 0), row.what);
    }
}

TEST_F(PainterCanvasTest, ClearBrushFillsNothingUntilAColourIsSet) {
    Draw([](TCanvas& canvas) {
        canvas.SetBrushColor(0x00FF00);
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        canvas.FillRect({0, 0, 40, 30});
    });
    // An empty QRect contains no point, so all pixels must be white and the colour passed as 0 is
    // not used.
    ExpectOnly(QRect(), 0, "clear brush");

    // The same two calls in the other order: the later one decides. The image needs no refill, as
    // the check above found it white.
    Draw([](TCanvas& canvas) {
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        canvas.SetBrushColor(0x00FF00);
        canvas.FillRect({0, 0, 10, 10});
    });
    ExpectOnly(QRect(0, 0, 10, 10), qRgb(0, 0xFF, 0), "a colour makes the brush solid");
}

TEST_F(PainterCanvasTest, SystemColoursComeFromThePalette) {
    QPalette palette;
    // Three different channel values make a swap of red and blue visible, as it would give (3, 2,
    // 1).
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    Draw(
        [](TCanvas& canvas) {
            canvas.SetBrushColor(clBtnFace);
            canvas.FillRect({0, 0, 4, 4});
        },
        palette);
    ExpectOnly(QRect(0, 0, 4, 4), qRgb(1, 2, 3), "clBtnFace");
}

TEST_F(PainterCanvasTest, EllipseFillsInsideWithOrWithoutOutline) {
    const QRgb black = qRgb(0, 0, 0);
    const QRgb red = qRgb(0xFF, 0, 0);

    Draw([](TCanvas& canvas) {
        // A Qt pen of width 0 still draws a thin line, so the clear style is what has to remove
        // the outline.
        canvas.SetPenWidth(0);
        canvas.SetPenStyle(TPenStyle::psClear);
        canvas.SetBrushColor(0x0000FF);
        canvas.Ellipse(0, 0, 40, 30);
    });
    EXPECT_EQ(image.pixel(20, 15), red);
    // Close to the left end of the middle row: the fill must reach the edge even without an
    // outline.
    EXPECT_EQ(image.pixel(1, 15), red);
    EXPECT_EQ(image.pixel(0, 0), kWhite) << "corners keep what was there";
    EXPECT_EQ(image.pixel(39, 29), kWhite);
    EXPECT_EQ(Count(black), 0) << "no outline with a clear pen";
    // Red and white together make up all 1200 pixels, so the edge of the ellipse is not smoothed.
    EXPECT_EQ(Count(red) + Count(kWhite), 40 * 30);

    image.fill(kWhite);
    Draw([](TCanvas& canvas) {
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        canvas.Ellipse(0, 0, 40, 30);
    });
    EXPECT_GT(Count(black), 0) << "the initial pen is solid black";
    EXPECT_EQ(image.pixel(20, 15), kWhite) << "a clear brush fills nothing";
}

TEST_F(PainterCanvasTest, CopyRectCopiesTheSourceArea) {
    // The source holds a red block over x 10 to 19 and y 5 to 14. The source areas copied below
    // lie inside it, so reading from a wrong place would bring in another colour.
    TBitmap source;
    source.SetWidth(40);
    source.SetHeight(30);
    source.Canvas().SetBrushColor(0x0000FF);
    source.Canvas().FillRect({10, 5, 20, 15});

    Draw([&](TCanvas& canvas) {
        canvas.CopyRect({10, 5, 20, 10}, source.Canvas(), {10, 5, 20, 10});
    });
    ExpectOnly(QRect(10, 5, 10, 5), qRgb(0xFF, 0, 0), "same place");

    image.fill(kWhite);
    Draw([&](TCanvas& canvas) {
        canvas.CopyRect({0, 0, 5, 5}, source.Canvas(), {15, 10, 20, 15});
    });
    ExpectOnly(QRect(0, 0, 5, 5), qRgb(0xFF, 0, 0), "moved");

    image.fill(kWhite);
    Draw([&](TCanvas& canvas) {
        // A 10 by 10 area is stretched to 20 by 20. The result must be plain red up to its border,
        // with nothing mixed in from around the source area.
        canvas.CopyRect({0, 0, 20, 20}, source.Canvas(), {10, 5, 20, 15});
    });
    ExpectOnly(QRect(0, 0, 20, 20), qRgb(0xFF, 0, 0), "scaled");
}

TEST_F(PainterCanvasTest, CopyRectFromNoPixelsCopiesNothing) {
    // No size is set, so this bitmap has no pixels to give. The copy must leave the target as it
    // was rather than blank it.
    TBitmap empty;
    TRecordingCanvas recording;
    Draw([&](TCanvas& canvas) {
        canvas.CopyRect({0, 0, 10, 10}, empty.Canvas(), {0, 0, 10, 10});
        canvas.CopyRect({0, 0, 10, 10}, recording, {0, 0, 10, 10});
    });
    ExpectOnly(QRect(), 0, "no source pixels");
}

TEST_F(PainterCanvasTest, CopyRectWithinOneBitmapReadsTheAreaBeforeWriting) {
    TBitmap bitmap;
    bitmap.SetWidth(20);
    bitmap.SetHeight(10);
    TCanvas& canvas = bitmap.Canvas();
    canvas.SetBrushColor(0x0000FF);
    canvas.FillRect({0, 0, 5, 10});
    // The areas overlap: source x lands on x + 3. Red source pixels 0 to 4 go to 3 to 7, and white
    // pixel 5 goes to 8. Copying in place from left to right would first turn pixel 5 red, from
    // pixel 2, and then carry that red on to 8.
    canvas.CopyRect({3, 0, 13, 10}, canvas, {0, 0, 10, 10});
    const QImage& pixels = bitmap.Image();
    EXPECT_EQ(pixels.pixel(7, 5), qRgb(0xFF, 0, 0)) << "source pixel 4";
    EXPECT_EQ(pixels.pixel(8, 5), kWhite) << "source pixel 5";
}

TEST(TPainterCanvas, ReportsItsClipAndTheImageItPaintsOn) {
    QImage image(8, 8, QImage::Format_RGB32);
    QPainter onImage(&image);
    TPainterCanvas imageCanvas(onImage, {1, 2, 3, 4}, QPalette());
    // The clip is the rectangle given to the constructor, not the 8 by 8 size of the device.
    EXPECT_EQ(imageCanvas.ClipRect(), (TRect{1, 2, 3, 4}));
    EXPECT_EQ(imageCanvas.Image(), &image);
    onImage.end();

    QPixmap pixmap(8, 8);
    QPainter onPixmap(&pixmap);
    TPainterCanvas pixmapCanvas(onPixmap, {0, 0, 8, 8}, QPalette());
    // A QPixmap is a paint device but not a QImage, so there is no image to report and callers
    // must expect null.
    EXPECT_EQ(pixmapCanvas.Image(), nullptr);
}
