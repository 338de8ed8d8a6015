// What each operand of a statement must be. The roles are listed in roles.def; the role of each
// slot of each statement row is in stmt_kinds.def, and `roles::<class>::<field>` gives it to the
// checks that take a statement's operands one by one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ts::ast {

enum class RoleGroup : std::uint8_t { Value, Target, Array, Free };

enum class Role : std::uint8_t {
#define ROLE(role, group, text) role,
#include "ast/roles.def"
#undef ROLE
};

constexpr RoleGroup role_group(Role role) {
    switch (role) {
#define ROLE(role, group, text) \
    case Role::role:            \
        return RoleGroup::group;
#include "ast/roles.def"
#undef ROLE
    }
    return RoleGroup::Free;
}

constexpr bool is_target(Role role) { return role_group(role) == RoleGroup::Target; }

// "Variable", "Number", ...; and what an operand of the role must be.
const char* role_name(Role role);
const char* role_text(Role role);

// One expression slot of a row: its class ("ForStmt"), its field's path ("counter";
// "cases.value" inside an EACH) and its role.
struct OperandSlot {
    std::string owner;
    std::string path;
    Role role;
};

// Every expression slot of every statement and expression row, in the rows' order.
const std::vector<OperandSlot>& operand_slots();

// The role of each expression slot, by class and field: roles::ForStmt::start is Role::Number.
namespace roles {
#define EXPR(field, role) static constexpr Role field = Role::role;
#define OPT(field, role) static constexpr Role field = Role::role;
#define LIST(field, role) static constexpr Role field = Role::role;
#define TARGET(field, role) static constexpr Role field = Role::role;
#define TARGETS(field, role) static constexpr Role field = Role::role;
#define BODY(field)
#define PROCEDURE(field)
#define NESTED(field)
#define EACH(field, ...) __VA_ARGS__
#define STMT_KIND(kind, number, name, cls, parsing, lowering, ...) \
    struct cls {                                                   \
        __VA_ARGS__                                                \
    };
#define STMT_CLASS(kind, cls, ...) \
    struct cls {                   \
        __VA_ARGS__                \
    };
#include "ast/stmt_kinds.def"
#undef STMT_KIND
#undef STMT_CLASS
#define EXPR_KIND(kind, number, cls, ...) \
    struct cls {                          \
        __VA_ARGS__                       \
    };
#define EXPR_CLASS(kind, cls, ...) \
    struct cls {                   \
        __VA_ARGS__                \
    };
#include "ast/expr_kinds.def"
#undef EXPR_KIND
#undef EXPR_CLASS
#undef EXPR
#undef OPT
#undef LIST
#undef TARGET
#undef TARGETS
#undef BODY
#undef PROCEDURE
#undef NESTED
#undef EACH
}  // namespace roles

}  // namespace ts::ast
