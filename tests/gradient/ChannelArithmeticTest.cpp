// The channel arithmetic: rounding to a 64-bit significand (ties to even),
// then to the channel's 40 bits (ties away), done exactly in integers and,
// where long double has a 64-bit significand, in hardware; both must agree.

#include <LongDoubleChannelStep.h>
#include <gradient/ChannelStep.h>
#include <gradient/ExactExtended.h>
#include <gradient/NumMan.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

// The highest bit of a 64-bit significand, which is set in each normalised value.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// value = significand × 2^exponent, normalised.
TExtended Ext(bool negative, std::uint64_t significand, int exponent) {
    // Each shift doubles the significand and lowers the exponent by one, so the value stays the
    // same: 1 × 2^0 becomes 2^63 × 2^-63. The significand must not be zero, or the loop would
    // never end; the tables write zero as `TExtended{}`.
    while ((significand & kTop) == 0) {
        significand <<= 1;
        --exponent;
    }
    return {negative, significand, exponent};
}

// The conversion is exact only where long double holds 64 significant bits, so its results are
// compared only under `kLongDoubleIsExtended`.
long double ToLongDouble(const TExtended& x) {
    const long double magnitude = std::ldexp(static_cast<long double>(x.Significand), x.Exponent);
    return x.Negative ? -magnitude : magnitude;
}

} // namespace

TEST(ExactExtended, QuotientsAndProductsRoundToNearestEven) {
    // 2^65 / 3 ends in a fraction of two thirds, so the significand of 1/3 rounds up to end in AB.
    // For the products, (2^63+1) × 3 halves to 0xC000000000000001 and a half, which goes up to the
    // even ...02, while (2^63+3) × 3 halves to ...04 and a half and goes down to ...04. A zero
    // result must equal the default value, and INT_MIN is there because its magnitude does not fit
    // in 32 signed bits.
    const struct {
        const char* what;
        TExtended result;
        TExtended expected;
    } rows[] = {
        {"1/3", ExtendedQuotient(1, 3), Ext(false, 0xAAAAAAAAAAAAAAAB, -65)},
        {"2/3", ExtendedQuotient(2, 3), Ext(false, 0xAAAAAAAAAAAAAAAB, -64)},
        {"-255/36", ExtendedQuotient(-255, 36), Ext(true, 0xE2AAAAAAAAAAAAAB, -61)},
        {"255/-36", ExtendedQuotient(255, -36), Ext(true, 0xE2AAAAAAAAAAAAAB, -61)},
        {"42/40", ExtendedQuotient(42, 40), Ext(false, 0x8666666666666666, -63)},
        {"0/7", ExtendedQuotient(0, 7), TExtended{}},
        {"INT_MIN/INT_MIN", ExtendedQuotient(INT32_MIN, INT32_MIN), Ext(false, kTop, -63)},
        // 65 bits ending in 1: a tie, to the even neighbour, up or down.
        {"(2^63+1)*3", ExtendedProduct(Ext(false, kTop + 1, 0), 3),
         Ext(false, 0xC000000000000002, 1)},
        {"(2^63+3)*3", ExtendedProduct(Ext(false, kTop + 3, 0), 3),
         Ext(false, 0xC000000000000004, 1)},
        {"x*-2", ExtendedProduct(Ext(false, kTop + 3, 0), -2), Ext(true, kTop + 3, 1)},
        {"x*0", ExtendedProduct(Ext(false, kTop + 3, 0), 0), TExtended{}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.result, row.expected) << row.what;
}

TEST(ExactExtended, SumsRoundToNearestEven) {
    const TExtended one = Ext(false, 1, 0);
    // Neighbouring values lie 2^-63 apart just above 1 but 2^-64 apart just below it. Adding 2^-64
    // is therefore half a step, as is taking away 2^-65. Taking away 3 × 2^-66 is three quarters
    // of the lower step, so it reaches 1 - 2^-64, while 2^-66 is a quarter and changes nothing.
    const struct {
        const char* what;
        TExtended x, y, expected;
    } rows[] = {
        {"1 + 2^-64: tie, down to even", one, Ext(false, 1, -64), one},
        {"(1 + 2^-63) + 2^-64: tie, up to even", Ext(false, kTop + 1, -63), Ext(false, 1, -64),
         Ext(false, kTop + 2, -63)},
        {"1 - 2^-65: tie across the binade, to 1", one, Ext(true, 1, -65), one},
        {"1 - 3 * 2^-66", one, Ext(true, 3, -66), Ext(false, ~std::uint64_t{0}, -64)},
        {"1 - 2^-66", one, Ext(true, 1, -66), one},
        {"5 - 5", Ext(false, 5, 0), Ext(true, 5, 0), TExtended{}},
        {"-5 + 3", Ext(true, 5, 0), Ext(false, 3, 0), Ext(true, 2, 0)},
        {"256 - 2^-300", Ext(false, 1, 8), Ext(true, 1, -300), Ext(false, 1, 8)},
        {"200 + 2^-300", Ext(false, 200, 0), Ext(false, 1, -300), Ext(false, 200, 0)},
        {"carry out: (2^64 - 1) + 1", Ext(false, ~std::uint64_t{0}, 0), one, Ext(false, 1, 64)},
        {"carry out: (2^64 - 1) + 3", Ext(false, ~std::uint64_t{0}, 0), Ext(false, 3, 0),
         Ext(false, kTop + 1, 1)},
        {"0 + x", TExtended{}, Ext(true, 7, -3), Ext(true, 7, -3)},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ExtendedSum(row.x, row.y), row.expected) << row.what;
        // The operands are swapped because the result must not depend on which of them is larger
        // or comes first.
        EXPECT_EQ(ExtendedSum(row.y, row.x), row.expected) << row.what << ", swapped";
        // Hardware addition checks the expected column itself, so a wrong row in the table would
        // show up here.
        if constexpr (kLongDoubleIsExtended) {
            EXPECT_EQ(ToLongDouble(row.x) + ToLongDouble(row.y), ToLongDouble(row.expected))
                << row.what << ", long double";
        }
    }
}

TEST(ChannelArithmetic, SumsGoTo64BitsThenTo40BitsTiesAway) {
    // The next value above 1 with a 40-bit significand. A gain of 2^-40 is half that step, and
    // ties to even would fall back to 1, so the first row tells the two tie rules apart.
    const double above = 1 + std::ldexp(1.0, -39);
    const struct {
        const char* what;
        double value;
        TExtended gain;
        double expected;
    } rows[] = {
        {"1 + 2^-40: 40-bit tie, away", 1, Ext(false, 1, -40), above},
        {"1 + 3 * 2^-40: 40-bit tie, away", 1, Ext(false, 3, -40), 1 + std::ldexp(1.0, -38)},
        {"-1 - 2^-40: tie, away from zero", -1, Ext(true, 1, -40), -above},
        {"just under the tie", 1, Ext(false, (std::uint64_t{1} << 23) - 1, -63), 1},
        // 1 + 2^-40 - 2^-66 becomes 1 + 2^-40 on 64 bits, then a tie on 40:
        // twice rounded, where rounding once would give 1.
        {"double rounding", 1, Ext(false, (std::uint64_t{1} << 26) - 1, -66), above},
        {"back to zero", 0.75, Ext(true, 3, -2), 0},
    };
    for (const auto& row : rows) {
        // A difference of 0 gives a gain of 0, and a value that already fits in 40 bits must then
        // come back unchanged.
        EXPECT_EQ(TExactChannelStep(0, 1, 1).AddTo(row.value), row.value) << "no gain, no change";
        const double exact = RoundToReal48(ExtendedSum(ToExtended(row.value), row.gain));
        EXPECT_EQ(exact, row.expected) << row.what;
        if constexpr (kLongDoubleIsExtended) {
            // The long double addition does the rounding to 64 bits, and RoundToReal48 then does
            // the one to 40 bits, in the same order as the exact path above.
            EXPECT_EQ(RoundToReal48(static_cast<long double>(row.value) + ToLongDouble(row.gain)),
                      row.expected)
                << row.what << ", long double";
        }
    }
}

// The window's background: 128 plus ten steps of 42 / 40 would be the tie
// 138.5 in exact arithmetic; the stored value lies just above it.
template <class Step> void ExpectRingTenAboveTheTie() {
    // The colour rises by 42 over a band of 40 in lines of 1, which is 1.05 for each ring.
    const Step step(0xAA - 0x80, 40, 1);
    double value = 0x80;
    for (int ring = 1; ring <= 10; ++ring)
        value = step.AddTo(value);
    // Between 128 and 256, 40-bit values lie 2^-32 apart, about 2.3e-10, so the upper bound leaves
    // room for only about four such steps of accumulated rounding.
    EXPECT_GT(value, 138.5);
    EXPECT_LT(value, 138.5 + 1e-9);
    // The byte depends on that small excess: exactly 138.5 would round to the even 138.
    EXPECT_EQ(RealToByte(value), 139);
}

TEST(ChannelArithmetic, RingTenOfTheWindowRoundsUp) {
    ExpectRingTenAboveTheTie<TExactChannelStep>();
    if constexpr (kLongDoubleIsExtended)
        ExpectRingTenAboveTheTie<TLongDoubleChannelStep>();
}

// Both ways, step after step, over many segments: the same bits every time.
TEST(ChannelArithmetic, ExactAndLongDoubleAgree) {
    // The skip returns from the test at run time; since this is no template, the code after it
    // must still compile on such platforms.
    if constexpr (!kLongDoubleIsExtended)
        GTEST_SKIP() << "long double has no 64-bit significand here";
    // A fixed seed makes the run repeatable with the same standard library, so a reported mismatch
    // can be reproduced.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> shortLength(1, 600);
    std::uniform_int_distribution<int> anyLength(1, INT32_MAX);
    std::uniform_int_distribution<int> shortStep(1, 40);
    int mismatches = 0;
    // Each trial reports at most its first mismatch, and five of them end the test, which keeps a
    // systematic error from flooding the output.
    for (int trial = 0; trial < 3000 && mismatches < 5; ++trial) {
        const int difference = byte(random) - byte(random);
        // Most trials use lengths like those of real windows; every fifth band and every seventh
        // line size may be as large as an int allows, and in trials 0, 35 and so on both are.
        const int bandLength = trial % 5 == 0 ? anyLength(random) : shortLength(random);
        const int lineSize = trial % 7 == 0 ? anyLength(random) : shortStep(random);
        const TExactChannelStep exact(difference, bandLength, lineSize);
        const TLongDoubleChannelStep hardware(difference, bandLength, lineSize);
        double a = byte(random);
        double b = a;
        // Each side continues from its own result, so a difference in the last bit is caught at
        // the step where it arises. The comparison is exact, with no tolerance.
        for (int step = 0; step < 300; ++step) {
            a = exact.AddTo(a);
            b = hardware.AddTo(b);
            if (a != b) {
                ++mismatches;
                ADD_FAILURE() << difference << " / " << bandLength << " * " << lineSize << ", step "
                              << step << ": " << a << " != " << b;
                break;
            }
        }
    }
}

TEST(ExactExtended, QuotientsAndProductsAgreeWithLongDouble) {
    if constexpr (!kLongDoubleIsExtended)
        GTEST_SKIP() << "long double has no 64-bit significand here";
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    for (int trial = 0; trial < 20000; ++trial) {
        const std::int32_t numerator = any(random);
        std::int32_t denominator = any(random);
        // Zero is the one drawn denominator that has no quotient, so it is replaced by 1 instead
        // of being drawn again.
        if (denominator == 0)
            denominator = 1;
        const std::int32_t factor = any(random);
        const TExtended quotient = ExtendedQuotient(numerator, denominator);
        // Every 32-bit integer is exact in long double, so the division is the only rounding and
        // can be compared bit for bit.
        const long double expected =
            static_cast<long double>(numerator) / static_cast<long double>(denominator);
        ASSERT_EQ(ToLongDouble(quotient), expected) << numerator << " / " << denominator;
        // The product starts from the quotient just found equal, so a failure here points at the
        // multiplication alone.
        ASSERT_EQ(ToLongDouble(ExtendedProduct(quotient, factor)),
                  expected * static_cast<long double>(factor))
            << numerator << " / " << denominator << " * " << factor;
    }
}
