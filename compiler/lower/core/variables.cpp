// Where a scalar variable lives, and the types names and suffixes give.
//
// A scalar is a module global when a DEF FN body or a SHARED statement needs it there, else a
// stack slot of the function being lowered. Slots are allocated and zeroed at the function's
// variable-initialisation point, so a variable first met inside a loop is set up once, on entry.
#include <algorithm>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/core/prescan_state.h"

using ts::ir::IrType;

namespace {

char to_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::shared_ptr<IrType> type_of_suffix_char(char c) {
    switch (c) {
    case '#': return IrType::get_double();
    case '$': return IrType::get_string();
    case '%': return IrType::get_int32();
    case '&': return IrType::get_int64();
    case '@': return IrType::get_currency();
    default: return IrType::get_float();
    }
}

}  // namespace

std::shared_ptr<IrType> BasicLowerer::default_type_for_name(const std::string& name) const {
    if (name.empty()) return IrType::get_int32();
    if (const auto suffix = ts::lower::trailing_suffix(name); suffix != ts::lexer::TypeSuffix::None)
        return ir_type_from_suffix(suffix);
    char first = to_upper(name[0]);
    if (first < 'A' || first > 'Z') return IrType::get_float();
    return type_of_suffix_char(static_cast<char>(body.deftype[first - 'A']));
}

std::shared_ptr<IrType> BasicLowerer::ir_type_from_suffix(ts::lexer::TypeSuffix suffix) {
    return type_of_suffix_char(static_cast<char>(suffix));
}

std::shared_ptr<IrType> BasicLowerer::ir_type_from_ast(const ts::ast::Type* type) {
    if (!type) return IrType::get_float();
    if (type->category == ts::ast::Type::Category::Builtin) {
        auto number = static_cast<uint32_t>(type->builtin);
        return number > 5 ? IrType::get_float() : type_of_suffix_char("%&!#$@"[number]);
    }
    if (type->category != ts::ast::Type::Category::UserDefined) return IrType::get_float();
    std::string upper = ts::lexer::stem_key(type->name);
    if (upper == "STRING") return IrType::get_string();
    if (upper == "INTEGER") return IrType::get_int32();
    if (upper == "LONG") return IrType::get_int64();
    if (upper == "DOUBLE") return IrType::get_double();
    if (upper == "CURRENCY") return IrType::get_currency();
    return IrType::get_float();
}

// The extension integer kind a name's ending gives; _BIT kinds carry their width in bits 8-15.
int32_t BasicLowerer::tsint_from_name(const std::string& name) { return ts::lexer::spell_name(name).int_kind; }

int32_t BasicLowerer::tsint_declared(const std::string& name, const ts::ast::Type* type) {
    return type && type->int_kind != 0 ? static_cast<int32_t>(type->int_kind) : tsint_from_name(name);
}

bool BasicLowerer::tsint_unsigned(int32_t kind) {
    switch (kind & 0xFF) {
    case 2:
    case 3:
    case 4:
    case 6:
    case 8: return true;
    default: return false;
    }
}

BasicLowerer::Var* BasicLowerer::find_var(const std::string& key) {
    auto it = body.variables.find(key);
    return it == body.variables.end() ? nullptr : &it->second;
}

BasicLowerer::Var& BasicLowerer::get_or_create_var(const std::string& name, ts::lexer::TypeSuffix suffix) {
    std::string key = var_key(name, suffix);
    if (Var* existing = find_var(key)) return *existing;
    auto type = suffix != ts::lexer::TypeSuffix::None ? ir_type_from_suffix(suffix) : default_type_for_name(name);
    bool global = !body.inside_procedure && (prescan_state->def_fn_global_keys.count(key) ||
                                             (!prescan_state->shared_stmt_scalars.empty() &&
                                              prescan_state->shared_stmt_scalars.count(ts::lexer::stem_key(name))) ||
                                             def_fn_reaches(name, key, type));
    if (global) return body.variables[key] = Var{module.create_global("var_" + key, type), type, 0};
    return body.variables[key] = Var{make_local_slot(type, "var_" + key), type, 0};
}

BasicLowerer::Var& BasicLowerer::get_or_create_var_by_key(const std::string& key, std::shared_ptr<IrType> type) {
    if (Var* existing = find_var(key)) return *existing;
    std::string bare = key.empty() ? key : key.substr(0, key.size() - 1);
    bool global = !body.inside_procedure && !prescan_state->shared_stmt_scalars.empty() &&
                  prescan_state->shared_stmt_scalars.count(ts::lexer::stem_key(bare));
    if (global) return body.variables[key] = Var{module.create_global("var_" + key, type), type, 0};
    return body.variables[key] = Var{make_local_slot(type, "var_" + key), type, 0};
}

// A procedure's own strings die with it: they are released at its exit. The locals of a STATIC
// procedure live on in module globals.
ts::ir::Value* BasicLowerer::make_local_slot(std::shared_ptr<IrType> type, const std::string& name) {
    if (body.static_procedure) return static_local_slot(type, name);
    ts::ir::Value* slot = make_temp_slot(type, name);
    if (body.inside_procedure && type->kind == ts::ir::IrTypeKind::String) body.proc_local_strings.push_back(slot);
    return slot;
}

// A zeroed stack slot; a string's zero is the empty (null) reference.
ts::ir::Value* BasicLowerer::make_temp_slot(std::shared_ptr<IrType> type, const std::string& name) {
    const VarInitMark mark = var_init_mark();
    ts::ir::Value* slot = builder.make_alloca(type, name);
    ts::ir::Value* zero = type->kind == ts::ir::IrTypeKind::Float    ? make_single(0.0f)
                          : type->kind == ts::ir::IrTypeKind::Double ? make_double(0.0)
                                                                     : make_int64(0);
    builder.create_store(zero, slot);
    hoist_to_var_init(mark);
    return slot;
}

bool BasicLowerer::stmt_shared_scalar(const std::string& name) const {
    if (body.inside_procedure || prescan_state->shared_stmt_scalars.empty()) return false;
    return prescan_state->shared_stmt_scalars.count(ts::lexer::stem_key(name)) > 0;
}

BasicLowerer::VarInitMark BasicLowerer::var_init_mark() const {
    return {builder.current_block ? builder.current_block->instructions.size() : 0, body.var_init_index};
}

// What was emitted since the mark goes to the initialisation point, in order. A caller's code may
// itself have moved some there first (a record's fields, each a slot of its own): in the area's
// own block, what it moved now stands before the caller's code, which lies that much further on.
void BasicLowerer::hoist_to_var_init(VarInitMark mark) {
    ts::ir::BasicBlock* current = builder.current_block;
    ts::ir::BasicBlock* area = body.var_init_block;
    if (!current || !area || current->parent != area->parent) return;
    if (current == area && mark.init_index >= mark.size) {
        body.var_init_index = area->instructions.size();
        return;
    }
    auto& from = current->instructions;
    size_t first = mark.size;
    if (current == area) first += body.var_init_index - mark.init_index;
    if (first >= from.size()) return;
    std::vector<std::unique_ptr<ts::ir::Instruction>> moved;
    for (size_t i = first; i < from.size(); ++i) moved.push_back(std::move(from[i]));
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(first), from.end());
    for (auto& inst : moved) {
        inst->parent = area;
        area->instructions.insert(area->instructions.begin() + static_cast<std::ptrdiff_t>(body.var_init_index++),
                                  std::move(inst));
    }
}
