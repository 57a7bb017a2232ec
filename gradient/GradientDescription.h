#pragma once
// The settings of one multi-colour gradient: its style, the width of its bands,
// five colour stops, how many colour segments are used and, for bands, their
// direction. It draws nothing (see GradientPainters.h).
//
// A new description has every setting zero: gsLine, LineSize 0, black stops,
// ColorCount 0, diHorizonal. Painting needs ColorCount 1..4 and LineSize 1 or
// more; the setters store any value, so the owner sets working values first.
//
// Its one listener, OnChange, hears of every change at once: a setter given a
// different value stores it, then notifies; an equal value changes nothing.

#include <core/Types.h>
#include <graphics/Persistent.h>

#include <cstdint>

enum class TGradientStyle : std::uint8_t {
    gsLine,    // parallel bands
    gsEllipse, // concentric ellipses
    gsRect,    // concentric rectangles
};

// Spelled as form descriptions name it.
enum class TDirection : std::uint8_t {
    diHorizonal, // horizontal bands stacked from top to bottom
    diVertical,  // vertical bands side by side from left to right
};

// Number of colour segments: 1 gives Color1 alone; n = 2..4 runs from Color1
// through Color(n+1).
using TColorCount = std::uint8_t;

class TGradient : public TPersistent {
public:
    TGradientStyle GradientStyle() const { return gradientStyle_; }
    void SetGradientStyle(TGradientStyle style);

    // Width in pixels of one band or ring: the step between shapes.
    std::int32_t LineSize() const { return lineSize_; }
    void SetLineSize(std::int32_t lineSize);

    TColor Color1() const { return color1_; }
    void SetColor1(TColor color);
    TColor Color2() const { return color2_; }
    void SetColor2(TColor color);
    TColor Color3() const { return color3_; }
    void SetColor3(TColor color);
    TColor Color4() const { return color4_; }
    void SetColor4(TColor color);
    TColor Color5() const { return color5_; }
    void SetColor5(TColor color);

    TColorCount ColorCount() const { return colorCount_; }
    void SetColorCount(TColorCount count);

    // Used by gsLine only.
    TDirection LineDirection() const { return lineDirection_; }
    void SetLineDirection(TDirection direction);

    // Copies every setting of `source` (not its listener), then notifies
    // once, whether or not anything differed.
    void CopyFrom(const TGradient& source);

    // Tells the listener, if any, with this description as the sender.
    void Changed();

    // The one listener; assigning it notifies nothing. A failure in it shows
    // the application's error box, and the setter that notified returns.
    TNotifyEvent OnChange;

private:
    template <class Value> void Set(Value& field, Value value);

    TGradientStyle gradientStyle_ = TGradientStyle::gsLine;
    std::int32_t lineSize_ = 0;
    TColor color1_ = 0;
    TColor color2_ = 0;
    TColor color3_ = 0;
    TColor color4_ = 0;
    TColor color5_ = 0;
    TColorCount colorCount_ = 0;
    TDirection lineDirection_ = TDirection::diHorizonal;
};
