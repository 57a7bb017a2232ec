#pragma once
// What a painter drew, read back from a recording canvas: each shape with the
// brush colour in force when it was drawn.

#include <RecordingCanvas.h>

#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>
#include <vector>

struct PaintedShape {
    TColor Color = 0;
    TRect Rect;
    friend bool operator==(const PaintedShape&, const PaintedShape&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const PaintedShape& shape) {
    const auto flags = out.flags();
    out << "0x" << std::hex << std::uppercase << std::setw(6) << std::setfill('0') << shape.Color;
    out.flags(flags);
    return out << std::setfill(' ') << " (" << shape.Rect.Left << ", " << shape.Rect.Top << ", "
               << shape.Rect.Right << ", " << shape.Rect.Bottom << ")";
}

// The filled rectangles or the ellipses, in drawing order; fails the test on
// any operation a painter has no business doing between them.
inline std::vector<PaintedShape> ShapesOf(const std::vector<TCanvasOperation>& operations) {
    std::vector<PaintedShape> shapes;
    TColor brush = clWhite;
    for (const TCanvasOperation& op : operations) {
        if (const auto* color = std::get_if<CanvasOp::BrushColor>(&op))
            brush = color->Color;
        else if (const auto* fill = std::get_if<CanvasOp::FillRect>(&op))
            shapes.push_back({brush, fill->Rect});
        else if (const auto* ellipse = std::get_if<CanvasOp::Ellipse>(&op))
            shapes.push_back({brush, ellipse->Bounds});
        else if (!std::holds_alternative<CanvasOp::PenWidth>(op) &&
                 !std::holds_alternative<CanvasOp::PenStyle>(op))
            ADD_FAILURE() << "unexpected operation " << op;
    }
    return shapes;
}

inline std::vector<PaintedShape> ShapesOf(const TRecordingCanvas& canvas) {
    return ShapesOf(canvas.Operations());
}

// A grey of one byte in all three channels.
constexpr TColor Grey(int level) {
    return static_cast<TColor>(level) * 0x010101;
}
