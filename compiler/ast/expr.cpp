/*
 * Renders expression nodes back to BASIC text and holds the operator ranks. Each to_string puts
 * its own pieces together and gets its operands' text through render::expr, so a whole tree is
 * rendered from the root down. Operator text and rank come from one table indexed by
 * BinaryExpr::Op, while the parser's token kinds have a switch of their own that must agree with
 * it.
 */
#include "ast/expr.h"

#include "ast/render.h"

namespace ts::ast {

using ts::lexer::TokenKind;
using ts::lexer::TypeSuffix;

namespace {

// An operator's spelling and rank, where a larger rank binds tighter. Rows stand in the order of
// the enum's numbers: Op::Mod is 6 and finds {"MOD", 9}. An operator added to the enum needs its
// row at the same place.
struct BinaryOpInfo {
    const char* text;
    int precedence;
};

// Indexed by BinaryExpr::Op.
constexpr BinaryOpInfo binary_ops[] = {
    {"+", 8}, {"-", 8}, {"*", 11}, {"/", 11}, {"\\", 10}, {"^", 12}, {"MOD", 9}, {"=", 7},   {"<>", 7},
    {"<", 7}, {">", 7}, {"<=", 7}, {">=", 7}, {"AND", 5}, {"OR", 4}, {"XOR", 3}, {"EQV", 2}, {"IMP", 1},
};
constexpr std::size_t binary_op_count = sizeof binary_ops / sizeof binary_ops[0];

const BinaryOpInfo* binary_op_info(BinaryExpr::Op op) {
    auto i = static_cast<std::size_t>(op);
    // Op is unsigned underneath, so one comparison catches every value outside the table; callers
    // turn the null into "?" or 0.
    return i < binary_op_count ? &binary_ops[i] : nullptr;
}

// Shared by calls and array elements, which therefore render alike.
std::string call_text(const std::string& name, const ExprList& args) {
    std::string out = name;
    out += '(';
    render::append_joined(out, args, ", ");
    out += ')';
    return out;
}

// word brings its own opening parenthesis. Dimension 1 is left out as the default: UBOUND(A) for
// 1, UBOUND(A, 2) for 2.
std::string bound_text(const char* word, const std::string& array, std::int32_t dimension) {
    std::string out = word;
    out += array;
    if (dimension != 1) out += ", " + std::to_string(dimension);
    out += ')';
    return out;
}

}  // namespace

std::string binary_op_to_string(BinaryExpr::Op op) {
    const BinaryOpInfo* info = binary_op_info(op);
    return info ? info->text : "?";
}

std::string unary_op_to_string(UnaryExpr::Op op) {
    switch (op) {
    case UnaryExpr::Op::Plus: return "+";
    case UnaryExpr::Op::Minus: return "-";
    case UnaryExpr::Op::Not: return "NOT ";
    }
    return "?";
}

int BinaryExpr::precedence(Op op) {
    const BinaryOpInfo* info = binary_op_info(op);
    return info ? info->precedence : 0;
}

// These ranks repeat those in binary_ops and must change together with them. Rank 6 is missing
// from that table because NOT takes it, between the comparisons at 7 and AND at 5. The -1 for
// other tokens lies below every real rank.
int get_operator_precedence(TokenKind kind) {
    switch (kind) {
    case TokenKind::Caret: return 12;
    case TokenKind::Asterisk:
    case TokenKind::Slash: return 11;
    case TokenKind::Backslash: return 10;
    case TokenKind::Mod: return 9;
    case TokenKind::Plus:
    case TokenKind::Minus: return 8;
    case TokenKind::Equal:
    case TokenKind::Less:
    case TokenKind::Greater:
    case TokenKind::LessEqual:
    case TokenKind::GreaterEqual:
    case TokenKind::NotEqual: return 7;
    // NOT is no binary operator; the expression parser never asks with it in binary position.
    case TokenKind::Not: return 6;
    case TokenKind::And: return 5;
    case TokenKind::Or: return 4;
    case TokenKind::Xor: return 3;
    case TokenKind::Eqv: return 2;
    case TokenKind::Imp: return 1;
    default: return -1;
    }
}

std::string LiteralExpr::to_string() const { return value.to_string(); }

std::string StringLiteralExpr::to_string() const { return '"' + value + '"'; }

std::string IdentifierExpr::to_string() const {
    if (suffix == TypeSuffix::None) return name;
    return name + static_cast<char>(suffix);
}

// No parentheses are added here, as a binary operand brings its own: the minus of a + b renders as
// -(a + b).
std::string UnaryExpr::to_string() const { return unary_op_to_string(op) + render::expr(operand); }

std::string BinaryExpr::to_string() const {
    return '(' + render::expr(left) + ' ' + binary_op_to_string(op) + ' ' + render::expr(right) + ')';
}

std::string FunctionCallExpr::to_string() const { return call_text(name, arguments); }

std::string ArrayAccessExpr::to_string() const { return call_text(name, indices); }

std::string MemberAccessExpr::to_string() const { return render::expr(object) + '.' + member; }

std::string LboundExpr::to_string() const { return bound_text("LBOUND(", array_name, dimension); }

std::string UboundExpr::to_string() const { return bound_text("UBOUND(", array_name, dimension); }

}  // namespace ts::ast
