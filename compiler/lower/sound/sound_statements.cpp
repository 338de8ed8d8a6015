// SOUND, PLAY and BEEP, and the _SND statements that the parser writes as calls: each becomes
// one runtime call, its operands converted to what the routine takes and absent ones given
// their defaults.
//
// SOUND's duration travels as a DOUBLE: durations shorter than a tick (SOUND 1000, .5) are
// common, and rounding them to a whole tick would silence them or stop the sound instead.
#include "lower/core/name_text.h"
#include "lower/sound/sound_calls.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace ts::lower {

namespace {

using LoweredExpr = BasicLowerer::LoweredExpr;

ts::ir::Value* number_operand(BasicLowerer& low, ts::ast::Expr* expr, IrTypeKind kind, double absent) {
    if (!expr)
        return kind == IrTypeKind::Double ? low.make_double(absent) : low.make_int32(static_cast<int32_t>(absent));
    LoweredExpr v = low.lower_expression(expr);
    if (v.is_string) {
        low.report_type_mismatch(expr);
        low.free_if_temp(v);
        return kind == IrTypeKind::Double ? low.make_double(0.0) : low.make_int32(0);
    }
    return low.coerce_to(v, kind);
}

// ---- The _SND statements ----

struct SoundCall {
    BasicLowerer& low;
    ts::ast::CallStmt* call;

    ts::ast::Expr* arg(size_t i) const { return i < call->args.size() ? call->args[i].get() : nullptr; }
    ts::ir::Value* i32(size_t i, int32_t absent) { return number_operand(low, arg(i), IrTypeKind::Int32, absent); }
    ts::ir::Value* f64(size_t i, double absent) { return number_operand(low, arg(i), IrTypeKind::Double, absent); }
    // The text of a number where a file name belongs; a temporary is kept until after the call.
    ts::ir::Value* text(size_t i, LoweredExpr& kept) {
        if (!arg(i)) return low.make_string_arg("");
        kept = low.lower_expression(arg(i));
        low.make_string(kept, "snd_text");
        return kept.value;
    }
};

bool is_one_of(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// _SNDRAW left [, right] [, pipe]: the pipe is evaluated first.
void lower_sndraw(SoundCall& c) {
    ts::ir::Value* pipe = c.i32(2, 0);
    ts::ir::Value* left = c.f64(0, 0.0);
    ts::ir::Value* right = c.f64(1, 0.0);
    ts::ir::Value* has_right = c.low.make_int32(c.arg(1) ? 1 : 0);
    c.low.builder.create_call(c.low.on_demand("rt_sndraw"), {left, right, has_right, pipe});
}

void lower_sndplayfile(SoundCall& c, ts::ir::Function* routine) {
    LoweredExpr kept;
    ts::ir::Value* file = c.text(0, kept);
    ts::ir::Value* sync = c.i32(1, 0);
    ts::ir::Value* volume = c.f64(2, 1.0);
    c.low.builder.create_call(routine, {file, sync, volume});
    c.low.free_if_temp(kept);
}

}  // namespace

bool lower_sound_call(BasicLowerer& low, ts::ast::CallStmt* call) {
    const std::string name = upper_ascii(call->name);
    SoundCall c{low, call};
    if (name == "_SNDRAW") {
        lower_sndraw(c);
        return true;
    }
    if (!is_one_of(name, {"_SNDPLAY", "_SNDLOOP", "_SNDSTOP", "_SNDPAUSE", "_SNDCLOSE", "_SNDPLAYCOPY", "_SNDVOL",
                          "_SNDBAL", "_SNDSETPOS", "_SNDPLAYFILE"}))
        return false;
    ts::ir::Function* routine = low.on_demand(sound_routine_name(name));
    if (name == "_SNDPLAYFILE") {
        lower_sndplayfile(c, routine);
    } else if (is_one_of(name, {"_SNDPLAYCOPY", "_SNDVOL"})) {
        ts::ir::Value* handle = c.i32(0, 0);
        low.builder.create_call(routine, {handle, c.f64(1, 1.0)});
    } else if (is_one_of(name, {"_SNDBAL", "_SNDSETPOS"})) {
        ts::ir::Value* handle = c.i32(0, 0);
        low.builder.create_call(routine, {handle, c.f64(1, 0.0)});
    } else {
        low.builder.create_call(routine, {c.i32(0, 0)});
    }
    return true;
}

}  // namespace ts::lower

// A number where PLAY's commands belong is played as its text, as STR$ would write it.
void BasicLowerer::lower_play(ts::ast::PlayStmt* stmt) {
    if (!stmt->commands) return;
    LoweredExpr commands = lower_expression(stmt->commands.get());
    if (!commands.value) return;
    make_string(commands, "play_text");
    call_rt(RtSlot::play, {commands.value});
    free_if_temp(commands);
}

void BasicLowerer::lower_sound(ts::ast::SoundStmt* stmt) {
    ts::ir::Value* frequency = ts::lower::number_operand(*this, stmt->frequency.get(), IrTypeKind::Int32, 0);
    ts::ir::Value* duration = ts::lower::number_operand(*this, stmt->duration.get(), IrTypeKind::Double, 0);
    builder.create_call(on_demand("rt_sound"), {frequency, duration});
}

void BasicLowerer::lower_beep(ts::ast::BeepStmt*) { call_rt(RtSlot::beep); }
