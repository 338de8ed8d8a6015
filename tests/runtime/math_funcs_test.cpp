// ABS, SGN, the math functions' domains, CLNG and CSNG, and the classic RND sequences.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "test_host.h"

namespace {

TEST(MathFunctions, SignsAndMagnitudesKeep64Bits) {
    EXPECT_EQ(rt_sgn_long(INT64_C(2147483648)), 1);
    EXPECT_EQ(rt_sgn_long(INT64_C(4294967296)), 1);
    EXPECT_EQ(rt_sgn_long(INT64_C(-4294967296)), -1);
    EXPECT_EQ(rt_sgn_long(0), 0);
    EXPECT_EQ(rt_sgn_dbl(-0.001), -1);
    EXPECT_EQ(rt_abs_int(INT64_C(-4294967296)), INT64_C(4294967296));
    EXPECT_EQ(rt_abs_int(-5), 5);
    EXPECT_EQ(rt_clng_dbl(2.5), 2);
    EXPECT_EQ(rt_clng_dbl(-3.5), -4);
    EXPECT_EQ(rt_clng_dbl(4294967296.5), INT64_C(4294967296));
}

TEST(MathFunctions, OutsideTheDomainOrRangeIsAnError) {
    rt_test_reset();
    EXPECT_EQ(rt_test_catch_exit([] { rt_sqr(-1); }), 5);
    EXPECT_EQ(rt_test_catch_exit([] { rt_log(0); }), 5);
    EXPECT_EQ(rt_test_catch_exit([] { rt_log(-2); }), 5);
    EXPECT_EQ(rt_test_catch_exit([] { rt_exp(1000); }), 6);
    EXPECT_EQ(rt_test_catch_exit([] { rt_csng(1e39); }), 6);
    EXPECT_EQ(rt_test_catch_exit([] { rt_clng_dbl(1e19); }), 6);
    EXPECT_EQ(rt_test_catch_exit([] { rt_abs_int(INT64_MIN); }), 6);
    EXPECT_EQ(rt_sqr(16), 4.0);
    EXPECT_EQ(rt_exp(0), 1.0);
}

std::string seven_digits(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(v));
    return text;
}

// Draws run in one process, so each test puts the generator where it needs it first.
TEST(Rnd, RepeatsTheClassicSequences) {
    rt_randomize(0);  // seed = 256 * (upper bits of 0.0) + low byte of the start seed: 0
    const char* after_randomize_42[] = {"0.3391077", "0.6483685", "0.1878102", "0.6053126", "0.9328226"};
    rt_randomize(42);
    for (const char* want : after_randomize_42) EXPECT_EQ(seven_digits(rt_rnd()), want);
    EXPECT_EQ(seven_digits(rt_rnd_arg(0)), "0.9328226");
    float first = rt_rnd_arg(-3);
    rt_rnd();
    EXPECT_EQ(rt_rnd_arg(-3), first);
}

}  // namespace
