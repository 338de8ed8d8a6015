/*
 * Expands the .def lists into run-time tables: the names and texts of roles, and one flat list of
 * operand slots. The slot list comes from running the statement and expression rows as code, with
 * each row's child macros turned into calls that append a slot. It is built on the first request
 * and shared afterwards.
 */
#include "ast/roles.h"

namespace ts::ast {

const char* role_name(Role role) {
    switch (role) {
#define ROLE(role, group, text) \
    case Role::role:            \
        return #role;
#include "ast/roles.def"
#undef ROLE
    }
    return "?";
}

const char* role_text(Role role) {
    switch (role) {
#define ROLE(role, group, text) \
    case Role::role:            \
        return text;
#include "ast/roles.def"
#undef ROLE
    }
    return "?";
}

namespace {

// The row macros set `owner` and then run the row's children, so each slot is filed under the
// class set last.
std::vector<OperandSlot> list_slots() {
    std::vector<OperandSlot> slots;
    std::string owner, prefix;
    auto add = [&](const char* field, Role role) { slots.push_back({owner, prefix + field, role}); };
#define EXPR(f, r) add(#f, Role::r);
#define OPT(f, r) add(#f, Role::r);
#define LIST(f, r) add(#f, Role::r);
#define TARGET(f, r) add(#f, Role::r);
#define TARGETS(f, r) add(#f, Role::r);
#define BODY(f)
#define PROCEDURE(f)
#define NESTED(f)
// Restoring the saved prefix, not clearing it, lets one EACH stand inside another: after an inner
// group ends, later fields still get the outer path.
#define EACH(f, ...)                      \
    {                                     \
        const std::string outer = prefix; \
        prefix += std::string(#f) + ".";  \
        __VA_ARGS__ prefix = outer;       \
    }
#define STMT_KIND(kind, number, name, cls, parsing, lowering, ...) \
    owner = #cls;                                                  \
    __VA_ARGS__
#define STMT_CLASS(kind, cls, ...) \
    owner = #cls;                  \
    __VA_ARGS__
#include "ast/stmt_kinds.def"
#undef STMT_KIND
#undef STMT_CLASS
#define EXPR_KIND(kind, number, cls, ...) \
    owner = #cls;                         \
    __VA_ARGS__
#define EXPR_CLASS(kind, cls, ...) \
    owner = #cls;                  \
    __VA_ARGS__
#include "ast/expr_kinds.def"
#undef EXPR_KIND
#undef EXPR_CLASS
    return slots;
}

}  // namespace

const std::vector<OperandSlot>& operand_slots() {
    static const std::vector<OperandSlot> slots = list_slots();
    return slots;
}

}  // namespace ts::ast
