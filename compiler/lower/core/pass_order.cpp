// The single entry of the lowering and its fixed pass order: runtime declarations and pre-passes
// over the whole program, the program function with every module-level statement, then the
// procedure bodies, and in module mode the marker symbols last.
#include "ast/ast.h"
#include "lower/control/label_state.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/stmt_lists.h"
#include "lower/events/event_state.h"

void BasicLowerer::lower(ts::ast::Program* program) {
    if (!program) return;
    declare_runtime();
    prescan_udt_types(program);
    collect_sub_signatures(program);
    collect_proc_effects(program);
    prescan_data_labels(program);
    collect_numbered_lines(program);
    pre_scan(program);
    uses_graphics = true;  // every program links as a graphics program
    storage_event_walk(program);
    error_target_walk(program);
    gui_collect(program);

    create_program_function(program);
    emit_error_handlers_and_body();
    if (event_state->event_trapping_used && !module_mode) emit_event_dispatch_frame();
    body.var_init_block = builder.current_block;
    body.var_init_index = builder.current_block->instructions.size();
    collect_array_shapes(program->statements);
    main_body_implicit_arrays = true;
    for (auto& stmt : program->statements)
        if (auto* body = ts::lower::procedure_body(stmt.get())) dim_implicit_arrays(*body);
    dim_implicit_arrays(program->statements);
    main_body_implicit_arrays = false;
    body.deftype.fill(ts::lexer::TypeSuffix::None);
    dim_implicit_arrays(program->statements);
    bind_common_statements(program->statements);

    lower_module_statements(program);
    close_skipped_run();
    finish_program_function(program);
    emit_run_restarts();
    emit_gosub_dispatch(program_function);
    module_variables = body.variables.all();
    find_outside_writes();
    lower_procedure_bodies(program);
    emit_clears();
    if (module_mode) emit_trailing_markers();
    // After a reported error the IR is thrown away: a stand-in value of another kind is no fault.
    if (error_count == 0) check_runtime_calls();
}

// Steps 10 to 18: the function, its start-up code, the DATA table and its line and label blocks.
void BasicLowerer::create_program_function(ts::ast::Program* program) {
    if (module_mode) module.is_main_module = false;
    const std::string name = module_mode ? module_init_symbol : "main";
    program_function = module.create_function(name, ts::ir::IrType::get_int32());
    builder.set_current_function(program_function);
    builder.set_current_block(program_function->create_block("entry"));
    if (module_mode) {
        emit_module_guard();
        emit_data_base();
    } else {
        emit_runtime_startup(program);
    }
    emit_data_table(program);
    if (!module_mode) call_other_module_inits();
    reset_function_frame();
    create_top_level_label_blocks(program);
}

// Steps 19 to 22: the dispatch block, the error-handler ids and the way into "main_body".
void BasicLowerer::emit_error_handlers_and_body() {
    body.gosub_dispatch_block = program_function->create_block("gosub_dispatch");
    if (module_mode) {
        ts::ir::BasicBlock* here = builder.current_block;
        builder.set_current_block(module_reentry_block);
        builder.create_br(body.gosub_dispatch_block);
        builder.set_current_block(here);
    }
    assign_error_handler_ids();
    setup_error_trapping();
    open_main_body();
}

void BasicLowerer::lower_procedure_bodies(ts::ast::Program* program) {
    for (auto& owned : program->statements) {
        if (auto* sub = ts::ast::try_as<ts::ast::SubStmt>(owned.get())) lower_sub_body(sub);
        else if (auto* fn = ts::ast::try_as<ts::ast::FunctionStmt>(owned.get())) lower_function_body(fn);
    }
}
