// Numbers as STR$ shows them (the sign's blank, no blank after) for every kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "test_host.h"

namespace {

// Takes ownership of the runtime string and frees it, so it must be given a fresh result and the
// pointer is dead afterwards. The length comes from rt_len, not from a terminator.
std::string take(char* s) {
    std::string text(s, static_cast<size_t>(rt_len(s)));
    rt_string_free(s);
    return text;
}

struct SingleCase {
    float value;
    const char* text;
};

TEST(NumberText, SingleKeepsSevenDigitsAndSwitchesToExponentForm) {
    // Small values stay in plain form while seven decimals suffice: 1e-7 does, but 1.5e-7 would
    // need eight and gets an exponent. 99999995 is no float; the nearest one is 99999992, so seven
    // digits give 9.999999E+07 and not 1E+08.
    const SingleCase cases[] = {
        {1e7f, " 1E+07"},
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        {1.0f / 3.0f, " .3333333"},
        {123.4567f, " 123.4567"},
        {1234567.0f, " 1234567"},
        {12345678.0f, " 1.234568E+07"},
        {3.2e-9f, " 3.2E-09"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {0.1f, " .1"},
        {1e-7f, " .0000001"},
        {1.5e-7f, " 1.5E-07"},
        {100.0f, " 100"},
        {99999995.0f, " 9.999999E+07"},
        {16777217.0f, " 1.677722E+07"},
        {1e38f, " 1E+38"},
        {-2.5f, "-2.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(take(rt_str_single(c.value)), c.text) << c.value;
}

struct DoubleCase {
    double value;
    const char* text;
};

TEST(NumberText, DoubleKeepsSixteenDigitsOrFifteenBeforeANine) {
    // 1.0 - 1e-16 is .9999999999999999 at sixteen digits; that ends in 9, so fifteen digits are
    // used and it rounds to 1. 2.0 / 3.0 ends in 6 and keeps all sixteen.
    const DoubleCase cases[] = {
        {1.0 / 3.0, " .3333333333333333"},
        {2.0 / 3.0, " .6666666666666666"},
        {123456789.0, " 123456789"},
        {1e16, " 1D+16"},
        {1e15, " 1000000000000000"},
        {0.1 + 0.2, " .3"},
        {1.0 - 1e-16, " 1"},
        {1.1 * 1.1, " 1.21"},
        {-1e-20, "-1D-20"},
        {1.5e-17, " 1.5D-17"},
        {1e-16, " .0000000000000001"},
        {1e100, " 1D+100"},
        {-12.5, "-12.5"},
        {0.0, " 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(take(rt_str_double(c.value)), c.text) << c.value;
    EXPECT_EQ(take(rt_str_val_fn(0.5)), " .5");
}

struct CurrencyCase {
    int64_t count;
    const char* text;
};

TEST(NumberText, CurrencyShowsUpToFourDecimals) {
    // The count is in ten-thousandths and trailing zeros are dropped, so 15000 shows as 1.5.
    // INT64_MIN matters because its magnitude does not fit a signed 64-bit integer.
    const CurrencyCase cases[] = {
        {3333, " .3333"},
        {15000, " 1.5"},
        {0, " 0"},
        {-25000, "-2.5"},
        {123456789, " 12345.6789"},
        {10000, " 1"},
        {-1, "-.0001"},
        {INT64_MIN, "-922337203685477.5808"},
        {INT64_MAX, " 922337203685477.5807"},
    };
    for (const auto& c : cases) EXPECT_EQ(take(rt_str_currency(c.count)), c.text) << c.count;
}

TEST(NumberText, IntegersHaveTheSignBlank) {
    EXPECT_EQ(take(rt_str_int(-5)), "-5");
    EXPECT_EQ(take(rt_strfn_int(0)), " 0");
    // The smallest 64-bit value cannot be formatted by negating it first, so it is checked on its
    // own.
    EXPECT_EQ(take(rt_strfn_long(INT64_MIN)), "-9223372036854775808");
    EXPECT_EQ(take(rt_str_long(4294967296LL)), " 4294967296");
    EXPECT_EQ(take(rt_str_int(-32768)), "-32768");
    EXPECT_EQ(take(rt_str_int(32767)), " 32767");
    EXPECT_EQ(take(rt_str_long(INT32_MIN)), "-2147483648");
    EXPECT_EQ(take(rt_strfn_long(INT64_MAX)), " 9223372036854775807");
}

}  // namespace
