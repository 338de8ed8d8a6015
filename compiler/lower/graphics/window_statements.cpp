// The window and dialog statements that the parser writes as calls. Absent arguments take the
// value of their position; a string argument that is a number is passed as its text. The
// statements that a user procedure of the same name replaces are only built-ins without one.
#include "lower/core/name_text.h"
#include "lower/graphics/window_calls.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace ts::lower {

namespace {

using LoweredExpr = BasicLowerer::LoweredExpr;

// Lowers window statements to runtime calls. One WindowCall holds the lowerer, the statement and
// the string values made for it: its operand helpers read arguments by position, and emit creates
// the call and then releases the strings. The names are split into two groups, the first tried
// unconditionally and the second only when no user procedure has the name. False from either group
// means that nothing was emitted.
struct WindowCall {
    BasicLowerer& low;
    ts::ast::CallStmt* call;
    std::vector<LoweredExpr> texts;  // temporaries released after the call

    ts::ast::Expr* arg(size_t i) const { return i < call->args.size() ? call->args[i].get() : nullptr; }
    ts::ir::Value* i32(size_t i, int32_t absent) { return low.gfx_operand(arg(i), IrTypeKind::Int32, absent); }
    ts::ir::Value* f64(size_t i, double absent) { return low.gfx_operand(arg(i), IrTypeKind::Double, absent); }
    // The lowered string is remembered in `texts` because the routine still has to read it;
    // releasing it here would come before the call.
    ts::ir::Value* text(size_t i) {
        if (!arg(i)) return low.make_string_arg("");
        LoweredExpr v = low.lower_expression(arg(i));
        low.make_string(v, "window_num");
        texts.push_back(v);
        return v.value;
    }
    // Looks at the syntax only: a bare identifier is compared without regard to case and nothing
    // is lowered, so a keyword such as _ALL is not read as a variable.
    bool names(size_t i, const char* name) const {
        auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(arg(i));
        return id && upper_ascii(id->name) == name;
    }
    void emit(const char* routine, const std::vector<ts::ir::Value*>& values) {
        low.builder.create_call(low.on_demand(routine), values);
        for (const LoweredExpr& t : texts) low.free_if_temp(t);
    }
};

// The lock keys in the order their routine numbers them.
int lock_key_number(const std::string& up) {
    // Numbering starts at 0, so -1 is the answer for any other name and callers must test for >=
    // 0.
    if (up == "_CAPSLOCK") return 0;
    if (up == "_NUMLOCK") return 1;
    return up == "_SCROLLLOCK" ? 2 : -1;
}

bool lower_fixed_statement(WindowCall& c, const std::string& up) {
    if (up == "_RESIZE") {
        ts::ir::Value* on = c.i32(0, -1);
        c.emit("rt_resize_set", {on, c.i32(1, -1)});
    } else if (up == "_ALLOWFULLSCREEN" || up == "ALLOWFULLSCREEN") {
        // _ALL is passed as 3; otherwise the first argument is used, or 1 when there is none.
        c.emit("rt_allowfullscreen", {c.names(0, "_ALL") ? c.low.make_int32(3) : c.i32(0, 1)});
    } else if (up == "_MESSAGEBOX") {
        ts::ir::Value* title = c.text(0);
        ts::ir::Value* message = c.text(1);
        ts::ir::Value* icon = c.text(2);
        // The statement has no place for the button type or the default button, so "ok" and 0 are
        // fixed and the third written argument lands in the fourth operand, after "ok".
        std::vector<ts::ir::Value*> values = {title, message, c.low.make_string_arg("ok"), icon, c.low.make_int32(0)};
        c.low.builder.create_call(c.low.on_demand("rt_messagebox"), values);
        for (const LoweredExpr& t : c.texts) c.low.free_if_temp(t);
    } else if (up == "_ICON") {
        ts::ir::Value* image = c.i32(0, 0);
        c.emit("rt_icon", {image, c.i32(1, 0)});
    } else if (up == "_SCREENHIDE" || up == "_SCREENSHOW") {
        c.emit(up == "_SCREENHIDE" ? "rt_screenhide" : "rt_screenshow", {});
    } else {
        return false;
    }
    return true;
}

bool lower_yielding_statement(WindowCall& c, const std::string& up) {
    if (int key = lock_key_number(up); key >= 0) {
        c.emit("rt_lockkey_set", {c.low.make_int32(key), c.i32(0, 2)});
    } else if (up == "_MOUSEMOVE") {
        ts::ir::Value* x = c.i32(0, 0);
        c.emit("rt_mousemove", {x, c.i32(1, 0)});
    } else if (up == "_FPS") {
        // _AUTO and a missing argument both give 60.0.
        c.emit("rt_fps", {c.names(0, "_AUTO") ? c.low.make_double(60.0) : c.f64(0, 60.0)});
    } else if (up == "_SCREENICON") {
        c.emit("rt_screenicon_set", {});
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool lower_window_call(BasicLowerer& low, ts::ast::CallStmt* call) {
    const std::string up = upper_ascii(call->name);
    WindowCall c{low, call, {}};
    if (lower_fixed_statement(c, up)) return true;
    // A user SUB named _FPS therefore wins over the built-in, while one named _ICON does not,
    // since its name was already taken above.
    return !low.find_user_proc(call->name) && lower_yielding_statement(c, up);
}

}  // namespace ts::lower
