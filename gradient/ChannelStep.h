#pragma once
// What a colour channel gains at each step of a colour segment, and the
// adding of it.
//
// The gain is (end byte - start byte) ÷ S × s for band length S and line size
// s, with the quotient and the product each rounded to a 64-bit significand
// (to nearest, ties to even). Adding it rounds the sum to a 64-bit significand
// the same way, then to the channel's 40-bit significand, ties away from zero.
// These are the rounding steps that decide which grey a ring gets where the
// exact value would be a tie (see the gradient control's background).
//
// The step is computed exactly in integers, which works everywhere; it is also
// faster than long double arithmetic, which gives the same bits in hardware
// only where long double has a 64-bit significand (about 31 ns a step against
// 87 ns on x86-64).

#include "ExactExtended.h"
#include "Real48.h"

#include <cstdint>

class TExactChannelStep {
public:
    // bandLength must not be 0.
    TExactChannelStep(std::int32_t byteDifference, std::int32_t bandLength, std::int32_t lineSize);
    TReal48 AddTo(TReal48 value) const;

private:
    TExtended gain_;
};

using TChannelStep = TExactChannelStep;
