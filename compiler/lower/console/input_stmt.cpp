// INPUT and LINE INPUT, from the keyboard and from files. The runtime reads, checks and
// re-prompts; the lowering names the prompt and hands over each target's address, in the
// target's own kind. INPUT stores nothing until rt_input_done (rt_file_input_done) has a value
// for every target, and LINE INPUT nothing when there is no line, so a variable keeps its value
// when the input ends; STRING * n targets are copied into their buffers only after it.
#include <algorithm>
#include <optional>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

// The extension integer kinds go through rt_input_kind and rt_file_input_kind, which take the
// kind's code (rt_numeric_kinds.h).
struct InputRoutines {
    RtSlot console, file;
};

bool input_routines(IrTypeKind kind, InputRoutines& out) {
    switch (kind) {
    case IrTypeKind::Int32: out = {RtSlot::input_int, RtSlot::file_input_int}; return true;
    case IrTypeKind::Int64: out = {RtSlot::input_long, RtSlot::file_input_long}; return true;
    case IrTypeKind::Float: out = {RtSlot::input_single, RtSlot::file_input_single}; return true;
    case IrTypeKind::Double: out = {RtSlot::input_double, RtSlot::file_input_double}; return true;
    case IrTypeKind::Currency: out = {RtSlot::input_currency, RtSlot::file_input_currency}; return true;
    case IrTypeKind::String: out = {RtSlot::input_string, RtSlot::file_input_string}; return true;
    default: return false;
    }
}

bool reads_file(const std::optional<int>& number, const ts::ast::ExprPtr& expr) {
    return number.has_value() || expr != nullptr;
}

}  // namespace

// INPUT [;] ["prompt" {; | ,}] target {, target}   |   INPUT #file, target {, target}
void BasicLowerer::lower_input(ts::ast::InputStmt* stmt) {
    const bool from_file = reads_file(stmt->file_number, stmt->file_number_expr);
    ts::ir::Value* file = nullptr;
    if (from_file) {
        file = file_num_value(stmt->file_number_expr.get(), stmt->file_number.value_or(0));
        if (stmt->names.empty()) return;
    } else {
        if (stmt->same_line) builder.create_call(on_demand("rt_input_same_line"), {});
        call_rt(RtSlot::input_prompt,
                {make_string_arg(stmt->prompt.value_or("")), make_int32(stmt->question_mark ? 1 : 0)});
    }
    // INPUT fills its places only at the end of the statement, once every value is there: when
    // a subscript calls the program's own FUNCTION, which may resize or erase an array the
    // statement fills, every subscript is evaluated first and the places are found after the
    // last call.
    const bool subscripts_call =
        std::any_of(stmt->targets.begin(), stmt->targets.end(),
                    [&](const ts::ast::ExprPtr& t) { return calls_program_function(t.get()); });
    if (subscripts_call)
        for (const auto& target : stmt->targets)
            if (target) hold_subscripts(target.get());
    std::vector<FixedStringRead> fixed;
    std::vector<IoTarget> fitted;
    if (from_file) builder.create_call(on_demand("rt_file_input_begin"), {});
    for (size_t i = 0; i < stmt->names.size(); ++i) lower_input_target(stmt, i, file, fixed, fitted);
    if (from_file) builder.create_call(on_demand("rt_file_input_done"), {});
    else call_rt(RtSlot::input_done);
    for (const FixedStringRead& read : fixed) store_fixed_string_read(read);
    for (const IoTarget& target : fitted) fit_to_run_width(target.address, target.run_width);
    if (subscripts_call)
        for (const auto& target : stmt->targets)
            if (target) drop_held(target.get());
    emit_error_stop();
}

void BasicLowerer::lower_input_target(ts::ast::InputStmt* stmt, size_t index, ts::ir::Value* file,
                                      std::vector<FixedStringRead>& fixed, std::vector<IoTarget>& fitted) {
    ts::ast::Expr* expr = index < stmt->targets.size() ? stmt->targets[index].get() : nullptr;
    IoTarget target;
    InputRoutines routines;
    if (!io_target(expr, stmt->names[index], "INPUT", target)) return;
    if (!input_routines(target.type->kind, routines)) {
        warn("unsupported INPUT type");
        return;
    }
    if (target.fixed_length > 0) fixed.push_back(fixed_string_temp(target));
    if (target.element && target.run_width) fitted.push_back(target);
    ts::ir::Value* place = target.fixed_length > 0 ? fixed.back().temp : target.address;
    ts::ir::Value* address = builder.create_gep(place, make_int32(0), file ? "finp_addr" : "inp_addr");
    const bool extension = target.tsint != 0 && target.type->kind != IrTypeKind::String;
    ts::ir::Value* code = make_int32(place_code(target.type->kind, target.tsint));
    if (!file) {
        if (extension) builder.create_call(on_demand("rt_input_kind"), {address, code});
        else builder.create_call(rt(routines.console), {address});
        return;
    }
    ts::ir::Value* as_int = builder.create_ptrtoint(address, IrType::get_int64(), "ptr_i64");
    if (extension) builder.create_call(on_demand("rt_file_input_kind"), {file, as_int, code});
    else builder.create_call(rt(routines.file), {file, as_int});
}

// LINE INPUT [;] ["prompt";] target$   |   LINE INPUT #file, target$
void BasicLowerer::lower_line_input(ts::ast::LineInputStmt* stmt) {
    // A file number that calls the program's own FUNCTION is evaluated before the place is found.
    ts::ast::Expr* file_number = stmt->file_number_expr.get();
    const bool number_call = calls_program_function(file_number);
    if (number_call) hold_value(file_number);
    lower_line_input_into(stmt);
    if (number_call) drop_held(file_number);
}

void BasicLowerer::lower_line_input_into(ts::ast::LineInputStmt* stmt) {
    IoTarget target;
    if (!io_target(stmt->variable.get(), stmt->variable_name, "LINE INPUT", target)) return;
    if (target.type->kind != IrTypeKind::String) {
        if (stmt->variable) report_type_mismatch(stmt->variable.get());
        else
            lowerer_error("Type mismatch at " + std::to_string(stmt->span.start.line) + ":" +
                          std::to_string(stmt->span.start.column));
        return;
    }
    // The line goes straight into the variable's slot, or into a STRING * n one's copy.
    std::optional<FixedStringRead> fixed;
    if (target.fixed_length > 0) fixed = fixed_string_temp(target);
    ts::ir::Value* slot = builder.create_gep(fixed ? fixed->temp : target.address, make_int32(0), "ln_addr");
    if (reads_file(stmt->file_number, stmt->file_number_expr)) {
        ts::ir::Value* file = file_num_value(stmt->file_number_expr.get(), stmt->file_number.value_or(0));
        ts::ir::Value* address = builder.create_ptrtoint(slot, IrType::get_int64(), "ptr_i64");
        builder.create_call(on_demand("rt_file_line_input_to"), {file, address});
    } else {
        if (stmt->same_line) builder.create_call(on_demand("rt_input_same_line"), {});
        if (stmt->prompt && *stmt->prompt) {
            LoweredExpr prompt = lower_expression(stmt->prompt->get());
            if (!prompt.is_string) make_string(prompt, "prompt_str");
            call_rt(RtSlot::input_prompt, {prompt.value, make_int32(0)});
            free_if_temp(prompt);
        }
        builder.create_call(on_demand("rt_line_input_console_to"), {slot});
    }
    if (fixed) store_fixed_string_read(*fixed);
    if (target.element) fit_to_run_width(target.address, target.run_width);
    emit_error_stop();
}
