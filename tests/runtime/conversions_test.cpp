// The packed number strings: MK$ and CV round trips for every kind, the Microsoft Binary Format
// forms, and the values a field cannot hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "test_host.h"

namespace {

// Consumes s: copies it by the length rt_len reports, since packed numbers may contain zero bytes,
// then frees it, so the caller must not use s again.
std::string take(char* s) {
    std::string text(s ? s : "", static_cast<size_t>(rt_len(s)));
    rt_string_free(s);
    return text;
}

// The runtime reads lengths from its own header, so packed bytes go through a runtime string.
char* runtime_string(const std::string& bytes) {
    return rt_str_from_bytes(bytes.data(), static_cast<int64_t>(bytes.size()));
}

// Takes over the packed string, so cv has to read the value before the string is freed.
template <typename T, typename F>
T read_back(char* packed, F cv) {
    T v = cv(packed);
    rt_string_free(packed);
    return v;
}

TEST(PackedNumbers, RoundTripsForEveryKind) {
    for (int32_t v : {0, 1, -1, 32767, -32768}) EXPECT_EQ(read_back<int32_t>(rt_mki(v), rt_cvi), v);
    for (int64_t v : {int64_t{0}, int64_t{-1}, int64_t{INT32_MAX}, int64_t{INT32_MIN}})
        EXPECT_EQ(read_back<int64_t>(rt_mkl(v), rt_cvl), v);
    for (float v : {0.0f, 1.5f, -3.25e-7f, 3.4e38f}) EXPECT_EQ(read_back<float>(rt_mks(v), rt_cvs), v);
    for (double v : {0.0, 0.1, -1e300, 123456789.0125}) EXPECT_EQ(read_back<double>(rt_mkd(v), rt_cvd), v);
    for (int64_t v : {int64_t{0}, int64_t{50000}, INT64_MIN, INT64_MAX})
        EXPECT_EQ(read_back<int64_t>(rt_mkc(v), rt_cvc), v);
    for (float v : {0.0f, 1.0f, -0.5f, 1234.5678f, 1e-30f}) EXPECT_EQ(read_back<float>(rt_mksmbf(v), rt_cvsmbf), v);
    for (double v : {0.0, 1.0, -0.1, 1e30, 3.141592653589793}) EXPECT_EQ(read_back<double>(rt_mkdmbf(v), rt_cvdmbf), v);
}

TEST(PackedNumbers, BytesAreLowFirstAndMbfKeepsItsExponentLast) {
    EXPECT_EQ(take(rt_mki(258)), std::string("\x02\x01", 2));
    EXPECT_EQ(take(rt_mkl(-2)), std::string("\xFE\xFF\xFF\xFF", 4));
    // The last byte is the exponent plus 128 for a fraction from 0.5 up to 1: 1.0 is 0.5 * 2^1,
    // which gives 0x81. The leading fraction bit is implied and the sign sits in its place, so
    // -1.0 differs only by 0x80 in the third byte.
    EXPECT_EQ(take(rt_mksmbf(1.0f)), std::string("\0\0\0\x81", 4));
    EXPECT_EQ(take(rt_mksmbf(-1.0f)), std::string("\0\0\x80\x81", 4));
    // 10 is 0.625 * 2^4: exponent byte 0x84, and fraction byte 0xA0, which becomes 0x20 once its
    // top bit gives way to the sign.
    EXPECT_EQ(take(rt_mksmbf(10.0f)), std::string("\0\0\x20\x84", 4));
    EXPECT_EQ(take(rt_mkdmbf(0.5)), std::string("\0\0\0\0\0\0\0\x80", 8));
    char* mbf = runtime_string(std::string("\0\0\x20\x84", 4));
    EXPECT_EQ(read_back<float>(mbf, rt_cvsmbf), 10.0f);
}

TEST(PackedNumbers, ValuesAFieldCannotHoldAreOverflow) {
    rt_test_reset();
    EXPECT_EQ(rt_test_catch_exit([] { rt_string_free(rt_mki(32768)); }), 6);
    EXPECT_EQ(rt_test_catch_exit([] { rt_string_free(rt_mkl(INT64_C(2147483648))); }), 6);
    EXPECT_EQ(rt_test_catch_exit([] { rt_string_free(rt_mksmbf(3e38f * 2.0f)); }), 6);
    // 1e300 is a valid DOUBLE, but the 8-byte MBF form has the same one-byte exponent as the
    // 4-byte form and ends near 1.7e38.
    EXPECT_EQ(rt_test_catch_exit([] { rt_string_free(rt_mkdmbf(1e300)); }), 6);
}

TEST(PackedNumbers, ShortStringsAreIllegalFunctionCalls) {
    rt_test_reset();
    // Each string is one byte short of its field: 1 of 2, 3 of 4 and 7 of 8.
    EXPECT_EQ(rt_test_catch_exit([] { rt_cvi("a"); }), 5);
    EXPECT_EQ(rt_test_catch_exit([] { rt_cvl("abc"); }), 5);
    EXPECT_EQ(rt_test_catch_exit([] { rt_cvd("abcdefg"); }), 5);
}

}  // namespace
