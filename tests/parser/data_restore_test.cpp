// DATA, RESTORE, DEFtype and OPTION BASE.
#include <gtest/gtest.h>

#include "describe_stmt.h"

namespace {

using parser_test::DescribeCase;
using parser_test::MessageCase;
using parser_test::parse;
namespace ast = ts::ast;
using ts::lexer::TokenKind;

TEST(DataRestore, Statements) {
    // Items are joined with "|", so "a||b" has an empty item in the middle and a comma at the end
    // adds an empty last one. Quotes are removed and protect the comma inside them; an unquoted
    // item loses its outer blanks but keeps the run inside "plain  text". For DEFtype the numbers
    // 0 to 5 stand for INT, LNG, SNG, DBL, STR and CUR. Letters are folded to upper case, a longer
    // name such as ALPHA counts by its first letter, and Z-A stays in the order written.
    parser_test::expect_descriptions({
        {"DATA\n", "DATA items="},
        {"DATA a,,b\n", "DATA items=a||b"},
        {"DATA a,\n", "DATA items=a|"},
        {"DATA ,\n", "DATA items=|"},
        {"DATA \"x, y\" , plain  text  , 3.5E2\n", "DATA items=x, y|plain  text|3.5E2"},
        {"DATA 1, 2 ' two numbers\n", "DATA items=1|2"},
        {"DATA one: RESTORE\n", "DATA items=one\nRESTORE line=- label=-"},
        {"RESTORE 100\n100 DATA 5\n", "RESTORE line=100 label=-\nDATA items=5"},
        {"RESTORE Table\nTable:\nDATA 5\n", "RESTORE line=- label=Table\nDATA items=5"},
        {"OPTION BASE 1\n", "OPTION BASE base=1"},
        {"OPTION BASE 0\n", "OPTION BASE base=0"},
        {"OPTION BASE 1@\n", "OPTION BASE base=1"},
        {"DEFINT A-C, X\n", "DEFTYPE type=0 ranges=A-C|X-X"},
        {"DEFLNG l\nDEFSNG s-t\nDEFDBL d\nDEFSTR z\nDEFCUR c\n",
         "DEFTYPE type=1 ranges=L-L\nDEFTYPE type=2 ranges=S-T\nDEFTYPE type=3 ranges=D-D\n"
         "DEFTYPE type=4 ranges=Z-Z\nDEFTYPE type=5 ranges=C-C"},
        {"DEFINT ALPHA\n", "DEFTYPE type=0 ranges=A-A"},
        {"DEFINT Z-A\n", "DEFTYPE type=0 ranges=Z-A"},
    });
}

TEST(DataRestore, ItemSpansPointAtTheirText) {
    auto p = parse("DATA a, \"b\",\n");
    auto& data = p.as<ast::DataStmt>(0);
    ASSERT_EQ(data.items.size(), 3u);
    EXPECT_EQ(data.span.start.column, 1u);
    EXPECT_EQ(data.items[0]->span.start.column, 6u);
    // Column 9 is the opening quote, so the span covers the quotes although the item's value does
    // not.
    EXPECT_EQ(data.items[1]->span.start.column, 9u);
    // The empty last item stands at the token that ends it.
    EXPECT_EQ(data.items[2]->span.start.line, 1u);
    // The last comma is at column 12, so 13 is the end of the line.
    EXPECT_EQ(data.items[2]->span.start.column, 13u);
}

// Tokens that did not come from the lexer's DATA mode: the item is the source text they cover,
// or, without a source text, their texts joined with a blank between two word tokens.
TEST(DataRestore, ItemsFromOtherTokens) {
    // Only the offset of the location is filled in, as it is what ties a token to its place in the
    // source text.
    auto token = [](TokenKind kind, std::string text, std::size_t offset) {
        ts::lexer::Token t;
        t.kind = kind;
        t.text = std::move(text);
        t.location.offset = offset;
        return t;
    };
    // The offsets in the token list count from 0 in this string and must be changed together with
    // it.
    std::string source = "DATA HELLO WORLD 3 ,x";
    std::vector<ts::lexer::Token> tokens = {
        token(TokenKind::KwData, "DATA", 0),       token(TokenKind::Identifier, "HELLO", 5),
        token(TokenKind::Identifier, "WORLD", 11), token(TokenKind::IntegerLit, "3", 17),
        token(TokenKind::Comma, ",", 19),          token(TokenKind::Identifier, "x", 20)};
    // Each call builds a new parser, because a parser that has read the tokens once would not
    // start again at DATA. The list has no end-of-line token, so parse_data must also stop where
    // the tokens run out.
    auto items = [&](std::string_view text) {
        ts::parser::Parser parser(tokens);
        parser.source_text = text;
        auto stmt = parser.parse_data();
        std::string out;
        for (const auto& item : static_cast<ast::DataStmt&>(*stmt).items)
            out += static_cast<ast::StringLiteralExpr&>(*item).value + "|";
        return out;
    };
    // The first item is the slice from offset 5 through the 3 at offset 17, so its single blanks
    // survive, while the blank before the comma is left out.
    EXPECT_EQ(items(source), "HELLO WORLD 3|x|");
    // Without the source, HELLO and WORLD are two words and get a blank, but 3 is a number and is
    // joined directly to WORLD.
    EXPECT_EQ(items(""), "HELLO WORLD3|x|");
}

TEST(DataRestore, DeftypeRangesTypeLaterDeclarations) {
    auto p = parse("DEFINT I-K\nDEFSTR s\nDIM i, j2, s, t, n&\nFUNCTION k\nEND FUNCTION\n");
    ASSERT_EQ(p.messages, std::vector<std::string>{});
    // j2 goes by its first letter, t lies in no range and stays SINGLE, and the suffix of n&
    // decides without regard to ranges.
    EXPECT_EQ(p.stmt(2).to_string(), "DIM i AS INTEGER, j2 AS INTEGER, s AS STRING, t AS SINGLE, n& AS LONG");
    EXPECT_EQ(p.as<ast::FunctionStmt>(3).return_type->to_string(), "INTEGER");
}

TEST(DataRestore, NewerRangesWin) {
    auto p = parse("DEFINT A-Z\nDEFDBL D\nDIM a, d\n");
    // d lies in both ranges, and the later DEFDBL decides. Its lower case does not matter.
    EXPECT_EQ(p.stmt(2).to_string(), "DIM a AS INTEGER, d AS DOUBLE");
}

TEST(DataRestore, Messages) {
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits would leave 1 and let it pass. After "-1"
    // the minus is not consumed, so it is read again as a statement and gives a second message at
    // the same column. RESTORE likewise ends before a string, which is then reported as an unknown
    // statement.
    parser_test::expect_messages({
        {"OPTION BASE 2\n", {"OPTION BASE must be 0 or 1 at 1:13"}},
        // Values whose low 32 bits, or whose whole part, are 0 or 1, are neither.
        {"OPTION BASE 2147483648\n", {"OPTION BASE must be 0 or 1 at 1:13"}},
        {"OPTION BASE 4294967297\n", {"OPTION BASE must be 0 or 1 at 1:13"}},
        {"OPTION BASE 18446744073709551615\n", {"OPTION BASE must be 0 or 1 at 1:13"}},
        {"OPTION BASE 1.5%\n", {"OPTION BASE must be 0 or 1 at 1:13"}},
        {"OPTION BASE -1\n", {"Expected 0 or 1 after OPTION BASE at 1:13", "Unknown statement: - at 1:13"}},
        {"OPTION BASE\n", {"Expected 0 or 1 after OPTION BASE at 1:12"}},
        {"OPTION COMPARE\n", {"Expected BASE after OPTION at 1:1"}},
        {"DEFINT 1\n", {"Expected letter, found '1' at 1:8"}},
        {"DEFINT A-\n", {"Expected letter, found end of line at 1:10"}},
        {"RESTORE \"x\"\n", {"Unknown statement: x at 1:9"}},
    });
}

TEST(DataRestore, OptionBaseSpansToTheTokenAfterTheNumber) {
    auto p = parse("OPTION BASE 1 : PRINT\n");
    auto& base = p.as<ast::OptionBaseStmt>(0);
    EXPECT_EQ(base.span.start.column, 1u);
    // The number is at column 13 and the colon at 15, so the end is the start of the next token
    // and takes in the blank between.
    EXPECT_EQ(base.span.end.column, 15u);
}

TEST(DataRestore, FailedOptionBaseStillGivesZero) {
    auto p = parse("OPTION BASE 7\n");
    // The statement stays in the tree after the error with a base that is in range, so a reader of
    // the tree meets 0 and not 7.
    EXPECT_EQ(p.as<ast::OptionBaseStmt>(0).base, 0);
}

}  // namespace
