// The runtime-function table: the fixed runtime routines of rt_slots.def, declared first in every
// lowering, and the other routines of rt_routines.def, declared when a program first calls them.
//
// Routines are declared by name and return type only; each call site states its own arguments.
// Declaration order is slot order, the order of rt_slots.def, and it matters: the module keeps
// functions in creation order and the assembly declares them in that order.
#include "lower/basic_lowerer.h"

#include <stdexcept>
#include <unordered_map>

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
