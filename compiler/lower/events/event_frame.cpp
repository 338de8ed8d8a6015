// The event dispatch frame of a main program that traps ON KEY or ON TIMER events. The runtime
// captures this point; when an event fires it comes back here with the handler's code, the
// frame pushes the return continuation and branches to the handler's line or label.
#include "lower/core/basic_lowerer.h"
#include "lower/events/event_state.h"

using ts::ir::IrType;

void BasicLowerer::emit_event_dispatch_frame() {
    const int32_t id = body.next_cont_id++;
    ts::ir::BasicBlock* ret_block = program_function->create_block("ev_return");
    ts::ir::BasicBlock* dispatch = program_function->create_block("ev_dispatch");
    ts::ir::BasicBlock* ready = program_function->create_block("ev_ready");
    body.gosub_conts.push_back(GosubCont{id, ret_block});

    builder.create_call(on_demand("rt_ev_set_ret_id"), {make_int32(id)});
    ts::ir::Value* got = builder.create_call(on_demand("rt_ev_capture"), {}, "ev_got");
    builder.create_cond_br(builder.create_icmp_ne(got, make_int32(0), "ev_is"), dispatch, ready);

    builder.set_current_block(dispatch);
    call_rt(RtSlot::gosub_push, {make_int32(id)});
    ts::ir::Value* slot = builder.make_alloca(IrType::get_int32(), "ev_id_slot");
    ts::ir::Value* cur = builder.create_call(on_demand("rt_ev_current"), {}, "ev_cur");
    builder.create_store(cur, slot);
    for (const auto& [key, code] : event_state->event_handler_codes) {
        const std::string target = key.substr(2);
        ts::ir::BasicBlock* block = key.compare(0, 2, "L:") == 0
                                        ? resolve_target_block(target)
                                        : resolve_target_block(static_cast<int32_t>(std::stol(target)));
        if (!block) {
            warn("event handler " + target + " is not a line or label in the main module");
            continue;
        }
        ts::ir::Value* idv = builder.create_load(slot, "ev_idv");
        ts::ir::BasicBlock* next = program_function->create_block("ev_next");
        builder.create_cond_br(builder.create_icmp_eq(idv, make_int32(code), "ev_eq"), block, next);
        builder.set_current_block(next);
    }
    builder.create_br(body.gosub_dispatch_block);

    builder.set_current_block(ret_block);
    builder.create_call(on_demand("rt_ev_return"), {});
    builder.create_br(ret_block);
    builder.set_current_block(ready);
}
