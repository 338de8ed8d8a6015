/*
 * Turns the rows of the two kind lists into code that hands a node's children to a ChildWalk. The
 * slot macros below give the row's words their meaning, and each for_each_child includes its list
 * twice: first to pick out classes that share a kind, then to build a switch over the kinds. The
 * walk goes one level down; a pass that wants the whole tree calls for_each_child again from its
 * own callbacks.
 */
#include "ast/children.h"

#include <stdexcept>

#include "ast/ast.h"

namespace ts::ast {

// Always throws, so control never returns to a caller that holds a node of the wrong class. The
// message gives the kind as its number, to be looked up in the kind lists.
void detail::wrong_node_class(const char* expected, std::uint32_t kind) {
    throw std::logic_error(std::string("internal error: a ") + expected + " was expected, a node of kind " +
                           std::to_string(kind) + " was found");
}

namespace {

// One function per slot type, so that a row naming the wrong slot for a field does not build.
void slot_expr(ExprPtr& e, Role role, ChildWalk& walk) {
    if (e) walk.operand(*e, role);
}
void slot_opt(OptExpr& e, Role role, ChildWalk& walk) {
    // Two tests for two ways to be absent: the optional may be empty, or it may hold a null
    // pointer.
    if (e && *e) walk.operand(**e, role);
}
void slot_list(ExprList& list, Role role, ChildWalk& walk) {
    for (auto& e : list)
        if (e) walk.operand(*e, role);
}
// The list is handed over whole, even when empty; the walk decides whether to look at its
// statements.
void slot_body(StmtList& list, ChildWalk& walk) { walk.statements(list); }
void slot_procedure(StmtList& list, ChildWalk& walk) { walk.procedure(list); }
template <class S>
void slot_nested(std::vector<std::unique_ptr<S>>& list, ChildWalk& walk) {
    // The nested statement itself is never shown to the walk, only its children, as if they
    // belonged to the outer node.
    for (auto& s : list)
        if (s) for_each_child(static_cast<Stmt&>(*s), walk);
}

}  // namespace

// A TARGET slot names a target's role, and only a TARGET slot does.
#define EXPR(f, r)                                                                       \
    static_assert(!is_target(Role::r), "an EXPR slot takes a value's role: " #f " " #r); \
    slot_expr(node.f, Role::r, walk);
#define OPT(f, r)                                                                       \
    static_assert(!is_target(Role::r), "an OPT slot takes a value's role: " #f " " #r); \
    slot_opt(node.f, Role::r, walk);
#define LIST(f, r)                                                                      \
    static_assert(!is_target(Role::r), "a LIST slot takes a value's role: " #f " " #r); \
    slot_list(node.f, Role::r, walk);
// Same slot function as EXPR; only the role differs, and ChildWalk::operand uses it to choose
// between target and expression.
#define TARGET(f, r)                                                                      \
    static_assert(is_target(Role::r), "a TARGET slot takes a target's role: " #f " " #r); \
    slot_expr(node.f, Role::r, walk);
#define TARGETS(f, r)                                                                      \
    static_assert(is_target(Role::r), "a TARGETS slot takes a target's role: " #f " " #r); \
    slot_list(node.f, Role::r, walk);
#define BODY(f) slot_body(node.f, walk);
#define PROCEDURE(f) slot_procedure(node.f, walk);
#define NESTED(f) slot_nested(node.f, walk);
// The inner node hides the outer one, so the slot macros given as arguments read the fields of the
// element, not those of the statement.
#define EACH(f, ...)               \
    for (auto& element : node.f) { \
        auto& node = element;      \
        __VA_ARGS__                \
    }

void for_each_child(Stmt& stmt, ChildWalk& walk) {
    // A class that shares its kind is told apart first.
#define STMT_KIND(...)
// The kind is compared before the dynamic_cast, so the cast runs only for kinds that have such a
// row. When the cast fails, control goes on to the switch below.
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
    // The static_cast here trusts the kind alone, which is why classes sharing a kind must have
    // returned above. A kind without a row matches no case and visits nothing.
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

// Works as the Stmt overload does, with the rows of expr_kinds.def.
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
