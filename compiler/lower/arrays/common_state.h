// The COMMON family's state in the lowering: the items of the blank block handed over across
// CHAIN and the named blocks' globals (common_stmt.cpp).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "ir/ir.h"

namespace ts::ast {
class CommonStmt;
}  // namespace ts::ast

namespace ts::lower {

enum class CommonKind { Number, String, FixedString, Array };
struct CommonItem {
    CommonKind kind = CommonKind::Number;
    std::string key;
    ts::ir::Value* storage = nullptr;
    int32_t type_code = 3;
    int32_t fixed_len = 0;
};

struct CommonState {
    std::unordered_map<std::string, int> common_positions;
    std::set<ts::ir::Value*> published_common_globals;
    std::vector<CommonItem> common_items;
    std::unordered_map<const ts::ast::CommonStmt*, std::vector<CommonItem>> bound_commons;
};

}  // namespace ts::lower
