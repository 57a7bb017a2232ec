// The gradient on a screen of twice the density: rendered at its logical
// size, so its rings keep their exact colours, and copied to the screen with
// each logical pixel a uniform 2 x 2 block of its rendered colour, whether
// the whole control is painted or only a part of it.

#include <gradient/DfGradient.h>

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace {

// Rings of one pixel swinging between black and white, so that any mixing of
// neighbours shows.
void SetSharpRings(TDfGradient& control) {
    TGradient* gradient = control.Gradient();
    gradient->SetGradientStyle(TGradientStyle::gsRect);
    gradient->SetLineSize(1);
    gradient->SetColor1(clBlack);
    gradient->SetColor2(clWhite);
    gradient->SetColor3(clBlack);
    gradient->SetColor4(clWhite);
    gradient->SetColor5(clBlack);
    gradient->SetColorCount(4);
}

TEST(GradientAtDoubleDensity, CopiesEachRenderedPixelAsAUniformBlock) {
    QWidget owner;
    auto* control = new TDfGradient(&owner);
    control->SetBounds(0, 0, 41, 31);
    SetSharpRings(*control);
    const QImage& rendering = control->Bitmap().Image();
    ASSERT_EQ(rendering.size(), QSize(41, 31));

    for (const QRect& painted : {QRect(0, 0, 41, 31), QRect(7, 5, 13, 17)}) {
        SCOPED_TRACE("painting " + std::to_string(painted.width()) + " x " +
                     std::to_string(painted.height()));
        QImage screen(QSize(41, 31) * 2, QImage::Format_RGB32);
        screen.setDevicePixelRatio(2);
        screen.fill(Qt::red);
        // The part lands where it lies in the control, as in a repaint.
        control->render(&screen, painted.topLeft(), QRegion(painted));
        int wrong = 0;
        for (int y = painted.top(); y <= painted.bottom(); ++y) {
            for (int x = painted.left(); x <= painted.right(); ++x) {
                const QRgb expected = rendering.pixel(x, y) & 0xFFFFFF;
                for (int sub = 0; sub < 4; ++sub) {
                    const QRgb seen = screen.pixel(2 * x + sub % 2, 2 * y + sub / 2) & 0xFFFFFF;
                    wrong += seen != expected;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace
