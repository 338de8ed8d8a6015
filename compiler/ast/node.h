// The syntax tree's foundation: spans, the two node families and their kind numbers.
//
// There is no visitor. Consumers switch on a node's kind number or try down-casts in a fixed order, so
// the kind numbers and the class names are a contract between phases and never change. Nodes have
// public fields and default constructors; the parser fills them field by field. A parent owns its
// children through unique_ptr and moves them in; nodes are never copied. Types are shared.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ast/node_arena.h"
#include "lexer/token.h"

namespace ts::ast {

class Type;
class Stmt;
class Expr;

struct SourceSpan {
    ts::lexer::SourceLocation start;
    // The location of the token at which the parser finished the node.
    ts::lexer::SourceLocation end;
};

// The kinds and their names are listed in stmt_kinds.def.
enum class StmtKind : std::uint32_t {
#define STMT_KIND(kind, number, name) kind = number,
#include "ast/stmt_kinds.def"
#undef STMT_KIND
};

enum class ExprKind : std::uint32_t {
    Literal = 0,  // LiteralExpr and StringLiteralExpr, told apart by class
    Identifier = 1,
    Unary = 2,
    Binary = 3,
    FunctionCall = 4,  // function calls and array elements alike
    ArrayAccess = 5,
    MemberAccess = 6,
    Lbound = 7,
    Ubound = 8,
};

class AstNode {
public:
    AstNode() = default;
    virtual ~AstNode() = default;
    // BASIC-like text of the node; never fails and never changes the node.
    virtual std::string to_string() const = 0;

    static void* operator new(std::size_t bytes) { return allocate_node(bytes); }
    static void operator delete(void* node, std::size_t bytes) { free_node(node, bytes); }

    SourceSpan span;

protected:
    AstNode(const AstNode&) = default;
    AstNode(AstNode&&) = default;
    AstNode& operator=(const AstNode&) = default;
    AstNode& operator=(AstNode&&) = default;
};

class Stmt : public AstNode {
public:
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    Stmt(Stmt&&) = default;
    Stmt& operator=(Stmt&&) = default;

    StmtKind kind;

protected:
    explicit Stmt(StmtKind k) : kind(k) {}
};

class Expr : public AstNode {
public:
    Expr(const Expr&) = delete;
    Expr& operator=(const Expr&) = delete;
    Expr(Expr&&) = default;
    Expr& operator=(Expr&&) = default;

    ExprKind kind;
    // Semantic analysis's record of this node (1-based; 0 for none), kept here so that finding
    // it needs no table look-up. It fills padding, so nodes grow no larger.
    mutable std::uint32_t record_slot = 0;
    // Left empty by the parser; semantic analysis keeps expression types in its own table.
    std::shared_ptr<Type> type;
    // The expression was the whole content of a pair of parentheses (passed by value to procedures).
    bool parenthesized = false;

protected:
    explicit Expr(ExprKind k) : kind(k) {}
};

using ExprPtr = std::unique_ptr<Expr>;
// An optional argument where an absent one and a written one must be told apart.
using OptExpr = std::optional<std::unique_ptr<Expr>>;
using ExprList = std::vector<std::unique_ptr<Expr>>;
using StmtList = std::vector<std::unique_ptr<Stmt>>;
// A jump target: a line number or a label's text.
using JumpTarget = std::variant<int, std::string>;

}  // namespace ts::ast
