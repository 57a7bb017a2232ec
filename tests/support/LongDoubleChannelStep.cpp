/*
 * Works out a channel's gain once in long double, then adds it to a value and rounds the sum to 40
 * significant bits.
 */
#include "LongDoubleChannelStep.h"

#include <cmath>

// Divides before multiplying, and each step rounds, so the order of the operations affects the
// last bits.
TLongDoubleChannelStep::TLongDoubleChannelStep(std::int32_t byteDifference, std::int32_t bandLength,
                                               std::int32_t lineSize)
    : gain_(static_cast<long double>(byteDifference) / static_cast<long double>(bandLength) *
            static_cast<long double>(lineSize)) {}

TReal48 TLongDoubleChannelStep::AddTo(TReal48 value) const {
    return RoundToReal48(static_cast<long double>(value) + gain_);
}

TReal48 RoundToReal48(long double value) {
    if (value == 0)
        return 0;
    // std::round takes ties away from zero, whatever the rounding mode.
    int exponent = 0;
    const long double fraction = std::frexp(value, &exponent);
    // The fraction's size is from 0.5 up to 1, so scaling by 2^40 puts 40 bits before the point.
    // For 1: fraction 0.5, exponent 1, significand 2^39, scaled back by 2^-39.
    const long double significand = std::round(std::ldexp(fraction, 40));
    return static_cast<TReal48>(std::ldexp(significand, exponent - 40));
}
