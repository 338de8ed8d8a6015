// The operations of the later lowering stages (records, procedures, DATA, arrays, expressions,
// the GUI) that the pass order already calls. Until each stage lands, its operation here lowers
// what needs nothing of it and reports every statement that does, so that a program is either
// compiled correctly or not at all. Each stage replaces its operations in this file.
#include <cmath>

#include "ast/ast.h"
#include "lower/basic_lowerer.h"

using ts::ir::IrTypeKind;

namespace {

double numeric_value(const ts::lexer::NumericValue& v) {
    switch (v.kind) {
    case ts::lexer::NumericValue::Integer: return v.int_value;
    case ts::lexer::NumericValue::Long: return static_cast<double>(v.long_value);
    case ts::lexer::NumericValue::Single: return v.single_value;
    case ts::lexer::NumericValue::Currency: return static_cast<double>(v.currency_value) / 10000.0;
    default: return v.double_value;
    }
}

}  // namespace

void BasicLowerer::prescan_udt_types(ts::ast::Program* program) {
    for (auto& stmt : program->statements)
        if (dynamic_cast<ts::ast::TypeDeclStmt*>(stmt.get())) report_not_supported(stmt.get());
}

// DECLARE statements produce no code, and SUB and FUNCTION bodies are reported where they are
// lowered: nothing here can be called yet.
void BasicLowerer::collect_sub_signatures(ts::ast::Program*) {}

// RESTORE is reported by statement lowering; DATA by lower_data.
void BasicLowerer::prescan_data_labels(ts::ast::Program*) {}

// GUI control declarations are reported by statement lowering, so no program gets this far with
// controls and gui_used stays false.
void BasicLowerer::gui_collect(ts::ast::Program*) {}

void BasicLowerer::gui_emit_event_loop(bool) { lowerer_error("the GUI event loop is not supported yet"); }

void BasicLowerer::lower_data(ts::ast::DataStmt* stmt) { report_not_supported(stmt); }

// Array statements are reported by statement lowering.
void BasicLowerer::collect_array_shapes(const std::vector<std::unique_ptr<ts::ast::Stmt>>&) {}
void BasicLowerer::dim_implicit_arrays(const std::vector<std::unique_ptr<ts::ast::Stmt>>&) {}

void BasicLowerer::lower_sub_body(ts::ast::SubStmt* sub) { report_not_supported(sub); }
void BasicLowerer::lower_function_body(ts::ast::FunctionStmt* fn) { report_not_supported(fn); }

// Literals only: numbers become constants, strings string constants.
BasicLowerer::LoweredExpr BasicLowerer::lower_expression(ts::ast::Expr* expr) {
    LoweredExpr out;
    if (auto* lit = dynamic_cast<ts::ast::LiteralExpr*>(expr)) {
        const auto& v = lit->value;
        if (v.kind == ts::lexer::NumericValue::Integer) out.value = make_int32(v.int_value);
        else out.value = make_double(numeric_value(v));
    } else if (auto* str = dynamic_cast<ts::ast::StringLiteralExpr*>(expr)) {
        out.value = make_string_arg(str->value);
        out.is_string = true;
    } else {
        uint32_t line = expr ? expr->span.start.line : 0;
        lowerer_error("line " + std::to_string(line) + ": this expression is not supported yet");
        out.value = make_int32(0);
    }
    out.type = out.value->type;
    return out;
}

// Constants fold; BASIC rounds halves to even when a number becomes an integer.
ts::ir::Value* BasicLowerer::coerce_to(LoweredExpr& value, IrTypeKind kind) {
    if (!value.type || value.type->kind == kind) return value.value;
    auto* c = dynamic_cast<ts::ir::Constant*>(value.value);
    if (!c || value.is_string) {
        lowerer_error("this conversion is not supported yet");
        return value.value;
    }
    double d = std::nearbyint(c->as_double());
    if (kind == IrTypeKind::Int32 && !(d >= -2147483648.0 && d <= 2147483647.0)) {
        lowerer_error("Overflow");
        return value.value;
    }
    if (kind != IrTypeKind::Int32) d = c->as_double();
    switch (kind) {
    case IrTypeKind::Int32: value.value = make_int32(static_cast<int32_t>(d)); break;
    case IrTypeKind::Float: value.value = make_single(static_cast<float>(d)); break;
    case IrTypeKind::Double: value.value = make_double(d); break;
    default: lowerer_error("this conversion is not supported yet"); return value.value;
    }
    value.type = value.value->type;
    return value.value;
}
