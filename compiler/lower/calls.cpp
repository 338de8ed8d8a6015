// Function-call nodes: array elements, built-in functions and procedure calls share one node
// class, and the decision between them follows a fixed order. Calls that no built step claims
// are reported, so that no program compiles into code that silently does the wrong thing.
#include "ast/ast.h"
#include "lower/basic_lowerer.h"
#include "lower/builtin_call.h"
#include "lower/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

// An argument as an i32; a string where a number belongs is a type mismatch.
ts::ir::Value* BasicLowerer::int_arg(ts::ast::FunctionCallExpr* call, size_t index) {
    LoweredExpr v = lower_expression(call->arguments[index].get());
    if (v.is_string) {
        report_type_mismatch(call->arguments[index].get());
        free_if_temp(v);
        return make_int32(0);
    }
    return coerce_to(v, IrTypeKind::Int32);
}

BasicLowerer::LoweredExpr BasicLowerer::lower_function_call(ts::ast::FunctionCallExpr* call) {
    // (Array elements are decided before the built-ins.)
    ts::lower::BuiltinCall builtin(*this, call);
    LoweredExpr out;
    if (ts::lower::lower_system_function(builtin, out) || ts::lower::lower_string_function(builtin, out) ||
        ts::lower::lower_packed_number_function(builtin, out) ||
        ts::lower::lower_parameterless_function(builtin, out))
        return out;
    // (Extension functions are tried here, between the two built-in chains.)
    if (ts::lower::lower_system_function_late(builtin, out) || ts::lower::lower_numeric_function(builtin, out))
        return out;
    // (User and library procedures, then undeclared names, are decided here.)
    lowerer_error("line " + std::to_string(call->span.start.line) + ": " + call->name +
                  "( is not supported yet");
    return LoweredExpr{make_int32(0), IrType::get_int32(), false, false};
}

BasicLowerer::LoweredExpr BasicLowerer::lower_member_access(ts::ast::MemberAccessExpr* member) {
    lowerer_error("line " + std::to_string(member->span.start.line) + ": " + member->to_string() +
                  " is not supported yet");
    return LoweredExpr{make_int32(0), IrType::get_int32(), false, false};
}
