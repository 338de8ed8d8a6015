// Token stream: blanks, line ends, continuation, comments, DATA mode, operators and errors.
#include <gtest/gtest.h>

#include "lex_helpers.h"

using namespace ts::lexer;
using lexer_test::lex;
using lexer_test::render;

namespace {

// An underscore continues the line only if a line end follows its blanks; at the end of the source
// it is a name. Blank lines after it are swallowed too. An apostrophe metacommand is preceded by a
// line end token, one after REM is not. In DATA, unquoted items become string literals with outer
// blanks trimmed and inner ones kept, an empty item gives no token, and a colon returns to normal
// lexing. Byte 0x1A ends the source. It is split from the B in the literal because the hex escape
// would otherwise take B as a digit.
const lexer_test::TokensRow kStreamRows[] = {
    {"", ""},
    {"  \t ", ""},
    {"PRINT 1", "KwPrint:PRINT IntegerLit:1"},
    {"PRINT 1\n", "KwPrint:PRINT IntegerLit:1 NL"},
    {"A\r\nB\rC\n", "Identifier:A NL Identifier:B NL Identifier:C NL"},
    {"PRINT 1 _\r\n  + 2", "KwPrint:PRINT IntegerLit:1 Plus:+ IntegerLit:2"},
    {"PRINT 1 _  \n\n   \n  + 2", "KwPrint:PRINT IntegerLit:1 Plus:+ IntegerLit:2"},
    {"x = _ \n _\n 3", "Identifier:x Equal:= IntegerLit:3"},
    {"x _ ", "Identifier:x Identifier:_"},
    {"A = 1 ' note\nB", "Identifier:A Equal:= IntegerLit:1 NL Identifier:B"},
    {"' $DYNAMIC\n", "NL MetaDynamic:$DYNAMIC NL"},
    {"'$lib: 'x.a'\nB", "NL Identifier:B"},
    {"REM hello\nB", "NL Identifier:B"},
    {"rem", ""},
    {"REM $STATIC\n", "MetaStatic:$STATIC NL"},
    {"REMARK = 1", "Identifier:REMARK Equal:= IntegerLit:1"},
    {"REM:", "KwRem:REM Colon::"},
    // A meta-command after code stays a comment instead of becoming code.
    {"X = 1: REM $STATIC", "Identifier:X Equal:= IntegerLit:1 Colon::"},
    {"X = 1: REM $LIB: 'a.a'\nY", "Identifier:X Equal:= IntegerLit:1 Colon:: NL Identifier:Y"},
    {"  rem $DYNAMIC", "MetaDynamic:$DYNAMIC"},
    {"DATA 1, abc , \"x,y\": PRINT",
     "KwData:DATA StringLit:1 Comma:, StringLit:abc Comma:, StringLit:x,y Colon:: KwPrint:PRINT"},
    {"DATA -1.5E3, hello world  ' c\nx", "KwData:DATA StringLit:-1.5E3 Comma:, StringLit:hello world NL Identifier:x"},
    {"DATA ,\nx", "KwData:DATA Comma:, NL Identifier:x"},
    {"a=<b", "Identifier:a LessEqual:=< Identifier:b"},
    {"a><b", "Identifier:a NotEqual:>< Identifier:b"},
    {"a<>b<=c>=d=>e",
     "Identifier:a NotEqual:<> Identifier:b LessEqual:<= Identifier:c GreaterEqual:>= "
     "Identifier:d GreaterEqual:=> Identifier:e"},
    {"a==b", "Identifier:a Equal:= Equal:= Identifier:b"},
    {"+-*/\\^()[],;:#?",
     "Plus:+ Minus:- Asterisk:* Slash:/ Backslash:\\ Caret:^ LParen:( RParen:) "
     "LeftBracket:[ RightBracket:] Comma:, Semicolon:; Colon:: Hash:# QuestionPrint:?"},
    {"PRINT $", "KwPrint:PRINT TypeSuffixChar:$"},
    {"x ! % & @", "Identifier:x TypeSuffixChar:! TypeSuffixChar:% TypeSuffixChar:& TypeSuffixChar:@"},
    {"x ~%`8 `12", "Identifier:x TypeSuffixChar:~%`8 TypeSuffixChar:`12"},
    {"A\x1A"
     "B",
     "Identifier:A"},
    {"PRINT 1\x1A\nPRINT 2", "KwPrint:PRINT IntegerLit:1"},
};

TEST(TokenStream, LexesTheTable) { lexer_test::expect_rows(kStreamRows); }

TEST(TokenStream, ContinuationSharesOneLogicalLine) {
    auto lexed = lex("PRINT 1 _\r\n  + 2\nX");
    ASSERT_EQ(lexed.tokens.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lexed.tokens[i].line_index, 1u) << i;
    EXPECT_EQ(lexed.tokens[5].line_index, 2u);
    EXPECT_EQ(lexed.tokens[3].location.line, 2u);
    EXPECT_EQ(lexed.tokens[3].location.column, 5u);
}

// Lines and columns count from 1, offsets from 0: six bytes of the first line and two blanks put
// PRINT at offset 8, column 3.
TEST(TokenStream, LocationsAndNewlineText) {
    auto lexed = lex("A = 1\n  PRINT\"x\"");
    ASSERT_EQ(lexed.tokens.size(), 6u);
    // The text is a backslash and the letter n, two characters, not a real line break.
    EXPECT_EQ(lexed.tokens[3].text, "\\n");
    EXPECT_EQ(lexed.tokens[3].location.column, 6u);
    EXPECT_EQ(lexed.tokens[4].location.line, 2u);
    EXPECT_EQ(lexed.tokens[4].location.column, 3u);
    EXPECT_EQ(lexed.tokens[4].location.offset, 8u);
    EXPECT_EQ(lexed.tokens[5].location.column, 8u);
    EXPECT_EQ(lexed.tokens[5].location.file(), "t.bas");
    EXPECT_EQ(lexed.tokens[5].line_index, 2u);
}

TEST(TokenStream, ApostropheCommentBeforeMetaStartsALogicalLine) {
    auto lexed = lex("x = 1 ' $INCLUDE: 'a.bi'\ny");
    EXPECT_EQ(render(lexed.tokens),
              "Identifier:x Equal:= IntegerLit:1 NL MetaInclude:$INCLUDE: 'a.bi' NL Identifier:y");
    EXPECT_EQ(lexed.tokens[3].location.column, 7u);
    EXPECT_EQ(lexed.tokens[4].line_index, 2u);
    EXPECT_EQ(lexed.tokens[6].line_index, 3u);
}

// The tokens are those that remain around the faulty text, which shows where lexing picks up
// again.
struct ErrorRow {
    const char* source;
    const char* tokens;
    const char* error;
};

// Only the first run of unreadable bytes on a line is reported, so the closing curly quote after
// hi stays silent. A long run is cut after sixteen bytes and marked with dots. After &8 the digit
// is read again as a number, while 1E999 leaves no token at all.
const ErrorRow kErrorRows[] = {
    {"x = {", "Identifier:x Equal:=", "Unexpected character: { at 1:5"},
    // Bytes that are no text are written escaped, one message for a run of them and one a line.
    {"a\x7F"
     "b",
     "Identifier:a Identifier:b", "Unexpected character: \\x7F at 1:2"},
    {"x = \xE2\x80\x9Chi\xE2\x80\x9D", "Identifier:x Equal:= Identifier:hi",
     "Unexpected character: \\xE2\\x80\\x9C at 1:5"},
    {"z = \xE9\x01 + \x1B", "Identifier:z Equal:= Plus:+", "Unexpected character: \\xE9\\x01 at 1:5"},
    {"w = \x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F\x90\x91", "Identifier:w Equal:=",
     "Unexpected character: \\x80\\x81\\x82\\x83\\x84\\x85\\x86\\x87\\x88\\x89\\x8A\\x8B\\x8C\\x8D\\x8E\\x8F... at "
     "1:5"},
    {"PRINT \"abc", "KwPrint:PRINT", "Unterminated string literal at 1:7"},
    {"$FOO\nx", "NL Identifier:x", "Unknown metacommand: $FOO at 1:1"},
    {"&8", "IntegerLit:8", "Empty hex/octal literal at 1:1"},
    {"x=&HG", "Identifier:x Equal:= Identifier:G", "Empty hex/octal literal at 1:3"},
    {"1E999", "", "Invalid numeric literal: 1E999 at 1:1"},
};

TEST(TokenStream, NulBytesAreWrittenEscapedOnceALine) {
    static const char source[] = "y = 1 \0\0 2\nz \0\nw";
    // The length is passed explicitly because a view built from the bare pointer would end at the
    // first NUL byte. Subtracting one leaves out the terminator that the compiler adds.
    auto lexed = lex(std::string_view(source, sizeof source - 1));
    EXPECT_EQ(render(lexed.tokens), "Identifier:y Equal:= IntegerLit:1 IntegerLit:2 NL Identifier:z NL Identifier:w");
    EXPECT_EQ(lexed.errors, (std::vector<std::string>{"Unexpected character: \\x00\\x00 at 1:7",
                                                      "Unexpected character: \\x00 at 2:3"}));
}

TEST(TokenStream, ErrorsAreReportedOnceAndLexingGoesOn) {
    for (const auto& row : kErrorRows) {
        auto lexed = lex(row.source);
        EXPECT_EQ(render(lexed.tokens), row.tokens) << row.source;
        // Exactly one message is required, and the check must stop the test before the first one
        // is read.
        ASSERT_EQ(lexed.errors.size(), 1u) << row.source;
        EXPECT_EQ(lexed.errors[0], row.error);
    }
}

// With no handler set, the error leaves tokenize_all as an exception that carries the same message
// and location a handler would receive.
TEST(TokenStream, WithoutHandlerTheFirstErrorIsThrown) {
    Lexer lexer("x = 1 {", "t.bas");
    try {
        lexer.tokenize_all();
        // Reached only if nothing was thrown; without it the test would pass in that case.
        FAIL() << "no exception";
    } catch (const LexerError& e) {
        EXPECT_EQ(e.message, "Unexpected character: {");
        EXPECT_EQ(e.location.column, 7u);
    }
}

// Lookahead counts from 1, so peek_token(2) is the token after the next one. Peeking must keep
// what it read: next_token still begins with A, and after C it gives Eof.
TEST(TokenStream, PeekKeepsTokensForNext) {
    Lexer lexer("A B C", "t.bas");
    EXPECT_EQ(lexer.peek_token(2).text, "B");
    EXPECT_EQ(lexer.next_token().text, "A");
    EXPECT_EQ(lexer.next_token().text, "B");
    EXPECT_EQ(lexer.next_token().text, "C");
    EXPECT_EQ(lexer.next_token().kind, TokenKind::Eof);

    Lexer zero("A", "t.bas");
    int errors = 0;
    zero.set_error_handler([&](const LexerError& e) {
        EXPECT_EQ(e.message, "Invalid lookahead value");
        ++errors;
    });
    // A distance of 0 is reported through the handler, and the caller gets an Error token back.
    EXPECT_EQ(zero.peek_token(0).kind, TokenKind::Error);
    EXPECT_EQ(errors, 1);
}

// The peek has already read the whole source, so tokenize_all must hand out the kept tokens first
// instead of stopping because the input is used up.
TEST(TokenStream, PeekedTokensAtTheEndStillReachTheVector) {
    Lexer lexer("A B", "t.bas");
    lexer.peek_token(2);
    EXPECT_EQ(render(lexer.tokenize_all()), "Identifier:A Identifier:B");
}

}  // namespace
