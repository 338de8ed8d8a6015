// Numeric and string literals: kinds, texts, values and suffixes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>

#include "lex_helpers.h"

using namespace ts::lexer;
using lexer_test::lex;

namespace {

// Short names for the value kind column. The value kind is independent of the token kind:
// 2147483648 is still an IntegerLit but carries an Integer64 value.
constexpr auto I = NumericValue::Integer;
constexpr auto L = NumericValue::Long;
constexpr auto S = NumericValue::Single;
constexpr auto D = NumericValue::Double;
constexpr auto C = NumericValue::Currency;
constexpr auto W = NumericValue::Integer64;
constexpr auto U = NumericValue::Unsigned64;

// A literal with everything its token must carry. The text leaves out the type suffix, and the
// value is given as a double whatever member the lexer fills.
struct NumberRow {
    const char* source;
    TokenKind kind;
    const char* text;
    NumericValue::Kind value_kind;
    double value;
    TypeSuffix suffix;
};

// Plain integers widen by size: 2147483647 is an Integer, one more is an Integer64, and
// 9223372036854775808 needs Unsigned64. Seven significant digits stay SINGLE and eight make a
// DOUBLE; leading zeros do not count, so 0.001234567 is SINGLE. A D exponent forces DOUBLE and is
// rewritten as E in the text. Unsuffixed hex takes its sign from the width it fits: &HFFFF is -1,
// &H10000 is 65536, &HFFFFFFFF is -1 again. A written suffix picks the width, so &HFFFF& is 65535,
// but the token's suffix stays None.
const NumberRow kNumberRows[] = {
    {"x=10", TokenKind::IntegerLit, "10", I, 10, TypeSuffix::None},
    {"x=2147483647", TokenKind::IntegerLit, "2147483647", I, 2147483647.0, TypeSuffix::None},
    {"x=2147483648", TokenKind::IntegerLit, "2147483648", W, 2147483648.0, TypeSuffix::None},
    {"x=9223372036854775808", TokenKind::IntegerLit, "9223372036854775808", U, 9223372036854775808.0, TypeSuffix::None},
    {"x=18446744073709551615~&&", TokenKind::LongLit, "18446744073709551615", U, 18446744073709551615.0,
     TypeSuffix::Long},
    {"x=1.5", TokenKind::SingleLit, "1.5", S, 1.5, TypeSuffix::None},
    {"x=1.234567", TokenKind::SingleLit, "1.234567", S, 1.234567, TypeSuffix::None},
    {"x=1.2345678", TokenKind::DoubleLit, "1.2345678", D, 1.2345678, TypeSuffix::None},
    {"x=0.001234567", TokenKind::SingleLit, "0.001234567", S, 0.001234567, TypeSuffix::None},
    {"x=1D2", TokenKind::DoubleLit, "1E2", D, 100, TypeSuffix::None},
    {"x=1d-2", TokenKind::DoubleLit, "1E-2", D, 0.01, TypeSuffix::None},
    {"x=1D+5", TokenKind::DoubleLit, "1E+5", D, 1e5, TypeSuffix::None},
    {"x=1E2", TokenKind::SingleLit, "1E2", S, 100, TypeSuffix::None},
    {"x=2.5e-3", TokenKind::SingleLit, "2.5e-3", S, 0.0025, TypeSuffix::None},
    {"x=1E", TokenKind::SingleLit, "1E", S, 1, TypeSuffix::None},
    {"x=.5", TokenKind::SingleLit, ".5", S, 0.5, TypeSuffix::None},
    {"x=10%", TokenKind::IntegerLit, "10", I, 10, TypeSuffix::Integer},
    {"x=10%%", TokenKind::IntegerLit, "10", I, 10, TypeSuffix::Integer},
    {"x=10&&", TokenKind::LongLit, "10", W, 10, TypeSuffix::Long},
    {"x=10&", TokenKind::LongLit, "10", L, 10, TypeSuffix::Long},
    {"x=1.5%", TokenKind::IntegerLit, "1.5", D, 1.5, TypeSuffix::Integer},
    {"x=3!", TokenKind::SingleLit, "3", S, 3, TypeSuffix::Single},
    {"x=3#", TokenKind::DoubleLit, "3", D, 3, TypeSuffix::Double},
    {"x=1.1#", TokenKind::DoubleLit, "1.1", D, 1.1, TypeSuffix::Double},
    {"x=7@", TokenKind::IntegerLit, "7", C, 7, TypeSuffix::Currency},
    {"x=7.25@", TokenKind::DoubleLit, "7.25", C, 7.25, TypeSuffix::Currency},
    {"x=1E+300", TokenKind::DoubleLit, "1E+300", D, 1e300, TypeSuffix::None},
    {"x=1E-50", TokenKind::DoubleLit, "1E-50", D, 1e-50, TypeSuffix::None},
    {"x=3E+38", TokenKind::SingleLit, "3E+38", S, 3e38f, TypeSuffix::None},
    {"x=5~%", TokenKind::IntegerLit, "5", I, 5, TypeSuffix::Integer},
    {"x=&HFFFF", TokenKind::HexLit, "&HFFFF", I, -1, TypeSuffix::None},
    {"x=&H8000", TokenKind::HexLit, "&H8000", I, -32768, TypeSuffix::None},
    {"x=&H7FFF", TokenKind::HexLit, "&H7FFF", I, 32767, TypeSuffix::None},
    {"x=&H10000", TokenKind::HexLit, "&H10000", L, 65536, TypeSuffix::None},
    {"x=&HFFFFFFFF", TokenKind::HexLit, "&HFFFFFFFF", L, -1, TypeSuffix::None},
    {"x=&H80000000", TokenKind::HexLit, "&H80000000", L, -2147483648.0, TypeSuffix::None},
    {"x=&HFFFF&", TokenKind::HexLit, "&HFFFF", L, 65535, TypeSuffix::None},
    {"x=&HFFFFFFFF&", TokenKind::HexLit, "&HFFFFFFFF", L, -1, TypeSuffix::None},
    {"x=&HFFFFFFFF&&", TokenKind::HexLit, "&HFFFFFFFF", W, 4294967295.0, TypeSuffix::None},
    {"x=&O20000000000&&", TokenKind::OctalLit, "&O20000000000", W, 2147483648.0, TypeSuffix::None},
    {"x=&HFFFFFFFFFFFFFFFF&&", TokenKind::HexLit, "&HFFFFFFFFFFFFFFFF", W, -1, TypeSuffix::None},
    {"x=&hff%", TokenKind::HexLit, "&hff", I, 255, TypeSuffix::None},
    {"x=&H100000000", TokenKind::HexLit, "&H100000000", L, 4294967296.0, TypeSuffix::None},
    {"x=&HFFFFFFFFFFFFFFFF", TokenKind::HexLit, "&HFFFFFFFFFFFFFFFF", L, -1, TypeSuffix::None},
    {"x=&O777", TokenKind::OctalLit, "&O777", I, 511, TypeSuffix::None},
    {"x=&o17", TokenKind::OctalLit, "&o17", I, 15, TypeSuffix::None},
    {"x=&17", TokenKind::OctalLit, "&17", I, 15, TypeSuffix::None},
};

// Reads the one member that the kind makes valid, so that all rows can be compared as doubles.
double value_of(const NumericValue& v) {
    switch (v.kind) {
    case NumericValue::Integer: return v.int_value;
    case NumericValue::Long:
    case NumericValue::Integer64: return static_cast<double>(v.long_value);
    // The unsigned value lies in the signed long_value as a bit pattern. Without the inner cast
    // 9223372036854775808 would read as a negative number.
    case NumericValue::Unsigned64: return static_cast<double>(static_cast<uint64_t>(v.long_value));
    case NumericValue::Single: return v.single_value;
    // Undoes the scaling: 7.25@ is held as 72500 and comes back as 7.25.
    case NumericValue::Currency: return static_cast<double>(v.currency_value) / 10000.0;
    default: return v.double_value;
    }
}

TEST(NumericLiterals, KindTextValueAndSuffix) {
    for (const auto& row : kNumberRows) {
        auto lexed = lex(row.source);
        // The source prefix gives a name and an equals sign, so the literal is the third token.
        // The exact count also proves that nothing of the literal was split off and that no end
        // token is in the vector.
        ASSERT_EQ(lexed.tokens.size(), 3u) << row.source;
        EXPECT_TRUE(lexed.errors.empty()) << row.source;
        const Token& t = lexed.tokens[2];
        EXPECT_EQ(t.kind, row.kind) << row.source;
        EXPECT_EQ(t.text, row.text) << row.source;
        EXPECT_EQ(t.suffix, row.suffix) << row.source;
        // Stops the test here because the following lines read through the optional.
        ASSERT_TRUE(t.value.has_value()) << row.source;
        EXPECT_EQ(t.value->kind, row.value_kind) << row.source;
        // A SINGLE has to be compared at float precision: 1.234567 has no exact float, and its
        // widened value differs from the double in the row by far more than EXPECT_DOUBLE_EQ
        // tolerates.
        if (row.value_kind == S) {
            EXPECT_FLOAT_EQ(t.value->single_value, static_cast<float>(row.value)) << row.source;
            // A SINGLE also fills double_value, with the rounded float widened and not with a
            // fresh reading of the text.
            EXPECT_EQ(t.value->double_value, static_cast<double>(t.value->single_value)) << row.source;
        } else {
            EXPECT_DOUBLE_EQ(value_of(*t.value), row.value) << row.source;
        }
    }
}

// CURRENCY literals are counts of ten-thousandths, exact where a DOUBLE is not.
TEST(NumericLiterals, CurrencyLiteralsAreExactCounts) {
    // The first two rows have more digits than a double can hold, so going through one would lose
    // the last counts. A value exactly halfway goes to the even count: 1.23455 is 12345.5 counts
    // and gives 12346, 1.23445 is 12344.5 and gives 12344. Anything beyond the half rounds up, as
    // 1.2345500001 shows, and .00001 is a tenth of a count and becomes 0.
    const std::pair<const char*, int64_t> rows[] = {
        {"x=900000000000000.1234@", 9000000000000001234LL},
        {"x=922337203685477.5807@", INT64_MAX},
        {"x=1.23455@", 12346},
        {"x=1.23445@", 12344},
        {"x=1.2345500001@", 12346},
        {"x=2.5E-3@", 25},
        {"x=1D2@", 1000000},
        {"x=.00001@", 0},
        // An exponent without digits is none, as in a DOUBLE's text.
        {"x=1E@", 10000},
        {"x=2.5E+@", 25000},
        {"x=3e-@", 30000},
    };
    for (const auto& [source, count] : rows) {
        auto lexed = lex(source);
        ASSERT_EQ(lexed.tokens.size(), 3u) << source;
        EXPECT_TRUE(lexed.errors.empty()) << source;
        EXPECT_EQ(lexed.tokens[2].value->currency_value, count) << source;
    }
    // One count more than INT64_MAX. Here the message quotes the literal with its suffix.
    auto too_big = lex("x=922337203685477.5808@");
    ASSERT_EQ(too_big.errors.size(), 1u);
    EXPECT_EQ(too_big.errors[0], "Overflow in numeric literal: 922337203685477.5808@ at 1:3");
}

// Members that do not belong to the value's kind stay zero. Code that reads int_value or
// single_value without looking at the kind first gets 0 for these literals, not a shortened value.
TEST(NumericLiterals, DoubleValueKeepsSingleSlotZero) {
    auto t = lex("x=1.2345678").tokens[2];
    EXPECT_EQ(t.value->single_value, 0.0f);
    auto i = lex("x=2147483648").tokens[2];
    EXPECT_EQ(i.value->int_value, 0);
    EXPECT_EQ(i.value->long_value, 2147483648LL);
}

// A D without digits behind it is left for the next name, a second point starts a new number, and
// a second exponent becomes a name. The tilde in 5~x is no complete suffix and vanishes without a
// token, while ~&& after a hex literal is taken whole but kept out of its text. PRINT.5 must not
// become one dotted name.
const lexer_test::TokensRow kSplitRows[] = {
    {"x=1DX", "Identifier:x Equal:= IntegerLit:1 Identifier:DX"},
    {"x=1..2", "Identifier:x Equal:= SingleLit:1. SingleLit:.2"},
    {"x=1E5E3", "Identifier:x Equal:= SingleLit:1E5 Identifier:E3"},
    {"x=5~x", "Identifier:x Equal:= IntegerLit:5 Identifier:x"},
    {"x=&H1F~&&", "Identifier:x Equal:= HexLit:&H1F"},
    {"PRINT.5", "KwPrint:PRINT SingleLit:.5"},
};

TEST(NumericLiterals, WhereANumberEnds) { lexer_test::expect_rows(kSplitRows); }

// The expected error ends with the line and column that the lex helper appends.
struct BadNumberRow {
    const char* source;
    const char* error;
};

// The first value is 2 to the power of 64, one more than an unsigned 64-bit number can hold. With
// the suffix & the limit is the signed one, so 9223372036854775808 fails there though it is
// accepted without a suffix; the message leaves that suffix out. In &O9 the 9 is no octal digit,
// which leaves the literal empty.
const BadNumberRow kBadNumbers[] = {
    {"x=18446744073709551616", "Invalid numeric literal: 18446744073709551616 at 1:3"},
    {"x=9223372036854775808&", "Invalid numeric literal: 9223372036854775808 at 1:3"},
    {"x=1E999", "Invalid numeric literal: 1E999 at 1:3"},
    // A hex or octal value beyond 64 bits is an error rather than a value-less token.
    {"x=&H10000000000000000", "Invalid numeric literal: &H10000000000000000 at 1:3"},
    {"x=&O2000000000000000000000", "Invalid numeric literal: &O2000000000000000000000 at 1:3"},
    {"x=&H", "Empty hex/octal literal at 1:3"},
    {"x=&O9", "Empty hex/octal literal at 1:3"},
};

// Compares only the messages. Which tokens remain after such an error is covered by the error
// table of the token stream tests.
TEST(NumericLiterals, ReportsWhatDoesNotConvert) {
    for (const auto& row : kBadNumbers) {
        auto lexed = lex(row.source);
        ASSERT_EQ(lexed.errors.size(), 1u) << row.source;
        EXPECT_EQ(lexed.errors[0], row.error);
    }
}

// The 64-bit limit applies to the value, not to the number of digits: this literal has more than
// sixteen hex digits but is only &H1F, or 31.
TEST(NumericLiterals, LeadingZerosStillFitSixtyFourBits) {
    auto t = lex("x=&H0000000000000000001F").tokens[2];
    ASSERT_TRUE(t.value.has_value());
    EXPECT_EQ(t.value->int_value, 31);
}

// The text is what lies between the quotes after doubled quotes are joined and characters are
// converted.
struct StringRow {
    const char* source;
    const char* text;
};

// In a valid UTF-8 source a character that code page 437 has is turned into its single byte, so
// the two bytes of e acute become 0x82; one it lacks keeps its UTF-8 bytes. A single invalid
// sequence switches conversion off for the entire source, which is why the bytes of pi survive
// unchanged once 0xB0 follows, even when it stands in a comment on the next line.
const StringRow kStringRows[] = {
    {"x=\"abc\"", "abc"},
    {"x=\"\"", ""},
    {"x=\"a\"\"b\"", "a\"b"},
    {"x=\"\"\"\"", "\""},
    {"x=\"cut\nPRINT", "cut"},
    {"x=\"cut\r\n", "cut"},
    {"x=\"\xC3\xA9\"", "\x82"},                      // e acute
    {"x=\"\xE2\x98\xBA\"", "\x01"},                  // white smiling face
    {"x=\"\xE2\x94\x80\xE2\x95\x90\"", "\xC4\xCD"},  // box drawing
    {"x=\"\xE2\x82\xAC\"", "\xE2\x82\xAC"},          // euro sign: not in the code page
    {"x=\"\xE2\x8C\x82\"", "\xE2\x8C\x82"},          // house sign stays as it is
    {"x=\"\xC3\x28\"", "\xC3("},                     // broken sequence
    {"x=\"\xC3", ""},
    {"x=\"\xF8\x80\"", "\xF8\x80"},
    // A source that is not UTF-8 as a whole is code page 437, read byte for byte.
    {"x=\"\xE0\x83\xBC\"", "\xE0\x83\xBC"},  // overlong u-umlaut
    {"x=\"\xCF\x80\"", "\xE3"},              // pi in a UTF-8 source
    {"x=\"\xCF\x80\xB0\"", "\xCF\x80\xB0"},  // two CP437 bytes that look like pi
    {"x=\"\xCF\x80\"\n'\xB0", "\xCF\x80"},   // a CP437 byte anywhere else decides
    {"x=\"\xED\xA0\x80\"", "\xED\xA0\x80"},  // a surrogate is no UTF-8
};

TEST(StringLiterals, TextWithCodePageConversion) {
    for (const auto& row : kStringRows) {
        auto lexed = lex(row.source);
        // This string is still open when the source ends, so it gives an error and has no text to
        // compare. The string_view makes this a comparison of contents; two plain pointers would
        // compare addresses.
        if (std::string_view(row.source) == "x=\"\xC3") {
            EXPECT_EQ(lexed.errors.size(), 1u);
            continue;
        }
        // At least three and not exactly three, since the rows cut by a line end have a line end
        // token and sometimes a further statement behind the string.
        ASSERT_GE(lexed.tokens.size(), 3u) << row.source;
        EXPECT_TRUE(lexed.errors.empty()) << row.source;
        EXPECT_EQ(lexed.tokens[2].kind, TokenKind::StringLit);
        EXPECT_EQ(lexed.tokens[2].text, row.text) << row.source;
        EXPECT_EQ(lexed.tokens[2].suffix, TypeSuffix::String);
    }
}

// A line end closes the string and is still delivered as its own token, so the next statement
// starts cleanly. Only the end of the source makes an open string an error, and it is reported at
// the opening quote, column 7.
TEST(StringLiterals, CutByLineEndIsNoErrorButOpenAtEndIs) {
    auto cut = lex("PRINT \"abc\nPRINT 1");
    EXPECT_TRUE(cut.errors.empty());
    EXPECT_EQ(lexer_test::render(cut.tokens), "KwPrint:PRINT StringLit:abc NL KwPrint:PRINT IntegerLit:1");
    auto open = lex("PRINT \"abc");
    ASSERT_EQ(open.errors.size(), 1u);
    EXPECT_EQ(open.errors[0], "Unterminated string literal at 1:7");
}

}  // namespace
