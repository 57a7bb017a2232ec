#pragma once
// A label that draws its caption with a three-dimensional look: the caption
// is drawn first in one or two shade colours at small offsets, then once more
// in the font's colour at its true place. It also reports when the mouse
// pointer, having been over it, leaves it.
//
// A new label is transparent and keeps its own Color (clWindow) instead of
// its parent's; everything else is as for any TCustomLabel. It draws plain
// (Normal3d) with a grey right-bottom and a white left-top shade, and a
// shadow offset of 5 pixels right and 5 pixels up.
//
// Painting ignores WordWrap: the caption always breaks at word boundaries,
// from the top of the label. The shades are not counted in the label's size,
// so what reaches past the edges is cut off.
//
// Pointer: the first move delivered to the label takes the mouse capture
// (MouseCapture.h), so that the label also sees the first move outside it;
// that move ends the capture and raises OnMouseOut. A left-button click ends
// the capture without OnMouseOut. A label without a parent never captures.

#include <graphics/CustomLabel.h>

#include <cstdint>

enum class T3DEffect : std::uint8_t {
    Normal3d,   // the plain caption
    Resit3d,    // sunken: left-top shade below right, right-bottom shade above left
    Raised3d,   // raised: right-bottom shade below right, left-top shade above left
    Shadowed3d, // one shade in the right-bottom colour at the shadow offset
};

class TmyLabel3d : public TCustomLabel {
    Q_OBJECT

public:
    explicit TmyLabel3d(QWidget* owner);
    ~TmyLabel3d() override;

    // Raised with the label as Sender after the capture has ended.
    TNotifyEvent OnMouseOut;

    T3DEffect AStyle3D() const { return style_; }
    void SetAStyle3D(T3DEffect style);

    TColor AShadeRightBottom() const { return shadeRightBottom_; }
    void SetAShadeRightBottom(TColor color);

    // Ignored, not kept for later, while AShadeLTSet is on.
    TColor AShadeLeftTop() const { return shadeLeftTop_; }
    void SetAShadeLeftTop(TColor color);

    // The shadow's offset from the face, in pixels: positive right, and
    // positive down.
    int AHShadeOffSet() const { return hShadeOffset_; }
    void SetAHShadeOffSet(int offset);
    int AVShadeOffSet() const { return vShadeOffset_; }
    void SetAVShadeOffSet(int offset);

    // The left-top lock. Switching it on keeps the left-top shade colour aside
    // and makes it white; switching it off brings the kept colour back. Every
    // write asks for a repaint, also one that changes nothing.
    bool AShadeLTSet() const { return shadeLTSet_; }
    void SetAShadeLTSet(bool locked);

protected:
    // Fills the client area with Color unless transparent, then draws the
    // caption with its shades over the client rectangle, aligned, tabs
    // expanded, broken at words.
    void Paint(TCanvas& canvas) override;

    // Draws the caption whole into `rect` with `format`: the shades of the
    // style in their order, each in its colour and the whole rectangle moved
    // by its offset, then the face in the font's colour (clGrayText while
    // disabled; the shades keep theirs). Adds DT_NOPREFIX when ShowAccelChar
    // is off.
    void Draw3DText(TCanvas& canvas, const TRect& rect, TTextFormat format);

    // Takes the capture, and ends it and raises OnMouseOut once the pointer
    // is outside the client rectangle; OnMouseMove is raised first.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    T3DEffect style_ = T3DEffect::Normal3d;
    TColor shadeRightBottom_ = clGray;
    TColor shadeLeftTop_ = clWhite;
    TColor savedLeftTop_ = clWhite;
    int hShadeOffset_ = 5;
    int vShadeOffset_ = -5;
    bool shadeLTSet_ = false;
};
