// The COMMON family's state in the lowering: the items of the blank block handed over across
// CHAIN and the named blocks' globals (common_stmt.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "ir/ir.h"

namespace ts::ast {
class CommonStmt;
class Type;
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

// An array's type as its COMMON statement declares it: the DIM that sizes the array keeps it.
struct CommonArrayType {
    std::shared_ptr<ts::ast::Type> type;  // the AS type; null without AS
    std::string code, text;               // its kinds, as a COMMON heading spells them
};

struct CommonState {
    std::unordered_map<std::string, int> common_positions;
    std::set<ts::ir::Value*> published_common_globals;
    std::vector<CommonItem> common_items;
    std::unordered_map<const ts::ast::CommonStmt*, std::vector<CommonItem>> bound_commons;
    std::unordered_map<std::string, CommonArrayType> array_types;  // by array key
    // The arrays of a main program's blank block, field arrays too: what CHAIN may bring.
    std::set<std::string> arriving_arrays;
};

}  // namespace ts::lower
