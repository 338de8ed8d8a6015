// BASIC's ^ (rt_pow): the nearest double to the exact power, for whole exponents of any size as
// for fractional ones, and its errors. The expected values were computed exactly (python's
// fractions for whole exponents, its decimal at 80 digits otherwise) when the tables were made.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "test_host.h"

extern "C" {
#include "numbers/numbers.h"
}

namespace {

struct PowerCase {
    double x, y, want;
};

std::string hex(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}

void expect_powers(const PowerCase* cases, size_t count) {
    rt_test_reset();
    for (size_t i = 0; i < count; ++i) {
        const PowerCase& c = cases[i];
        EXPECT_EQ(hex(rt_pow(c.x, c.y)), hex(c.want)) << hex(c.x) << " ^ " << hex(c.y);
    }
}

TEST(Power, IsTheNearestDouble) {
    const PowerCase cases[] = {
        // the issue's
        {0x1.00068db8bac71p+0, 0x1.3880000000000p+13, 0x1.5bec34aabbfd3p+1},
        {0x1.0000a7c5ac472p+0, 0x1.86a0000000000p+16, 0x1.5bf036ae3f8cfp+1},
        {0x1.0cccccccccccdp+0, 0x1.e000000000000p+4, 0x1.149ab4311dfeep+2},
        {0x1.0624dd2f1a9fcp-10, 0x1.8000000000000p+0, 0x1.09456549be1bdp-15},
        // whole exponents far beyond squaring's reach
        {0x1.000001ad7f29bp+0, 0x1.0000000000000p+30, 0x1.e06ef70cf8f7cp+154},
        {0x1.fffffca501acbp-1, 0x1.d6f3454000000p+26, 0x1.23d2aaf5499bcp-18},
        {0x1.000000044b830p+0, -0x1.d6f3458800000p+29, 0x1.7d63584f77a77p-2},
        // negative bases
        {-0x1.0cccccccccccdp+0, 0x1.f000000000000p+4, -0x1.226f3d3392b20p+2},
        {-0x1.0cccccccccccdp+0, 0x1.e000000000000p+4, 0x1.149ab4311dfeep+2},
        {-0x1.0000000000000p-1, -0x1.fe80000000000p+9, -0x1.0000000000000p+1021},
        // fractions
        {0x1.0000000000000p+1, 0x1.999999999999ap-4, 0x1.125fbee250664p+0},
        {0x1.4000000000000p+3, -0x1.3333333333333p-2, 0x1.009b9cf334252p-1},
        {0x1.c000000000000p+2, 0x1.5555555555555p-2, 0x1.e9b5dba58189dp+0},
        {0x1.7e43c8800759cp+996, 0x1.5555555555555p-2, 0x1.249ad2594c33bp+332},
        {0x1.56e1fc2f8f359p-997, -0x1.ccccccccccccdp-1, 0x1.e494034e79edep+896},
        // results in the subnormal range
        {0x1.0000000000000p-1, 0x1.0ca0000000000p+10, 0x0.0000000000001p-1022},
        {0x1.3333333333333p-2, 0x1.33c0000000000p+9, 0x0.000000000001ep-1022},
        {0x1.0000000000000p+1, -0x1.0c80000000000p+10, 0x0.0000000000001p-1022},
        {0x1.fae147ae147aep-1, 0x1.1d28000000000p+16, 0x0.000000000b901p-1022},
        {0x1.ccccccccccccdp-1, 0x1.af44000000000p+12, 0x0.0000002346e71p-1022},
        // near overflow
        {0x1.0000000000000p+1, 0x1.ffffdf3b645a2p+9, 0x1.ffa52de61c1b3p+1023},
        {0x1.4000000000000p+3, 0x1.3440000000000p+8, 0x1.fa788589d81d3p+1023},
        {0x1.000001ad7f29bp+0, 0x1.a6f45e0000000p+32, 0x1.aa7c1a22f2d26p+1023},
        // subnormal bases
        {0x0.0000000000001p-1022, 0x1.8000000000000p-1, 0x1.6a09e667f3bcdp-806},
        {0x0.02e055c9a3f6cp-1022, -0x1.999999999999ap-2, 0x1.4f888c35a44d1p+411},
        // exact halfway between two doubles (ties to even)
        {0x1.4800000000000p+6, 0x1.4000000000000p+3, 0x1.7d7eb340fb568p+63},
        {0x1.8000000000000p+3, 0x1.1000000000000p+5, 0x1.d9fe779881944p+121},
        {0x1.8000000000000p+1, 0x1.1000000000000p+5, 0x1.d9fe779881944p+53},
        {-0x1.8000000000000p+1, 0x1.0800000000000p+5, -0x1.3bfefa65abb83p+52},
        {0x1.ffff00002p+35, 0x1.8p+0, 0x1.fffe80006p+53},
        {0x1.8000000000000p-1, 0x1.1000000000000p+5, 0x1.d9fe779881944p-15},
    };
    expect_powers(cases, sizeof cases / sizeof cases[0]);
}

// Powers whose exact value lies within 2^-20 of a unit in the last place of the middle between
// two doubles, found among 240 million random ones: a power computed to 2^-68 of itself (as the
// C libraries' are) rounds a good share of them the wrong way.
TEST(Power, RoundsHardCasesTheRightWay) {
    const PowerCase cases[] = {
        {0x1.df6a0c43586dbp-1, -0x1.9702b23c8e062p+7, 0x1.3ca6c7e9a2066p+19},
        {0x1.145ee579f58aap+0, -0x1.3e2419ae26483p+11, 0x1.d1a5c5974cd45p-282},
        {0x1.d564910a7795fp-1, -0x1.cf28081f0e502p+8, 0x1.0a1478a20e606p+58},
        {0x1.97447ddd4e890p+7, -0x1.4000000000000p+5, 0x1.276e61d766083p-307},
        {0x1.7f367c63fe6d0p+0, -0x1.c60d33648c1a8p+3, 0x1.ac217a49605d9p-9},
        {0x1.25f534884bea6p+0, 0x1.6918537f52308p+4, 0x1.6a72386d63489p+4},
        {0x1.6cd86144d9b0cp+711, -0x1.057186520ae30p-3, 0x1.20018ca980e6dp-91},
        {0x1.f9fb8e0cf3f72p+0, 0x1.bbdfe1e9b7bfcp+5, 0x1.73b245782994fp+54},
        {0x1.df027395be04fp+0, 0x1.d7955df32f2acp+4, 0x1.8f708665ae6fdp+26},
        {0x1.5006b156200d7p+6, 0x1.6000000000000p+5, 0x1.3406810caa35cp+281},
        {0x1.2417f876482ffp+161, -0x1.ba5dc75f74bb9p-1, 0x1.a93c673a8c8aep-140},
        {0x1.a0d16a6e41a2dp+0, -0x1.7b8da270371b4p+5, 0x1.8d36238d62d8dp-34},
        {0x1.59bac13a63758p+9, 0x1.6800000000000p+5, 0x1.6beccf88a082ep+424},
        {0x1.0006606d7b7e3p+0, 0x1.1178200000000p+19, 0x1.881a2ee67bfc6p+78},
        {0x1.e01f522b59d84p-1, -0x1.d3055136840abp+11, 0x1.69a874919f0d5p+346},
        {0x1.e61ded7c32a24p-1, 0x1.9f17960b382f3p+11, 0x1.63a9682c8595bp-249},
        {0x1.26fa564825f4bp+9, 0x1.8000000000000p+2, 0x1.2b936e0af6de5p+55},
        {0x1.00018402a46a4p+0, 0x1.9d97000000000p+19, 0x1.32d6c613514b9p+28},
        {0x1.16ffcfb02dffap-1, -0x1.a808519650108p+3, 0x1.85baf9a5e6ce6p+11},
        {0x1.f37aee3ff6f5ep+9, -0x1.2800000000000p+5, 0x1.3fe7edb79f677p-369},
        {0x1.16f02c5b9446cp+0, 0x1.0542ebf74485dp+11, 0x1.b085b81244e09p+258},
        {0x1.cc5bd0a678b7ap+9, 0x1.5000000000000p+4, 0x1.b740642b13d35p+206},
        {0x1.fffa69830f6b3p-1, 0x1.09da800000000p+19, 0x1.6d0997ecf9d6cp-34},
        {0x1.15dcf85c2bb9fp+0, 0x1.be380a3d7c700p+2, 0x1.c54d06ef5c90bp+0},
    };
    expect_powers(cases, sizeof cases / sizeof cases[0]);
}

// The C library's power is within one unit in the last place of it (it is not always the nearest
// double), over the whole range of bases and of results.
TEST(Power, AgreesWithTheCLibraryToTheLastPlace) {
    rt_test_reset();
    uint64_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        return static_cast<double>(seed >> 11) * 0x1p-53;
    };
    for (int i = 0; i < 200000; ++i) {
        const double x = std::ldexp(0.5 + next(), static_cast<int>(next() * 2000) - 1000);
        const double y = (next() - 0.5) * 1400 / std::log(x);
        const double want = std::pow(x, y), got = rt_pow(x, y);
        if (want == got || std::fabs(want - got) <= std::nextafter(std::fabs(want), INFINITY) - std::fabs(want))
            continue;
        ADD_FAILURE() << hex(x) << " ^ " << hex(y) << ": " << hex(got) << ", the C library " << hex(want);
        break;
    }
}

// What the runtime did before stays: 0 ^ 0 is 1, a negative base takes whole exponents only, a
// zero base no negative one, and a result beyond DOUBLE is Overflow.
TEST(Power, KeepsItsErrors) {
    rt_test_reset();
    EXPECT_EQ(rt_pow(0, 0), 1);
    EXPECT_EQ(rt_pow(0, 3), 0);
    EXPECT_EQ(rt_pow(2, -1074), 0x1p-1074);
    EXPECT_EQ(rt_pow(2, -1076), 0);
    EXPECT_EQ(rt_pow(-2, 1023), -0x1p1023);
    EXPECT_EQ(rt_test_catch_exit([] { rt_pow(-2, 0.5); }), 5);
    EXPECT_EQ(rt_test_catch_exit([] { rt_pow(0, -0.5); }), 11);
    EXPECT_EQ(rt_test_catch_exit([] { rt_pow(2, 1024); }), 6);
    EXPECT_EQ(rt_test_catch_exit([] { rt_pow(-0.5, -1025); }), 6);
    EXPECT_EQ(rt_test_catch_exit([] { rt_pow(1.0000001, 7.1e9); }), 6);
    EXPECT_EQ(rt_exact_pow(-0.0, 3), -0.0);
    EXPECT_TRUE(std::signbit(rt_exact_pow(-0.0, 3)));
    EXPECT_EQ(rt_exact_pow(NAN, 0), 1);
    EXPECT_EQ(rt_exact_pow(1, NAN), 1);
    EXPECT_EQ(rt_exact_pow(-1, INFINITY), 1);
    EXPECT_EQ(rt_exact_pow(0.5, -INFINITY), INFINITY);
}

}  // namespace
