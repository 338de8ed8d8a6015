// The parser object: token access past the end, expect and its recovery, default types, and the
// nesting limit.
#include <gtest/gtest.h>

#include "parse_helpers.h"

namespace {

using ts::lexer::TokenKind;
using ts::parser::Parser;

// Reading a parser without tokens gives an end-of-input token at 1:1, and advance() leaves pos at
// 0, so callers need no check for an empty vector.
TEST(ParserCore, EmptyVectorReadsAsEndOfInput) {
    std::vector<ts::lexer::Token> none;
    Parser p(none);
    EXPECT_TRUE(p.is_eof());
    EXPECT_FALSE(p.prev_is_colon());
    p.advance();
    EXPECT_EQ(p.pos, 0u);
    EXPECT_EQ(p.current().location.line, 1u);
    EXPECT_EQ(p.current().location.column, 1u);
}

TEST(ParserCore, PastTheEndTokenStandsAtTheEndOfTheText) {
    auto tokens = parser_test::lex("PRINT abc");
    Parser p(tokens);
    p.advance();
    EXPECT_EQ(p.peek(1).kind, TokenKind::Eof);
    // The text has nine characters, so its end is column 10.
    EXPECT_EQ(p.peek(1).location.column, 10u);
    p.advance();
    p.advance();
    // Three calls of advance() have moved pos only from 0 to 2: at the end of input it stays put,
    // and a loop that advances once too often does no harm.
    EXPECT_EQ(p.pos, 2u);
    EXPECT_TRUE(p.is_eof());
}

TEST(ParserCore, ExpectSkipsToASynchronisationTokenAcrossLines) {
    auto tokens = parser_test::lex("a b\nc d : e");
    Parser p(tokens);
    std::vector<std::string> messages;
    p.set_error_handler([&](const ts::parser::ParserError& e) { messages.push_back(e.what()); });
    // No closing parenthesis exists, so the skip passes a, b, the line end, c and d. An error on
    // one line can thus swallow the start of the next statement.
    p.expect(TokenKind::RParen, "Expected ')'");
    EXPECT_EQ(messages, std::vector<std::string>{"Expected ')', found 'a'"});
    // The parser stops at the colon without consuming it, leaving it to whoever separates
    // statements.
    EXPECT_TRUE(p.check(TokenKind::Colon));
    EXPECT_EQ(p.error_count, 1u);
}

TEST(ParserCore, WarningsAreCountedApart) {
    std::vector<ts::lexer::Token> none;
    Parser p(none);
    // No handler is set here, so reporting has to work, and count, without one.
    p.report_warning("w", p.location());
    EXPECT_EQ(p.warning_count, 1u);
    EXPECT_EQ(p.error_count, 0u);
}

TEST(ParserCore, DefaultTypesByLetterNewestRangeWins) {
    std::vector<ts::lexer::Token> none;
    Parser p(none);
    EXPECT_EQ(p.get_default_type('q'), 2);
    // Both ranges cover S, and the later entry decides, so S gives 4 while A still gives 0. New
    // ranges must therefore be appended. Letters are looked up regardless of case.
    p.deftype_ranges = {{'A', 'Z', 0}, {'S', 'S', 4}};
    EXPECT_EQ(p.get_default_type('s'), 4);
    EXPECT_EQ(p.get_default_type('a'), 0);
    // A type suffix overrides the letter ranges. The empty name below has no letter to look up and
    // gets Single, even though a range covers the whole alphabet.
    EXPECT_EQ(p.default_type_for("s", ts::lexer::TypeSuffix::Double)->builtin, ts::ast::BuiltinType::Double);
    EXPECT_EQ(p.default_type_for("", ts::lexer::TypeSuffix::None)->builtin, ts::ast::BuiltinType::Single);
}

TEST(ParserCore, OperatorTables) {
    using Op = ts::ast::BinaryExpr::Op;
    EXPECT_EQ(Parser::token_to_binary_op(TokenKind::Backslash), Op::IntDiv);
    EXPECT_EQ(Parser::token_to_binary_op(TokenKind::Imp), Op::Imp);
    // A token that is no binary operator also yields Add, so the result says nothing about whether
    // the token was an operator; that has to be settled before the call.
    EXPECT_EQ(Parser::token_to_binary_op(TokenKind::Not), Op::Add);
    EXPECT_EQ(Parser::token_to_unary_op(TokenKind::Not), ts::ast::UnaryExpr::Op::Not);
}

// Deep nesting is a message, never a stack overflow; the parse stops at the first such report.
// Chains of operators at one level are no nesting, but have their own, larger bound.
TEST(ParserCore, DeepNestingIsReportedOnce) {
    // Far above both limits, 200 levels and 5000 operators, so a parser that recursed freely would
    // be at risk of exhausting the stack.
    const std::size_t depth = 100000;
    // Left without its closing parenthesis because it is compared as a prefix of the message.
    const std::string nested = "Program nested too deeply (more than 200 levels";
    const std::string chained = "Expression too complex (more than 5000 operators in a row)";
    struct Case {
        std::string source;
        // A reference to one of the two strings above, which therefore have to outlive the cases.
        const std::string& message;
    };
    const Case cases[] = {
        {"x = " + std::string(depth, '(') + "1" + std::string(depth, ')') + "\n", nested},
        {"x = " + std::string(depth, '-') + "1\n", nested},
        {[&] {
             std::string s = "x = 1";
             for (std::size_t i = 0; i < depth; ++i) s += " + 1";
             return s + "\n";
         }(),
         chained},
        {[&] {
             std::string s = "x = a";
             for (std::size_t i = 0; i < depth; ++i) s += " _ANDALSO a";
             return s + "\n";
         }(),
         chained},
        // A chain inside each of a few parentheses: the operators waiting to be folded add up.
        {[&] {
             std::string s = "x = 1";
             for (int k = 0; k < 3; ++k) {
                 // Each chain of about 2000 is below the bound of 5000, but the outer ones are
                 // still unfinished when the inner one is read: three rounds of 2001 operators
                 // make 6003.
                 for (int i = 0; i < 2000; ++i) s += " + 1";
                 s += " + (1";
             }
             return s + std::string(3, ')') + "\n";
         }(),
         chained},
        {[&] {
             std::string s = "x = a(1)";
             // Member accesses count as levels and not as operators, hence the nesting message.
             for (std::size_t i = 0; i < depth; ++i) s += ".b";
             return s + "\n";
         }(),
         nested},
        {[&] {
             std::string s;
             // None of the blocks is closed. That still gives one message, because parsing ends at
             // the limit and the missing END IFs are not reported.
             for (std::size_t i = 0; i < 5000; ++i) s += "IF a THEN\n";
             return s;
         }(),
         nested},
        {[&] {
             std::string s;
             for (std::size_t i = 0; i < 5000; ++i) s += "IF a THEN ";
             return s + "PRINT\n";
         }(),
         nested},
    };
    for (const Case& c : cases) {
        auto p = parser_test::parse(c.source);
        ASSERT_EQ(p.messages.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(p.messages[0].rfind(c.message, 0), 0u) << p.messages[0];
        EXPECT_EQ(p.errors, 1u);
    }
}

TEST(ParserCore, NestingBelowTheLimitIsFine) {
    std::string chain = "x = 1", members = "x = a(1)", sum = "x = 1", joined = "x$ = \"a\"";
    for (int i = 0; i < 150; ++i) chain += " * 2", members += ".b";
    // i runs from 1 to 4999, which gives 4999 operators, one below the bound, with plus and minus
    // alternating.
    for (int i = 1; i < 5000; ++i) sum += i % 2 ? " + 1" : " - 1";
    // 249 joins exceed the 200 levels, showing that a long string concatenation is not taken for
    // nesting.
    for (int i = 1; i < 250; ++i) joined += " + \"a\"";
    std::string chains_in_parentheses = "x = " + std::string(150, '(') + "1";
    // Every one of the 150 parentheses holds a short chain of its own, 300 operators in all, so
    // neither limit is reached.
    for (int i = 0; i < 150; ++i) chains_in_parentheses += " + 1 + 1)";
    const std::string sources[] = {
        "x = " + std::string(150, '(') + "1" + std::string(150, ')') + "\n",
        chain + "\n",
        members + "\n",
        sum + "\n",
        joined + "\n",
        chains_in_parentheses + "\n",
    };
    for (const std::string& source : sources) EXPECT_EQ(parser_test::parse(source).errors, 0u) << source.substr(0, 20);
}

}  // namespace
