// The painters against the worked examples: shapes, rectangles and colours
// as a recording canvas saw them.

#include "PaintedShapes.h"

#include <gradient/GradientPainters.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The index is the shape's place in drawing order, counted from 0 at the outermost ring or the
// first band.
struct Sample {
    int index;
    PaintedShape shape;
};

// ASSERT_LT leaves only this helper, not the calling test, so callers check the number of shapes
// first. The cast turns a negative index into a huge one, which fails here instead of reading out
// of bounds.
void ExpectSamples(const std::vector<PaintedShape>& shapes, const std::vector<Sample>& samples) {
    for (const Sample& sample : samples) {
        ASSERT_LT(static_cast<size_t>(sample.index), shapes.size());
        EXPECT_EQ(shapes[sample.index], sample.shape) << "shape " << sample.index;
    }
}

// Builds a description with no listener from five stops. Callers dereference the returned pointer
// inside the DrawGradient call, where the temporary lives until that call has finished.
std::unique_ptr<TGradient> Description(TGradientStyle style, int lineSize, TColorTable stops,
                                       int colorCount,
                                       TDirection direction = TDirection::diHorizonal) {
    auto gradient = std::make_unique<TGradient>();
    gradient->SetGradientStyle(style);
    gradient->SetLineSize(lineSize);
    gradient->SetColor1(stops[0]);
    gradient->SetColor2(stops[1]);
    gradient->SetColor3(stops[2]);
    gradient->SetColor4(stops[3]);
    gradient->SetColor5(stops[4]);
    gradient->SetColorCount(static_cast<TColorCount>(colorCount));
    gradient->SetLineDirection(direction);
    return gradient;
}

// The same five greys that the window settings in the description test give as named and decimal
// colours.
const TColorTable kWindowStops{0x808080, 0xAAAAAA, 0xC0C0C0, 0xDFDFDF, 0xFFFFFF};
const TColorTable kNewControlStops{clBlack, clWhite, clBlack, clWhite, clBlack};

} // namespace

TEST(DrawRectGradient, WindowBackground) {
    TRecordingCanvas canvas;
    DrawGradient(canvas, {0, 0, 434, 324},
                 *Description(TGradientStyle::gsRect, 1, kWindowStops, 4));
    const std::vector<PaintedShape> shapes = ShapesOf(canvas);
    // Rings move in by one pixel until half the smaller side: 324 / 2 = 162. A segment is 162 div
    // 4 = 40 rings, so the stops fall due at 40, 80, 120 and 160. The first step is (0xAA - 0x80)
    // / 40 = 1.05, which puts ring 39 at 168.95, or 0xA9. The step changes on the boundary ring
    // itself, so ring 40 is 168.95 + 0.55 = 169.5, or 0xAA. The last two rings keep 0xFE, and the
    // final stop 0xFF is not reached.
    ASSERT_EQ(shapes.size(), 162u);
    // Rectangles 10, 60 and 81 would be ties in exact arithmetic; the rounded
    // running value lies just above and rounds up.
    ExpectSamples(shapes, {
                              {0, {Grey(0x80), {0, 0, 434, 324}}},
                              {1, {Grey(0x81), {1, 1, 433, 323}}},
                              {2, {Grey(0x82), {2, 2, 432, 322}}},
                              {10, {Grey(0x8B), {10, 10, 424, 314}}},
                              {39, {Grey(0xA9), {39, 39, 395, 285}}},
                              {40, {Grey(0xAA), {40, 40, 394, 284}}},
                              {60, {Grey(0xB5), {60, 60, 374, 264}}},
                              {79, {Grey(0xBF), {79, 79, 355, 245}}},
                              {80, {Grey(0xC0), {80, 80, 354, 244}}},
                              {81, {Grey(0xC1), {81, 81, 353, 243}}},
                              {119, {Grey(0xDE), {119, 119, 315, 205}}},
                              {120, {Grey(0xDF), {120, 120, 314, 204}}},
                              {159, {Grey(0xFE), {159, 159, 275, 165}}},
                              {160, {Grey(0xFE), {160, 160, 274, 164}}},
                              {161, {Grey(0xFE), {161, 161, 273, 163}}},
                          });
    for (size_t i = 0; i < shapes.size(); ++i) {
        // The casts keep the subtraction signed and avoid narrowing from size_t inside the braces.
        EXPECT_EQ(shapes[i].Rect, (TRect{int(i), int(i), 434 - int(i), 324 - int(i)})) << i;
        // A grey is its level times 0x010101, so the remainder is 0 exactly when all three bytes
        // agree, as in 0x8B8B8B.
        EXPECT_EQ(shapes[i].Color % 0x010101, 0u) << "not a grey: " << shapes[i];
    }
}

TEST(DrawLineGradient, NewControlBands) {
    TRecordingCanvas canvas;
    DrawGradient(canvas, {0, 0, 144, 144},
                 *Description(TGradientStyle::gsLine, 2, kNewControlStops, 4));
    const std::vector<PaintedShape> shapes = ShapesOf(canvas);
    // The bands run up to and including the far edge: 144 div 2 = 72 bands inside the rectangle
    // and one more at 144, lying wholly below it.
    ASSERT_EQ(shapes.size(), 73u);
    // A segment is 144 div 4 = 36 pixels, so a band of 2 moves the grey by 255 * 2 / 36 = 14.17.
    // Band 34 is back at 0, band 35 runs to -14.17 and is shown as 0, and band 36 steps up to 0
    // again. The running value itself is therefore not clamped; if it were, band 36 would show 14.
    ExpectSamples(shapes, {
                              {0, {Grey(0), {0, 0, 144, 2}}},
                              {1, {Grey(14), {0, 2, 144, 4}}},
                              {2, {Grey(28), {0, 4, 144, 6}}},
                              {3, {Grey(42), {0, 6, 144, 8}}},
                              {4, {Grey(57), {0, 8, 144, 10}}},
                              {17, {Grey(241), {0, 34, 144, 36}}},
                              {18, {Grey(227), {0, 36, 144, 38}}},
                              {34, {Grey(0), {0, 68, 144, 70}}},
                              {35, {Grey(0), {0, 70, 144, 72}}},
                              {36, {Grey(0), {0, 72, 144, 74}}},
                              {53, {Grey(241), {0, 106, 144, 108}}},
                              {70, {Grey(0), {0, 140, 144, 142}}},
                              {71, {Grey(0), {0, 142, 144, 144}}},
                              {72, {Grey(0), {0, 144, 144, 146}}},
                          });
    TColor brightest = 0;
    for (const PaintedShape& shape : shapes)
        brightest = std::max(brightest, shape.Color);
    // Band 17 holds 17 * 14.17 = 240.83. Band 18, where white would be due, already takes the next
    // segment's downward step and shows 227.
    EXPECT_EQ(brightest, Grey(241)) << "white is never reached";
}

TEST(DrawEllipseGradient, NewControlSettingsAsEllipses) {
    TRecordingCanvas canvas;
    DrawGradient(canvas, {0, 0, 144, 144},
                 *Description(TGradientStyle::gsEllipse, 2, kNewControlStops, 4));
    ASSERT_GE(canvas.Operations().size(), 2u);
    // The pen must be set before the first ellipse: psClear leaves out the outline, so only the
    // brush colour shows.
    EXPECT_EQ(canvas.Operations()[0], TCanvasOperation(CanvasOp::PenWidth{0}));
    EXPECT_EQ(canvas.Operations()[1], TCanvasOperation(CanvasOp::PenStyle{TPenStyle::psClear}));
    const std::vector<PaintedShape> shapes = ShapesOf(canvas);
    // Half of 144 is 72, and a ring every 2 pixels gives 36.
    ASSERT_EQ(shapes.size(), 36u);
    // Segments are 72 div 4 = 18 pixels here, half as long as for the bands, so the step doubles
    // to 28.33. Ring 8 peaks at 226.67, or 227, and ring 9 already goes down. For ring 35 only the
    // bounds are pinned, since its colour is taken from the result.
    ExpectSamples(shapes, {
                              {0, {Grey(0), {0, 0, 144, 144}}},
                              {8, {Grey(227), {16, 16, 128, 128}}},
                              {16, {Grey(0), {32, 32, 112, 112}}},
                              {17, {Grey(0), {34, 34, 110, 110}}},
                              {18, {Grey(0), {36, 36, 108, 108}}},
                              {35, {shapes[35].Color, {70, 70, 74, 74}}},
                          });
    for (const PaintedShape& shape : shapes)
        EXPECT_LE(shape.Color, Grey(227)) << shape;
}

TEST(DrawGradient, OneColourSegment) {
    const TColorTable stops{0x102030, clWhite, clBlack, clBlack, clBlack};

    TRecordingCanvas rectangles;
    DrawGradient(rectangles, {0, 0, 50, 40}, *Description(TGradientStyle::gsRect, 1, stops, 1));
    const std::vector<PaintedShape> rings = ShapesOf(rectangles);
    // Half the height gives 20 rings. They end before the single boundary at 20, so Color1 is the
    // only colour seen.
    ASSERT_EQ(rings.size(), 20u);
    for (const PaintedShape& ring : rings)
        EXPECT_EQ(ring.Color, 0x102030u) << ring;

    // The single boundary lies at the far edge: the band beyond it already
    // moves towards Color2.
    TRecordingCanvas bands;
    DrawGradient(bands, {0, 0, 50, 40}, *Description(TGradientStyle::gsLine, 1, stops, 1));
    const std::vector<PaintedShape> strips = ShapesOf(bands);
    ASSERT_EQ(strips.size(), 41u);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(strips[i], (PaintedShape{0x102030, {0, i, 50, i + 1}}));
    // The band takes one step of a fortieth of the way to white. Blue is 16 + 239 / 40 = 21.98, or
    // 0x16; green is 32 + 223 / 40 = 37.58, or 0x26; red is 48 + 207 / 40 = 53.18, or 0x35.
    EXPECT_EQ(strips[40], (PaintedShape{0x162635, {0, 40, 50, 41}}));
}

TEST(DrawRectGradient, NarrowRectangleStopsAtHalfItsWidth) {
    TRecordingCanvas canvas;
    DrawGradient(canvas, {0, 0, 100, 400},
                 *Description(TGradientStyle::gsRect, 1,
                              {0x000000, 0x404040, 0x808080, 0xC0C0C0, 0xFFFFFF}, 4));
    const std::vector<PaintedShape> shapes = ShapesOf(canvas);
    // Width and height play different parts: half the width, 50, ends the rings, while the segment
    // length comes from half the height, 200 div 4 = 50. Ring 49 is thus at 49 * 64 / 50 = 62.72,
    // or 0x3F, still inside the first segment.
    ASSERT_EQ(shapes.size(), 50u);
    EXPECT_EQ(shapes.back(), (PaintedShape{Grey(0x3F), {49, 49, 51, 351}}));
    for (const PaintedShape& shape : shapes)
        EXPECT_LE(shape.Color, Grey(0x3F)) << "only the first segment shows: " << shape;
}

// A segment is 10 div 2 = 5 pixels, so a band of 3 moves a full channel by 255 * 3 / 5 = 153. The
// band at 3 has red 102 and green 153. At 6 the second segment applies: green falls to 0, blue
// rises to 153, and red no longer moves.
TEST(DrawLineGradient, VerticalBandsShowClampsAndLag) {
    TRecordingCanvas canvas;
    DrawGradient(canvas, {0, 0, 10, 5},
                 *Description(TGradientStyle::gsLine, 3, {0x0000FF, 0x00FF00, 0xFF0000, 0, 0}, 2,
                              TDirection::diVertical));
    // Green runs to -153 and blue to 306 on the last band; red stays at 102.
    const std::vector<TCanvasOperation> expected{
        CanvasOp::BrushColor{0x0000FF}, CanvasOp::FillRect{{0, 0, 3, 5}},
        CanvasOp::BrushColor{0x009966}, CanvasOp::FillRect{{3, 0, 6, 5}},
        CanvasOp::BrushColor{0x990066}, CanvasOp::FillRect{{6, 0, 9, 5}},
        CanvasOp::BrushColor{0xFF0066}, CanvasOp::FillRect{{9, 0, 12, 5}},
    };
    // Comparing the raw operations also fixes their order, with the brush set before each fill and
    // no pen operation in between.
    EXPECT_EQ(canvas.Operations(), expected);
}

TEST(DrawLineGradient, LineSizeBeyondTheBandLengthFallsBehind) {
    // S = 10 div 4 = 2 and s = 3: one segment change per band, so at p = 6
    // (segment 4 by the coordinate) the colour still runs Color3 to Color4.
    TRecordingCanvas canvas;
    DrawGradient(canvas, {0, 0, 8, 10},
                 *Description(TGradientStyle::gsLine, 3,
                              {Grey(0), Grey(10), Grey(30), Grey(60), Grey(100)}, 4));
    // The steps per band are (30 - 10) / 2 * 3 = 30, then 45, then 60, which add up to 30, 75 and
    // 135. The last value passes Color5's 100: the limit on a channel is the byte range, not the
    // stops.
    const std::vector<PaintedShape> expected{
        {Grey(0), {0, 0, 8, 3}},
        {Grey(30), {0, 3, 8, 6}},
        {Grey(75), {0, 6, 8, 9}},
        {Grey(135), {0, 9, 8, 12}},
    };
    EXPECT_EQ(ShapesOf(canvas), expected);
}

// One zero side is enough to count as empty. For ellipses this means that even the pen settings
// must not be sent.
TEST(DrawGradient, EmptyRectangleTouchesNothing) {
    const TRect rects[] = {{0, 0, 0, 100}, {0, 0, 100, 0}, {0, 0, 0, 0}};
    const TGradientStyle styles[] = {TGradientStyle::gsLine, TGradientStyle::gsEllipse,
                                     TGradientStyle::gsRect};
    for (const TRect& rect : rects) {
        for (TGradientStyle style : styles) {
            TRecordingCanvas canvas;
            DrawGradient(canvas, rect, *Description(style, 1, kWindowStops, 4));
            EXPECT_TRUE(canvas.Operations().empty())
                << "style " << int(style) << " on " << rect.Right << " x " << rect.Bottom;
        }
    }

    // The painters make the same test when called directly.
    TRecordingCanvas canvas;
    DrawEllipseGradient(canvas, {0, 0, 0, 10}, kWindowStops, 4, 1);
    DrawRectGradient(canvas, {0, 0, 10, 0}, kWindowStops, 4, 1);
    DrawLineGradient(canvas, {0, 0, 0, 10}, kWindowStops, 4, TDirection::diVertical, 1);
    EXPECT_TRUE(canvas.Operations().empty());
}

// Half of 1 is 0 in whole numbers, so there is no ring to draw. The rectangle is not empty,
// though, so the ellipse painter gets past its empty test and sets the pen before finding nothing
// to draw.
TEST(DrawGradient, OnePixelDrawsNoRing) {
    TRecordingCanvas rectangles;
    DrawGradient(rectangles, {0, 0, 1, 1},
                 *Description(TGradientStyle::gsRect, 1, kWindowStops, 4));
    EXPECT_TRUE(rectangles.Operations().empty());

    TRecordingCanvas ellipses;
    DrawGradient(ellipses, {0, 0, 1, 1},
                 *Description(TGradientStyle::gsEllipse, 1, kWindowStops, 4));
    const std::vector<TCanvasOperation> penOnly{CanvasOp::PenWidth{0},
                                                CanvasOp::PenStyle{TPenStyle::psClear}};
    EXPECT_EQ(ellipses.Operations(), penOnly);
}
