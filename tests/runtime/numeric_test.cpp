// Rounding, CURRENCY conversion, powers, division checks and the extension integer kinds.
#include <gtest/gtest.h>

#include <cstdint>

#include "test_host.h"

namespace {

struct RoundCase {
    double value;
    int32_t rounded;
};

TEST(Numeric, CintRoundsHalvesToEven) {
    // The limits apply after rounding. -2147483648.5 is a half whose even neighbour is INT32_MIN,
    // so it still fits.
    const RoundCase cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {2.4999, 2},
        {0.5, 0},
        {1.5, 2},
        {-0.5, 0},
        {2147483647.4, 2147483647},
        {-2147483648.5, INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(rt_cint_dbl(c.value), c.rounded) << c.value;
}

TEST(Numeric, ConversionsOutOfRangeAreOverflow) {
    rt_test_reset();
    EXPECT_EQ(rt_test_catch_exit([] { rt_cint_dbl(1e10); }), 6);
    // The half goes to the even 2147483648, one more than an int32_t holds, while 2147483647.4
    // above rounds down and passes.
    EXPECT_EQ(rt_test_catch_exit([] { rt_cint_dbl(2147483647.5); }), 6);
    // 1e15 would be 1e19 ten-thousandths, beyond the 64-bit limit of about 9.22e18.
    EXPECT_EQ(rt_test_catch_exit([] { rt_float_to_currency(1e15); }), 6);
    // Not-a-number compares false with both limits, so a plain range comparison would not
    // necessarily catch it.
    EXPECT_EQ(rt_test_catch_exit([] { rt_float_to_currency(0.0 / 0.0); }), 6);
}

TEST(Numeric, FloatToCurrencyKeepsTenThousandths) {
    EXPECT_EQ(rt_float_to_currency(1.5), 15000);
    EXPECT_EQ(rt_float_to_currency(-2.5), -25000);
    EXPECT_EQ(rt_float_to_currency(1.0 / 3.0), 3333);
    // Halves of a ten-thousandth also go to even: 2.5 becomes 2, and 3.5 on the next line becomes
    // 4.
    EXPECT_EQ(rt_float_to_currency(0.00025), 2);
    EXPECT_EQ(rt_float_to_currency(0.00035), 4);
}

TEST(Numeric, IntRoundsDownAndFixTowardZero) {
    EXPECT_EQ(rt_int_dbl(-2.5), -3);
    EXPECT_EQ(rt_int_dbl(2.5), 2);
    EXPECT_EQ(rt_fix_dbl(-2.5), -2);
    EXPECT_EQ(rt_fix_dbl(2.5), 2);
}

TEST(Numeric, PowerChecksItsArguments) {
    rt_test_reset();
    EXPECT_EQ(rt_pow(2, 10), 1024);
    EXPECT_EQ(rt_pow(-2, 3), -8);
    EXPECT_EQ(rt_pow(4, 0.5), 2);
    // A negative base is accepted with a whole exponent, as in -2 to the 3, but a fractional one
    // is error 5.
    EXPECT_EQ(rt_test_catch_exit([] { rt_pow(-8, 1.0 / 3.0); }), 5);
    EXPECT_EQ(rt_test_catch_exit([] { rt_pow(0, -1); }), 11);
    EXPECT_EQ(rt_test_catch_exit([] { rt_pow(10, 400); }), 6);
}

TEST(Numeric, DivisionByZeroIsCaught) {
    rt_test_reset();
    // A nonzero divisor must simply return; this call is not wrapped, so an error here would not
    // be caught.
    rt_check_div_zero(0.5);
    EXPECT_EQ(rt_test_catch_exit([] { rt_check_div_zero(0.0); }), 11);
    EXPECT_EQ(rt_test_catch_exit([] { rt_check_div_zero(-0.0); }), 11);
}

struct WrapCase {
    int64_t value;
    int32_t kind;
    int64_t wrapped;
};

TEST(Numeric, ExtensionKindsWrapToTheirWidth) {
    // Kinds 7 and 8 carry a bit width from bit 8 upwards. With width 3, 5 is binary 101, whose top
    // bit is the sign in kind 7, giving 5 - 8 = -3; in kind 8, 9 is 1001 and keeps 001, which is
    // 1. For the fixed widths, 300 - 256 = 44 and -129 + 256 = 127. Kind 0 leaves the value alone.
    const WrapCase cases[] = {
        {300, 1, 44},
        {-129, 1, 127},
        {-1, 2, 255},
        {256, 2, 0},
        {70000, 3, 4464},
        {-1, 4, 4294967295LL},
        {INT64_MIN, 5, INT64_MIN},
        {-1, 6, -1},
        {5, 7 | (3 << 8), -3},
        {9, 8 | (3 << 8), 1},
        {3, 7, -1},
        {2, 7 | (1 << 8), 0},
        {-1, 8 | (64 << 8), -1},
        {1234, 0, 1234},
    };
    for (const auto& c : cases) EXPECT_EQ(rt_tsint_wrap(c.value, c.kind), c.wrapped) << c.value << " " << c.kind;
}

}  // namespace
