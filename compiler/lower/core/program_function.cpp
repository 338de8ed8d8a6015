// The program function's opening: the module re-entry guard or the runtime start-up, the DATA
// table, the other modules' initialisers, the error-handler ids and the way into "main_body".
#include "lower/core/basic_lowerer.h"
#include "lower/core/stmt_lists.h"
#include "lower/data/data_state.h"
#include "lower/errors/trap_state.h"

using ts::ir::IrType;

ts::ir::BasicBlock* BasicLowerer::open_block() const {
    ts::ir::BasicBlock* block = builder.current_block;
    return block && !block->get_terminator() ? block : nullptr;
}

void BasicLowerer::branch_if_open(ts::ir::BasicBlock* target) {
    if (open_block()) builder.create_br(target);
}

// The first call of an initialiser runs its start-up; every later call is an error-handler
// re-entry and goes straight to the dispatch block.
void BasicLowerer::emit_module_guard() {
    ts::ir::Value* started = module.create_global("tsl6_mod_started", IrType::get_int32());
    module_reentry_block = program_function->create_block("mod_err_entry");
    ts::ir::BasicBlock* startup = program_function->create_block("mod_startup");
    ts::ir::Value* flag = builder.create_load(started, "mod_started");
    ts::ir::Value* again = builder.create_icmp_ne(flag, make_int32(0), "mod_again");
    builder.create_cond_br(again, module_reentry_block, startup);
    builder.set_current_block(startup);
    builder.create_store(make_int32(1), started);
}

void BasicLowerer::emit_runtime_startup(ts::ast::Program* program) {
    if (gui_used) builder.create_call(declare_extern("rt_defer_window", IrType::get_void()), {});
    call_rt(RtSlot::init);
    call_rt(RtSlot::init_mode, {make_int32(1)});
    if (gui_used || program->uses_msgbox) builder.create_call(declare_extern("rt_gui_init", IrType::get_void()), {});
    for (auto& stmt : program->statements) {
        auto* call = ts::ast::try_as<ts::ast::CallStmt>(stmt.get());
        if (!call || call->name != "$RESIZE" || call->args.size() < 2) continue;
        ts::ir::Function* resize_set = on_demand("rt_resize_set");
        LoweredExpr w = lower_expression(call->args[0].get());
        coerce_to(w, ts::ir::IrTypeKind::Int32);
        LoweredExpr h = lower_expression(call->args[1].get());
        coerce_to(h, ts::ir::IrTypeKind::Int32);
        builder.create_call(resize_set, {w.value, h.value});
    }
    ts::ir::Value* zero[4] = {make_int32(0), make_int32(0), make_int32(0), make_int32(0)};
    call_rt(RtSlot::screen_safe, {zero[0], zero[1], zero[2], zero[3]});
}

// A module's READ and RESTORE count from the DATA items pushed before its own.
void BasicLowerer::emit_data_base() {
    data_state->data_base_global = module.create_global("tsl6_data_base", IrType::get_int32());
    data_state->data_ptr_global = module.create_global("tsl6_data_ptr", IrType::get_int32());
    ts::ir::Function* data_count = on_demand("rt_data_count");
    ts::ir::Value* base = builder.create_call(data_count, {}, "data_base");
    builder.create_store(base, data_state->data_base_global);
    builder.create_store(base, data_state->data_ptr_global);
}

// The DATA of the program and of each procedure body is pushed in source order.
void BasicLowerer::emit_data_table(ts::ast::Program* program) {
    auto push = [this](ts::ast::DataStmt* data) { lower_data(data); };
    for (auto& stmt : program->statements) {
        if (auto* body = ts::lower::procedure_body(stmt.get())) {
            for (auto& inner : *body) ts::lower::for_each_data(inner.get(), push);
        } else {
            ts::lower::for_each_data(stmt.get(), push);
        }
    }
}

void BasicLowerer::call_other_module_inits() {
    for (const std::string& init : other_module_inits)
        builder.create_call(declare_extern(init, IrType::get_int32()), {});
}

void BasicLowerer::reset_function_frame() {
    body.line_blocks.clear();
    body.label_blocks.clear();
    body.gosub_conts.clear();
    body.next_cont_id = continuation_base();
    trap_state->error_trapping_used = 0;
}

// Continuation ids of a module lie in a band of their own, derived from its initialiser name.
int32_t BasicLowerer::continuation_base() const {
    if (!module_mode) return 1;
    uint32_t hash = 2166136261u;
    for (unsigned char c : module_init_symbol) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash % 9000u) * 100000 + 1000000;
}

// ON ERROR GOTO inside a procedure may name a module-level line or label: the program function
// owns the handler and gives it a continuation id.
void BasicLowerer::assign_error_handler_ids() {
    trap_state->error_handler_ids.clear();
    for (const std::string& key : trap_state->proc_error_targets) {
        ts::ir::BasicBlock* block = nullptr;
        if (key.compare(0, 2, "N:") == 0) {
            block = resolve_target_block(static_cast<int32_t>(std::stol(key.substr(2))));
        } else {
            const std::string label = key.substr(2);
            block = resolve_target_block(label);
            for (auto it = body.label_blocks.begin(); !block && it != body.label_blocks.end(); ++it)
                if (eq_ci_str(it->first, label)) block = it->second;
        }
        if (!block) continue;
        int32_t id = body.next_cont_id++;
        body.gosub_conts.push_back(GosubCont{id, block});
        trap_state->error_handler_ids[key] = id;
    }
}

void BasicLowerer::setup_error_trapping() {
    if (!trap_state->error_handler_ids.empty()) {
        trap_state->error_trapping_used = 1;
        if (module_mode) emit_error_marker();
        else if (other_modules_trap_errors) trap_state->has_error_goto = true;
    } else if (!module_mode && other_modules_trap_errors) {
        trap_state->error_trapping_used = 1;
        trap_state->has_error_goto = true;
    }
    // An error that a procedure's handler or ON ERROR RESUME NEXT leaves pending may unwind to
    // the main program, which then needs its polls from the first statement on.
    if (!module_mode && trap_state->has_error_goto) trap_state->error_trapping_used = 1;
}

// A main program comes back here after an error that a handler takes, and then dispatches.
void BasicLowerer::open_main_body() {
    ts::ir::BasicBlock* main_body = program_function->create_block("main_body");
    if (module_mode) {
        builder.create_br(main_body);
    } else {
        ts::ir::Value* sj = builder.create_call(rt(RtSlot::onerror_setjmp), {}, "sj_result");
        ts::ir::Value* is_err = builder.create_icmp_ne(sj, make_int32(0), "sj_is_err");
        builder.create_cond_br(is_err, body.gosub_dispatch_block, main_body);
    }
    builder.set_current_block(main_body);
}
