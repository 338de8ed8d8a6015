// The one entry for expressions: dispatch by node kind, literals, the ownership of string
// temporaries, and the run-time error poll after each complete expression.
//
// A string temporary (`is_temp`) belongs to its consumer, which either stores it (an assignment
// takes it over) or releases it once with rt_string_free after its last use.
#include <cmath>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/errors/trap_state.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

BasicLowerer::LoweredExpr BasicLowerer::lower_expression(ts::ast::Expr* expr) {
    if (!expr) return LoweredExpr{};
    if (LoweredExpr v; !held.values.empty() && take_held(expr, v)) return v;
    if (!held.kept.empty())
        if (auto kept = held.kept.find(expr); kept != held.kept.end()) return kept->second;
    ++expression_depth;
    LoweredExpr out;
    switch (expr->kind) {
    case ts::ast::ExprKind::Literal:
        if (auto* lit = ts::ast::try_as<ts::ast::LiteralExpr>(expr)) out = lower_literal(lit);
        else out = lower_string_literal(ts::ast::as<ts::ast::StringLiteralExpr>(expr));
        break;
    case ts::ast::ExprKind::Identifier: out = lower_identifier(ts::ast::as<ts::ast::IdentifierExpr>(expr)); break;
    case ts::ast::ExprKind::Unary: out = lower_unary(ts::ast::as<ts::ast::UnaryExpr>(expr)); break;
    case ts::ast::ExprKind::Binary: out = lower_binary(ts::ast::as<ts::ast::BinaryExpr>(expr)); break;
    case ts::ast::ExprKind::FunctionCall:
        out = lower_function_call(ts::ast::as<ts::ast::FunctionCallExpr>(expr));
        break;
    case ts::ast::ExprKind::MemberAccess:
        out = lower_member_access(ts::ast::as<ts::ast::MemberAccessExpr>(expr));
        break;
    // The parser writes array elements and bounds as function calls; these nodes never reach here.
    case ts::ast::ExprKind::ArrayAccess:
    case ts::ast::ExprKind::Lbound:
    case ts::ast::ExprKind::Ubound: out = lower_unbuilt_expression(expr); break;
    }
    --expression_depth;
    if (!held.copy.empty()) own_held_read(expr, out);
    // Until its consumer releases it or stores it, an error that cuts the statement short
    // releases it.
    if (out.is_temp && out.is_string) release_on_error(ErrorRelease::String, out.value);
    if (expression_depth == 0 && expr->kind != ts::ast::ExprKind::Literal) emit_error_stop();
    return out;
}

BasicLowerer::LoweredExpr BasicLowerer::lower_unbuilt_expression(ts::ast::Expr* expr) {
    lowerer_error(expr->to_string() + " is not supported yet at " + ts::lower::position_of(expr));
    return LoweredExpr{make_int32(0), IrType::get_int32()};
}

// Digits beyond INTEGER's range make a LONG literal, as 40000 is; -32768 is still an INTEGER.
BasicLowerer::LoweredExpr BasicLowerer::integer_literal(int64_t v) {
    if (v >= -32768 && v <= 32767) return LoweredExpr{make_int32(static_cast<int32_t>(v)), IrType::get_int32()};
    return LoweredExpr{make_int64(v), IrType::get_int64()};
}

BasicLowerer::LoweredExpr BasicLowerer::lower_literal(ts::ast::LiteralExpr* lit) {
    const auto& v = lit->value;
    LoweredExpr out;
    if (v.extension != ts::lexer::NumericValue::Plain) {
        // Held as a variable of its kind holds it, so every operation sees that kind.
        const bool is_long = v.kind == ts::lexer::NumericValue::Long;
        out.value = is_long ? make_int64(v.long_value) : make_int32(v.int_value);
        out.type = out.value->type;
        out.tsint = v.extension;
        out.keeps_bits = true;
        return out;
    }
    switch (v.kind) {
    case ts::lexer::NumericValue::Integer: return integer_literal(v.int_value);
    case ts::lexer::NumericValue::Long: out.value = make_int64(v.long_value); break;
    case ts::lexer::NumericValue::Integer64:
    case ts::lexer::NumericValue::Unsigned64:
        out.value = make_int64(v.long_value);
        out.tsint = v.kind == ts::lexer::NumericValue::Integer64 ? 5 : 6;
        out.keeps_bits = tsint_keeps_bits(out.tsint);  // as a variable of the kind
        break;
    case ts::lexer::NumericValue::Single: out.value = make_single(v.single_value); break;
    case ts::lexer::NumericValue::Double: out.value = make_double(v.double_value); break;
    case ts::lexer::NumericValue::Currency: out.value = make_currency(v.currency_value); break;
    default: return out;
    }
    out.type = out.value->type;
    return out;
}

BasicLowerer::LoweredExpr BasicLowerer::lower_string_literal(ts::ast::StringLiteralExpr* lit) {
    LoweredExpr out;
    out.value = literal_text_value(lit->value);
    out.type = IrType::get_string();
    out.is_string = true;
    out.is_temp = out.value->kind != ts::ir::Value::Kind::Constant;
    return out;
}

// Text with a zero byte inside is copied whole into a string of its own (the caller's).
ts::ir::Value* BasicLowerer::literal_text_value(const std::string& text) {
    ts::ir::Value* constant = make_string_arg(text);
    if (text.find('\0') == std::string::npos) return constant;
    return builder.create_call(on_demand("rt_str_literal"), {constant, make_int32(static_cast<int32_t>(text.size()))},
                               "lit_nul");
}

void BasicLowerer::free_if_temp(const LoweredExpr& value) {
    if (value.is_temp && value.is_string && value.value && open_block()) call_rt(RtSlot::string_free, {value.value});
    if (value.is_temp) released(value.value);
}

ts::ir::Value* BasicLowerer::owned_string_copy(ts::ir::Value* text) {
    return builder.create_call(on_demand("rt_strdup_pub"), {text}, "own_str");
}

// After a complete expression, a pending run-time error leaves the statement: at module level of
// a program with an ON ERROR handler through the dispatch block; inside a procedure, an error
// that unwinds to such a handler leaves through the procedure's exit.
void BasicLowerer::emit_error_stop() {
    if (!open_block() || !error_stop_here()) return;
    if (body.inside_procedure) {
        emit_unwinding_poll();
        return;
    }
    ts::ir::Value* err = builder.create_call(rt(RtSlot::check_error), {}, "err_stop");
    ts::ir::Value* stop = builder.create_icmp_ne(err, make_int32(0), "is_stop");
    ts::ir::BasicBlock* go_on = builder.current_function->create_block("no_err_stop");
    builder.create_cond_br(stop, error_exit(body.gosub_dispatch_block, false), go_on);
    builder.set_current_block(go_on);
    note_error_polled();
}

// A poll where an error may have been raised since the last one: nothing more of a statement runs
// once it raised an error (no FUNCTION, DEF FN or library routine that an expression calls later
// is entered), and no later statement of a block.
void BasicLowerer::emit_error_stop_if_raised() {
    if (builder.raise_points != trap_state->polled_raise_points) emit_error_stop();
}

// Whether a poll here could leave the statement: a trap may take an error raised in it.
bool BasicLowerer::error_stop_here() const {
    if (!builder.current_function) return false;
    if (body.inside_procedure) return (trap_state->has_error_goto || module_mode) && body.proc_exit_block;
    return !module_mode && trap_state->error_trapping_used && body.gosub_dispatch_block &&
           builder.current_function == program_function;
}

// Where a check inside a built-in call's arguments failed and execution goes on with the value
// it refused (a CINT of 40000 is still 40000 there): with a trap in force, the statement is left
// at once, so that no built-in runs with that value, as SPACE$ would make a string of its size.
// The path that passed the check is not polled by this.
void BasicLowerer::leave_on_refusal() {
    if (builtin_depth == 0) return;
    const int64_t polled = trap_state->polled_raise_points;
    const int64_t raised = builder.raise_points;
    emit_error_stop();
    trap_state->polled_raise_points = polled;
    builder.raise_points = raised;
}

// An error raised before this point has been taken.
void BasicLowerer::note_error_polled() { trap_state->polled_raise_points = builder.raise_points; }

// An expression already reported as not built yet stands in as 0; its type is unknown, so no
// mismatch is reported for it on top.
void BasicLowerer::report_type_mismatch(const ts::ast::Expr* at) {
    if (already_reported.count(at)) return;
    lowerer_error("Type mismatch at " + std::to_string(at->span.start.line) + ":" +
                  std::to_string(at->span.start.column));
}

// A string operand becomes its VAL; a temporary is released right after.
void BasicLowerer::make_numeric(LoweredExpr& value) {
    if (!value.is_string) return;
    ts::ir::Value* number = builder.create_call(rt(RtSlot::val), {value.value}, "str2num");
    free_if_temp(value);
    value = LoweredExpr{number, IrType::get_double(), false, false};
}

// A numeric operand becomes its text as STR$ writes it: a fresh string, so a temporary.
void BasicLowerer::make_string(LoweredExpr& value, const char* name) {
    if (value.is_string || !value.value) return;
    coerce_to(value, IrTypeKind::Double);
    ts::ir::Value* text = builder.create_call(rt(RtSlot::str_val_fn), {value.value}, name);
    value = LoweredExpr{text, IrType::get_string(), true, true};
    release_on_error(ErrorRelease::String, text);
}
