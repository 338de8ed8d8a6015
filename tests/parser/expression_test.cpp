// Expressions, checked through their fully parenthesised renderings.
#include <gtest/gtest.h>

#include "parse_helpers.h"

namespace {

using parser_test::parse;
using parser_test::render_expression;

// Parses single expressions and compares their rendering, in which parentheses show how the
// operands were grouped. One table holds valid input that must produce no message, another holds
// broken input together with the messages and the part of the tree that recovery keeps. Two
// separate tests cover what a lone rendering can't show: member access on a declared record
// variable, and the mark and source span that parentheses leave on a node.
struct ExprCase {
    const char* source;
    const char* rendering;
};

class ExpressionRendering : public ::testing::TestWithParam<ExprCase> {};

// The rendering alone isn't enough, since recovery can produce a plausible tree from bad input;
// the message list must be empty too.
TEST_P(ExpressionRendering, RendersTheTreeShape) {
    std::vector<std::string> messages;
    EXPECT_EQ(render_expression(GetParam().source, &messages), GetParam().rendering);
    // The streamed part is evaluated only when the check fails, that is when the list has an
    // element, so front() isn't called on an empty vector.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The less obvious groupings: ^ groups to the left, so 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2, and it binds
// tighter than a minus before it but accepts one after it. MOD binds looser than the integer
// division. _ANDALSO binds tighter than OR, while _ORELSE binds looser than AND.
INSTANTIATE_TEST_SUITE_P(
    Precedence, ExpressionRendering,
    ::testing::Values(ExprCase{"1 + 2 * 3", "(1% + (2% * 3%))"}, ExprCase{"8 - 3 - 2", "((8% - 3%) - 2%)"},
                      ExprCase{"2 ^ 3 ^ 2", "((2% ^ 3%) ^ 2%)"}, ExprCase{"-2 ^ 2", "-(2% ^ 2%)"},
                      ExprCase{"2 ^ -1", "(2% ^ -1%)"}, ExprCase{"NOT A = B", "NOT (A = B)"},
                      ExprCase{"NOT A AND B", "(NOT A AND B)"}, ExprCase{"A \\ B * C", "(A \\ (B * C))"},
                      ExprCase{"A MOD B \\ C", "(A MOD (B \\ C))"},
                      ExprCase{"a OR b AND c XOR d EQV e IMP f", "((((a OR (b AND c)) XOR d) EQV e) IMP f)"},
                      ExprCase{"a < b = c <> d", "(((a < b) = c) <> d)"},
                      ExprCase{"X _ANDALSO Y OR Z", "(__ANDALSO__(X, Y) OR Z)"},
                      ExprCase{"X OR Y _ANDALSO Z", "(X OR __ANDALSO__(Y, Z))"},
                      ExprCase{"X _ORELSE Y AND Z", "__ORELSE__(X, (Y AND Z))"}, ExprCase{"+x - -y", "(+x - -y)"},
                      ExprCase{"((a))", "a"}, ExprCase{"(a + b) * c", "((a + b) * c)"}));

// A literal gets a type suffix by its value: 2147483648 is one above the signed 32-bit maximum and
// becomes &&. The last two rows show that parsing stops, without a message, at the first token
// that can't continue the expression.
INSTANTIATE_TEST_SUITE_P(
    Operands, ExpressionRendering,
    ::testing::Values(ExprCase{"A(1, 2)", "A(1%, 2%)"}, ExprCase{"A(1, 2,)", "A(1%, 2%)"}, ExprCase{"A()", "A()"},
                      ExprCase{"RND", "RND()"}, ExprCase{"timer", "timer()"}, ExprCase{"INKEY$", "INKEY$()"},
                      ExprCase{"LEN", "LEN"}, ExprCase{"FREEFILE", "FREEFILE()"}, ExprCase{"freefile()", "FREEFILE()"},
                      ExprCase{"COMMAND$(2)", "COMMAND$(2%)"}, ExprCase{"command$", "COMMAND$()"},
                      ExprCase{"lbound(a, 2)", "LBOUND(a, 2%)"}, ExprCase{"PEEK(100)", "PEEK(100%)"},
                      ExprCase{"EOF(1)", "EOF(1%)"}, ExprCase{"LEFT$(a$, 2)", "LEFT$(a$$, 2%)"},
                      ExprCase{"FN Area(2)", "FNArea(2%)"}, ExprCase{"FNsq(x)", "FNsq(x)"},
                      ExprCase{"_RGB32(1, 2, 3)", "_RGB32(1%, 2%, 3%)"}, ExprCase{"CSRLIN", "CSRLIN()"},
                      ExprCase{"ERL", "ERL()"}, ExprCase{"x% + n!", "(x%% + n!!)"},
                      ExprCase{"\"hi\" + s$", "(\"hi\" + s$$)"}, ExprCase{"1.5", "1.5!"}, ExprCase{"&HFF", "255%"},
                      ExprCase{"2147483648", "2147483648&&"}, ExprCase{"LOC(1)", "LOC(1%)"},
                      ExprCase{"a(i)(j)", "a(i)"}, ExprCase{"x 1", "x"}));

TEST(Expressions, MemberChainsOfRecordVariables) {
    auto p = parse("DIM r AS Rec\nr.x.y = a(1).b\n");
    // Stops here on an error, because the next line relies on the second statement, index 1, being
    // the assignment.
    ASSERT_EQ(p.errors, 0u);
    EXPECT_EQ(p.as<ts::ast::LetStmt>(1).to_string(), "r.x.y = a(1%).b");
}

TEST(Expressions, ParenthesesMarkTheInnerNodeAndWidenItsSpan) {
    auto tokens = parser_test::lex("(a)  + 1");
    ts::parser::Parser p(tokens);
    auto e = p.parse_expression(0);
    auto* bin = dynamic_cast<ts::ast::BinaryExpr*>(e.get());
    // The checks below dereference bin, so the test must end here if the root isn't a binary node.
    ASSERT_NE(bin, nullptr);
    EXPECT_TRUE(bin->left->parenthesized);
    EXPECT_FALSE(bin->right->parenthesized);
    // Column 1 is the opening parenthesis; the name itself stands in column 2.
    EXPECT_EQ(bin->left->span.start.column, 1u);
    EXPECT_EQ(bin->left->span.end.column, 6u);  // the token after ")"
}

struct ExprError {
    const char* source;
    // What remains after recovery: the left operand if one was complete, otherwise "<null>".
    const char* rendering;
    std::vector<std::string> messages;
};

class ExpressionErrors : public ::testing::TestWithParam<ExprError> {};

TEST_P(ExpressionErrors, ReportAndRecover) {
    std::vector<std::string> messages;
    EXPECT_EQ(render_expression(GetParam().source, &messages), GetParam().rendering);
    EXPECT_EQ(messages, GetParam().messages);
}

// The columns are two higher than in the source shown: a lone ")" is reported at column 3, and
// THEN, the eighth character of its row, at column 10.
INSTANTIATE_TEST_SUITE_P(Messages, ExpressionErrors,
                         ::testing::Values(
                             // A missing operand is one mistake, reported once where it is missing.
                             ExprError{"a *", "a", {"Expected expression, got end of file at 1:6"}},
                             ExprError{"a * )", "a", {"Expected expression, got ')' at 1:7"}},
                             ExprError{")", "<null>", {"Expected expression, got ')' at 1:3"}},
                             ExprError{"LBOUND + 1", "<null>", {"Expected expression, got 'LBOUND' at 1:3"}},
                             ExprError{"-", "<null>", {"Expected expression, got end of file at 1:4"}},
                             ExprError{"(1 + 2 THEN", "(1% + 2%)", {"Expected ')', found 'THEN' at 1:10"}},
                             ExprError{"x _ANDALSO", "x", {"Expected expression, got end of file at 1:13"}}));

}  // namespace
