// Function-call nodes: array elements, built-in functions and procedure calls share one node
// class. Only the print-position functions are lowered here so far; every other call is reported,
// so that no program compiles into code that silently does the wrong thing.
#include "ast/ast.h"
#include "lower/basic_lowerer.h"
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
    const std::string name = ts::lower::upper_ascii(call->name);
    if (LoweredExpr element; lower_storage_call(call, element)) return element;
    if ((name == "SPC" || name == "TAB") && call->arguments.size() == 1) {
        // TAB moves to a column, so its blanks depend on where the cursor stands when it prints.
        ts::ir::Value* count = int_arg(call, 0);
        ts::ir::Value* text = name == "SPC"
                                  ? builder.create_call(rt(RtSlot::space), {count}, "spc")
                                  : builder.create_call(on_demand("call", "rt_tab", IrType::get_string()), {count}, "tab");
        return LoweredExpr{text, IrType::get_string(), true, true};
    }
    lowerer_error("line " + std::to_string(call->span.start.line) + ": " + call->name +
                  "( is not supported yet");
    return LoweredExpr{make_int32(0), IrType::get_int32(), false, false};
}
