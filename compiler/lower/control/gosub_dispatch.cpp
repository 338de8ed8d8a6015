// The dispatch block of a function: GOSUB, error handlers, RESUME and event returns all put a
// continuation id on the runtime's GOSUB stack and branch here; the block pops the id and
// switches to the continuation registered under it. An id that is none of the function's own
// ends the chain with a return of 0 (a module first pushes it back for its caller).
#include <utility>
#include <vector>

#include "lower/core/basic_lowerer.h"

using ts::ir::IrType;

void BasicLowerer::emit_gosub_dispatch(ts::ir::Function* fn) {
    if (!body.gosub_dispatch_block) return;
    builder.set_current_block(body.gosub_dispatch_block);
    ts::ir::Value* raw = builder.create_call(rt(RtSlot::gosub_pop), {}, "rid_raw");
    ts::ir::Value* slot = builder.make_alloca(IrType::get_int32(), "rid_slot");
    builder.create_store(raw, slot);
    if (!body.gosub_conts.empty()) {
        // One indirect jump, however many continuations the function has.
        std::vector<std::pair<ts::ir::Value*, ts::ir::BasicBlock*>> cases;
        cases.reserve(body.gosub_conts.size());
        for (const GosubCont& cont : body.gosub_conts) cases.emplace_back(make_int32(cont.id), cont.block);
        ts::ir::BasicBlock* none = fn->create_block("rdisp_none");
        builder.create_switch(builder.create_load(slot, "rid"), none, cases);
        builder.set_current_block(none);
    }
    if (fn == program_function) {
        if (!module_mode && other_modules_trap_errors) {
            emit_cross_module_resume(slot);
        } else if (module_mode) {
            ts::ir::Value* back = builder.create_load(slot, "rid_back");
            call_rt(RtSlot::gosub_push, {back});
        }
    }
    builder.create_ret(make_int32(0));
}

// A main program linked with error-trapping modules offers an id that is not its own to each
// module in turn; a module that ran its handler answers 1 (RESUME) or 2 (RESUME NEXT), and the
// main program then resumes its own current statement.
void BasicLowerer::emit_cross_module_resume(ts::ir::Value* rid_slot) {
    ts::ir::Function* push_cont = on_demand("rt_resume_push_cont");
    ts::ir::Function* push_cont_next = on_demand("rt_resume_push_cont_next");
    ts::ir::BasicBlock* again = program_function->create_block("modres_again");
    ts::ir::BasicBlock* again_next = program_function->create_block("modres_again_next");
    for (const std::string& init : other_module_inits) {
        ts::ir::Function* init_fn = declare_extern(init, IrType::get_int32());
        call_rt(RtSlot::gosub_push, {builder.create_load(rid_slot, "rid_mod")});
        ts::ir::Value* res = builder.create_call(init_fn, {}, "mod_res");
        ts::ir::BasicBlock* not1 = program_function->create_block("modres_not1");
        ts::ir::BasicBlock* not2 = program_function->create_block("modres_not2");
        builder.create_cond_br(builder.create_icmp_eq(res, make_int32(1), "mr1"), again, not1);
        builder.set_current_block(not1);
        builder.create_cond_br(builder.create_icmp_eq(res, make_int32(2), "mr2"), again_next, not2);
        builder.set_current_block(not2);
        call_rt(RtSlot::gosub_pop);
    }
    ts::ir::BasicBlock* tail = builder.current_block;
    builder.set_current_block(again);
    builder.create_call(push_cont, {});
    builder.create_br(body.gosub_dispatch_block);
    builder.set_current_block(again_next);
    builder.create_call(push_cont_next, {});
    builder.create_br(body.gosub_dispatch_block);
    builder.set_current_block(tail);
}
