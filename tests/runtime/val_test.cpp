// VAL: decimal, exponent, hexadecimal and octal text, blanks inside numbers, and where it stops.
#include <gtest/gtest.h>

#include "test_host.h"

namespace {

struct ValCase {
    const char* text;
    double value;
};

TEST(Val, ReadsTheNumberAtTheStart) {
    // A hexadecimal or octal number takes its sign from the narrowest of 16, 32 or 64 bits that
    // holds it: &HFFFF is -1, while &H10000 no longer fits 16 bits and is 65536. Leading zeros do
    // not count towards the width.
    const ValCase cases[] = {
        {"", 0},
        {"  12", 12},
        {"-3.5", -3.5},
        {"1 000", 1000},
        {"1E3", 1000},
        {"1d-2", 0.01},
        {"2.5e+1x", 25},
        {"abc", 0},
        {".5", 0.5},
        {"+7", 7},
        {"1e", 1},
        {"12abc", 12},
        {"- 5", -5},
        {"1.2.3", 1.2},
        {"\t3\n", 3},
        {"1E", 1},
        {"&HFF", 255},
        {"&hff", 255},
        {"&HFFFF", -1},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&HFFFFFFFFFFFFFFFF", -1},
        {"&H000000000000000000001", 1},
        {"&O1777777777777777777777", -1},
        {"&O17", 15},
        {"&17", 15},
        {"&H", 0},
        {"0.1", 0.1},
        {"123456789012345678", 123456789012345678.0},
    };
    for (const auto& c : cases) EXPECT_EQ(rt_val(c.text), c.value) << c.text;
    EXPECT_EQ(rt_val(nullptr), 0);
}

// rt_test_catch_exit takes a plain function pointer, so its lambda can capture nothing and the
// text travels through this variable.
const char* g_text;

TEST(Val, ANumberBeyondDoubleOrHexadecimalBeyond64BitsIsAnOverflow) {
    // &H10000000000000000 is 2^64, one more than 64 bits can hold.
    for (const char* text : {"1E999", "&H10000000000000000", "&H1FFFFFFFFFFFFFFFF", "&O2000000000000000000000"}) {
        rt_test_reset();
        g_text = text;
        EXPECT_EQ(rt_test_catch_exit([] { rt_val(g_text); }), 6) << text;
    }
}

}  // namespace
