// The statement loop of the program function: each module-level statement enters the blocks of
// its line numbers and labels, reports its line to the runtime, and is lowered either plainly or
// inside the error-trap frame (a retry and a resume continuation around it, and an error poll
// after it). In a separately compiled module, executable module-level statements are set aside
// in skipped runs: they run only when an error handler jumps into them.
#include "ast/ast.h"
#include "lower/control/label_state.h"
#include "lower/core/basic_lowerer.h"
#include "lower/errors/trap_state.h"

namespace {

bool is_definition(ts::ast::Stmt* s) {
    return ts::ast::try_as<ts::ast::SubStmt>(s) || ts::ast::try_as<ts::ast::FunctionStmt>(s) ||
           ts::ast::try_as<ts::ast::TypeDeclStmt>(s);
}

// Statements that a module runs at start-up even though its other module-level code is skipped.
bool is_declaration(ts::ast::Stmt* s) {
    if (auto* call = ts::ast::try_as<ts::ast::CallStmt>(s)) return !call->name.empty() && call->name[0] == '$';
    return ts::ast::try_as<ts::ast::DimStmt>(s) || ts::ast::try_as<ts::ast::RedimStmt>(s) ||
           ts::ast::try_as<ts::ast::CommonStmt>(s) || ts::ast::try_as<ts::ast::SharedStmt>(s) ||
           ts::ast::try_as<ts::ast::StaticStmt>(s) || ts::ast::try_as<ts::ast::ConstStmt>(s) ||
           ts::ast::try_as<ts::ast::DeclareStmt>(s) || ts::ast::try_as<ts::ast::DeclareLibraryBlock>(s) ||
           ts::ast::try_as<ts::ast::DefTypeStmt>(s) || ts::ast::try_as<ts::ast::RemStmt>(s) ||
           ts::ast::try_as<ts::ast::IncludeStmt>(s) || ts::ast::try_as<ts::ast::DataStmt>(s);
}

}  // namespace

void BasicLowerer::enter_block(ts::ir::BasicBlock* block) {
    branch_if_open(block);
    builder.set_current_block(block);
}

void BasicLowerer::lower_module_statements(ts::ast::Program* program) {
    body.basic_line = 0;
    const size_t count = program->statements.size();
    for (size_t index = 0; index < count; ++index) lower_module_statement(program, index);
    for (ts::ir::BasicBlock* block : label_state->statement_blocks[count]) enter_block(block);
}

void BasicLowerer::lower_module_statement(ts::ast::Program* program, size_t index) {
    ts::ast::Stmt* stmt = program->statements[index].get();
    if (ts::ast::try_as<ts::ast::OptionBaseStmt>(stmt)) return;
    if (label_state->statement_lines[index] >= 0) body.basic_line = label_state->statement_lines[index];
    if (module_mode && !dll_build) sort_into_skipped_run(stmt);
    for (ts::ir::BasicBlock* block : label_state->statement_blocks[index]) {
        enter_block(block);
        int32_t line = recorded_line(block);
        if (line > 0) call_rt(RtSlot::update_line, {make_int32(line)});
    }
    // Past a procedure, the nearest numbered line before what follows may be one of its own.
    if (is_definition(stmt)) {
        if (int32_t line = numbered_line_before(stmt->span.end.line); line > 0) body.basic_line = line;
        return;
    }
    if (!open_block()) builder.set_current_block(program_function->create_block(fresh_label("unreached")));
    // The statement announces its line itself, inside the block RESUME comes back to.
    body.top_level_statement = true;
    forget_error_releases();

    if (module_mode || !trap_state->error_trapping_used) {
        lower_statement(stmt);
        if (trap_state->error_trapping_used && !module_mode && open_block()) {
            ts::ir::BasicBlock* no_err = program_function->create_block("no_err");
            emit_error_poll(no_err);
            builder.set_current_block(no_err);
        }
    } else {
        lower_trapped_statement(stmt);
    }
}

void BasicLowerer::sort_into_skipped_run(ts::ast::Stmt* stmt) {
    if (is_definition(stmt)) return;
    if (is_declaration(stmt)) {
        close_skipped_run();
        return;
    }
    if (!skipped_run_join) {
        skipped_run_join = program_function->create_block("modlvl_after");
        branch_if_open(skipped_run_join);
        builder.set_current_block(program_function->create_block("modlvl_code"));
    }
    if (!ts::ast::try_as<ts::ast::LabelStmt>(stmt)) ++never_run_count;
}

void BasicLowerer::close_skipped_run() {
    if (!skipped_run_join) return;
    enter_block(skipped_run_join);
    skipped_run_join = nullptr;
}

// The runtime learns the statement's retry continuation before it runs; after it, a pending
// error goes to the dispatch block, which takes the handler's continuation.
void BasicLowerer::lower_trapped_statement(ts::ast::Stmt* stmt) {
    const int32_t id = body.next_cont_id;
    body.next_cont_id += 2;
    ts::ir::BasicBlock* retry = program_function->create_block("stmt_retry");
    enter_block(retry);
    body.gosub_conts.push_back(GosubCont{id, retry});
    ts::ir::BasicBlock* resume_after = program_function->create_block("resume_after");
    body.gosub_conts.push_back(GosubCont{id + 1, resume_after});
    const size_t outer_frame = enter_resume_frame();
    // A procedure may switch trapping on while the statement that called it runs, so then every
    // statement announces its retry id.
    if (trap_state->error_handler_ids.empty() && !other_modules_trap_errors && !trap_state->traps_in_procedures) {
        ts::ir::Value* trapping = builder.create_call(rt(RtSlot::is_error_trapping), {}, "trapping");
        ts::ir::Value* is_trapping = builder.create_icmp_ne(trapping, make_int32(0), "is_trapping");
        ts::ir::BasicBlock* set = program_function->create_block("set_resume_cont");
        ts::ir::BasicBlock* skip = program_function->create_block("skip_resume_cont");
        builder.create_cond_br(is_trapping, set, skip);
        builder.set_current_block(set);
        call_rt(RtSlot::set_resume_cont, {make_int32(id)});
        builder.create_br(skip);
        builder.set_current_block(skip);
    } else {
        call_rt(RtSlot::set_resume_cont, {make_int32(id)});
    }
    lower_statement(stmt);
    if (open_block()) emit_error_poll(resume_after);
    leave_resume_frame(outer_frame);
    enter_block(resume_after);
}

void BasicLowerer::emit_error_poll(ts::ir::BasicBlock* no_error) {
    ts::ir::Value* herr = builder.create_call(rt(RtSlot::check_error), {}, "herr");
    ts::ir::Value* is_err = builder.create_icmp_ne(herr, make_int32(0), "is_err");
    builder.create_cond_br(is_err, error_exit(body.gosub_dispatch_block, false), no_error);
    note_error_polled();
}

void BasicLowerer::finish_program_function(ts::ast::Program* program) {
    if (module_mode) {
        if (open_block()) builder.create_ret(make_int32(0));
        if (never_run_count > 0 && trap_state->error_handler_ids.empty())
            warn(std::to_string(never_run_count) +
                 " module-level statement(s) never run: TS runs the module-level code of a module "
                 "that is not the main program only as error handlers");
        return;
    }
    if (!open_block()) return;
    if (gui_used) {
        gui_emit_event_loop(true);
        builder.create_call(on_demand("rt_gui_finish"), {});
    }
    if (!open_block()) return;
    emit_program_end_check();
    call_rt(RtSlot::end);
    builder.create_ret(make_int32(0));
}
