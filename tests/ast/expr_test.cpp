/*
 * Checks how expressions turn back into text and how tightly operators bind. Operators are tested
 * twice, once by their BinaryExpr::Op number and once by the token the lexer delivers, and the two
 * tables must agree for the binary operators. The rendering table pairs a small function that
 * builds a tree with the exact text expected from to_string(), including trees with absent
 * operands. The tests share no state, and each tree is built just before it is compared.
 */
#include <gtest/gtest.h>

#include "builders.h"

namespace ast_test {
namespace {

using Op = BinaryExpr::Op;
using ts::lexer::TokenKind;

// Precedence runs from 1 for IMP to 12 for the power operator, a larger number binding tighter. No
// operator is right associative, not even "^", so by this table a ^ b ^ c groups as (a ^ b) ^ c.
TEST(BinaryOperators, TextAndPrecedenceOfEveryOperator) {
    struct Row {
        unsigned op;
        const char* text;
        int precedence;
    };
    // The operators take the numbers 0 to 17. The rows 18 and 1000 lie outside that range and
    // check the fallback: the text "?" and precedence 0, below every real operator.
    const Row rows[] = {
        {0, "+", 8},   {1, "-", 8},    {2, "*", 11},   {3, "/", 11},   {4, "\\", 10}, {5, "^", 12},   {6, "MOD", 9},
        {7, "=", 7},   {8, "<>", 7},   {9, "<", 7},    {10, ">", 7},   {11, "<=", 7}, {12, ">=", 7},  {13, "AND", 5},
        {14, "OR", 4}, {15, "XOR", 3}, {16, "EQV", 2}, {17, "IMP", 1}, {18, "?", 0},  {1000, "?", 0},
    };
    for (const Row& r : rows) {
        const auto op = static_cast<Op>(r.op);
        EXPECT_EQ(binary_op_to_string(op), r.text) << r.op;
        EXPECT_EQ(BinaryExpr::precedence(op), r.precedence) << r.op;
        EXPECT_FALSE(BinaryExpr::is_right_associative(op)) << r.op;
    }
}

// The text of NOT carries its own trailing blank, because rendering puts the operand straight
// after it: "NOT x" but "-x". The value 3 is past the last operator and gives "?".
TEST(UnaryOperators, Text) {
    EXPECT_EQ(unary_op_to_string(UnaryExpr::Op::Plus), "+");
    EXPECT_EQ(unary_op_to_string(UnaryExpr::Op::Minus), "-");
    EXPECT_EQ(unary_op_to_string(UnaryExpr::Op::Not), "NOT ");
    EXPECT_EQ(unary_op_to_string(static_cast<UnaryExpr::Op>(3)), "?");
}

// Here a token that is no operator yields -1, not the 0 that BinaryExpr::precedence gives for an
// unknown number. NOT at 6 sits between the comparisons at 7 and AND at 5, so it binds looser than
// "=" and tighter than AND.
TEST(OperatorPrecedence, ByTokenKind) {
    const std::pair<TokenKind, int> rows[] = {
        {TokenKind::Caret, 12},
        {TokenKind::Asterisk, 11},
        {TokenKind::Slash, 11},
        {TokenKind::Backslash, 10},
        {TokenKind::Mod, 9},
        {TokenKind::Plus, 8},
        {TokenKind::Minus, 8},
        {TokenKind::Equal, 7},
        {TokenKind::Less, 7},
        {TokenKind::Greater, 7},
        {TokenKind::LessEqual, 7},
        {TokenKind::GreaterEqual, 7},
        {TokenKind::NotEqual, 7},
        {TokenKind::Not, 6},
        {TokenKind::And, 5},
        {TokenKind::Or, 4},
        {TokenKind::Xor, 3},
        {TokenKind::Eqv, 2},
        {TokenKind::Imp, 1},
        // Everything else, including the brackets inside the operator range and the keyword
        // kinds of the operator words, which the lexer never produces.
        {TokenKind::LeftBracket, -1},
        {TokenKind::RightBracket, -1},
        {TokenKind::LParen, -1},
        {TokenKind::Identifier, -1},
        {TokenKind::KwAnd, -1},
        {TokenKind::KwMod, -1},
        {TokenKind::Eof, -1},
    };
    for (const auto& [kind, precedence] : rows) {
        EXPECT_EQ(get_operator_precedence(kind), precedence) << ts::lexer::token_kind_name(kind);
    }
}

struct RenderRow {
    const char* what;
    // A plain function pointer, so the lambdas in the table may capture nothing. Building on
    // demand also avoids storing owned trees in a braced list, from which a unique_ptr could not
    // be moved.
    ExprPtr (*build)();
    const char* expected;
};

// The expected texts fix these rules: a binary node always gets parentheses, whether or not
// precedence needs them, and a unary node gets none of its own. The suffix field is appended
// without looking at the name, so the name "n$" with a String suffix prints "n$$". Integer
// literals end in % and doubles in #.
const RenderRow render_rows[] = {
    {"integer literal", [] { return num(5); }, "5%"},
    {"negative integer", [] { return num(-1); }, "-1%"},
    {"double literal", [] { return dbl(2.5); }, "2.5#"},
    {"string", [] { return str("hi"); }, "\"hi\""},
    {"empty string", [] { return str(""); }, "\"\""},
    {"quote not doubled", [] { return str("a\"b"); }, "\"a\"b\""},
    {"identifier", [] { return id("Total"); }, "Total"},
    {"suffix field", [] { return ExprPtr(new IdentifierExpr("n", TypeSuffix::Integer)); }, "n%"},
    {"suffix in name and field", [] { return ExprPtr(new IdentifierExpr("n$", TypeSuffix::String)); }, "n$$"},
    {"suffix in name only", [] { return id("a&"); }, "a&"},
    {"negation", [] { return un(UnaryExpr::Op::Minus, id("x")); }, "-x"},
    {"unary plus", [] { return un(UnaryExpr::Op::Plus, num(1)); }, "+1%"},
    {"NOT", [] { return un(UnaryExpr::Op::Not, id("x")); }, "NOT x"},
    {"NOT of a binary", [] { return un(UnaryExpr::Op::Not, bin(Op::And, id("a"), id("b"))); }, "NOT (a AND b)"},
    {"binary", [] { return bin(Op::IntDiv, id("a"), num(2)); }, "(a \\ 2%)"},
    {"precedence shape", [] { return bin(Op::Add, id("a"), bin(Op::Mul, id("b"), id("c"))); }, "(a + (b * c))"},
    {"left nesting", [] { return bin(Op::Sub, bin(Op::Sub, id("a"), id("b")), id("c")); }, "((a - b) - c)"},
    {"MOD", [] { return bin(Op::Mod, id("a"), id("b")); }, "(a MOD b)"},
    {"call without arguments", [] { return call("f"); }, "f()"},
    {"call", [] { return call("MID$", exprs(id("s$"), num(1), bin(Op::Add, id("n"), num(1)))); },
     "MID$(s$, 1%, (n + 1%))"},
    {"array access",
     [] {
         auto e = std::make_unique<ArrayAccessExpr>();
         e->name = "grid";
         e->indices = exprs(id("i"), id("j"));
         return ExprPtr(std::move(e));
     },
     "grid(i, j)"},
    {"member of an element",
     [] {
         auto e = std::make_unique<MemberAccessExpr>();
         e->object = call("people", exprs(num(3)));
         e->member = "age";
         return ExprPtr(std::move(e));
     },
     "people(3%).age"},
    {"UBOUND first dimension",
     [] {
         // Dimension 1 is left out of the text, so an explicit first dimension and the short form
         // print alike.
         auto e = std::make_unique<UboundExpr>();
         e->array_name = "A";
         e->dimension = 1;
         return ExprPtr(std::move(e));
     },
     "UBOUND(A)"},
    {"UBOUND second dimension",
     [] {
         auto e = std::make_unique<UboundExpr>();
         e->array_name = "A";
         e->dimension = 2;
         return ExprPtr(std::move(e));
     },
     "UBOUND(A, 2)"},
    {"UBOUND negative dimension",
     [] {
         // Dimension -1 is printed, which shows that the omission tests for exactly 1 and not for
         // anything below 2.
         auto e = std::make_unique<UboundExpr>();
         e->array_name = "A";
         e->dimension = -1;
         return ExprPtr(std::move(e));
     },
     "UBOUND(A, -1)"},
    {"LBOUND second dimension",
     [] {
         auto e = std::make_unique<LboundExpr>();
         e->array_name = "B";
         e->dimension = 2;
         return ExprPtr(std::move(e));
     },
     "LBOUND(B, 2)"},
    // Possible only after a reported parse error; renders and is destroyed without fault.
    {"call with an empty argument", [] { return call("f", exprs(num(1), ExprPtr(), num(3))); }, "f(1%, , 3%)"},
    {"binary missing an operand", [] { return bin(Op::Add, id("a"), nullptr); }, "(a + )"},
};

TEST(ExprRendering, Table) {
    for (const RenderRow& row : render_rows) {
        EXPECT_EQ(row.build()->to_string(), row.expected) << row.what;
    }
}

TEST(ExprConstructors, SetFieldsAndKeepTheDefaultSpan) {
    IdentifierExpr plain("x");
    IdentifierExpr typed("y", TypeSuffix::Double);
    StringLiteralExpr text("abc");
    EXPECT_EQ(plain.name, "x");
    EXPECT_EQ(plain.suffix, TypeSuffix::None);
    EXPECT_EQ(typed.suffix, TypeSuffix::Double);
    EXPECT_EQ(text.value, "abc");
    EXPECT_EQ(text.kind, ExprKind::Literal);
    EXPECT_EQ(typed.span.start.line, 1u);
    EXPECT_EQ(typed.span.end.column, 1u);
}

}  // namespace
}  // namespace ast_test
