#pragma once
// A canvas that draws nothing and keeps every operation as a plain value, in
// order, for tests to compare with what they expect. Each value compares with
// == and prints readably, so a failing comparison shows the difference.

#include <graphics/Canvas.h>

#include <QString>

#include <ostream>
#include <variant>
#include <vector>

namespace CanvasOp {

struct BrushColor {
    TColor Color = clWhite;
    friend bool operator==(const BrushColor&, const BrushColor&) = default;
};
struct BrushStyle {
    TBrushStyle Style = TBrushStyle::bsSolid;
    friend bool operator==(const BrushStyle&, const BrushStyle&) = default;
};
struct PenWidth {
    int Width = 1;
    friend bool operator==(const PenWidth&, const PenWidth&) = default;
};
struct PenStyle {
    TPenStyle Style = TPenStyle::psSolid;
    friend bool operator==(const PenStyle&, const PenStyle&) = default;
};
struct Font {
    TFont Value;
    friend bool operator==(const Font&, const Font&) = default;
};
struct FontColor {
    TColor Color = clWindowText;
    friend bool operator==(const FontColor&, const FontColor&) = default;
};
struct DrawText {
    QString Text;
    TRect Rect;
    TTextFormat Format = DT_LEFT;
    friend bool operator==(const DrawText&, const DrawText&) = default;
};
struct FillRect {
    TRect Rect;
    friend bool operator==(const FillRect&, const FillRect&) = default;
};
struct Ellipse {
    TRect Bounds; // X1, Y1, X2, Y2
    friend bool operator==(const Ellipse&, const Ellipse&) = default;
};
struct CopyRect {
    TRect Dest;
    const TCanvas* Source = nullptr;
    TRect SourceRect;
    friend bool operator==(const CopyRect&, const CopyRect&) = default;
};

std::ostream& operator<<(std::ostream& out, const BrushColor& op);
std::ostream& operator<<(std::ostream& out, const BrushStyle& op);
std::ostream& operator<<(std::ostream& out, const PenWidth& op);
std::ostream& operator<<(std::ostream& out, const PenStyle& op);
std::ostream& operator<<(std::ostream& out, const Font& op);
std::ostream& operator<<(std::ostream& out, const FontColor& op);
std::ostream& operator<<(std::ostream& out, const DrawText& op);
std::ostream& operator<<(std::ostream& out, const FillRect& op);
std::ostream& operator<<(std::ostream& out, const Ellipse& op);
std::ostream& operator<<(std::ostream& out, const CopyRect& op);

} // namespace CanvasOp

using TCanvasOperation =
    std::variant<CanvasOp::BrushColor, CanvasOp::BrushStyle, CanvasOp::PenWidth, CanvasOp::PenStyle,
                 CanvasOp::Font, CanvasOp::FontColor, CanvasOp::DrawText, CanvasOp::FillRect,
                 CanvasOp::Ellipse, CanvasOp::CopyRect>;

namespace CanvasOp {
// Prints the operation alone, e.g. "FillRect(0, 0, 434, 324)".
std::ostream& operator<<(std::ostream& out, const TCanvasOperation& op);
} // namespace CanvasOp

class TRecordingCanvas : public TCanvas {
public:
    // `clipRect` is what ClipRect reports: the area a repaint would cover.
    explicit TRecordingCanvas(const TRect& clipRect = {});

    const std::vector<TCanvasOperation>& Operations() const { return operations_; }
    void Clear() { operations_.clear(); }

    void SetBrushColor(TColor color) override;
    void SetBrushStyle(TBrushStyle style) override;
    void SetPenWidth(int width) override;
    void SetPenStyle(TPenStyle style) override;
    void SetFont(const TFont& font) override;
    void SetFontColor(TColor color) override;
    void DrawText(const QString& text, const TRect& rect, TTextFormat format) override;
    void FillRect(const TRect& rect) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) override;
    // Reading the clip records nothing.
    TRect ClipRect() const override { return clipRect_; }
    // No pixels: a copy from it copies nothing.
    const QImage* Image() override { return nullptr; }

private:
    TRect clipRect_;
    std::vector<TCanvasOperation> operations_;
};
