// Gradients rendered on a bitmap, whose canvas paints runs of nested fills as
// the bands that show of each, against the same painters on a plain painter
// canvas that fills every shape whole: the pixels must not differ by one bit.

#include <gradient/GradientPainters.h>

#include <SideBySide.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Style {
    const char* name;
    TGradientStyle style;
    TDirection direction;
};

// As the gradient control renders: its colour under the whole, then the
// gradient.
void Render(TCanvas& canvas, const TRect& rect, const TGradient& gradient) {
    canvas.SetBrushColor(clBtnFace);
    canvas.FillRect(rect);
    DrawGradient(canvas, rect, gradient);
}

} // namespace

TEST(GradientOnBitmap, EveryStyleSizeAndColourCountGivesThePlainPixels) {
    const Style styles[] = {
        {"horizontal bands", TGradientStyle::gsLine, TDirection::diHorizonal},
        {"vertical bands", TGradientStyle::gsLine, TDirection::diVertical},
        {"ellipses", TGradientStyle::gsEllipse, TDirection::diHorizonal},
        {"rectangles", TGradientStyle::gsRect, TDirection::diHorizonal},
    };
    const QSize sizes[] = {{434, 324}, {324, 434}, {1, 1}, {2, 9}, {57, 3}, {100, 41}};
    TGradient window;
    window.SetGradientStyle(TGradientStyle::gsRect);
    window.SetLineSize(1);
    window.SetColor1(clGray);
    window.SetColor2(11184810);
    window.SetColor3(clSilver);
    window.SetColor4(14671839);
    window.SetColor5(clWhite);
    window.SetColorCount(4);

    for (const Style& style : styles) {
        for (const QSize size : sizes) {
            for (int colorCount = 1; colorCount <= 4; ++colorCount) {
                for (int lineSize : {1, 2, 7}) {
                    SCOPED_TRACE(std::string(style.name) + ", " + std::to_string(size.width()) +
                                 " x " + std::to_string(size.height()) + ", ColorCount " +
                                 std::to_string(colorCount) + ", LineSize " +
                                 std::to_string(lineSize));
                    TGradient gradient;
                    gradient.SetGradientStyle(style.style);
                    gradient.SetLineDirection(style.direction);
                    gradient.SetLineSize(lineSize);
                    gradient.SetColor1(0x102030);
                    gradient.SetColor2(0xF0E0D0);
                    gradient.SetColor3(0x00FF00);
                    gradient.SetColor4(0x8000FF);
                    gradient.SetColor5(0xFFFFFF);
                    gradient.SetColorCount(colorCount);
                    const TRect rect{0, 0, size.width(), size.height()};
                    TSideBySide pictures(size.width(), size.height());
                    // Two renders with nothing read between, as when the
                    // window's settings arrive one by one.
                    pictures.Draw([&](TCanvas& canvas) {
                        Render(canvas, rect, window);
                        Render(canvas, rect, gradient);
                    });
                    ASSERT_TRUE(pictures.Same());
                }
            }
        }
    }
}
