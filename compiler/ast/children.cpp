#include "ast/children.h"

#include <stdexcept>

#include "ast/ast.h"

namespace ts::ast {

void detail::wrong_node_class(const char* expected, std::uint32_t kind) {
    throw std::logic_error(std::string("internal error: a ") + expected + " was expected, a node of kind " +
                           std::to_string(kind) + " was found");
}

namespace {

// One function per slot type, so that a row naming the wrong slot for a field does not build.
void slot_expr(ExprPtr& e, ChildWalk& walk) {
    if (e) walk.expression(*e);
}
void slot_opt(OptExpr& e, ChildWalk& walk) {
    if (e && *e) walk.expression(**e);
}
void slot_list(ExprList& list, ChildWalk& walk) {
    for (auto& e : list)
        if (e) walk.expression(*e);
}
void slot_target(ExprPtr& e, ChildWalk& walk) {
    if (e) walk.target(*e);
}
void slot_targets(ExprList& list, ChildWalk& walk) {
    for (auto& e : list)
        if (e) walk.target(*e);
}
void slot_body(StmtList& list, ChildWalk& walk) { walk.statements(list); }
void slot_procedure(StmtList& list, ChildWalk& walk) { walk.procedure(list); }
template <class S>
void slot_nested(std::vector<std::unique_ptr<S>>& list, ChildWalk& walk) {
    for (auto& s : list)
        if (s) for_each_child(static_cast<Stmt&>(*s), walk);
}

}  // namespace

#define EXPR(f) slot_expr(node.f, walk);
#define OPT(f) slot_opt(node.f, walk);
#define LIST(f) slot_list(node.f, walk);
#define TARGET(f) slot_target(node.f, walk);
#define TARGETS(f) slot_targets(node.f, walk);
#define BODY(f) slot_body(node.f, walk);
#define PROCEDURE(f) slot_procedure(node.f, walk);
#define NESTED(f) slot_nested(node.f, walk);
#define EACH(f, ...)               \
    for (auto& element : node.f) { \
        auto& node = element;      \
        __VA_ARGS__                \
    }

void for_each_child(Stmt& stmt, ChildWalk& walk) {
    // A class that shares its kind is told apart first.
#define STMT_KIND(...)
#define STMT_CLASS(kind_, cls, ...)                     \
    if (stmt.kind == StmtKind::kind_)                   \
        if (auto* shared = dynamic_cast<cls*>(&stmt)) { \
            [[maybe_unused]] auto& node = *shared;      \
            __VA_ARGS__                                 \
            return;                                     \
        }
#include "ast/stmt_kinds.def"
#undef STMT_KIND
#undef STMT_CLASS
    switch (stmt.kind) {
#define STMT_KIND(kind_, number, name, cls, parsing, lowering, ...) \
    case StmtKind::kind_: {                                         \
        [[maybe_unused]] auto& node = static_cast<cls&>(stmt);      \
        __VA_ARGS__                                                 \
        return;                                                     \
    }
#include "ast/stmt_kinds.def"
#undef STMT_KIND
    }
}

void for_each_child(Expr& expr, ChildWalk& walk) {
#define EXPR_KIND(...)
#define EXPR_CLASS(kind_, cls, ...)                     \
    if (expr.kind == ExprKind::kind_)                   \
        if (auto* shared = dynamic_cast<cls*>(&expr)) { \
            [[maybe_unused]] auto& node = *shared;      \
            __VA_ARGS__                                 \
            return;                                     \
        }
#include "ast/expr_kinds.def"
#undef EXPR_KIND
#undef EXPR_CLASS
    switch (expr.kind) {
#define EXPR_KIND(kind_, number, cls, ...)                     \
    case ExprKind::kind_: {                                    \
        [[maybe_unused]] auto& node = static_cast<cls&>(expr); \
        __VA_ARGS__                                            \
        return;                                                \
    }
#include "ast/expr_kinds.def"
#undef EXPR_KIND
    }
}

}  // namespace ts::ast
