/*
 * Holds the gradient settings and reports changes to the listener. The setters go through Set,
 * which filters out equal values, while CopyFrom writes the fields directly; both finish in
 * Changed.
 */
#include "GradientDescription.h"

#include <core/Dispatch.h>

template <class Value> void TGradient::Set(Value& field, Value value) {
    if (field == value)
        return;
    // The field is stored first because a listener may read the description back while it is being
    // notified.
    field = value;
    Changed();
}

void TGradient::SetGradientStyle(TGradientStyle style) {
    Set(gradientStyle_, style);
}
void TGradient::SetLineSize(std::int32_t lineSize) {
    Set(lineSize_, lineSize);
}
void TGradient::SetColor1(TColor color) {
    Set(color1_, color);
}
void TGradient::SetColor2(TColor color) {
    Set(color2_, color);
}
void TGradient::SetColor3(TColor color) {
    Set(color3_, color);
}
void TGradient::SetColor4(TColor color) {
    Set(color4_, color);
}
void TGradient::SetColor5(TColor color) {
    Set(color5_, color);
}
void TGradient::SetColorCount(TColorCount count) {
    Set(colorCount_, count);
}
void TGradient::SetLineDirection(TDirection direction) {
    Set(lineDirection_, direction);
}

void TGradient::CopyFrom(const TGradient& source) {
    // Going through the setters would notify up to nine times and show the listener mixtures of
    // old and new settings.
    gradientStyle_ = source.gradientStyle_;
    lineSize_ = source.lineSize_;
    color1_ = source.color1_;
    color2_ = source.color2_;
    color3_ = source.color3_;
    color4_ = source.color4_;
    color5_ = source.color5_;
    colorCount_ = source.colorCount_;
    lineDirection_ = source.lineDirection_;
    Changed();
}

void TGradient::Changed() {
    DispatchEvent(OnChange, this);
}
