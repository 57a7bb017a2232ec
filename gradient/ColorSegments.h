#pragma once
// The colours of a painter's successive shapes. From shape to shape each
// channel moves by an equal step from the segment's start stop towards its
// end stop; every S pixels of the painter's coordinate the next segment
// begins, at most one per shape, and the channels carry on from where they
// stand. After the last segment the last stop used is held (a step of 0).
//
// Segments by colour count n: Color1 to Color1, then Color1 to Color2 for
// n = 1; otherwise Color1 to Color2, ..., Color n to Color n+1.

#include "ChannelStep.h"
#include "Real48.h"

#include <core/Types.h>

#include <array>
#include <cstdint>

// Color1 ... Color5.
using TColorTable = std::array<TColor, 5>;

class TColorSegments {
public:
    // colorCount 1..4, bandLength (S) and lineSize (s) 1 or more.
    TColorSegments(const TColorTable& colors, int colorCount, std::int32_t bandLength,
                   std::int32_t lineSize);

    // The colour of the current shape.
    TColor Color() const;

    // The painter's coordinate has moved on to `coordinate`: begins the next
    // segment when it reached the boundary, then steps every channel.
    void Advance(std::int64_t coordinate);

private:
    void BeginSegment(TColor start, TColor end);

    TColorTable colors_;
    int colorCount_;
    std::int32_t bandLength_;
    std::int32_t lineSize_;
    int segment_ = 1;
    std::int64_t nextBoundary_;
    TColor end_;
    TReal48 red_;
    TReal48 green_;
    TReal48 blue_;
    TChannelStep redStep_{0, 1, 1};
    TChannelStep greenStep_{0, 1, 1};
    TChannelStep blueStep_{0, 1, 1};
};
