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

}  // namespace ts::ast
