// Small builders that keep the test tables readable: num(5), id("x"), bin(Op::Add, a, b), list(...).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ast/ast.h"

namespace ast_test {

using namespace ts::ast;
using ts::lexer::NumericValue;
using ts::lexer::TypeSuffix;

// A negative value stays one literal: num(-1) is a single LiteralExpr that prints as -1%, not a
// unary minus over 1.
inline ExprPtr num(int v) {
    auto e = std::make_unique<LiteralExpr>();
    e->value.kind = NumericValue::Integer;
    e->value.int_value = v;
    return e;
}

inline ExprPtr dbl(double v) {
    auto e = std::make_unique<LiteralExpr>();
    e->value.kind = NumericValue::Double;
    e->value.double_value = v;
    return e;
}

inline ExprPtr str(std::string s) { return std::make_unique<StringLiteralExpr>(std::move(s)); }
inline ExprPtr id(std::string name) { return std::make_unique<IdentifierExpr>(std::move(name)); }

// Takes over both operands; a null one is kept as it is, which lets a test build the incomplete
// tree that prints as "(a + )".
inline ExprPtr bin(BinaryExpr::Op op, ExprPtr l, ExprPtr r) {
    auto e = std::make_unique<BinaryExpr>();
    e->op = op;
    e->left = std::move(l);
    e->right = std::move(r);
    return e;
}

inline ExprPtr un(UnaryExpr::Op op, ExprPtr operand) {
    auto e = std::make_unique<UnaryExpr>();
    e->op = op;
    e->operand = std::move(operand);
    return e;
}

inline ExprPtr call(std::string name, ExprList args = {}) {
    auto e = std::make_unique<FunctionCallExpr>();
    e->name = std::move(name);
    e->arguments = std::move(args);
    return e;
}

inline std::unique_ptr<Stmt> exit_stmt() { return std::make_unique<ExitStmt>(); }

// A vector of owned nodes from a list of them (initializer lists cannot hold unique_ptr).
template <typename T = Stmt, typename... Items>
std::vector<std::unique_ptr<T>> list(Items&&... items) {
    // The element type comes from T, not from the items. The fold pushes them from left to right,
    // and a named pointer needs std::move, since a unique_ptr cannot be copied.
    std::vector<std::unique_ptr<T>> out;
    (out.push_back(std::forward<Items>(items)), ...);
    return out;
}

// Fixes T to Expr, which list() would otherwise take as Stmt; a null ExprPtr() among the items
// stays in place as an empty argument.
template <typename... Items>
ExprList exprs(Items&&... items) {
    return list<Expr>(std::forward<Items>(items)...);
}

}  // namespace ast_test
