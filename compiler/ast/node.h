// The syntax tree's foundation: spans, the two node families and their kind numbers.
//
// There is no visitor. Consumers switch on a node's kind number and take the node as its class with
// as<T> (checked), or ask is<T>/try_as<T>; for_each_child (ast/children.h) visits every child a
// node's row in the kind lists names. The kind numbers and the class names are a contract between
// phases and never change. Each class's kind comes from its row, so a class cannot be built with a
// neighbour's kind. Nodes have
// public fields and default constructors; the parser fills them field by field. A parent owns its
// children through unique_ptr and moves them in; nodes are never copied. Types are shared.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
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

// The kinds, their names, classes and children are listed in stmt_kinds.def and expr_kinds.def.
enum class StmtKind : std::uint32_t {
#define STMT_KIND(kind, number, ...) kind = number,
#include "ast/stmt_kinds.def"
#undef STMT_KIND
};

enum class ExprKind : std::uint32_t {
#define EXPR_KIND(kind, number, ...) kind = number,
#include "ast/expr_kinds.def"
#undef EXPR_KIND
};

// NodeKind<C>::value is class C's kind; `shared` when another class has the same kind (and the
// two are told apart by class).
template <class C>
struct NodeKind;

namespace detail {

struct KindRow {
    bool statement;
    std::uint32_t kind;
};

inline constexpr KindRow kKindRows[] = {
#define STMT_KIND(kind, ...) {true, static_cast<std::uint32_t>(StmtKind::kind)},
#define STMT_CLASS(kind, ...) {true, static_cast<std::uint32_t>(StmtKind::kind)},
#include "ast/stmt_kinds.def"
#undef STMT_KIND
#undef STMT_CLASS
#define EXPR_KIND(kind, ...) {false, static_cast<std::uint32_t>(ExprKind::kind)},
#define EXPR_CLASS(kind, ...) {false, static_cast<std::uint32_t>(ExprKind::kind)},
#include "ast/expr_kinds.def"
#undef EXPR_KIND
#undef EXPR_CLASS
};

constexpr bool kind_shared(bool statement, std::uint32_t kind) {
    int classes = 0;
    for (const KindRow& row : kKindRows) classes += row.statement == statement && row.kind == kind;
    return classes > 1;
}

[[noreturn]] void wrong_node_class(const char* expected, std::uint32_t kind);

}  // namespace detail

#define TS_NODE_KIND(cls, kind_value, is_shared)  \
    class cls;                                    \
    template <>                                   \
    struct NodeKind<cls> {                        \
        static constexpr auto value = kind_value; \
        static constexpr bool shared = is_shared; \
        static constexpr const char* name = #cls; \
    };
#define STMT_KIND(kind_, number, label, cls, ...) TS_NODE_KIND(cls, StmtKind::kind_, detail::kind_shared(true, number))
#define STMT_CLASS(kind_, cls, ...) TS_NODE_KIND(cls, StmtKind::kind_, true)
#include "ast/stmt_kinds.def"
#undef STMT_KIND
#undef STMT_CLASS
#define EXPR_KIND(kind_, number, cls, ...) TS_NODE_KIND(cls, ExprKind::kind_, detail::kind_shared(false, number))
#define EXPR_CLASS(kind_, cls, ...) TS_NODE_KIND(cls, ExprKind::kind_, true)
#include "ast/expr_kinds.def"
#undef EXPR_KIND
#undef EXPR_CLASS
#undef TS_NODE_KIND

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
    // Each class passes `this`: its kind is the one its row names.
    template <class Self>
    explicit Stmt(const Self*) : kind(NodeKind<Self>::value) {}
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
    template <class Self>
    explicit Expr(const Self*) : kind(NodeKind<Self>::value) {}
};

// The node is of class T (or derived from it).
template <class T, class Node>
bool is(const Node& node) {
    if (node.kind != NodeKind<T>::value) return false;
    // Classes that share a kind are told apart by class.
    if constexpr (NodeKind<T>::shared) return dynamic_cast<const T*>(&node) != nullptr;
    return true;
}

// The node as class T, or null when it is null or of another class.
template <class T, class Node>
auto try_as(Node* node) {
    using Out = std::conditional_t<std::is_const_v<Node>, const T*, T*>;
    return node && is<T>(*node) ? static_cast<Out>(node) : nullptr;
}

// The node as class T; a node of another class is an internal error, never a wrong statement.
template <class T, class Node, class = std::enable_if_t<std::is_base_of_v<AstNode, Node>>>
auto& as(Node& node) {
    using Out = std::conditional_t<std::is_const_v<Node>, const T&, T&>;
    if (!is<T>(node)) detail::wrong_node_class(NodeKind<T>::name, static_cast<std::uint32_t>(node.kind));
    return static_cast<Out>(node);
}

template <class T, class Node>
auto* as(Node* node) {
    return &as<T>(*node);
}

using ExprPtr = std::unique_ptr<Expr>;
// An optional argument where an absent one and a written one must be told apart.
using OptExpr = std::optional<std::unique_ptr<Expr>>;
using ExprList = std::vector<std::unique_ptr<Expr>>;
using StmtList = std::vector<std::unique_ptr<Stmt>>;
// A jump target: a line number or a label's text.
using JumpTarget = std::variant<int, std::string>;

}  // namespace ts::ast
