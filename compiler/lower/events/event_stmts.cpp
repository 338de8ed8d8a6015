// The timing and event statements: SLEEP and _DELAY, KEY, ON KEY, ON TIMER and the TIMER
// switches, and the traps of events that never come here (ON PLAY, ON PEN, ...). Each is a runtime call; a trap passes
// the handler code that the event-target pass gave its target (0 when the target has none), and the event frame enters
// the handler.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/events/event_state.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

template <typename Trap>
int32_t handler_code(BasicLowerer& l, const Trap* s) {
    auto it = l.event_state->event_handler_codes.find(
        BasicLowerer::ev_target_key(s->has_target_label, s->target_label, s->has_target_line, s->target_line));
    return it == l.event_state->event_handler_codes.end() ? 0 : it->second;
}

// Nothing on this system raises these events, so their traps compile to nothing, said aloud.
void warn_untriggered_trap(BasicLowerer& l, const ts::ast::OnEventStmt* s) {
    static const char* const events[] = {"PLAY", "PEN", "STRIG", "COM", "UEVENT"};
    for (const char* event : events) {
        if (s->event != event) continue;
        const std::string line = "line " + std::to_string(s->span.start.line) + ": ";
        if (s->switch_word.empty()) l.warn(line + "ON " + event + " is accepted but never triggers on this system");
        else l.warn(line + event + " " + s->switch_word + " is accepted but does nothing on this system");
    }
}

}  // namespace

void BasicLowerer::lower_sleep(ts::ast::SleepStmt* s) {
    if (!s->seconds) {
        builder.create_call(on_demand("rt_sleep_forever"), {});
        return;
    }
    ts::ir::Value* seconds = numeric_operand(s->seconds->get(), IrTypeKind::Double, 0);
    if (open_block()) builder.create_call(on_demand("rt_sleep_seconds"), {seconds});
}

void BasicLowerer::lower_delay(ts::ast::DelayStmt* s) {
    if (!s->seconds) return;
    ts::ir::Value* seconds = numeric_operand(s->seconds.get(), IrTypeKind::Double, 0);
    if (open_block()) builder.create_call(on_demand("rt_delay"), {seconds});
}

void BasicLowerer::lower_on_key(ts::ast::KeyEventStmt* s) {
    const int32_t code = handler_code(*this, s);
    ts::ir::Value* key =
        s->key_expr ? numeric_operand(s->key_expr.get(), IrTypeKind::Int32, 0) : make_int32(s->key_number);
    if (open_block()) builder.create_call(on_demand("rt_on_key_gosub"), {key, make_int32(code)});
}

void BasicLowerer::lower_on_timer(ts::ast::TimerEventStmt* s) {
    const int32_t code = handler_code(*this, s);
    ts::ir::Value* interval =
        s->interval_expr ? numeric_operand(s->interval_expr.get(), IrTypeKind::Double, 0) : make_double(s->interval);
    if (open_block())
        builder.create_call(on_demand("rt_on_timer"),
                            {interval, make_int32(code), make_int32(1), make_int32(s->timer_id)});
}

void BasicLowerer::lower_timer_on(ts::ast::TimerOnStmt* s) {
    builder.create_call(on_demand("rt_timer_on"), {make_int32(s->timer_id)});
}

void BasicLowerer::lower_timer_off(ts::ast::TimerOffStmt*) { builder.create_call(on_demand("rt_timer_off"), {}); }

void BasicLowerer::lower_timer_stop(ts::ast::TimerStopStmt* s) {
    builder.create_call(on_demand("rt_timer_stop"), {make_int32(s->timer_id)});
}

void BasicLowerer::lower_kill_timer(ts::ast::KillTimerStmt* s) {
    builder.create_call(on_demand("rt_kill_timer"), {make_int32(s->timer_id)});
}

void BasicLowerer::lower_on_event(ts::ast::OnEventStmt* s) {
    warn_untriggered_trap(*this, s);
    if (s->number) numeric_operand(s->number.get());
}

// KEY(n) ON/OFF/STOP switches a key trap; KEY n, text defines a key (the runtime keeps its own
// copy of the text); KEY LIST prints the function keys' texts. The window has no soft-key line,
// so KEY OFF leaves it as it is and KEY ON says that it shows nothing.
void BasicLowerer::lower_key_stmt(ts::ast::KeyStmt* s) {
    if (s->word == "LIST") builder.create_call(on_demand("rt_key_list"), {});
    if (s->word == "ON")
        warn("line " + std::to_string(s->span.start.line) +
             ": KEY ON is accepted but shows no soft-key line on this system");
    if (!s->key) return;
    ts::ir::Value* key = numeric_operand(s->key.get(), IrTypeKind::Int32, 0);
    if (s->action >= 0) {
        if (open_block()) builder.create_call(on_demand("rt_key_trap"), {key, make_int32(s->action)});
        return;
    }
    if (!s->text) return;
    LoweredExpr text = lower_expression(s->text.get());
    if (!text.value) return;
    if (!text.is_string) {
        report_type_mismatch(s->text.get());
        return;
    }
    if (!open_block()) return;
    builder.create_call(on_demand("rt_key_define"), {key, text.value});
    free_if_temp(text);
}
