// The operations that every built-in family uses on its call: arguments by kind, the call
// itself, and the release of the argument temporaries once the routine has read them.
#include "lower/builtins/builtin_call.h"

#include "lexer/builtin_functions.h"

#include <stdexcept>
#include <unordered_set>

#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace ts::lower {

bool BuiltinCall::name_is(const char* name) const { return BasicLowerer::eq_ci_str(node->name, name); }

bool BuiltinCall::name_is_any(std::initializer_list<const char*> names) const {
    for (const char* n : names)
        if (name_is(n)) return true;
    return false;
}

void BuiltinCall::keep_temp(const LoweredExpr& v) {
    if (v.is_temp && v.is_string && v.value) temps_.push_back(v);
}

BuiltinCall::LoweredExpr BuiltinCall::any_arg(size_t i) {
    LoweredExpr v = low.lower_expression(arg_node(i));
    keep_temp(v);
    return v;
}

BuiltinCall::LoweredExpr BuiltinCall::numeric_arg(size_t i) {
    LoweredExpr v = low.lower_expression(arg_node(i));
    if (!v.value || v.is_string) {
        low.report_type_mismatch(arg_node(i));
        low.free_if_temp(v);
        return LoweredExpr{low.make_int32(0), IrType::get_int32(), false, false};
    }
    return v;
}

ts::ir::Value* BuiltinCall::num_arg(size_t i, IrTypeKind kind) {
    LoweredExpr v = numeric_arg(i);
    return kind == IrTypeKind::Int32 ? low.checked_int32(v) : low.coerce_to(v, kind);
}

ts::ir::Value* BuiltinCall::str_arg(size_t i) {
    LoweredExpr v = any_arg(i);
    if (v.value && v.is_string) return v.value;
    low.report_type_mismatch(arg_node(i));
    return low.make_string_arg("");
}

ts::ir::Value* BuiltinCall::text_arg(size_t i) {
    LoweredExpr v = low.lower_expression(arg_node(i));
    if (!v.value) return low.make_string_arg("");
    low.make_string(v, "num_text");
    keep_temp(v);
    return v.value;
}

void BuiltinCall::release_temps() {
    for (const LoweredExpr& t : temps_) low.free_if_temp(t);
    temps_.clear();
}

BuiltinCall::LoweredExpr BuiltinCall::str_call(ts::ir::Function* fn, const std::vector<ts::ir::Value*>& args,
                                               bool owned) {
    ts::ir::Value* v = low.call_builtin(fn, args, "s");
    release_temps();
    return LoweredExpr{v, IrType::get_string(), true, owned};
}

BuiltinCall::LoweredExpr BuiltinCall::int_call(ts::ir::Function* fn, const std::vector<ts::ir::Value*>& args) {
    return typed_call(fn, args, "n");
}

BuiltinCall::LoweredExpr BuiltinCall::typed_call(ts::ir::Function* fn, const std::vector<ts::ir::Value*>& args,
                                                 const char* value_name) {
    ts::ir::Value* v = low.call_builtin(fn, args, value_name);
    release_temps();
    return LoweredExpr{v, fn->type, false, false};
}

// The narrowing to SINGLE goes through CSNG, so a result too large for SINGLE is Overflow.
BuiltinCall::LoweredExpr BuiltinCall::math_call(ts::ir::Function* fn, const char* value_name) {
    LoweredExpr arg = numeric_arg(0);
    const bool was_double = arg.type && arg.type->kind == IrTypeKind::Double;
    ts::ir::Value* x = low.coerce_to(arg, IrTypeKind::Double);
    ts::ir::Value* v = low.builder.create_call(fn, {x}, value_name);
    if (was_double) return LoweredExpr{v, IrType::get_double(), false, false};
    v = low.builder.create_call(low.rt(RtSlot::csng), {v}, "to_sng");
    return LoweredExpr{v, IrType::get_float(), false, false};
}

// INKEY_ is how INKEY$ reaches the lowering once its suffix has been made a plain character.
bool is_builtin_function_name(const std::string& name) {
    const ts::lexer::BuiltinFunctionRow* row = ts::lexer::find_builtin_function(name);
    return (row && row->family == ts::lexer::BuiltinFamily::Core) || upper_ascii(name) == "INKEY_";
}

void require_builtin_row(const std::string& name) {
    // __ANDALSO__ and the like are the parser's own forms, not words a program writes.
    if (name.compare(0, 2, "__") == 0 || is_builtin_function_name(name) || ts::lexer::find_builtin_function(name))
        return;
    throw std::logic_error("built-in function " + upper_ascii(name) + " has no row in builtin_functions.def");
}

}  // namespace ts::lower
