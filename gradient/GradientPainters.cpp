/*
 * Renders gradients as a run of filled shapes, taking each shape's colour from a TColorSegments.
 * DrawGradient picks the painter by style; the ellipse and rectangle painters share DrawConcentric
 * and differ only in the shape they draw. The loops follow one order: set the brush, draw, move
 * the position, then advance the colours to that new position. Limits are applied inside the
 * painters, so direct calls are covered as well.
 */
#include "GradientPainters.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

bool IsEmpty(const TRect& rect) {
    return rect.Right == 0 || rect.Bottom == 0;
}

int CountWithinLimits(int colorCount) {
    return std::clamp(colorCount, 1, 4);
}

// A step of at least 1 is what makes the painting loops move forward and end.
int LineSizeWithinLimits(int lineSize) {
    return std::max(lineSize, 1);
}

// Coordinates are computed in 64 bits, so that a huge line size cannot
// overflow and stop the loop; shapes reaching past the int range end at it.
std::int32_t Coordinate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t BandLength(std::int64_t extentPerSegment) {
    return Coordinate(std::max<std::int64_t>(extentPerSegment, 1));
}

template <class DrawShape>
void DrawConcentric(TCanvas& canvas, const TRect& rect, const TColorTable& colors, int colorCount,
                    int lineSize, DrawShape drawShape) {
    const int count = CountWithinLimits(colorCount);
    const int step = LineSizeWithinLimits(lineSize);
    // Widened before subtracting, since the distance between two 32-bit edges may not fit in 32
    // bits.
    const std::int64_t width = std::int64_t{rect.Right} - rect.Left;
    const std::int64_t height = std::int64_t{rect.Bottom} - rect.Top;
    // The segment length follows the height alone: height 144 with 4 segments gives 18 pixels, or
    // 9 shapes at step 2. In a rectangle 40 wide the loop ends at offset 20, so the later colours
    // do not appear.
    TColorSegments segments(colors, count, BandLength(height / count / 2), step);
    // Shapes run from the outside inwards; each covers the middle of the one before, leaving a
    // ring of it visible. The reverse order would hide all but the largest.
    for (std::int64_t offset = 0; offset < width / 2 && offset < height / 2;) {
        canvas.SetBrushColor(segments.Color());
        drawShape(TRect{Coordinate(rect.Left + offset), Coordinate(rect.Top + offset),
                        Coordinate(rect.Right - offset), Coordinate(rect.Bottom - offset)});
        offset += step;
        segments.Advance(offset);
    }
}

} // namespace

void DrawGradient(TCanvas& canvas, TRect rect, const TGradient& gradient) {
    if (IsEmpty(rect))
        return;
    const TColorTable colors{gradient.Color1(), gradient.Color2(), gradient.Color3(),
                             gradient.Color4(), gradient.Color5()};
    switch (gradient.GradientStyle()) {
    case TGradientStyle::gsLine:
        DrawLineGradient(canvas, rect, colors, gradient.ColorCount(), gradient.LineDirection(),
                         gradient.LineSize());
        break;
    case TGradientStyle::gsEllipse:
        DrawEllipseGradient(canvas, rect, colors, gradient.ColorCount(), gradient.LineSize());
        break;
    case TGradientStyle::gsRect:
        DrawRectGradient(canvas, rect, colors, gradient.ColorCount(), gradient.LineSize());
        break;
    }
}

void DrawLineGradient(TCanvas& canvas, TRect rect, TColorTable colors, int colorCount,
                      TDirection direction, int lineSize) {
    if (IsEmpty(rect))
        return;
    const int count = CountWithinLimits(colorCount);
    const int step = LineSizeWithinLimits(lineSize);
    const bool vertical = direction == TDirection::diVertical;
    const std::int64_t extent =
        vertical ? std::int64_t{rect.Right} - rect.Left : std::int64_t{rect.Bottom} - rect.Top;
    // An extent of 144 with 4 segments gives bands of 36 pixels, or 18 strips at step 2. The loop
    // below draws 73 strips, the last one starting at 144.
    TColorSegments segments(colors, count, BandLength(extent / count), step);
    for (std::int64_t position = 0; position <= extent;) {
        canvas.SetBrushColor(segments.Color());
        if (vertical)
            canvas.FillRect({Coordinate(rect.Left + position), rect.Top,
                             Coordinate(rect.Left + position + step), rect.Bottom});
        else
            canvas.FillRect({rect.Left, Coordinate(rect.Top + position), rect.Right,
                             Coordinate(rect.Top + position + step)});
        position += step;
        segments.Advance(position);
    }
}

void DrawEllipseGradient(TCanvas& canvas, TRect rect, TColorTable colors, int colorCount,
                         int lineSize) {
    if (IsEmpty(rect))
        return;
    canvas.SetPenWidth(0);
    // Without an outline, only the brush colour marks each ellipse, and neighbouring rings meet
    // without a line between them.
    canvas.SetPenStyle(TPenStyle::psClear);
    DrawConcentric(canvas, rect, colors, colorCount, lineSize, [&canvas](const TRect& shape) {
        canvas.Ellipse(shape.Left, shape.Top, shape.Right, shape.Bottom);
    });
}

void DrawRectGradient(TCanvas& canvas, TRect rect, TColorTable colors, int colorCount,
                      int lineSize) {
    if (IsEmpty(rect))
        return;
    DrawConcentric(canvas, rect, colors, colorCount, lineSize,
                   [&canvas](const TRect& shape) { canvas.FillRect(shape); });
}
