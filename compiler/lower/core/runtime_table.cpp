// The runtime-function table: the fixed runtime routines of rt_slots.def, declared first in every
// lowering, and the other routines of rt_routines.def, declared when a program first calls them.
//
// Routines are declared by name and return type only; each call site states its own arguments.
// Declaration order is slot order, the order of rt_slots.def, and it matters: the module keeps
// functions in creation order and the assembly declares them in that order.
#include "lower/core/basic_lowerer.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

using K = ts::ir::IrTypeKind;

struct SlotInfo {
    const char* name;
    K ret;
};

const SlotInfo kSlots[kRuntimeSlotCount] = {
#define RT_SLOT(slot, ir, ret, name, params) {#name, K::ir},
#define RT_TWIN(slot, ir, name) {#name, K::ir},
#define RT_UNUSED(slot, ir, name) {#name, K::ir},
#include "rt_slots.def"
#undef RT_SLOT
#undef RT_TWIN
#undef RT_UNUSED
};

// Every routine a call may name, with its IR return type: the fixed slots' routines (some are
// also called by name) and the on-demand ones.
const std::unordered_map<std::string, K>& routine_returns() {
    static const std::unordered_map<std::string, K> returns = {
#define RT_SLOT(slot, ir, ret, name, params) {#name, K::ir},
#define RT_TWIN(slot, ir, name)
#define RT_UNUSED(slot, ir, name)
#include "rt_slots.def"
#undef RT_SLOT
#undef RT_TWIN
#undef RT_UNUSED
#define RT_FN(ir, ret, name, params) {#name, K::ir},
#include "rt_routines.def"
#undef RT_FN
    };
    return returns;
}

// What a routine's C parameter takes, read from its row's parameter list.
enum class CParam : uint8_t { I32, I64, F32, F64, Text, Address };

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '(')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == ')')) s.remove_suffix(1);
    return s;
}

CParam c_param(std::string_view decl) {
    const auto stars = std::count(decl.begin(), decl.end(), '*');
    const bool char_text = decl.starts_with("const char *") || decl.starts_with("char *");
    if (stars == 1 && char_text && decl.find('(') == std::string_view::npos) return CParam::Text;
    if (stars > 0 || decl.find('(') != std::string_view::npos) return CParam::Address;
    if (decl.starts_with("int64_t") || decl.starts_with("uint64_t")) return CParam::I64;
    if (decl.starts_with("double")) return CParam::F64;
    if (decl.starts_with("float")) return CParam::F32;
    if (decl.starts_with("int32_t") || decl.starts_with("uint32_t") || decl.starts_with("int ")) return CParam::I32;
    throw std::logic_error("runtime routine parameter '" + std::string(decl) + "' has no IR kind");
}

// "(int32_t file, const char *s)" as its parameters; a function pointer's own list stays whole.
std::vector<CParam> c_params(std::string_view list) {
    list = list.substr(1, list.size() - 2);
    std::vector<CParam> out;
    if (trimmed(list) == "void") return out;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i <= list.size(); ++i) {
        if (i < list.size() && list[i] == '(') ++depth;
        if (i < list.size() && list[i] == ')') --depth;
        if (i == list.size() || (list[i] == ',' && depth == 0)) {
            std::string_view one = list.substr(start, i - start);
            while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
            out.push_back(c_param(one));
            start = i + 1;
        }
    }
    return out;
}

const std::unordered_map<std::string, std::vector<CParam>>& routine_params() {
    static const std::unordered_map<std::string, std::vector<CParam>> params = [] {
        std::unordered_map<std::string, std::vector<CParam>> m;
#define RT_SLOT(slot, ir, ret, name, params) m.emplace(#name, c_params(#params));
#define RT_TWIN(slot, ir, name)
#define RT_UNUSED(slot, ir, name)
#include "rt_slots.def"
#undef RT_SLOT
#undef RT_TWIN
#undef RT_UNUSED
#define RT_FN(ir, ret, name, params) m.emplace(#name, c_params(#params));
#include "rt_routines.def"
#undef RT_FN
        return m;
    }();
    return params;
}

// An address in the IR carries the type of what it holds, so only values can be told apart: a
// float parameter takes its own kind, a whole-number one no float or text.
bool takes(CParam param, const ts::ir::IrType* type) {
    if (!type) return false;
    const bool is_float = type->kind == K::Float || type->kind == K::Double;
    switch (param) {
    case CParam::I32: return !is_float && type->kind != K::String;
    case CParam::F32: return type->kind == K::Float;
    case CParam::F64: return type->kind == K::Double;
    case CParam::I64:
    case CParam::Text:
    case CParam::Address: return true;
    }
    return false;
}

const char* kind_text(CParam param) {
    switch (param) {
    case CParam::I32: return "i32";
    case CParam::I64: return "i64";
    case CParam::F32: return "f32";
    case CParam::F64: return "f64";
    case CParam::Text: return "string";
    case CParam::Address: return "address";
    }
    return "?";
}

std::shared_ptr<ts::ir::IrType> type_of(K kind) {
    switch (kind) {
    case K::Int32: return ts::ir::IrType::get_int32();
    case K::Int64: return ts::ir::IrType::get_int64();
    case K::Float: return ts::ir::IrType::get_float();
    case K::Double: return ts::ir::IrType::get_double();
    case K::String: return ts::ir::IrType::get_string();
    case K::Currency: return ts::ir::IrType::get_currency();
    default: return ts::ir::IrType::get_void();
    }
}

}  // namespace

ts::ir::Function* BasicLowerer::declare_extern(const std::string& name, std::shared_ptr<ts::ir::IrType> ret) {
    std::string symbol = name;
    for (char& c : symbol)
        if (c == '!' || c == '#' || c == '$' || c == '%' || c == '&' || c == '@') c = '_';
    ts::ir::Function* fn = module.create_function(std::move(symbol), std::move(ret));
    fn->is_external = true;
    fn->is_declaration = true;
    return fn;
}

void BasicLowerer::declare_runtime() {
    for (int slot = 0; slot < kRuntimeSlotCount; ++slot)
        rt_funcs[slot] = declare_extern(kSlots[slot].name, type_of(kSlots[slot].ret));
}

void BasicLowerer::call_rt(RtSlot slot, const std::vector<ts::ir::Value*>& args) {
    builder.create_call(rt(slot), args);
    if (slot == RtSlot::string_free && !args.empty()) released(args[0]);
}

ts::ir::Function* BasicLowerer::on_demand(const std::string& name) {
    ts::ir::Function*& fn = on_demand_routines[name];
    if (fn) return fn;
    auto listed = routine_returns().find(name);
    if (listed == routine_returns().end())
        throw std::logic_error("runtime routine " + name + " is not listed in rt_routines.def");
    fn = declare_extern(name, type_of(listed->second));
    return fn;
}

// Every call of a runtime routine against its row: a call site states its own arguments, so a
// wrong count or kind would reach the routine as garbage.
void BasicLowerer::check_runtime_calls() const {
    // Each routine's row once, not once per call: a large program makes hundreds of thousands.
    std::unordered_map<const ts::ir::Function*, const std::vector<CParam>*> rows;
    for (const auto& fn : module.functions)
        for (const auto& block : fn->blocks)
            for (const auto& inst : block->instructions) {
                if (inst->opcode != ts::ir::Opcode::Call || inst->operands.empty()) continue;
                const ts::ir::Value* target = inst->operands[0];
                if (!target || target->kind != ts::ir::Value::Kind::Function) continue;
                const auto* callee = static_cast<const ts::ir::Function*>(target);
                if (!callee->is_external) continue;
                auto [cached, fresh] = rows.try_emplace(callee, nullptr);
                if (fresh) {
                    auto row = routine_params().find(callee->name);
                    if (row != routine_params().end()) cached->second = &row->second;
                }
                if (cached->second == nullptr) continue;
                const std::vector<CParam>& params = *cached->second;
                const size_t given = inst->operands.size() - 1;
                std::string fault;
                if (given != params.size()) {
                    fault = "takes " + std::to_string(params.size()) + " arguments, given " + std::to_string(given);
                } else {
                    for (size_t i = 0; i < given && fault.empty(); ++i)
                        if (!takes(params[i], inst->operands[i + 1] ? inst->operands[i + 1]->type.get() : nullptr))
                            fault = "argument " + std::to_string(i + 1) + " must be " + kind_text(params[i]) +
                                    ", given " + inst->operands[i + 1]->type->to_string();
                }
                if (!fault.empty())
                    throw std::logic_error("runtime routine " + callee->name + " " + fault + " (in " + fn->name + ")");
            }
}
