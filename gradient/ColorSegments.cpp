/*
 * Produces the colour of each shape in a run by adding a fixed step to each channel. The
 * constructor opens the first segment; after that the caller reads Color for a shape, then calls
 * Advance with the next shape's coordinate. BeginSegment works out new steps from the two stops
 * but leaves the running channel values alone.
 */
#include "ColorSegments.h"

#include "ColorMan.h"

#include <algorithm>

TColorSegments::TColorSegments(const TColorTable& colors, int colorCount, std::int32_t bandLength,
                               std::int32_t lineSize)
    : colors_(colors), colorCount_(colorCount), bandLength_(bandLength), lineSize_(lineSize),
      nextBoundary_(bandLength) {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    SplitColor(colors_[0], red, green, blue);
    red_ = red;
    green_ = green;
    blue_ = blue;
    BeginSegment(colors_[0], colorCount > 1 ? colors_[1] : colors_[0]);
}

TColor TColorSegments::Color() const {
    return RealsToColor(red_, green_, blue_);
}

void TColorSegments::Advance(std::int64_t coordinate) {
    if (coordinate >= nextBoundary_) {
        nextBoundary_ += bandLength_;
        // With colorCount_ 2 and bandLength_ 10, coordinate 10 opens colors_[1] to colors_[2]; at
        // 20 the index stays 2, so start and end are equal.
        segment_ = std::min(segment_ + 1, colorCount_);
        BeginSegment(end_, colors_[segment_]);
    }
    red_ = redStep_.AddTo(red_);
    green_ = greenStep_.AddTo(green_);
    blue_ = blueStep_.AddTo(blue_);
}

void TColorSegments::BeginSegment(TColor start, TColor end) {
    end_ = end;
    std::uint8_t startRed = 0;
    std::uint8_t startGreen = 0;
    std::uint8_t startBlue = 0;
    std::uint8_t endRed = 0;
    std::uint8_t endGreen = 0;
    std::uint8_t endBlue = 0;
    SplitColor(start, startRed, startGreen, startBlue);
    SplitColor(end, endRed, endGreen, endBlue);
    redStep_ = TChannelStep(endRed - startRed, bandLength_, lineSize_);
    greenStep_ = TChannelStep(endGreen - startGreen, bandLength_, lineSize_);
    blueStep_ = TChannelStep(endBlue - startBlue, bandLength_, lineSize_);
}
