/*
 * Checks the value types that tokens are built from: kind numbers and names, type suffixes, source
 * locations, numeric values, token texts and numbered file names. One test runs the lexer through
 * the helpers; the rest feed values straight to the types. Kinds are checked from two sides, a
 * table written by hand and the token_kinds.def list expanded in place, so a changed number shows
 * up even where the list agrees with itself. Locations hold a file's number, not its name, so
 * those tests get a number from file_name_id first.
 */
#include <gtest/gtest.h>

#include <set>

#include "lex_helpers.h"
#include "lexer/token.h"

using namespace ts::lexer;

namespace {

// Holds the expected number and text written out by hand, so neither comes from the code under
// test. Display names are not unique: KwPrint (198) and QuestionPrint (334) both show PRINT, and
// several kinds show UNKNOWN.
struct KindRow {
    TokenKind kind;
    int number;
    const char* display;
};

// A sample over every range of the numbering, with the display names that the token dump shows.
const KindRow kKindRows[] = {
    {TokenKind::Eof, 0, "EOF"},
    {TokenKind::Error, 1, "ERROR"},
    {TokenKind::Newline, 2, "NEWLINE"},
    {TokenKind::Underscore, 3, "UNDERSCORE"},
    {TokenKind::MetaExeicon, 4, "$EXEICON"},
    {TokenKind::Identifier, 5, "IDENTIFIER"},
    {TokenKind::LineNumber, 6, "LINE_NUMBER"},
    {TokenKind::AlphaLabel, 7, "ALPHA_LABEL"},
    {TokenKind::IntegerLit, 8, "INTEGER"},
    {TokenKind::HexLit, 12, "HEX"},
    {TokenKind::StringLit, 14, "STRING"},
    {TokenKind::Plus, 15, "PLUS"},
    {TokenKind::Mod, 23, "MOD"},
    {TokenKind::LessEqual, 27, "LESS_EQUAL"},
    {TokenKind::Imp, 35, "IMP"},
    {TokenKind::LParen, 36, "LPAREN"},
    {TokenKind::Period, 41, "PERIOD"},
    {TokenKind::TypeSuffixChar, 44, "TYPE_SUFFIX"},
    {TokenKind::KwAbs, 45, "ABS"},
    {TokenKind::KwAlias, 47, "ALIAS"},
    {TokenKind::KwAtn, 52, "UNKNOWN"},
    {TokenKind::KwChrStr, 64, "CHR$"},
    {TokenKind::ExtDelay, 87, "UNKNOWN"},
    {TokenKind::KwDeclare, 88, "DECLARE"},
    {TokenKind::KwEnd, 103, "END"},
    {TokenKind::KwEri, 109, "ERI"},
    {TokenKind::KwFunction, 124, "FUNCTION"},
    {TokenKind::KwGo, 126, "GO"},
    {TokenKind::KwInputUsing, 135, "UNKNOWN"},
    {TokenKind::KwLet, 147, "LET"},
    {TokenKind::KwLib, 148, "UNKNOWN"},
    {TokenKind::Hash, 174, "HASH"},
    {TokenKind::KwPreserve, 197, "UNKNOWN"},
    {TokenKind::KwPrint, 198, "PRINT"},
    {TokenKind::KwRem, 206, "REM"},
    {TokenKind::KwShared, 224, "SHARED"},
    {TokenKind::KwStatic, 233, "STATIC"},
    {TokenKind::KwSub, 240, "SUB"},
    {TokenKind::KwTo, 248, "TO"},
    {TokenKind::KwType, 251, "TYPE"},
    {TokenKind::KwUsing, 257, "USING"},
    {TokenKind::KwVarptrStr, 261, "VARPTR$"},
    {TokenKind::KwXor, 269, "XOR"},
    {TokenKind::ExtNewimage, 271, "UNKNOWN"},
    {TokenKind::KwMsgbox, 303, "UNKNOWN"},
    {TokenKind::ExtCtrlstate, 307, "UNKNOWN"},
    {TokenKind::MetaConsole, 318, "UNKNOWN"},
    {TokenKind::ExtMemexists, 324, "UNKNOWN"},
    {TokenKind::MetaInclude, 325, "$INCLUDE"},
    {TokenKind::MetaStatic, 326, "$STATIC"},
    {TokenKind::MetaDynamic, 327, "$DYNAMIC"},
    {TokenKind::MetaSegment, 330, "$SEGMENT"},
    {TokenKind::MetaEmbed, 331, "UNKNOWN"},
    {TokenKind::ExtEmbedded, 332, "UNKNOWN"},
    {TokenKind::QuestionPrint, 334, "PRINT"},
};

TEST(TokenKinds, NumbersAndDisplayNamesAreFixed) {
    for (const auto& row : kKindRows) {
        // Each check prints the other column when it fails, because a name such as UNKNOWN would
        // not tell by itself which row was meant.
        EXPECT_EQ(static_cast<int>(row.kind), row.number) << row.display;
        EXPECT_EQ(token_kind_name(row.kind), row.display) << row.number;
    }
}

// The numbers up to the highest are all taken but five old gaps: a new kind takes the next one.
TEST(TokenKinds, EveryNumberIsUsedOnceAndGapsAreUnknown) {
    std::set<int> numbers;
// Expanding the list with this macro turns its entries into inserts. The second member of the
// result is false for a number already in the set, so a duplicate fails under the name of the
// later entry; the variadic tail swallows whatever else an entry carries.
#define TOKEN_KIND(name, number, ...) EXPECT_TRUE(numbers.insert(number).second) << #name;
#include "lexer/token_kinds.def"
#undef TOKEN_KIND
    // This has to be an ASSERT: rbegin() of an empty set must not be dereferenced, so the test
    // stops here.
    ASSERT_FALSE(numbers.empty());
    const int highest = *numbers.rbegin();
    // A lower bound and not an equality, so that a new kind can raise the maximum without an edit
    // here; 334 is QuestionPrint.
    EXPECT_GE(highest, 334);
    // Runs one past the highest number to try the name lookup just beyond the end: with 334 as the
    // highest, n = 335 counts as a gap.
    for (int n = 0; n <= highest + 1; ++n) {
        // Giving one of these numbers to a kind fails the count below, and so does skipping any
        // other number up to the highest.
        const bool gap = n == 270 || n == 304 || n == 305 || n == 306 || n == 333 || n > highest;
        EXPECT_EQ(numbers.count(n), gap ? 0u : 1u) << n;
        if (gap) {
            EXPECT_EQ(token_kind_name(static_cast<TokenKind>(n)), "UNKNOWN") << n;
        }
    }
    EXPECT_EQ(token_kind_name(static_cast<TokenKind>(9999)), "UNKNOWN");
}

TEST(TokenKinds, RangeTests) {
    // The three predicates go by number and not by the enumerator's prefix. Hash (174) and
    // ExtDelay (87) lie within 45 to 269 and so count as keywords, while KwMsgbox (303) does not,
    // and Mod (23) is an operator. LParen (36) to TypeSuffixChar (44) fall in none of the ranges.
    for (int n = 0; n < 340; ++n) {
        auto k = static_cast<TokenKind>(n);
        EXPECT_EQ(is_literal(k), n >= 8 && n <= 14) << n;
        EXPECT_EQ(is_operator(k), n >= 15 && n <= 35) << n;
        EXPECT_EQ(is_keyword(k), n >= 45 && n <= 269) << n;
    }
}

TEST(TypeSuffixes, OnlyTheSixSuffixCharacters) {
    for (int c = 0; c < 256; ++c) {
        bool suffix = std::string_view("%&!#$@").find(static_cast<char>(c)) != std::string_view::npos && c != 0;
        EXPECT_EQ(is_type_suffix(static_cast<char>(c)), suffix) << c;
        // The cast works because an enumerator's value is the code of its character, so '%' (37)
        // must give TypeSuffix(37). Renumbering the enum would break this conversion.
        TypeSuffix expected = suffix ? static_cast<TypeSuffix>(c) : TypeSuffix::None;
        EXPECT_EQ(char_to_type_suffix(static_cast<char>(c)), expected) << c;
    }
    // These two characters occur inside longer suffixes, as in n~% or b`8, but are no suffix when
    // they stand alone.
    EXPECT_EQ(char_to_type_suffix('~'), TypeSuffix::None);
    EXPECT_EQ(char_to_type_suffix('`'), TypeSuffix::None);
    EXPECT_EQ(static_cast<char>(TypeSuffix::Currency), '@');
}

TEST(SourceLocations, CountLineFeedsOnly) {
    SourceLocation crlf;
    for (char c : std::string_view("A\r\nB")) crlf.advance(c);
    EXPECT_EQ(crlf.line, 2u);
    EXPECT_EQ(crlf.column, 2u);
    EXPECT_EQ(crlf.offset, 4u);

    SourceLocation cr;
    for (char c : std::string_view("A\rB")) cr.advance(c);
    EXPECT_EQ(cr.line, 1u);
    EXPECT_EQ(cr.column, 4u);
    EXPECT_EQ(cr.offset, 3u);

    SourceLocation at{ts::lexer::file_name_id("prog.bas"), 12, 5, 0};
    EXPECT_EQ(at.to_string(), "prog.bas:12:5");
    EXPECT_EQ(SourceLocation{}.to_string(), ":1:1");
}

TEST(NumericValues, PrintWithTheirSuffix) {
    // The kind is left unset here, so this also checks that a new NumericValue is an Integer.
    NumericValue i;
    i.int_value = -1;
    EXPECT_EQ(i.to_string(), "-1%");
    NumericValue l;
    l.kind = NumericValue::Long;
    l.long_value = 65536;
    EXPECT_EQ(l.to_string(), "65536&");
    NumericValue s;
    s.kind = NumericValue::Single;
    s.single_value = 0.1f;
    EXPECT_EQ(s.to_string(), "0.1!");
    NumericValue d;
    d.kind = NumericValue::Kind::Double;
    // Six significant digits are printed, so 1234567 is rounded and goes to exponent form.
    d.double_value = 1234567.0;
    EXPECT_EQ(d.to_string(), "1.23457e+06#");
    NumericValue c;
    c.kind = NumericValue::Currency;
    // The stored integer is printed as it is, with no decimal point put in.
    c.currency_value = 25000;
    EXPECT_EQ(c.to_string(), "25000@");
}

TEST(Tokens, DebugText) {
    auto lexed = lexer_test::lex("x$ = &HFFFF");
    ASSERT_EQ(lexed.tokens.size(), 3u);
    EXPECT_EQ(lexed.tokens[0].to_string(), "Token(IDENTIFIER, \"x$\", suffix=$, t.bas:1:1)");
    // The token text keeps the source spelling while the value is the 16-bit reading: &HFFFF has
    // all 16 bits set, which is -1 as a signed Integer. Columns count from 1, so the ampersand is
    // at column 6.
    EXPECT_EQ(lexed.tokens[2].to_string(), "Token(HEX, \"&HFFFF\", value=-1%, t.bas:1:6)");
    EXPECT_STREQ(lexed.tokens[1].kind_name(), "EQUAL");
}

TEST(LexerErrors, CarryMessageAndLocation) {
    LexerError e("Unexpected character: {", SourceLocation{ts::lexer::file_name_id("a.bas"), 3, 4, 20});
    EXPECT_STREQ(e.what(), "Unexpected character: {");
    EXPECT_EQ(e.location.line, 3u);
    // Reading through the base class checks that a handler for std::exception gets the same
    // message; the location stays apart in its own member.
    const std::exception& base = e;
    EXPECT_STREQ(base.what(), "Unexpected character: {");
}

TEST(PackedNumbers, GiveBackWhatWasStored) {
    NumericValue integer;
    integer.int_value = -32768;
    NumericValue wide;
    wide.kind = NumericValue::Long;
    // This is -2^32, which a 32-bit store would turn into 0.
    wide.long_value = -4294967296LL;
    NumericValue single;
    single.kind = NumericValue::Single;
    single.single_value = 0.1f;
    // A Single is stored with its widened copy in double_value, and the loop below compares that
    // field as well.
    single.double_value = single.single_value;
    NumericValue real;
    real.kind = NumericValue::Double;
    real.double_value = 1e308;
    NumericValue money;
    money.kind = NumericValue::Currency;
    money.currency_value = 922337203685477LL;
    for (const NumericValue& v : {integer, wide, single, real, money}) {
        PackedNumber packed = v;
        ASSERT_TRUE(packed.has_value());
        NumericValue back = *packed;
        // All fields are compared and not just the one that the kind uses, so the unused ones must
        // come back with their old contents too.
        EXPECT_EQ(back.kind, v.kind);
        EXPECT_EQ(back.int_value, v.int_value);
        EXPECT_EQ(back.long_value, v.long_value);
        EXPECT_EQ(back.single_value, v.single_value);
        EXPECT_EQ(back.double_value, v.double_value);
        EXPECT_EQ(back.currency_value, v.currency_value);
        EXPECT_EQ(packed->to_string(), v.to_string());
    }
    PackedNumber none;
    EXPECT_FALSE(none);
    // Clearing a filled number must leave it as empty as one that was never set.
    PackedNumber cleared = integer;
    cleared = std::nullopt;
    EXPECT_FALSE(cleared.has_value());
}

TEST(FileNames, OneNumberPerName) {
    EXPECT_EQ(file_name_id(""), 0u);
    uint32_t id = file_name_id("dir/one.bas");
    EXPECT_NE(id, 0u);
    // The argument is put together at run time, so the number must be found by the characters and
    // not by the address of a literal.
    EXPECT_EQ(file_name_id(std::string("dir/") + "one.bas"), id);
    EXPECT_NE(file_name_id("dir/two.bas"), id);
    EXPECT_EQ(file_name_of(id), "dir/one.bas");
    // A number that was never given out yields an empty name and not an error.
    EXPECT_EQ(file_name_of(0xFFFFFFFFu), "");
}

// Both sides of the 15-byte inline limit, through copies, moves and self-assignment.
TEST(TokenTexts, KeepTheirBytesInlineAndOnTheHeap) {
    // The lengths 15 and 16 sit on either side of the limit. The text with a zero byte needs its
    // explicit length of 8, or the std::string would end after "with".
    for (std::string text : {std::string(), std::string("x"), std::string(15, 'a'), std::string(16, 'b'),
                             std::string("with\0nul", 8), std::string(300, 'c')}) {
        TokenText original(text);
        EXPECT_EQ(original.size(), text.size());
        EXPECT_EQ(original, text);
        TokenText copy = original;
        TokenText moved = std::move(copy);
        EXPECT_EQ(moved, text);
        // A text that was moved from must read as empty, which is more than the standard promises
        // for std::string.
        EXPECT_TRUE(copy.empty());
        // Assigning through a reference makes a true self-assignment; code that dropped the old
        // buffer before copying would lose the text here.
        TokenText& self = moved;
        moved = self;
        EXPECT_EQ(moved, text);
        // Replaces the old contents with a short text, so for the 16 and 300 byte cases a heap
        // text gives way to an inline one.
        moved = TokenText("other");
        EXPECT_EQ(moved, "other");
        EXPECT_EQ(std::string(original) + "!", text + "!");
        EXPECT_EQ("<" + original, "<" + text);
    }
}

}  // namespace
