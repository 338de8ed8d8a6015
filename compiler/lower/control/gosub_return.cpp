// GOSUB and RETURN, lowered without any machine call: GOSUB pushes a continuation id on the
// runtime's GOSUB stack and jumps; RETURN goes to its function's dispatch block, which pops the
// id and branches to the continuation registered under it (gosub_dispatch.cpp).
//
// A RETURN first asks the runtime whether a GOSUB of this function is still open (the stack is
// deeper than when the function started); when none is, it raises "RETURN without GOSUB" instead
// of popping an id that belongs to a caller.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/events/event_state.h"

using ts::ir::IrType;

namespace {

ts::ir::BasicBlock* find_target(BasicLowerer& l, const ts::ast::JumpTarget& target) {
    if (const int* line = std::get_if<int>(&target)) return l.resolve_target_block(*line);
    return l.resolve_target_block(std::get<std::string>(target));
}

}  // namespace

// A target this function does not have emits nothing (the semantic pass reports it).
void BasicLowerer::lower_gosub(ts::ast::GosubStmt* stmt) {
    ts::ir::BasicBlock* target = find_target(*this, stmt->target);
    if (!target || !open_block()) return;
    ts::ir::BasicBlock* after =
        builder.current_function->create_block(fresh_label("after_gosub_" + std::to_string(body.next_cont_id)));
    emit_gosub_jump(target, after);
    builder.set_current_block(after);
}

// The selector is evaluated once; a value with no target (0 or past the last) goes on with the
// next statement, as every RETURN of the chosen subroutine does.
void BasicLowerer::lower_on_gosub(ts::ast::OnGosubStmt* stmt) {
    LoweredExpr selector = numeric_operand(stmt->selector.get());
    selector.value = checked_int32(selector);
    ts::ir::Function* fn = builder.current_function;
    ts::ir::BasicBlock* end = fn->create_block(fresh_label("on_gosub_end"));
    refuse_bad_selector(selector.value, end);
    for (size_t i = 0; i < stmt->targets.size(); ++i) {
        ts::ir::BasicBlock* target = resolve_target_text(stmt->targets[i]);
        if (!target) continue;
        ts::ir::BasicBlock* jump = fn->create_block(fresh_label("on_gosub_do" + std::to_string(i)));
        ts::ir::BasicBlock* next = fn->create_block(fresh_label("on_gosub_chk" + std::to_string(i)));
        ts::ir::Value* hit =
            builder.create_icmp_eq(selector.value, make_int32(static_cast<int32_t>(i + 1)), "on_gs_eq");
        builder.create_cond_br(hit, jump, next);
        builder.set_current_block(jump);
        emit_gosub_jump(target, end);
        builder.set_current_block(next);
    }
    builder.create_br(end);
    builder.set_current_block(end);
}

void BasicLowerer::emit_gosub_jump(ts::ir::BasicBlock* target, ts::ir::BasicBlock* after) {
    const int32_t id = body.next_cont_id++;
    body.gosub_conts.push_back(GosubCont{id, after});
    call_rt(RtSlot::gosub_push, {make_int32(id)});
    if (int32_t line = recorded_line(target); line >= 0) call_rt(RtSlot::update_line, {make_int32(line)});
    builder.create_br(target);
}

void BasicLowerer::lower_return(ts::ast::ReturnStmt* stmt) {
    if (!open_block()) return;
    ts::ir::BasicBlock* target = nullptr;
    if (stmt->line_number) target = resolve_target_block(*stmt->line_number);
    else if (stmt->label) target = resolve_target_block(*stmt->label);
    ts::ir::BasicBlock* raised = check_return_has_gosub();
    if (target) {
        ts::ir::Value* dropped = builder.create_call(rt(RtSlot::gosub_pop), {}, "rid_discarded");
        if (event_state->event_trapping_used) builder.create_call(on_demand("rt_ev_return_to"), {dropped});
        builder.create_br(target);
    } else {
        builder.create_br(body.gosub_dispatch_block);
    }
    builder.set_current_block(raised);
}

// The main program starts with an empty stack; a procedure remembers the depth it was called at.
// Without a GOSUB open, RETURN raises "RETURN without GOSUB" and goes nowhere.
ts::ir::BasicBlock* BasicLowerer::check_return_has_gosub() {
    ts::ir::Value* base = builder.current_function == program_function ? make_int32(0) : gosub_entry_depth();
    ts::ir::Value* open = builder.create_call(on_demand("rt_gosub_check_return"), {base}, "gosub_open");
    return branch_unless_raised(open, "return");
}

ts::ir::Value* BasicLowerer::gosub_entry_depth() {
    if (!body.gosub_base_slot) {
        const VarInitMark mark = var_init_mark();
        ts::ir::Function* depth = on_demand("rt_gosub_depth");
        ts::ir::Value* entry_depth = builder.create_call(depth, {}, "gosub_entry_depth");
        body.gosub_base_slot = builder.make_alloca(IrType::get_int32(), "gosub_base");
        builder.create_store(entry_depth, body.gosub_base_slot);
        hoist_to_var_init(mark);
    }
    return builder.create_load(body.gosub_base_slot, "gosub_base_ld");
}

// A procedure left while one of its GOSUBs is open (EXIT SUB inside the subroutine) drops that
// GOSUB's id, so that the caller's next RETURN finds its own.
void BasicLowerer::drop_open_gosubs() {
    if (body.gosub_conts.empty()) return;
    ts::ir::Function* unwind = on_demand("rt_gosub_unwind");
    builder.create_call(unwind, {gosub_entry_depth()});
}
