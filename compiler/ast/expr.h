// Expression nodes and the operator tables. Binary renderings are fully parenthesised so that the
// text shows the tree's shape: a + b * c renders as (a + (b * c)).
#pragma once

#include <string>

#include "ast/node.h"
#include "ast/type.h"

namespace ts::ast {

// A numeric literal; renders as its value and suffix (5%).
class LiteralExpr : public Expr {
public:
    LiteralExpr() : Expr(this) {}
    std::string to_string() const override;

    ts::lexer::NumericValue value;
};

// The literal's bytes without the quotes; also every DATA item.
class StringLiteralExpr : public Expr {
public:
    StringLiteralExpr() : Expr(this) {}
    explicit StringLiteralExpr(std::string text) : Expr(this), value(std::move(text)) {}
    std::string to_string() const override;

    std::string value;
};

class IdentifierExpr : public Expr {
public:
    IdentifierExpr() : Expr(this) {}
    explicit IdentifierExpr(std::string n) : Expr(this), name(std::move(n)) {}
    IdentifierExpr(std::string n, ts::lexer::TypeSuffix s) : Expr(this), name(std::move(n)), suffix(s) {}
    std::string to_string() const override;

    // The token text as written, a trailing suffix character included.
    std::string name;
    ts::lexer::TypeSuffix suffix = ts::lexer::TypeSuffix::None;
};

class UnaryExpr : public Expr {
public:
    enum class Op : std::uint32_t { Plus = 0, Minus = 1, Not = 2 };

    UnaryExpr() : Expr(this) {}
    std::string to_string() const override;

    Op op = Op::Plus;
    ExprPtr operand;
};

class BinaryExpr : public Expr {
public:
    enum class Op : std::uint32_t {
        Add = 0,
        Sub = 1,
        Mul = 2,
        Div = 3,
        IntDiv = 4,
        Pow = 5,
        Mod = 6,
        Eq = 7,
        Ne = 8,
        Lt = 9,
        Gt = 10,
        Le = 11,
        Ge = 12,
        And = 13,
        Or = 14,
        Xor = 15,
        Eqv = 16,
        Imp = 17,
    };

    BinaryExpr() : Expr(this) {}
    std::string to_string() const override;

    // Larger binds tighter; 0 outside the range.
    static int precedence(Op op);
    // No operator is right-associative, ^ included.
    static bool is_right_associative(Op) { return false; }

    Op op = Op::Add;
    ExprPtr left;
    ExprPtr right;
};

// A function call or an array element; the parser cannot tell them apart, later phases decide by name.
class FunctionCallExpr : public Expr {
public:
    FunctionCallExpr() : Expr(this) {}
    std::string to_string() const override;

    std::string name;
    ExprList arguments;
};

// Never built by the parser; accepted by semantic analysis and lowering.
class ArrayAccessExpr : public Expr {
public:
    ArrayAccessExpr() : Expr(this) {}
    std::string to_string() const override;

    std::string name;
    ExprList indices;
};

// rec.field, arr(i).field, or a GUI control's property.
class MemberAccessExpr : public Expr {
public:
    MemberAccessExpr() : Expr(this) {}
    std::string to_string() const override;

    ExprPtr object;
    std::string member;
};

// Never built by the parser (it writes LBOUND as a call).
class LboundExpr : public Expr {
public:
    LboundExpr() : Expr(this) {}
    std::string to_string() const override;

    std::string array_name;
    std::int32_t dimension = 0;  // 1 for the first
};

// Never built by the parser (it writes UBOUND as a call).
class UboundExpr : public Expr {
public:
    UboundExpr() : Expr(this) {}
    std::string to_string() const override;

    std::string array_name;
    std::int32_t dimension = 0;  // 1 for the first
};

// "+", "MOD", "<>" ...; "?" outside the range.
std::string binary_op_to_string(BinaryExpr::Op op);
// "+", "-", "NOT " (with a blank); "?" outside the range.
std::string unary_op_to_string(UnaryExpr::Op op);
// The precedence of the binary operator a token spells; -1 for every other kind.
int get_operator_precedence(ts::lexer::TokenKind kind);

}  // namespace ts::ast
