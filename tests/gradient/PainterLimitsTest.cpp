// Settings outside the description's limits: the painters always finish,
// never read past the five stops, and paint the nearest setting within them.

#include "PaintedShapes.h"

#include <gradient/GradientPainters.h>

#include <gtest/gtest.h>

#include <climits>

namespace {

// The greys rise from stop to stop and none repeats, so taking the wrong stop changes the recorded
// colour. Grey(150) in the rows further down is no stop but a mix, halfway between Grey(100) and
// Grey(200).
const TColorTable kStops{Grey(0), Grey(100), Grey(200), Grey(250), Grey(255)};

enum class Style { Line, VerticalLine, Ellipse, Rect };

std::vector<TCanvasOperation> Paint(Style style, TRect rect, int colorCount, int lineSize) {
    TRecordingCanvas canvas;
    // There is no default case: a Style added without a case here would record nothing, and the
    // tests that compare two recordings would pass on two empty lists.
    switch (style) {
    case Style::Line:
        DrawLineGradient(canvas, rect, kStops, colorCount, TDirection::diHorizonal, lineSize);
        break;
    case Style::VerticalLine:
        DrawLineGradient(canvas, rect, kStops, colorCount, TDirection::diVertical, lineSize);
        break;
    case Style::Ellipse:
        DrawEllipseGradient(canvas, rect, kStops, colorCount, lineSize);
        break;
    case Style::Rect:
        DrawRectGradient(canvas, rect, kStops, colorCount, lineSize);
        break;
    }
    return canvas.Operations();
}

const Style kStyles[] = {Style::Line, Style::VerticalLine, Style::Ellipse, Style::Rect};

} // namespace

TEST(PainterLimits, LineSizeBelowOnePaintsAsOne) {
    for (Style style : kStyles) {
        const auto asOne = Paint(style, {0, 0, 30, 20}, 4, 1);
        // INT_MIN is among the values because negating it or taking 1 from it overflows an int.
        for (int lineSize : {0, -1, -7, INT_MIN})
            EXPECT_EQ(Paint(style, {0, 0, 30, 20}, 4, lineSize), asOne)
                << "style " << int(style) << ", LineSize " << lineSize;
    }
}

TEST(PainterLimits, ColorCountOutsideOneToFourPaintsAsTheNearest) {
    for (Style style : kStyles) {
        // A side of 40 is at least 2 × 4, so no style gets a zero band length at either limit and
        // the one-pixel rule of the next test plays no part.
        const auto asOne = Paint(style, {0, 0, 40, 40}, 1, 1);
        const auto asFour = Paint(style, {0, 0, 40, 40}, 4, 1);
        for (int count : {0, -1, INT_MIN})
            EXPECT_EQ(Paint(style, {0, 0, 40, 40}, count, 1), asOne)
                << "style " << int(style) << ", ColorCount " << count;
        for (int count : {5, 7, 255, INT_MAX})
            EXPECT_EQ(Paint(style, {0, 0, 40, 40}, count, 1), asFour)
                << "style " << int(style) << ", ColorCount " << count;
    }
}

// S would be 0: concentric styles on a height below 2 × ColorCount, bands on
// an extent below ColorCount. A band length of 1 pixel is used instead.
TEST(PainterLimits, ZeroBandLengthCountsAsOnePixel) {
    // In the concentric rows each shape lies 1 pixel further in on every side: height 7 gives
    // heights 7, 5 and 3, and a next one of height 1 is not expected; height 3 ends after its
    // first shape likewise. The band rows do expect a last band that starts at the far edge: from
    // 2 to 3 for height 2, from 1 to 2 for width 1.
    const struct {
        const char* what;
        Style style;
        TRect rect;
        std::vector<PaintedShape> shapes;
    } rows[] = {
        {"rectangles, height 3", Style::Rect, {0, 0, 10, 3}, {{Grey(0), {0, 0, 10, 3}}}},
        {"rectangles, height 7",
         Style::Rect,
         {0, 0, 10, 7},
         {{Grey(0), {0, 0, 10, 7}}, {Grey(100), {1, 1, 9, 6}}, {Grey(150), {2, 2, 8, 5}}}},
        {"bands, height 2",
         Style::Line,
         {0, 0, 10, 2},
         {{Grey(0), {0, 0, 10, 1}}, {Grey(100), {0, 1, 10, 2}}, {Grey(150), {0, 2, 10, 3}}}},
        {"vertical bands, width 1",
         Style::VerticalLine,
         {0, 0, 1, 10},
         {{Grey(0), {0, 0, 1, 10}}, {Grey(100), {1, 0, 2, 10}}}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ShapesOf(Paint(row.style, row.rect, 4, 1)), row.shapes) << row.what;
    }
}

TEST(PainterLimits, HugeLineSizeEndsAtTheIntRange) {
    const auto bands = Paint(Style::Line, {0, 0, 10, 10}, 4, INT_MAX);
    // Whole recordings are compared here, so a second band or an extra brush change fails too.
    const std::vector<TCanvasOperation> expected{CanvasOp::BrushColor{Grey(0)},
                                                 CanvasOp::FillRect{{0, 0, 10, INT_MAX}}};
    EXPECT_EQ(bands, expected);

    // Starting at 5, the band would end at 5 + INT_MAX, beyond an int, so its right edge must stop
    // at INT_MAX.
    const auto shifted = Paint(Style::VerticalLine, {5, 0, 10, 10}, 4, INT_MAX);
    const std::vector<TCanvasOperation> expectedShifted{CanvasOp::BrushColor{Grey(0)},
                                                        CanvasOp::FillRect{{5, 0, INT_MAX, 10}}};
    EXPECT_EQ(shifted, expectedShifted);
}

// Not met by the program, which always paints its client rectangle: the
// gradient of the rectangle's size, moved to where it lies.
TEST(PainterLimits, RectangleAwayFromTheOriginPaintsTheSameGradientMoved) {
    for (Style style : kStyles) {
        const auto expected = Paint(style, {0, 0, 30, 20}, 4, 2);
        const auto actual = Paint(style, {7, 5, 37, 25}, 4, 2);
        // An assertion, not an expectation, because the loop indexes `expected` by the positions
        // of `actual`.
        ASSERT_EQ(actual.size(), expected.size()) << "style " << int(style);
        for (size_t i = 0; i < actual.size(); ++i) {
            // Fills and ellipses are moved back by (7, 5), so that {7, 5, 37, 25} becomes {0, 0,
            // 30, 20}; brush and pen operations are compared as recorded.
            TCanvasOperation shiftedBack = actual[i];
            if (auto* fill = std::get_if<CanvasOp::FillRect>(&shiftedBack))
                fill->Rect = {fill->Rect.Left - 7, fill->Rect.Top - 5, fill->Rect.Right - 7,
                              fill->Rect.Bottom - 5};
            if (auto* ellipse = std::get_if<CanvasOp::Ellipse>(&shiftedBack))
                ellipse->Bounds = {ellipse->Bounds.Left - 7, ellipse->Bounds.Top - 5,
                                   ellipse->Bounds.Right - 7, ellipse->Bounds.Bottom - 5};
            EXPECT_EQ(shiftedBack, expected[i]) << "style " << int(style) << ", operation " << i;
        }
    }
}
