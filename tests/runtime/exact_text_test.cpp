// Decimal text read exactly: SINGLE and DOUBLE as the host's correctly rounded strtof and strtod
// give them, whole numbers and CURRENCY counts rounded halves to even on the digits, and the
// kinds' conversions built on them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "rt_numeric_kinds.h"
#include "test_host.h"

namespace {

// False means either that the text did not scan as a number or that its value is beyond DOUBLE.
// The static x is shared by all calls, so each one has to scan before it converts.
bool read_double(const std::string& text, double& out) {
    static rt_exact x;
    return rt_exact_scan(text.data(), static_cast<int64_t>(text.size()), &x) && rt_exact_double(&x, &out);
}

// Rounds from the digits, not from a DOUBLE, which would round twice.
// 1.00000005960464477539062500000000001 lies a hair above the midpoint 1 + 2^-24 and must round
// up; as a DOUBLE it becomes the midpoint itself, and the tie would then go down to 1.
bool read_single(const std::string& text, float& out) {
    static rt_exact x;
    return rt_exact_scan(text.data(), static_cast<int64_t>(text.size()), &x) && rt_exact_single(&x, &out);
}

// The host's strtod and strtof round correctly; the runtime must give the same, and Overflow
// where they give infinity.
void expect_as_host(const std::string& text) {
    double d = 0;
    const double hd = std::strtod(text.c_str(), nullptr);
    // Only infinity counts as a failure: a text too small for the type, such as 1e-400, must still
    // succeed and give zero.
    EXPECT_EQ(read_double(text, d), !std::isinf(hd)) << text;
    if (!std::isinf(hd)) {
        EXPECT_EQ(d, hd) << text;
    }
    float f = 0;
    // SINGLE is judged on its own, since a text such as 1e300 is a good DOUBLE and an overflow
    // here.
    const float hf = std::strtof(text.c_str(), nullptr);
    EXPECT_EQ(read_single(text, f), !std::isinf(hf)) << text;
    if (!std::isinf(hf)) {
        EXPECT_EQ(f, hf) << text;
    }
}

TEST(ExactText, EdgesReadAsTheHostReadsThem) {
    // Many of these sit right beside a rounding border. 1.7976931348623158e308 still rounds down
    // to the largest DOUBLE while ...159e308 overflows; 2.4703282292062327e-324 goes to zero while
    // ...328e-324 goes up to the smallest DOUBLE; 16777217 and 9007199254740993 are 2^24 + 1 and
    // 2^53 + 1, exact ties for SINGLE and DOUBLE.
    for (const char* text : {"0",
                             "1",
                             "-1",
                             "0.1",
                             "1e23",
                             "1e22",
                             "999999999999999e22",
                             "999999999999999e-22",
                             "9999999e10",
                             "9999999e-10",
                             "16777216e10",
                             "8.98846567431158e307",
                             "1.7976931348623157e308",
                             "1.7976931348623158e308",
                             "1.7976931348623159e308",
                             "2.4703282292062327e-324",
                             "2.4703282292062328e-324",
                             "4.9406564584124654e-324",
                             "2.2250738585072011e-308",
                             "2.2250738585072014e-308",
                             "3.4028235e38",
                             "3.40282356779733661637539395458142568448e38",
                             "3.4028235677973366e38",
                             "3.4028236e38",
                             "1.4e-45",
                             "7.006492321624085354618647916449580656401e-46",
                             "7.0064923216240854e-46",
                             "1.17549435e-38",
                             "16777217",
                             "9007199254740993",
                             "9223372036854775807",
                             "18446744073709551615",
                             "123456789012345678901234567890",
                             "0.000000000000000000000000000001",
                             "1e-400",
                             "1e400",
                             "2.5",
                             "-0.0",
                             "1.00000005960464477539062500000000001"})
        expect_as_host(text);
}

TEST(ExactText, RandomDigitsReadAsTheHostReadsThem) {
    // The fixed seed repeats the same texts on every run, so a failure can be reproduced.
    std::mt19937_64 rng(20260315);
    for (int i = 0; i < 3000; ++i) {
        std::string text = std::to_string(rng() % 1000000000000000000ULL);
        if (rng() % 2) text.insert(rng() % (text.size() + 1), ".");
        // Exponents run from -350 to 349, far enough to reach both overflow and underflow to zero
        // in DOUBLE.
        const int exponent = static_cast<int>(rng() % 700) - 350;
        text += "e" + std::to_string(exponent);
        expect_as_host(text);
    }
    // Few digits and a small exponent: the short way of reading them.
    for (int i = 0; i < 2000; ++i) {
        // Whole numbers below 10^7 are exact in SINGLE (2^24 is 16777216) and those below 10^15
        // are exact in DOUBLE (2^53 is about 9.007e15).
        const uint64_t limit = i % 2 ? 10000000ULL : 1000000000000000ULL;
        std::string text = std::to_string(rng() % limit);
        if (rng() % 2) text.insert(rng() % (text.size() + 1), ".");
        // Exponents from -25 to 25 fall on both sides of 10^22, the largest power of ten that
        // DOUBLE holds exactly.
        text += "e" + std::to_string(static_cast<int>(rng() % 51) - 25);
        expect_as_host(text);
    }
    // Halfway points between neighbouring floats, and a hair either side of them.
    for (int i = 0; i < 2000; ++i) {
        const double a = std::ldexp(static_cast<double>(rng() % (1ULL << 53)), static_cast<int>(rng() % 200) - 100);
        char text[80];
        // Between two DOUBLEs the midpoint is exact in the wider long double.
        const long double dmid = (static_cast<long double>(a) + std::nextafter(a, INFINITY)) / 2;
        for (long double v :
             {dmid, std::nextafter(dmid, 0.0L), std::nextafter(dmid, static_cast<long double>(INFINITY))}) {
            // 41 significant digits may not spell the midpoint out in full. The check still holds,
            // because the host and the runtime read the same printed text.
            std::snprintf(text, sizeof text, "%.40Le", v);
            expect_as_host(text);
        }
        // a can exceed the SINGLE range, which makes f infinite. The text is then "inf", and
        // expect_as_host wants the runtime to refuse it.
        const float f = static_cast<float>(a);
        // The midpoint of two neighbouring SINGLEs needs one bit more than their 24, so DOUBLE
        // holds it exactly.
        const double mid = (static_cast<double>(f) + static_cast<double>(std::nextafter(f, INFINITY))) / 2;
        for (double v : {mid, std::nextafter(mid, 0.0), std::nextafter(mid, INFINITY)}) {
            std::snprintf(text, sizeof text, "%.40e", v);
            expect_as_host(text);
        }
    }
}

struct WholeCase {
    const char* text;
    int32_t kind;
    // 1 means a value was stored, 0 that the number does not fit the kind, -1 that the text is no
    // number. The bits of a row with 0 or -1 are not compared.
    int ok;        // rt_kind_from_text's answer
    int64_t bits;  // the carrier's value when ok
};

TEST(ExactText, KindsTakeTheValueRoundedOnce) {
    // Rounding comes before the range check: -32768.5 goes to the even -32768 and fits INTEGER,
    // while 32767.5 goes to 32768 and does not. The digits past DOUBLE precision count, so
    // 2.5000000000000000000001 is 3. A BYTE wraps 300 to 44 unless RT_KIND_CHECKED is set, and a
    // ULONG wraps -1 to 4294967295, but UINTEGER64 refuses -1. For CURRENCY, 0.00005 is half a
    // count and goes to 0, 0.00015 is one and a half and goes to 2.
    const WholeCase cases[] = {
        {"2.5", RT_KIND_INTEGER, 1, 2},
        {"3.5", RT_KIND_INTEGER, 1, 4},
        {"2.5000000000000000000001", RT_KIND_INTEGER, 1, 3},
        {"-32768.5", RT_KIND_INTEGER, 1, -32768},
        {"32767.5", RT_KIND_INTEGER, 0, 0},
        {"9223372036854775807", RT_KIND_INTEGER64, 1, INT64_MAX},
        {"-9223372036854775808", RT_KIND_INTEGER64, 1, INT64_MIN},
        {"9999999999999999999", RT_KIND_INTEGER64, 0, 0},
        {"-9999999999999999999", RT_KIND_INTEGER64, 0, 0},
        {"+7", RT_KIND_LONG, 1, 7},
        {"9223372036854775807.5", RT_KIND_INTEGER64, 0, 0},
        {"-9223372036854775809", RT_KIND_INTEGER64, 0, 0},
        {"18446744073709551615", RT_KIND_UINTEGER64, 1, -1},
        {"18446744073709551616", RT_KIND_UINTEGER64, 0, 0},
        {"-1", RT_KIND_UINTEGER64, 0, 0},
        {"1E+19", RT_KIND_UINTEGER64, 1, static_cast<int64_t>(10000000000000000000ULL)},
        {"300", RT_KIND_BYTE, 1, 44},
        {"-1", RT_KIND_ULONG, 1, 4294967295LL},
        {"1E+30", RT_KIND_BYTE, 0, 0},
        {"300", RT_KIND_BYTE | RT_KIND_CHECKED, 0, 0},
        {"922337203685477.5807", RT_KIND_CURRENCY, 1, INT64_MAX},
        {"-922337203685477.5808", RT_KIND_CURRENCY, 1, INT64_MIN},
        {"922337203685477.5808", RT_KIND_CURRENCY, 0, 0},
        {"0.00005", RT_KIND_CURRENCY, 1, 0},
        {"0.00015", RT_KIND_CURRENCY, 1, 2},
        {"&HFFFF", RT_KIND_LONG, 1, -1},
        {"&H7FFFFFFFFFFFFFFF", RT_KIND_INTEGER64, 1, INT64_MAX},
        {"  12  ", RT_KIND_LONG, 1, 12},
        {"12%", RT_KIND_LONG, 1, 12},
        {"", RT_KIND_LONG, 1, 0},
        {"12abc", RT_KIND_LONG, -1, 0},
    };
    for (const WholeCase& c : cases) {
        rt_number v{};
        const std::string text = c.text;
        EXPECT_EQ(rt_kind_from_text(text.data(), static_cast<int64_t>(text.size()), c.kind, &v), c.ok) << c.text;
        if (c.ok == 1) {
            // The carrier's size tells which member of v holds the result. An i32 is widened with
            // its sign, so &HFFFF as a LONG compares equal to -1.
            EXPECT_EQ(rt_kind_carrier_bytes(c.kind) == 4 ? v.i32 : v.i64, c.bits) << c.text;
        }
    }
}

// The DOUBLE nearest to 0.00025 is not exactly that number, so its binary value would not be a
// tie. Its shortest text is: 2.5 counts go to the even 2, and 0.00035, at 3.5 counts, goes to 4.
TEST(ExactText, FloatsBecomeCurrencyThroughTheirShortestText) {
    rt_number v{};
    const struct {
        double value;
        int64_t count;
    } cases[] = {
        {0.00025, 2}, {0.00035, 4}, {922337203685477.5, INT64_C(9223372036854775000)}, {1.0 / 3, 3333}, {-2.5, -25000}};
    for (const auto& c : cases) {
        ASSERT_EQ(rt_kind_from_double(c.value, RT_KIND_CURRENCY, &v), 1) << c.value;
        EXPECT_EQ(v.i64, c.count) << c.value;
    }
    // DOUBLEs of this size are 0.125 apart, so this is the next one after 922337203685477.5. It
    // already lies above the CURRENCY limit, which ends in .5807.
    EXPECT_EQ(rt_kind_from_double(922337203685477.625, RT_KIND_CURRENCY, &v), 0);
}

}  // namespace
