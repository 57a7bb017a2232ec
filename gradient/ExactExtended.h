#pragma once
// Arithmetic on numbers with a 64-bit significand, rounded to nearest with
// ties to even as x86's extended precision rounds, but done exactly in
// integers, so that every machine computes the same bits.

#include "Real48.h"

#include <cstdint>

// (-1)^Negative × Significand × 2^Exponent. Significand has its top bit set,
// or is 0 for zero.
struct TExtended {
    bool Negative = false;
    std::uint64_t Significand = 0;
    int Exponent = 0;
    friend bool operator==(const TExtended&, const TExtended&) = default;
};

// numerator ÷ denominator, rounded; the denominator must not be 0.
TExtended ExtendedQuotient(std::int32_t numerator, std::int32_t denominator);

// x × factor, rounded.
TExtended ExtendedProduct(const TExtended& x, std::int32_t factor);

// x + y, rounded.
TExtended ExtendedSum(const TExtended& x, const TExtended& y);

// The value itself: a channel value always fits.
TExtended ToExtended(TReal48 value);

// x rounded to the channel format's 40-bit significand, ties away from zero.
TReal48 RoundToReal48(const TExtended& x);
