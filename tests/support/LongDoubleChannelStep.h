#pragma once
// The long double way of a colour channel's step (see gradient/ChannelStep.h):
// the same rounding steps done in hardware where long double has a 64-bit
// significand (x86-64). It is the reference the exact way is checked and
// timed against there.

#include <gradient/Real48.h>

#include <cstdint>
#include <limits>

inline constexpr bool kLongDoubleIsExtended = std::numeric_limits<long double>::digits == 64;

// Exact only where kLongDoubleIsExtended.
class TLongDoubleChannelStep {
public:
    // bandLength must not be 0.
    TLongDoubleChannelStep(std::int32_t byteDifference, std::int32_t bandLength,
                           std::int32_t lineSize);
    TReal48 AddTo(TReal48 value) const;

private:
    long double gain_;
};

// The long double way of RoundToReal48 (gradient/ExactExtended.h).
TReal48 RoundToReal48(long double value);
