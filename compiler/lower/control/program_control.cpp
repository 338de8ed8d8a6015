// Statements about the running program as a whole: STOP, RUN, CLEAR, CHAIN, SHELL, ENVIRON,
// DATE$ =, TIME$ =, IOCTL and RESET (ON ERROR, RESUME and ERROR are error_trapping.cpp's). Most are
// one runtime call; RUN with a line number clears the variables and starts over at that line.
#include "ast/ast.h"
#include "lower/control/run_state.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/events/event_state.h"

using ts::ir::IrType;

// A string operand as it is; a number as the text STR$ gives it. The caller releases a temporary
// once the runtime has read it.
BasicLowerer::LoweredExpr BasicLowerer::lower_text_operand(ts::ast::Expr* expr, const char* name) {
    LoweredExpr value = expr ? lower_expression(expr) : LoweredExpr{};
    if (!value.value) return LoweredExpr{make_string_arg(""), IrType::get_string(), true, false};
    if (!value.is_string) make_string(value, name);
    return value;
}

// A compiled program cannot be continued, so STOP ends it as END does, without a GUI
// program's last event loop.
void BasicLowerer::lower_stop(ts::ast::StopStmt*) { lower_program_end(RtSlot::end, nullptr); }

void BasicLowerer::lower_chain(ts::ast::ChainStmt* s) {
    emit_common_flush();
    LoweredExpr file = lower_text_operand(s->file.get(), "chain_file");
    if (open_block()) builder.create_call(on_demand("rt_chain_run"), {file.value});
    free_if_temp(file);  // back here only when the program could not be started
}

void BasicLowerer::lower_shell(ts::ast::ShellStmt* s) {
    if (!s->command) {
        call_rt(RtSlot::shell, {make_int64(0)});
        return;
    }
    LoweredExpr command = lower_text_operand(s->command.get(), "shell_cmd");
    if (!open_block()) return;
    const int32_t mode = (s->dont_wait ? 2 : 0) + (s->hide ? 1 : 0);
    if (mode == 0) call_rt(RtSlot::shell, {command.value});
    else builder.create_call(on_demand("rt_shell_ex"), {command.value, make_int32(mode)});
    free_if_temp(command);
}

void BasicLowerer::lower_environ(ts::ast::EnvironStmt* s) {
    LoweredExpr text = lower_text_operand(s->setting.get(), "environ_text");
    if (open_block()) builder.create_call(on_demand("rt_environ_set"), {text.value});
    free_if_temp(text);
}

void BasicLowerer::lower_date(ts::ast::DateStmt* s) {
    LoweredExpr text = lower_text_operand(s->value.get(), "date_text");
    if (open_block()) builder.create_call(on_demand("rt_date_set"), {text.value});
    free_if_temp(text);
}

void BasicLowerer::lower_time(ts::ast::TimeStmt* s) {
    LoweredExpr text = lower_text_operand(s->value.get(), "time_text");
    if (open_block()) builder.create_call(on_demand("rt_time_set"), {text.value});
    free_if_temp(text);
}

void BasicLowerer::lower_ioctl(ts::ast::IoctlStmt* s) {
    ts::ir::Value* file =
        s->file_number ? numeric_operand(s->file_number.get(), ts::ir::IrTypeKind::Int32, 0) : make_int32(0);
    LoweredExpr text = lower_text_operand(s->control.get(), "ioctl_text");
    if (open_block()) builder.create_call(on_demand("rt_ioctl_stmt"), {file, text.value});
    free_if_temp(text);
}

void BasicLowerer::lower_reset(ts::ast::ResetStmt*) { builder.create_call(on_demand("rt_reset"), {}); }

// RUN f$: the name is only known when the RUN runs. A number other than a line number, or a
// label, is not a file name.
void BasicLowerer::lower_run_file(ts::ast::RunStmt* run) {
    LoweredExpr file = lower_expression(run->file.get());
    if (!file.value) return;
    if (!file.is_string) {
        lowerer_error("RUN takes a line number or a file name, not " + run->file->to_string() + " at " +
                      ts::lower::position_of(run->file.get()));
        return;
    }
    if (!open_block()) return;
    builder.create_call(on_demand("rt_run_file"), {file.value});
    // Back here only when the program could not be started.
    free_if_temp(file);
}

// RUN starts the program over in a fresh process; RUN "file" ends this program and starts that
// one, handing no COMMON on; RUN line clears the variables, as CLEAR does, and goes on at that
// line of the main program.
void BasicLowerer::lower_run(ts::ast::RunStmt* run) {
    if (run->file) {
        lower_run_file(run);
        return;
    }
    if (!open_block()) return;
    if (!run->target) {
        builder.create_call(on_demand("rt_run"), {});
        return;
    }
    if (const std::string* file = std::get_if<std::string>(&*run->target)) {
        builder.create_call(on_demand("rt_run_file"), {make_string_arg(*file)});
        return;
    }
    const int line = std::get<int>(*run->target);
    ts::ir::BasicBlock* target = body.inside_procedure ? nullptr : resolve_target_block(line);
    if (!target) {
        lowerer_error("RUN " + std::to_string(line) + " needs a line number of the main program at " +
                      ts::lower::position_of(run));
        return;
    }
    ts::ir::BasicBlock* restart = program_function->create_block(fresh_label("run_restart"));
    run_state->run_restarts.push_back({restart, line});
    builder.create_br(restart);
    continue_in_fresh_block("after_run");
}

// The clearing code needs every module-level variable, so each RUN line only branches to a block
// of its own; the blocks are filled once the main program is lowered: numbers become 0, strings
// empty, arrays are erased, READ starts over, files are closed, and no GOSUB, error, error trap or
// event trap is left, as in a program that starts.
void BasicLowerer::emit_run_restarts() {
    ts::ir::BasicBlock* here = builder.current_block;
    for (const auto& [block, line] : run_state->run_restarts) {
        builder.set_current_block(block);
        clear_for_run();
        call_rt(RtSlot::update_line, {make_int32(line)});
        builder.create_br(resolve_target_block(line));
    }
    builder.set_current_block(here);
}

// CLEAR, like RUN line, needs every module-level variable; it branches to a block of its own that
// is filled once the procedures are lowered, when the module's variables include those that only
// SHARED statements created, and then goes on after the statement.
void BasicLowerer::lower_clear(ts::ast::ClearStmt* stmt) {
    if (!open_block()) return;
    if (body.inside_procedure) {
        lowerer_error("CLEAR is allowed only in the main program at " + ts::lower::position_of(stmt));
        return;
    }
    for (auto& size : stmt->sizes) numeric_operand(size.get());
    ts::ir::BasicBlock* clear = program_function->create_block(fresh_label("clear_all"));
    ts::ir::BasicBlock* after = program_function->create_block(fresh_label("after_clear"));
    run_state->clear_blocks.push_back({clear, after});
    builder.create_br(clear);
    builder.set_current_block(after);
}

// Numbers 0, strings empty, arrays erased, files closed, no GOSUB, handler or error left; the
// DATA position stays.
void BasicLowerer::emit_clears() {
    if (run_state->clear_blocks.empty()) return;
    builder.set_current_function(program_function);
    for (const auto& [block, after] : run_state->clear_blocks) {
        builder.set_current_block(block);
        clear_storage(module_variables);
        builder.create_call(on_demand("rt_reset"), {});
        builder.create_call(on_demand("rt_gosub_unwind"), {make_int32(0)});
        call_rt(RtSlot::clear_error);
        builder.create_br(after);
    }
}

void BasicLowerer::clear_for_run() {
    clear_storage(body.variables.all());
    ts::ast::RestoreStmt restore;
    lower_restore(&restore);
    builder.create_call(on_demand("rt_reset"), {});
    if (event_state->event_trapping_used) builder.create_call(on_demand("rt_ev_clear"), {});
    builder.create_call(on_demand("rt_gosub_unwind"), {make_int32(0)});
    call_rt(RtSlot::clear_error);
}

void BasicLowerer::clear_storage(const std::unordered_map<std::string, Var>& scalars) {
    std::set<ts::ir::Value*> cleared;
    for (const auto& [key, var] : scalars) {
        if (!var.storage || !var.type || !cleared.insert(var.storage).second) continue;
        if (var.type->kind != ts::ir::IrTypeKind::String) {
            builder.create_store(zero_value(var.type->kind), var.storage);
        } else if (var.fixed_length > 0) {
            call_rt(RtSlot::str_fixed_assign,
                    {builder.create_load(var.storage, "run_fixed"), make_int32(var.fixed_length), make_int64(0)});
        } else {
            call_rt(RtSlot::string_free, {builder.create_load(var.storage, "run_str")});
            builder.create_store(make_string_arg(""), var.storage);
        }
    }
    for (const auto& [key, array] : body.arrays)
        if (array.storage) erase_array(key, key, array);
}

ts::ir::Value* BasicLowerer::zero_value(ts::ir::IrTypeKind kind) {
    switch (kind) {
    case ts::ir::IrTypeKind::Float: return make_single(0.0f);
    case ts::ir::IrTypeKind::Double: return make_double(0.0);
    case ts::ir::IrTypeKind::Currency: return make_currency(0);
    case ts::ir::IrTypeKind::Int64: return make_int64(0);
    default: return make_int32(0);
    }
}
