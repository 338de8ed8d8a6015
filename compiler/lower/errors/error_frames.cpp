// The error frames of procedures that hold their own ON ERROR GOTO handler or ON ERROR RESUME
// NEXT. Such a procedure's polls take an error for its own trap (through its own dispatch block)
// before they leave the procedure for an outer one, and each of its statements announces its
// own retry id, so that RESUME and RESUME NEXT come back into the procedure.
#include <functional>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/stmt_lists.h"
#include "lower/errors/trap_state.h"

using ts::ir::IrType;
using ts::lower::StmtList;

// Called once the procedure's line and label blocks exist: ON ERROR RESUME NEXT, or a handler
// target among them, makes the procedure a trapping one, with a token of its own (in the
// module's continuation band, so that tokens of separately compiled modules differ).
void BasicLowerer::begin_procedure_trapping(const StmtList& body) {
    trap_state->local_trap_token = 0;
    bool own_handler = false;
    std::function<void(const StmtList&)> walk = [&](const StmtList& list) {
        for (const auto& owned : list) {
            auto* s = ts::ast::try_as<ts::ast::OnErrorStmt>(owned.get());
            if (s && s->mode == ts::ast::OnErrorMode::ResumeNext) own_handler = true;
            else if (s && s->mode == ts::ast::OnErrorMode::Goto && s->line_number && *s->line_number != 0)
                own_handler |= resolve_target_block(*s->line_number) != nullptr;
            else if (s && s->mode == ts::ast::OnErrorMode::Goto && s->label)
                own_handler |= resolve_target_block(*s->label) != nullptr;
            ts::lower::for_each_block_list(owned.get(), [&](StmtList& inner) { walk(inner); });
        }
    };
    walk(body);
    if (own_handler) trap_state->local_trap_token = continuation_base() + ++trap_state->local_trap_tokens_issued;
}

void BasicLowerer::lower_procedure_statement(ts::ast::Stmt* stmt) {
    if (!trap_state->local_trap_token) {
        lower_statement(stmt);
        emit_unwinding_poll();
        return;
    }
    ts::ir::Function* fn = builder.current_function;
    const int32_t id = body.next_cont_id;
    body.next_cont_id += 2;
    ts::ir::BasicBlock* retry = fn->create_block("stmt_retry");
    ts::ir::BasicBlock* resume_after = fn->create_block("resume_after");
    enter_block(retry);
    body.gosub_conts.push_back(GosubCont{id, retry});
    body.gosub_conts.push_back(GosubCont{id + 1, resume_after});
    builder.create_call(on_demand("rt_set_local_resume_cont"), {make_int32(id)});
    const size_t outer_frame = enter_resume_frame();
    lower_statement(stmt);
    emit_unwinding_poll();
    leave_resume_frame(outer_frame);
    enter_block(resume_after);
}

// The procedure's own handler takes the error here; otherwise the unwinding poll that follows
// leaves the procedure.
void BasicLowerer::emit_local_take_poll() {
    if (!trap_state->local_trap_token || !open_block()) return;
    ts::ir::Function* take = on_demand("rt_err_take_local");
    ts::ir::Value* taken = builder.create_call(take, {make_int32(trap_state->local_trap_token)}, "err_local");
    ts::ir::Value* is_taken = builder.create_icmp_ne(taken, make_int32(0), "is_local");
    ts::ir::BasicBlock* go_on = builder.current_function->create_block("no_local_err");
    builder.create_cond_br(is_taken, error_exit(body.gosub_dispatch_block, false), go_on);
    builder.set_current_block(go_on);
}

// A program that traps errors and runs off its end inside a handler ends with "No RESUME".
void BasicLowerer::emit_program_end_check() {
    if (!trap_state->error_trapping_used || module_mode || !open_block()) return;
    builder.create_call(on_demand("rt_err_program_end"), {});
}
