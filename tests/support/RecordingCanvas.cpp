/*
 * Turns each drawing call into one value at the end of a list, and prints such values as text. The
 * setters and drawing calls of the canvas only append, so the list holds state changes and
 * drawings interleaved in call order, repeated settings included. When a test compares lists, the
 * stream operators give the readable form, and the one for the variant passes the value on to the
 * operator of the type it holds.
 */
#include "RecordingCanvas.h"

#include <iomanip>

namespace {

std::ostream& PrintRect(std::ostream& out, const TRect& rect) {
    return out << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom;
}

// Prints at least six hexadecimal digits, so a value of 255 comes out as 0x0000FF. Base, case and
// fill stay set on a stream until changed, so they are put back for the numbers printed next; the
// width lapses by itself after one insertion.
std::ostream& PrintColor(std::ostream& out, TColor color) {
    const auto flags = out.flags();
    const char fill = out.fill();
    out << "0x" << std::uppercase << std::hex << std::setfill('0') << std::setw(6) << color;
    out.flags(flags);
    out.fill(fill);
    return out;
}

} // namespace

namespace CanvasOp {

std::ostream& operator<<(std::ostream& out, const BrushColor& op) {
    return PrintColor(out << "BrushColor(", op.Color) << ")";
}

std::ostream& operator<<(std::ostream& out, const BrushStyle& op) {
    return out << "BrushStyle(" << (op.Style == TBrushStyle::bsClear ? "bsClear" : "bsSolid")
               << ")";
}

std::ostream& operator<<(std::ostream& out, const PenWidth& op) {
    return out << "PenWidth(" << op.Width << ")";
}

std::ostream& operator<<(std::ostream& out, const PenStyle& op) {
    return out << "PenStyle(" << (op.Style == TPenStyle::psClear ? "psClear" : "psSolid") << ")";
}

std::ostream& operator<<(std::ostream& out, const Font& op) {
    // The height is printed as a plain decimal, which relies on PrintColor and DrawText restoring
    // the stream's flags.
    out << "Font(\"" << op.Value.Name.toStdString() << "\", " << op.Value.Height << ", ";
    PrintColor(out, op.Value.Color);
    if (op.Value.Bold)
        out << ", bold";
    if (op.Value.Italic)
        out << ", italic";
    return out << ")";
}

std::ostream& operator<<(std::ostream& out, const FontColor& op) {
    return PrintColor(out << "FontColor(", op.Color) << ")";
}

std::ostream& operator<<(std::ostream& out, const DrawText& op) {
    out << "DrawText(\"" << op.Text.toStdString() << "\", ";
    PrintRect(out, op.Rect) << ", ";
    const auto flags = out.flags();
    // No padding here, unlike colours: a format of 16 prints as 0x10.
    out << "0x" << std::uppercase << std::hex << op.Format;
    out.flags(flags);
    return out << ")";
}

std::ostream& operator<<(std::ostream& out, const FillRect& op) {
    return PrintRect(out << "FillRect(", op.Rect) << ")";
}

std::ostream& operator<<(std::ostream& out, const Ellipse& op) {
    return PrintRect(out << "Ellipse(", op.Bounds) << ")";
}

std::ostream& operator<<(std::ostream& out, const CopyRect& op) {
    // The source canvas is shown by its address, which is also what the comparison goes by: two
    // canvases with equal contents still differ.
    PrintRect(out << "CopyRect(", op.Dest) << " <- canvas " << static_cast<const void*>(op.Source);
    return PrintRect(out << " (", op.SourceRect) << "))";
}

std::ostream& operator<<(std::ostream& out, const TCanvasOperation& op) {
    // The lambda is instantiated for each alternative, and the overload for that exact type wins
    // over this one, so the call does not recurse.
    std::visit([&out](const auto& value) { out << value; }, op);
    return out;
}

} // namespace CanvasOp

TRecordingCanvas::TRecordingCanvas(const TRect& clipRect) : clipRect_(clipRect) {}

void TRecordingCanvas::SetBrushColor(TColor color) {
    operations_.emplace_back(CanvasOp::BrushColor{color});
}

void TRecordingCanvas::SetBrushStyle(TBrushStyle style) {
    operations_.emplace_back(CanvasOp::BrushStyle{style});
}

void TRecordingCanvas::SetPenWidth(int width) {
    operations_.emplace_back(CanvasOp::PenWidth{width});
}

void TRecordingCanvas::SetPenStyle(TPenStyle style) {
    operations_.emplace_back(CanvasOp::PenStyle{style});
}

void TRecordingCanvas::SetFont(const TFont& font) {
    operations_.emplace_back(CanvasOp::Font{font});
}

void TRecordingCanvas::SetFontColor(TColor color) {
    operations_.emplace_back(CanvasOp::FontColor{color});
}

void TRecordingCanvas::DrawText(const QString& text, const TRect& rect, TTextFormat format) {
    operations_.emplace_back(CanvasOp::DrawText{text, rect, format});
}

void TRecordingCanvas::FillRect(const TRect& rect) {
    operations_.emplace_back(CanvasOp::FillRect{rect});
}

void TRecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    // The inner braces build the rectangle from the two corners, unchanged and in the order given.
    operations_.emplace_back(CanvasOp::Ellipse{{x1, y1, x2, y2}});
}

void TRecordingCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
    // Only the address of the source is kept, not its pixels, and the recording does not own it.
    operations_.emplace_back(CanvasOp::CopyRect{dest, &source, sourceRect});
}
