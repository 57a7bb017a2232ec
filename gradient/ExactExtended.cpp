/*
 * Computes quotients, products and sums in 128-bit integers and rounds each result once. An
 * operation forms the exact magnitude, or a truncated one plus a sticky flag for a nonzero
 * remainder, and hands it to Round. ToExtendedForm then attaches the sign. Values enter from a
 * double through ToExtended and leave through RoundToReal48, which uses the same Round with 40
 * bits and the other tie rule.
 */
#include "ExactExtended.h"

#include <bit>
#include <cassert>
#include <cmath>

namespace {

// An unsigned 128-bit integer: room for a 64-bit significand with 64 bits
// below it, enough to round a sum, product or quotient correctly.
struct U128 {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;
    friend bool operator==(const U128&, const U128&) = default;
};

bool Less(const U128& a, const U128& b) {
    return a.High < b.High || (a.High == b.High && a.Low < b.Low);
}

int BitLength(const U128& x) {
    if (x.High != 0)
        return 128 - std::countl_zero(x.High);
    // Gives 0 for x = 0, since countl_zero of a zero 64-bit word is 64; Round relies on that.
    return 64 - std::countl_zero(x.Low);
}

// 0 <= count < 128.
U128 ShiftLeft(const U128& x, int count) {
    // Handled apart because the last line would shift a 64-bit word by 64, which is undefined in
    // C++.
    if (count == 0)
        return x;
    if (count >= 64)
        return {x.Low << (count - 64), 0};
    return {(x.High << count) | (x.Low >> (64 - count)), x.Low << count};
}

// 0 <= count < 128.
U128 ShiftRight(const U128& x, int count) {
    if (count == 0)
        return x;
    if (count >= 64)
        return {0, x.High >> (count - 64)};
    return {x.High >> count, (x.Low >> count) | (x.High << (64 - count))};
}

// The low `count` bits of x, 0 < count < 128.
U128 LowBits(const U128& x, int count) {
    return {count > 64 ? x.High & ((std::uint64_t{1} << (count - 64)) - 1) : 0,
            count >= 64 ? x.Low : x.Low & ((std::uint64_t{1} << count) - 1)};
}

U128 Add(const U128& a, const U128& b, bool& carry) {
    const std::uint64_t low = a.Low + b.Low;
    // Unsigned addition wraps, so a sum smaller than an operand means a carry out.
    const std::uint64_t lowCarry = low < a.Low ? 1 : 0;
    const std::uint64_t high = a.High + b.High;
    const std::uint64_t sum = high + lowCarry;
    carry = high < a.High || sum < high;
    return {sum, low};
}

// a >= b + borrowIn.
U128 Subtract(const U128& a, const U128& b, std::uint64_t borrowIn) {
    const std::uint64_t low = a.Low - b.Low;
    std::uint64_t borrow = a.Low < b.Low ? 1 : 0;
    const std::uint64_t lowResult = low - borrowIn;
    // At most one of the two borrows occurs: if a.Low < b.Low, the wrapped difference is at least
    // 1 and so not below borrowIn.
    borrow += low < borrowIn ? 1 : 0;
    return {a.High - b.High - borrow, lowResult};
}

struct Rounded {
    std::uint64_t Significand = 0; // `bits` long, top bit set; 0 for zero
    int Exponent = 0;
};

// Rounds (magnitude + s) × 2^exponent to `bits` significant bits (1..64),
// where 0 < s < 1 when `sticky` is set and s = 0 otherwise. A sticky value
// must be longer than `bits`, so that s lies below the rounding position.
Rounded Round(const U128& magnitude, bool sticky, int exponent, int bits, bool tiesAway) {
    const int length = BitLength(magnitude);
    if (length == 0)
        return {};
    if (length <= bits) {
        assert(!sticky);
        // Short values are exact and only need moving up: magnitude 5 with 64 bits becomes 5 ×
        // 2^61 with the exponent lowered by 61.
        return {magnitude.Low << (bits - length), exponent - (bits - length)};
    }
    const int shift = length - bits;
    const std::uint64_t kept = ShiftRight(magnitude, shift).Low;
    const U128 rest = LowBits(magnitude, shift);
    const U128 half = ShiftLeft(U128{0, 1}, shift - 1);
    bool up = false;
    // A sticky part turns an exact half into more than half. Below half it changes nothing,
    // because rest is then at least one whole unit short and s is less than 1.
    if (Less(half, rest) || (rest == half && sticky))
        up = true;
    else if (rest == half)
        up = tiesAway || (kept & 1) != 0;

    Rounded result{kept, exponent + shift};
    if (up) {
        ++result.Significand;
        // Rounding up all ones needs one bit more. With 40 bits the significand reaches 2^40; with
        // 64 bits it wraps to 0, hence the 0 here. Either way it becomes the top bit alone, with
        // the exponent raised by one.
        const std::uint64_t overflow = bits == 64 ? 0 : std::uint64_t{1} << bits;
        if (result.Significand == overflow) {
            result.Significand = std::uint64_t{1} << (bits - 1);
            ++result.Exponent;
        }
    }
    return result;
}

TExtended ToExtendedForm(bool negative, const Rounded& rounded) {
    // Zero has a single form, never negative, so the field-by-field comparison of TExtended works
    // for it.
    if (rounded.Significand == 0)
        return {};
    return {negative, rounded.Significand, rounded.Exponent};
}

// Widening before negating keeps the lowest value defined: -2147483648 gives 2147483648.
std::uint64_t Magnitude(std::int32_t value) {
    return value < 0
               ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
               : static_cast<std::uint64_t>(value);
}

} // namespace

TExtended ExtendedQuotient(std::int32_t numerator, std::int32_t denominator) {
    assert(denominator != 0);
    if (numerator == 0)
        return {};
    // |numerator| × 2^96 ÷ |denominator| in 32-bit digits: at least 66
    // significant bits, the remainder only telling whether anything is left.
    const std::uint64_t divisor = Magnitude(denominator);
    // For 1 ÷ 3 the quotient digits are 0 and three times 0x55555555 with remainder 1; Round turns
    // them into 0xAAAAAAAAAAAAAAAB × 2^-65.
    const std::uint64_t digits[4] = {Magnitude(numerator), 0, 0, 0};
    std::uint64_t quotient[4] = {};
    std::uint64_t remainder = 0;
    for (int i = 0; i < 4; ++i) {
        // The remainder is below the divisor, which is at most 2^31, so this fits in 64 bits and
        // each quotient digit fits in 32.
        const std::uint64_t current = (remainder << 32) | digits[i];
        quotient[i] = current / divisor;
        remainder = current % divisor;
    }
    const U128 exact{(quotient[0] << 32) | quotient[1], (quotient[2] << 32) | quotient[3]};
    return ToExtendedForm((numerator < 0) != (denominator < 0),
                          Round(exact, remainder != 0, -96, 64, false));
}

TExtended ExtendedProduct(const TExtended& x, std::int32_t factor) {
    if (x.Significand == 0 || factor == 0)
        return {};
    const std::uint64_t multiplier = Magnitude(factor);
    const std::uint64_t high = (x.Significand >> 32) * multiplier;
    const std::uint64_t low = (x.Significand & 0xFFFFFFFF) * multiplier;
    bool carry = false;
    // A 64-bit significand times at most 2^31 stays below 2^95, so the sum cannot carry and
    // nothing is lost before rounding.
    const U128 exact = Add(ShiftLeft(U128{0, high}, 32), U128{0, low}, carry);
    return ToExtendedForm(x.Negative != (factor < 0), Round(exact, false, x.Exponent, 64, false));
}

TExtended ExtendedSum(const TExtended& x, const TExtended& y) {
    if (x.Significand == 0)
        return y;
    if (y.Significand == 0)
        return x;
    // Nonzero significands have their top bit set, so a larger exponent alone decides; with equal
    // exponents the significands do. This keeps the later subtraction from going below zero.
    const bool yLarger =
        y.Exponent > x.Exponent || (y.Exponent == x.Exponent && y.Significand > x.Significand);
    const TExtended& large = yLarger ? y : x;
    const TExtended& small = yLarger ? x : y;

    // Both on the large one's scale with 64 bits below its last bit; what
    // falls further below only counts as "something left" (sticky).
    const U128 a{large.Significand, 0};
    const long long distance = static_cast<long long>(large.Exponent) - small.Exponent;
    U128 b;
    bool sticky = false;
    // The small value then lies wholly below the last bit of a, so b stays 0; the branch also
    // keeps the shift count within ShiftRight's range.
    if (distance >= 128) {
        sticky = true;
    } else {
        const U128 shifted{small.Significand, 0};
        const int count = static_cast<int>(distance);
        b = ShiftRight(shifted, count);
        sticky = count > 0 && !(LowBits(shifted, count) == U128{});
    }

    int exponent = large.Exponent - 64;
    U128 exact;
    if (large.Negative == small.Negative) {
        bool carry = false;
        exact = Add(a, b, carry);
        if (carry) {
            // The bit about to be shifted out must be kept in sticky, or a value just above a tie
            // would round as a tie.
            sticky = sticky || (exact.Low & 1) != 0;
            exact = ShiftRight(exact, 1);
            exact.High |= std::uint64_t{1} << 63;
            ++exponent;
        }
    } else {
        // a - (b + s) = (a - b - 1) + (1 - s), with 0 < 1 - s < 1.
        exact = Subtract(a, b, sticky ? 1 : 0);
    }
    // Sticky arises only from a distance of 65 or more, where even a difference keeps at least 127
    // bits, as Round requires. Equal magnitudes of opposite sign leave 0, which comes back as
    // plain zero.
    return ToExtendedForm(large.Negative, Round(exact, sticky, exponent, 64, false));
}

TExtended ToExtended(TReal48 value) {
    if (value == 0)
        return {};
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    // The fraction is in [0.5, 1), so scaling by 2^64 sets the top bit, and a double's 53 bits
    // survive exactly: 1.0 becomes 2^63 with exponent -63.
    return {value < 0, static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64};
}

TReal48 RoundToReal48(const TExtended& x) {
    const Rounded rounded = Round(U128{0, x.Significand}, false, x.Exponent, 40, true);
    // A 40-bit integer converts to double without rounding, so Round above is the only rounding
    // step.
    const double magnitude = std::ldexp(static_cast<double>(rounded.Significand), rounded.Exponent);
    return x.Negative ? -magnitude : magnitude;
}
