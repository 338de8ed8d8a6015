// What the pre-scans find before any statement is lowered: the OPTION BASE in force at each
// statement, DEF FN variables, names SHARED statements make visible, FIELD variables (prescan.cpp,
// prescan_walks.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "lexer/token.h"

namespace ts::ast {
class Stmt;
}  // namespace ts::ast

namespace ts::lower {

struct PrescanState {
    std::unordered_map<const ts::ast::Stmt*, int32_t> option_base_at;
    std::unordered_set<std::string> def_fn_global_keys;
    std::unordered_map<std::string, std::pair<std::string, ts::lexer::TypeSuffix>> def_fn_vars;
    // Every spelling of those names, by stem: each means what it means in the main program.
    std::unordered_map<std::string, std::vector<std::pair<std::string, ts::lexer::TypeSuffix>>> def_fn_spellings;
    std::unordered_set<std::string> shared_stmt_scalars;  // upper case, suffix removed
    std::unordered_set<std::string> shared_stmt_arrays;   // array keys
    std::unordered_set<std::string> field_var_names;      // upper case
};

}  // namespace ts::lower
