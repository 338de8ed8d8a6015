// ON ERROR, RESUME and ERROR. A handler is a continuation of the function that holds it: ON ERROR
// GOTO hands its id to the runtime, which puts it on the GOSUB stack when a poll takes an error,
// so that the function's dispatch block enters the handler. RESUME puts the id of the failed
// statement's retry or continue-after block there instead (error_frames.cpp builds those).
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/errors/trap_state.h"

using ts::ir::IrType;

void BasicLowerer::lower_on_error(ts::ast::OnErrorStmt* stmt) {
    if (!open_block()) return;
    using ts::ast::OnErrorMode;
    switch (stmt->mode) {
    case OnErrorMode::ResumeNext:
        if (body.inside_procedure && trap_state->local_trap_token)
            builder.create_call(on_demand("rt_on_error_resume_next_in"), {make_int32(trap_state->local_trap_token)});
        else call_rt(RtSlot::on_error_resume_next);
        if (!body.inside_procedure) trap_state->error_trapping_used = 1;
        break;
    case OnErrorMode::GotoZero: call_rt(RtSlot::on_error_goto_0); break;
    case OnErrorMode::Goto: register_error_handler(stmt); break;
    }
}

// A target of the procedure itself makes the handler the procedure's own (its token tells the
// runtime which procedure may take the error); a module-level target is the program function's.
void BasicLowerer::register_error_handler(ts::ast::OnErrorStmt* stmt) {
    const bool has_line = stmt->line_number && *stmt->line_number != 0;
    const bool has_label = !has_line && stmt->label && !stmt->label->empty();
    if (!has_line && !has_label) return;
    ts::ir::BasicBlock* block =
        has_line ? resolve_target_block(*stmt->line_number) : resolve_target_block(*stmt->label);
    if (body.inside_procedure && !block) {
        const std::string key = has_line ? "N:" + std::to_string(*stmt->line_number) : "L:" + *stmt->label;
        auto it = trap_state->error_handler_ids.find(key);
        if (it != trap_state->error_handler_ids.end()) {
            call_rt(RtSlot::on_error_goto, {make_int32(it->second), make_int32(0)});
            return;
        }
    }
    if (!block) block = forward_handler_block(has_line ? std::to_string(*stmt->line_number) : *stmt->label);
    const int32_t id = body.next_cont_id++;
    body.gosub_conts.push_back(GosubCont{id, block});
    trap_state->error_trapping_used = 1;
    const int32_t owner = body.inside_procedure ? trap_state->local_trap_token : 0;
    call_rt(RtSlot::on_error_goto, {make_int32(id), make_int32(owner)});
}

// A handler target that the function does not have (the semantic pass reports it): entering the
// block raises "Label not defined" (which ends the program, as an error inside a handler does),
// so the block is never left without a terminator.
ts::ir::BasicBlock* BasicLowerer::forward_handler_block(const std::string& target) {
    ts::ir::Function* fn = builder.current_function;
    ts::ir::BasicBlock* block = fn->create_block("err_fwd_" + target);
    ts::ir::BasicBlock* here = builder.current_block;
    builder.set_current_block(block);
    call_rt(RtSlot::raise_error, {make_int32(8)});
    if (body.inside_procedure && body.proc_exit_block) {
        builder.create_br(body.proc_exit_block);
    } else {
        call_rt(RtSlot::end);
        builder.create_ret(make_int32(0));
    }
    builder.set_current_block(here);
    return block;
}

// A runtime check that answered 0 raised an error: the statement ends there, in the block this
// returns, and the poll after the statement hands the error to a trap. The lowering goes on in
// the block for an answer other than 0.
ts::ir::BasicBlock* BasicLowerer::branch_unless_raised(ts::ir::Value* ok, const std::string& prefix) {
    ts::ir::Function* fn = builder.current_function;
    ts::ir::BasicBlock* go_on = fn->create_block(fresh_label(prefix + "_ok"));
    ts::ir::BasicBlock* raised = fn->create_block(fresh_label(prefix + "_raised"));
    builder.create_cond_br(builder.create_icmp_ne(ok, make_int32(0), prefix + "_is_ok"), go_on, raised);
    builder.set_current_block(go_on);
    return raised;
}

void BasicLowerer::lower_resume(ts::ast::ResumeStmt* stmt) {
    using ts::ast::ResumeMode;
    if (!open_block()) return;
    ts::ir::BasicBlock* target = nullptr;
    if (stmt->mode == ResumeMode::Line || stmt->mode == ResumeMode::Label) {
        target = resume_target(stmt->target);
        if (!target) {
            call_rt(RtSlot::raise_error, {make_int32(8)});
            return;
        }
    } else if (stmt->mode != ResumeMode::Retry && stmt->mode != ResumeMode::Next) {
        return;
    }
    // Without an error being handled, RESUME raises "RESUME without error" and does not jump.
    ts::ir::BasicBlock* raised =
        branch_unless_raised(builder.create_call(rt(RtSlot::resume_next), {}, "resumed"), "resume");
    if (target) {
        builder.create_br(target);
    } else if (module_mode && !body.inside_procedure) {
        builder.create_ret(make_int32(stmt->mode == ResumeMode::Retry ? 1 : 2));
    } else {
        call_rt(stmt->mode == ResumeMode::Retry ? RtSlot::resume_push_cont : RtSlot::resume_push_cont_next);
        builder.create_br(body.gosub_dispatch_block);
    }
    builder.set_current_block(raised);
}

// A label is looked up as written, then upper-cased.
ts::ir::BasicBlock* BasicLowerer::resume_target(const ts::ast::JumpTarget& target) {
    if (const int* line = std::get_if<int>(&target)) return resolve_target_block(*line);
    const std::string& label = std::get<std::string>(target);
    if (ts::ir::BasicBlock* block = resolve_target_block(label)) return block;
    return resolve_target_block(ts::lower::upper_ascii(label));
}

void BasicLowerer::lower_error_stmt(ts::ast::ErrorStmt* stmt) {
    LoweredExpr code = lower_expression(stmt->code.get());
    if (code.is_string) {
        report_type_mismatch(stmt->code.get());
        return;
    }
    if (!code.value || !open_block()) return;
    call_rt(RtSlot::raise_error, {checked_int32(code)});
}
