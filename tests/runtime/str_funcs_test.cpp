// The string functions: cutting, searching, case, blanks, repetition, codes, HEX$ and OCT$, and
// the in-place growth of a string that is appended to.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "test_host.h"

namespace {

// Takes over a string the runtime returned: the text is copied out by its stored length, then the
// original is freed, so a result can be passed here only once. A null pointer is read as empty
// text.
std::string take(char* s) {
    std::string text(s ? s : "", static_cast<size_t>(rt_len(s)));
    rt_string_free(s);
    return text;
}

// Positions count from 1. A count past the end is cut to what is there, a start past the end gives
// an empty string, and -1 as MID$'s length means the rest of the text: from 4 in "hello" that is
// "lo".
TEST(StringFunctions, CutsKeepWithinTheText) {
    struct Case {
        char* got;
        const char* want;
    } cases[] = {
        {rt_left("hello", 2), "he"},    {rt_left("hello", 0), ""},       {rt_left("hello", 99), "hello"},
        {rt_right("hello", 3), "llo"},  {rt_right("hello", 9), "hello"}, {rt_mid("hello", 2, 3), "ell"},
        {rt_mid("hello", 4, -1), "lo"}, {rt_mid("hello", 6, 1), ""},     {rt_mid("hello", 3, 99), "llo"},
        {rt_mid("hello", 99, -1), ""},  {rt_mid(nullptr, 1, 1), ""},     {rt_mid("hello", 1, 0), ""},
    };
    for (auto& c : cases) EXPECT_EQ(take(c.got), c.want);
}

// The result counts from the start of the text even when the search begins later: from 3, "an" in
// "banana" is found at 4. An empty pattern is found at the start position while that lies within
// the text, so 3 gives 3 but 7 gives 0.
TEST(StringFunctions, InstrFindsFromAStart) {
    EXPECT_EQ(rt_instr2("banana", "an"), 2);
    EXPECT_EQ(rt_instr3(3, "banana", "an"), 4);
    EXPECT_EQ(rt_instr3(5, "banana", "an"), 0);
    EXPECT_EQ(rt_instr2("banana", "x"), 0);
    EXPECT_EQ(rt_instr2("banana", "banana!"), 0);
    EXPECT_EQ(rt_instr3(3, "banana", ""), 3);
    EXPECT_EQ(rt_instr3(7, "banana", ""), 0);
    EXPECT_EQ(rt_instr2("", ""), 0);
    // The match begun at position 1 fails on its third character, and the search must go back to 2
    // instead of skipping what it has read.
    EXPECT_EQ(rt_instr2("aaab", "aab"), 2);
}

// The byte 0x84 is not an ASCII letter and stays as it is. Trimming removes blanks only, so a
// leading tab is kept.
TEST(StringFunctions, CaseAndBlanks) {
    EXPECT_EQ(take(rt_ucase("Hello, w\x84rld 1")), "HELLO, W\x84RLD 1");
    EXPECT_EQ(take(rt_lcase("Hello, WORLD")), "hello, world");
    EXPECT_EQ(take(rt_ltrim("  a b  ")), "a b  ");
    EXPECT_EQ(take(rt_rtrim("  a b  ")), "  a b");
    EXPECT_EQ(take(rt_trim("  a b  ")), "a b");
    EXPECT_EQ(take(rt_trim("   ")), "");
    EXPECT_EQ(take(rt_ltrim("\ta")), "\ta");
}

TEST(StringFunctions, RepetitionAndCodes) {
    EXPECT_EQ(take(rt_string_n(3, 65)), "AAA");
    // Only the first character of the string is repeated.
    EXPECT_EQ(take(rt_string_s(2, "xyz")), "xx");
    EXPECT_EQ(take(rt_string_n(0, 65)), "");
    EXPECT_EQ(rt_asc("A"), 65);
    // Character codes are unsigned: the byte 0xFF gives 255, not -1.
    EXPECT_EQ(rt_asc("\xFF"), 255);
    EXPECT_EQ(rt_asc2("abc", 3), 99);
}

// With 0 for the bits the value picks the width: a negative is written in 16 bits if it fits, else
// in 32, else in 64. So -32768 is 8000, but -32769 needs 32 bits and becomes FFFF7FFF. Values from
// zero up get no leading zeros.
TEST(StringFunctions, HexAndOctalOfNegativesUseTheNarrowestWidth) {
    struct Case {
        int64_t value;
        const char *hex, *oct;
    } cases[] = {
        {0, "0", "0"},
        {255, "FF", "377"},
        {-1, "FFFF", "177777"},
        {-32768, "8000", "100000"},
        {-32769, "FFFF7FFF", "37777677777"},
        {65536, "10000", "200000"},
        {INT64_C(-4294967296), "FFFFFFFF00000000", "1777777777740000000000"},
        // the edges of each integer kind
        {32767, "7FFF", "77777"},
        {INT32_MAX, "7FFFFFFF", "17777777777"},
        {INT32_MIN, "80000000", "20000000000"},
        {INT64_C(2147483648), "80000000", "20000000000"},
        {INT64_MAX, "7FFFFFFFFFFFFFFF", "777777777777777777777"},
        {INT64_MIN, "8000000000000000", "1000000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(take(rt_hex(c.value, 0)), c.hex) << c.value;
        EXPECT_EQ(take(rt_oct(c.value, 0)), c.oct) << c.value;
    }
}

// With the bits given, a negative fills that width even where a narrower one would do: -32768 in
// 32 bits is FFFF8000, not 8000. Positive values are still not padded, so 5 in 64 bits is "5".
TEST(StringFunctions, HexAndOctalOfNegativesUseTheTypesWidth) {
    struct Case {
        int64_t value;
        int32_t bits;
        const char *hex, *oct;
    } cases[] = {
        {-1, 8, "FF", "377"},
        {-1, 16, "FFFF", "177777"},
        {-1, 32, "FFFFFFFF", "37777777777"},
        {-2, 32, "FFFFFFFE", "37777777776"},
        {-32768, 32, "FFFF8000", "37777700000"},
        {-1, 64, "FFFFFFFFFFFFFFFF", "1777777777777777777777"},
        {255, 8, "FF", "377"},
        {5, 64, "5", "5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(take(rt_hex(c.value, c.bits)), c.hex) << c.value << " " << c.bits;
        EXPECT_EQ(take(rt_oct(c.value, c.bits)), c.oct) << c.value << " " << c.bits;
    }
}

// The limits are tested from both sides where there are two: ASC positions 0 and 4 of a
// three-character text. MID$'s length -2 is refused although -1 is accepted.
TEST(StringFunctions, BadArgumentsAreIllegalFunctionCalls) {
    rt_test_reset();
    void (*calls[])() = {
        [] { rt_string_free(rt_left("a", -1)); },
        [] { rt_string_free(rt_right("a", -1)); },
        [] { rt_string_free(rt_mid("a", 0, 1)); },
        [] { rt_string_free(rt_mid("a", 1, -2)); },
        [] { rt_instr3(0, "a", "a"); },
        [] { rt_string_free(rt_string_n(2, 256)); },
        [] { rt_string_free(rt_string_n(-1, 65)); },
        [] { rt_string_free(rt_string_s(2, "")); },
        [] { rt_asc(""); },
        [] { rt_asc2("abc", 4); },
        [] { rt_asc2("abc", 0); },
    };
    for (auto call : calls) EXPECT_EQ(rt_test_catch_exit(call), 5);
}

// The text grows from 1 to 10001 characters. A buffer that doubles gets there in about 14 moves,
// while one that grew by a fixed small step would move far more often.
TEST(StringFunctions, AppendingGrowsInPlaceAndKeepsTheText) {
    char* s = rt_strdup_pub("a");
    std::string want = "a";
    char* settled = nullptr;
    int moves = 0;
    for (int i = 0; i < 5000; ++i) {
        char* before = s;
        s = rt_str_append(s, "xy");
        want += "xy";
        if (s != before) ++moves;
        settled = s;
    }
    EXPECT_LT(moves, 20);  // doubling: a handful of moves for 5000 appends
    EXPECT_EQ(settled, s);
    // Source and target are the same string here: if growing moves the buffer, the text to append
    // moves with it and must still be copied whole.
    s = rt_str_append(s, s);
    want += want;
    EXPECT_EQ(take(s), want);
}

// Appending to null starts a new string, and appending nothing leaves the text unchanged.
TEST(StringFunctions, AppendingToForeignTextMakesAnOwnedString) {
    char* s = rt_str_append(nullptr, "ab");
    EXPECT_EQ(take(rt_str_append(s, "")), "ab");
    static char constant[] = "const";
    // This array was not allocated by the runtime, so it can be neither grown nor freed. The
    // append has to build a new string, which take can then free, and leave the array untouched.
    char* joined = rt_str_append(constant, "!");
    EXPECT_NE(joined, constant);
    EXPECT_EQ(take(joined), "const!");
    EXPECT_STREQ(constant, "const");
}

}  // namespace
