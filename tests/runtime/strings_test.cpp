// The string model: heap strings, the program's constants, fixed-length buffers, comparisons.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "test_host.h"

namespace {

std::string text_of(const char* s) { return std::string(s ? s : "", static_cast<size_t>(rt_len(s))); }

std::string take(char* s) {
    std::string text = text_of(s);
    rt_string_free(s);
    return text;
}

// A string constant as generated programs lay it out: its 32-bit byte count, then the text.
struct Constant {
    uint32_t count;
    char text[12];
};

TEST(Strings, ConcatenationAndCopiesAreOwnedByTheCaller) {
    EXPECT_EQ(take(rt_concat("ab", "cd")), "abcd");
    EXPECT_EQ(take(rt_concat(nullptr, "x")), "x");
    EXPECT_EQ(take(rt_concat("", nullptr)), "");
    EXPECT_EQ(take(rt_strdup_pub(nullptr)), "");
    char* copy = rt_strdup_pub("hello");
    char* longer = rt_concat(copy, copy);
    EXPECT_EQ(take(longer), "hellohello");
    EXPECT_EQ(take(copy), "hello");
}

// S$ = S$ + X grows the variable's own string; the result replaces it in the variable.
TEST(Strings, AppendGrowsTheTargetAndAcceptsItselfAsTheTail) {
    char* s = rt_str_append(nullptr, "ab");
    s = rt_str_append(s, s);
    for (int i = 0; i < 1000; ++i) s = rt_str_append(s, "x");
    s = rt_str_append(s, nullptr);
    EXPECT_EQ(text_of(s).substr(0, 6), "ababxx");
    EXPECT_EQ(rt_len(s), 1004);
    Constant constant = {2, "cd"};
    char* from_constant = rt_str_append(constant.text, "e");
    EXPECT_EQ(take(from_constant), "cde");
    EXPECT_EQ(std::string(constant.text), "cd");
    EXPECT_EQ(take(s).size(), 1004u);
}

// Short strings are made and dropped by the million and their blocks are reused: live strings
// of every size around the reuse classes never share bytes, a released one no longer reads as
// a runtime string, and one grown in place past its block's room keeps its text.
TEST(Strings, ReusedBlocksNeverShareTextBetweenLiveStrings) {
    std::vector<char*> live;
    auto pattern = [](size_t i, int32_t n) {
        std::string t;
        for (int32_t k = 0; k < n; ++k) t += static_cast<char>('a' + (i * 7 + k) % 26);
        return t;
    };
    for (int round = 0; round < 3; ++round) {
        for (size_t i = live.size(); i < 3000; ++i) {
            int32_t n = static_cast<int32_t>(i % 300);
            std::string t = pattern(i, n);
            live.push_back(rt_str_from_bytes(t.data(), n));
        }
        for (size_t i = 0; i < live.size(); ++i)
            ASSERT_EQ(text_of(live[i]), pattern(i, static_cast<int32_t>(i % 300))) << round << " " << i;
        char* dropped = live.back();
        rt_string_free(dropped);
        EXPECT_EQ(rt_str_writable(dropped), 0);
        live.pop_back();
        for (size_t i = live.size() / 2; i < live.size(); ++i) rt_string_free(live[i]);
        live.resize(live.size() / 2);
    }
    char* grown = rt_str_from_bytes("abc", 3);
    for (int i = 0; i < 300; ++i) grown = rt_str_append(grown, "z");
    EXPECT_EQ(text_of(grown), "abc" + std::string(300, 'z'));
    EXPECT_EQ(take(grown).size(), 303u);
    for (char* s : live) rt_string_free(s);
}

TEST(Strings, ConstantsAndForeignTextAreNeverFreed) {
    Constant constant = {3, "abc"};
    EXPECT_EQ(rt_len(constant.text), 3);
    rt_string_free(constant.text);
    rt_string_free(nullptr);
    EXPECT_STREQ(constant.text, "abc");
    EXPECT_EQ(constant.count, 3u);
}

TEST(Strings, ChrGivesSharedOneByteStringsThatHoldZero) {
    char* zero = rt_chr(0);
    EXPECT_EQ(rt_len(zero), 1);
    EXPECT_EQ(take(rt_concat(zero, "a")), std::string("\0a", 2));
    rt_string_free(rt_chr(65));
    EXPECT_STREQ(rt_chr(65), "A");
    EXPECT_EQ(rt_chr(200), rt_chr(200));
    EXPECT_EQ(rt_test_catch_exit([] { rt_chr(256); }), 5);
    EXPECT_EQ(rt_test_catch_exit([] { rt_chr(-1); }), 5);
}

struct CompareCase {
    const char* a;
    const char* b;
    int order;
};

TEST(Strings, ComparisonsUseUnsignedBytesAndLength) {
    const CompareCase cases[] = {
        {"a", "b", -1}, {"b", "a", 1},    {"a", "a", 0},    {"", "a", -1},
        {"ab", "a", 1}, {nullptr, "", 0}, {"\x80", "a", 1}, {"Z", "a", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt_strcmp(c.a, c.b), c.order) << c.a << " " << c.b;
        EXPECT_EQ(rt_str_eq(c.a, c.b), c.order == 0);
        EXPECT_EQ(rt_str_ne(c.a, c.b), c.order != 0);
        EXPECT_EQ(rt_str_lt(c.a, c.b), c.order < 0);
        EXPECT_EQ(rt_str_gt(c.a, c.b), c.order > 0);
        EXPECT_EQ(rt_str_le(c.a, c.b), c.order <= 0);
        EXPECT_EQ(rt_str_ge(c.a, c.b), c.order >= 0);
    }
    EXPECT_EQ(rt_stricmp("abc", "ABC"), 0);
    EXPECT_EQ(rt_stricmp("abc", "ABD"), -1);
    EXPECT_EQ(rt_strcmp(rt_chr(0), ""), 1);
}

// A constant of any length laid out as generated programs lay it out, its byte count first; zero
// bytes follow, so that reading on past its end would find more zeros, not stop the test.
struct LongConstant {
    std::vector<char> bytes;
    explicit LongConstant(const std::string& text) : bytes(4 + text.size() + 8, '\0') {
        uint32_t count = static_cast<uint32_t>(text.size());
        std::memcpy(bytes.data(), &count, 4);
        std::memcpy(bytes.data() + 4, text.data(), text.size());
    }
    char* text() { return bytes.data() + 4; }
};

std::string pattern_text(size_t n, size_t seed) {
    std::string t;
    for (size_t k = 0; k < n; ++k) t += static_cast<char>('A' + (seed * 7 + k * 3) % 26);
    return t;
}

// Short texts are compared and joined word by word: every length around the word sizes, a
// difference at every place, and runtime strings (which may hold CHR$(0)) against constants
// (which end at their zero byte).
TEST(Strings, ComparisonsAndJoinsHoldAtEveryLengthAndPlace) {
    for (size_t n = 0; n <= 40; ++n) {
        std::string t = pattern_text(n, n);
        char* a = rt_str_from_bytes(t.data(), static_cast<int64_t>(n));
        char* b = rt_str_from_bytes(t.data(), static_cast<int64_t>(n));
        LongConstant constant(t);
        EXPECT_EQ(rt_str_eq(a, b), 1) << n;
        EXPECT_EQ(rt_str_eq(a, constant.text()), 1) << n;
        EXPECT_EQ(rt_str_eq(constant.text(), a), 1) << n;
        EXPECT_EQ(rt_str_ne(a, constant.text()), 0) << n;
        for (size_t p = 0; p < n; ++p) {
            for (char changed : {'a', '\0'}) {
                std::string u = t;
                u[p] = changed;
                char* c = rt_str_from_bytes(u.data(), static_cast<int64_t>(n));
                EXPECT_EQ(rt_str_eq(a, c), 0) << n << " " << p;
                EXPECT_EQ(rt_str_eq(c, constant.text()), 0) << n << " " << p;
                EXPECT_EQ(rt_str_ne(constant.text(), c), 1) << n << " " << p;
                rt_string_free(c);
            }
            LongConstant shorter(t.substr(0, p));
            EXPECT_EQ(rt_str_eq(a, shorter.text()), 0) << n << " " << p;
            std::string zero_ended = t.substr(0, p) + std::string(n - p, '\0');
            char* z = rt_str_from_bytes(zero_ended.data(), static_cast<int64_t>(n));
            EXPECT_EQ(rt_str_eq(z, shorter.text()), 0) << n << " " << p;
            rt_string_free(z);
        }
        char* longer = rt_str_from_bytes((t + "x").data(), static_cast<int64_t>(n + 1));
        EXPECT_EQ(rt_str_eq(longer, constant.text()), 0) << n;
        EXPECT_EQ(rt_str_eq(longer, a), 0) << n;
        rt_string_free(longer);
        for (size_t m = 0; m <= 40; m += 3) {
            std::string v = pattern_text(m, m + 1);
            char* right = rt_str_from_bytes(v.data(), static_cast<int64_t>(m));
            LongConstant right_constant(v);
            EXPECT_EQ(take(rt_concat(a, right)), t + v) << n << " " << m;
            EXPECT_EQ(take(rt_concat(a, right_constant.text())), t + v) << n << " " << m;
            EXPECT_EQ(take(rt_concat(constant.text(), right)), t + v) << n << " " << m;
            rt_string_free(right);
        }
        EXPECT_EQ(take(rt_left(constant.text(), 20)), t.substr(0, 20)) << n;
        EXPECT_EQ(take(rt_right(constant.text(), 20)), t.substr(n > 20 ? n - 20 : 0)) << n;
        EXPECT_EQ(take(rt_mid(constant.text(), 3, 30)), n >= 3 ? t.substr(2, 30) : "") << n;
        EXPECT_EQ(take(rt_mid(a, 3, -1)), n >= 3 ? t.substr(2) : "") << n;
        rt_string_free(a);
        rt_string_free(b);
    }
}

TEST(Strings, SpaceRejectsNegativeCounts) {
    EXPECT_EQ(take(rt_space(3)), "   ");
    EXPECT_EQ(take(rt_space(0)), "");
    EXPECT_EQ(rt_test_catch_exit([] { rt_space(-1); }), 5);
}

TEST(Strings, FixedLengthBuffersArePaddedOrCut) {
    char buffer[6];
    rt_str_fixed_assign(buffer, 5, nullptr);
    EXPECT_STREQ(buffer, "     ");
    rt_str_fixed_assign(buffer, 5, "abcdefg");
    EXPECT_STREQ(buffer, "abcde");
    rt_str_fixed_assign(buffer, 5, "ab");
    EXPECT_STREQ(buffer, "ab   ");
    char* read = rt_fixed_to_str(buffer, 5);
    EXPECT_EQ(text_of(read), "ab   ");
    rt_string_free(read);
    EXPECT_STREQ(buffer, "ab   ");
    EXPECT_EQ(take(rt_str_fixed_pad("ab", 4)), "ab  ");
    EXPECT_EQ(take(rt_str_fixed_pad("abcdef", 4)), "abcd");
    EXPECT_EQ(take(rt_str_fixed_pad(nullptr, 3)), "   ");
}

// What a procedure made of the string of its own that a STRING * n place gave it goes back cut
// or padded, only when it changed; the place keeps what another name stored meanwhile.
TEST(Strings, FixedArgumentsGoBackOnlyWhenChanged) {
    int64_t element = reinterpret_cast<intptr_t>(rt_str_fixed_pad("abc", 3));
    rt_fixed_arg_back(&element, rt_strdup_pub("abc"), rt_strdup_pub("abc"), 3, 1);
    EXPECT_EQ(text_of(reinterpret_cast<char*>(element)), "abc");
    rt_fixed_arg_back(&element, rt_strdup_pub("longer"), rt_strdup_pub("abc"), 3, 1);
    EXPECT_EQ(text_of(reinterpret_cast<char*>(element)), "lon");
    rt_fixed_arg_back(&element, rt_strdup_pub(""), rt_strdup_pub("lon"), 3, 1);
    EXPECT_EQ(take(reinterpret_cast<char*>(element)), "   ");
    char buffer[5] = "new ";
    int64_t holder = reinterpret_cast<intptr_t>(buffer);
    rt_fixed_arg_back(&holder, rt_strdup_pub("abcd"), rt_strdup_pub("abcd"), 4, 0);
    EXPECT_STREQ(buffer, "new ");
    rt_fixed_arg_back(&holder, rt_strdup_pub("xy"), rt_strdup_pub("abcd"), 4, 0);
    EXPECT_STREQ(buffer, "xy  ");
}

// An element stored through a name that does not know its width is cut or padded again; an
// element of variable-length strings (width 0) stays as it is.
TEST(Strings, FitPlaceKeepsAnElementsWidth) {
    char* slot = rt_strdup_pub("longer");
    rt_str_fit_place(&slot, 3);
    EXPECT_EQ(text_of(slot), "lon");
    char* same = slot;
    rt_str_fit_place(&slot, 3);
    EXPECT_EQ(slot, same);
    rt_str_fit_place(&slot, 0);
    EXPECT_EQ(slot, same);
    rt_string_free(slot);
    slot = nullptr;
    rt_str_fit_place(&slot, 2);
    EXPECT_EQ(take(slot), "  ");
}

TEST(Strings, RsetRightJustifiesInAFixedBuffer) {
    char buffer[6] = "xxxxx";
    rt_str_fixed_rset(buffer, 5, "ab");
    EXPECT_STREQ(buffer, "   ab");
    rt_str_fixed_rset(buffer, 5, "abcdefg");
    EXPECT_STREQ(buffer, "abcde");
    rt_str_fixed_rset(buffer, 5, nullptr);
    EXPECT_STREQ(buffer, "     ");
    rt_str_fixed_assign(buffer, 5, "q");
    rt_str_fixed_rset(buffer, 5, buffer);
    EXPECT_STREQ(buffer, "q    ");
}

TEST(Strings, FixedBufferHoldingZeroReadsWhole) {
    char buffer[4];
    char* value = rt_concat(rt_chr(0), "a");
    rt_str_fixed_assign(buffer, 3, value);
    rt_string_free(value);
    EXPECT_EQ(text_of(rt_fixed_to_str(buffer, 3)), std::string("\0a ", 3));
}

// A STRING * n buffer as a program makes it is a string of length n in its own right: read, it
// is itself, CHR$(0) among its bytes too, and nothing but its own release lets it go.
TEST(Strings, FixedBuffersAreStringsOfTheirLength) {
    char* buffer = static_cast<char*>(rt_far_alloc(5 + 1));
    rt_str_fixed_assign(buffer, 5, nullptr);
    EXPECT_EQ(rt_len(buffer), 5);
    char* value = rt_concat(rt_chr(0), "a");
    rt_str_fixed_assign(buffer, 5, value);
    rt_string_free(value);
    EXPECT_EQ(rt_fixed_to_str(buffer, 5), buffer);
    EXPECT_EQ(text_of(buffer), std::string("\0a   ", 5));
    rt_string_free(buffer);
    EXPECT_EQ(take(rt_strdup_pub(buffer)), std::string("\0a   ", 5));
    int64_t slot = reinterpret_cast<intptr_t>(buffer);
    rt_fixed_buffer_free(&slot);
    EXPECT_EQ(slot, 0);
}

}  // namespace

namespace {

// A file name reaches the host whole or not at all: a zero byte inside would cut it short.
TEST(Strings, FileNamesTheHostCannotHoldAreRefused) {
    const struct {
        std::string name;
        bool held;
    } cases[] = {
        {"data.txt", true},
        {"C:\\dir\\a b.txt", true},
        {"*.bas", true},
        {"\x82t\xe9.txt", true},
        {std::string("x.txt\0evil", 10), false},
        {"x\t.txt", false},
        {"x\x1f", false},
        {"a<b", false},
        {"a>b", false},
        {"a\"b", false},
        {"a|b", false},
    };
    for (const auto& c : cases) {
        char* s = rt_str_from_bytes(c.name.data(), static_cast<int64_t>(c.name.size()));
        EXPECT_EQ(rt_file_name(s) != nullptr, c.held) << c.name;
        rt_string_free(s);
    }
}

}  // namespace
