// The finished window's look, read from its pixels: the grey rectangles of
// the background where no control covers them, and the raised maroon title
// in both languages.

#include "WindowFixture.h"

#include <controls/Panel.h>
#include <gradient/DfGradient.h>
#include <label3d/Mylabel.h>

#include <QImage>

#include <map>

namespace {

// Where the background's top-left pixel lies in the window: the panel's
// client area, then the gradient's place in it.
QPoint BackgroundOrigin(const TForm1& window) {
    return window.DfGradient1->mapTo(&window, QPoint(0, 0));
}

// The pixel of ring `ring` (0 outermost) at a spot that no control covers:
// along a row between the title and the captions for the outer rings, down
// the gap between the directory tree and the file list for the inner ones.
QPoint RingSpot(int ring) {
    return ring < 38 ? QPoint(ring, 39) : QPoint(235, ring);
}

bool Grey(QRgb pixel) {
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

bool Maroonish(QRgb pixel) {
    return qRed(pixel) >= 0x60 && qGreen(pixel) < 0x40 && qBlue(pixel) < 0x40;
}

// The title's pixels: its maroon face, and the white and grey shades (the
// background around the title is lighter than this grey). A shade pixel
// "leads" when the face lies one or two pixels down and right of it, and
// "trails" when the face lies up and left of it.
struct TitleLook {
    int maroon = 0;
    int maroonLeft = 0;
    int maroonRight = -1;
    int white = 0;
    int whiteLeading = 0;
    int whiteTrailing = 0;
    int grey = 0;
    int greyLeading = 0;
    int greyTrailing = 0;
};

TitleLook Look(const QImage& image, const QRect& box) {
    const auto faceAt = [&](int x, int y, int step) {
        return Maroonish(image.pixel(x + step, y + step)) ||
               Maroonish(image.pixel(x + 2 * step, y + 2 * step));
    };
    TitleLook look;
    look.maroonLeft = box.right();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == qRgb(0x80, 0, 0)) {
                ++look.maroon;
                look.maroonLeft = std::min(look.maroonLeft, x);
                look.maroonRight = std::max(look.maroonRight, x);
            } else if (Grey(pixel) && qRed(pixel) >= 0xF0) {
                ++look.white;
                look.whiteLeading += faceAt(x, y, 1) ? 1 : 0;
                look.whiteTrailing += faceAt(x, y, -1) ? 1 : 0;
            } else if (Grey(pixel) && qRed(pixel) <= 0x84) {
                ++look.grey;
                look.greyLeading += faceAt(x, y, 1) ? 1 : 0;
                look.greyTrailing += faceAt(x, y, -1) ? 1 : 0;
            }
        }
    return look;
}

} // namespace

using Background = WindowTest;

TEST_F(Background, ShowsConcentricGreyRectanglesFromGreyToAlmostWhite) {
    OpenWindow();
    const QImage image = window->grab().toImage();
    const QPoint origin = BackgroundOrigin(*window);
    ASSERT_EQ(origin, QPoint(11, 11)) << "the panel's frame, then the gradient's 9 pixels";

    std::vector<QRgb> rings;
    for (int ring = 0; ring < 162; ++ring) {
        const QRgb pixel = image.pixel(origin + RingSpot(ring));
        ASSERT_TRUE(Grey(pixel)) << "ring " << ring << ": " << std::hex << pixel;
        rings.push_back(pixel & 0xFFFFFF);
    }
    const std::map<int, QRgb> expected = {
        {0, 0x808080},   {1, 0x818181},   {2, 0x828282},   {10, 0x8B8B8B},  {39, 0xA9A9A9},
        {40, 0xAAAAAA},  {60, 0xB5B5B5},  {79, 0xBFBFBF},  {80, 0xC0C0C0},  {81, 0xC1C1C1},
        {119, 0xDEDEDE}, {120, 0xDFDFDF}, {159, 0xFEFEFE}, {160, 0xFEFEFE}, {161, 0xFEFEFE},
    };
    for (const auto& [ring, colour] : expected)
        EXPECT_EQ(rings[ring], colour) << "ring " << ring;
    for (int ring = 1; ring < 162; ++ring)
        EXPECT_GE(rings[ring], rings[ring - 1]) << "lighter towards the middle, ring " << ring;
    EXPECT_EQ(image.pixel(origin + QPoint(433, 323)) & 0xFFFFFF, 0x808080u) << "far corner";
}

TEST_F(Background, TheTitleStandsRaisedInWhiteAndGreyAroundMaroonLetters) {
    OpenWindow();
    const QRect box(window->TitreLbl->mapTo(window.get(), QPoint(0, 0)), QSize(396, 28));
    // The French title spans nearly the whole box on one line; broken in two,
    // its first line would be much narrower.
    const struct {
        const char* language;
        int span;
    } rows[] = {{"French", 370}, {"English", 250}};
    for (const auto& [language, span] : rows) {
        const TitleLook look = Look(window->grab().toImage(), box);
        EXPECT_GT(look.maroonRight - look.maroonLeft, span) << language;
        EXPECT_GT(look.maroon, 300) << language;
        EXPECT_GT(look.white, 30) << language;
        EXPECT_GT(look.grey, 30) << language;
        EXPECT_GT(look.whiteLeading, 4 * look.whiteTrailing) << language << ": white above left";
        EXPECT_GT(look.greyTrailing, 4 * look.greyLeading) << language << ": grey below right";
        // Centred in its box: as much room on either side.
        EXPECT_NEAR(look.maroonLeft - box.left(), box.right() - look.maroonRight, 6) << language;
        QTest::mouseClick(window->LangBtn, Qt::LeftButton);
    }

    window->TitreLbl->hide();
    const TitleLook bare = Look(window->grab().toImage(), box);
    EXPECT_EQ(bare.maroon + bare.white + bare.grey, 0) << "those colours are the title's own";
}
