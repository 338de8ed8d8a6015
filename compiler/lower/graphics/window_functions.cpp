// The window and dialog functions: _MESSAGEBOX, _INPUTBOX$ and the queries of the program
// window and the desktop. Missing arguments of the two boxes take their defaults, surplus ones
// are not evaluated; the queries take no arguments.
#include "lower/core/name_text.h"
#include "lower/graphics/window_calls.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace ts::lower {

namespace {

using ArgList = std::vector<std::unique_ptr<ts::ast::Expr>>;
using LoweredExpr = BasicLowerer::LoweredExpr;

// Turns the name of a window or dialog function into one call of a runtime routine and hands back
// the result with its type. The two boxes are matched first and fill their operands by position;
// any other name is looked up in a table of queries. A false return leaves `out` untouched.
// Arguments are fetched through a lookup that gives null for a missing list, a position past its
// end or an empty slot, and that null is what selects a default.
ts::ast::Expr* arg_of(ArgList* args, size_t i) { return args && i < args->size() ? (*args)[i].get() : nullptr; }

ts::ir::Value* text_arg(BasicLowerer& low, ArgList* args, size_t i, const char* absent) {
    ts::ast::Expr* arg = arg_of(args, i);
    return arg ? low.q64_str_arg(arg) : low.make_string_arg(absent);
}

struct Query {
    const char* name;
    const char* routine;
    const char* value_name;
    bool wide;  // the result is an i64
};

const Query kQueries[] = {
    {"_WINDOWHASFOCUS", "rt_windowhasfocus", "focus", false},
    {"_WINDOWHANDLE", "rt_windowhandle", "hwnd", true},
    {"_SCREENICON", "rt_screenicon_get", "minimized", false},
    {"_SCREENEXISTS", "rt_screenexists", "screenexists", false},
    {"_SCREENX", "rt_screenx", "q64", false},
    {"_SCREENY", "rt_screeny", "q64", false},
    {"_DESKTOPWIDTH", "rt_desktopwidth", "q64", false},
    {"_DESKTOPHEIGHT", "rt_desktopheight", "q64", false},
    {"_RESIZE", "rt_resize_func", "q64", false},
    {"_RESIZEWIDTH", "rt_resizewidth", "q64", false},
    {"_RESIZEHEIGHT", "rt_resizeheight", "q64", false},
};

bool lower_query(BasicLowerer& low, const std::string& up, LoweredExpr& out) {
    for (const Query& q : kQueries) {
        if (up != q.name) continue;
        // The type must agree with what the routine returns: i64 for the one entry marked wide,
        // the window handle, and i32 for the rest.
        auto type = q.wide ? IrType::get_int64() : IrType::get_int32();
        ts::ir::Value* value = low.call_builtin(low.on_demand(q.routine), {}, q.value_name);
        out = LoweredExpr{value, type, false, false};
        return true;
    }
    return false;
}

}  // namespace

bool lower_window_function(BasicLowerer& low, const std::string& up, ArgList* args, LoweredExpr& out) {
    if (up == "_MESSAGEBOX") {
        // A braced list evaluates its elements left to right, so the operands' code is emitted in
        // source order.
        std::vector<ts::ir::Value*> values = {text_arg(low, args, 0, ""), text_arg(low, args, 1, ""),
                                              text_arg(low, args, 2, "ok"), text_arg(low, args, 3, "info")};
        values.push_back(low.gfx_operand(arg_of(args, 4), IrTypeKind::Int32, 0));
        ts::ir::Function* fn = low.on_demand("rt_messagebox");
        out = LoweredExpr{low.call_builtin(fn, values, "msgbox"), IrType::get_int32(), false, false};
        return true;
    }
    if (up == "_INPUTBOX" || up == "_INPUTBOX$") {
        std::vector<ts::ir::Value*> values = {text_arg(low, args, 0, ""), text_arg(low, args, 1, ""),
                                              text_arg(low, args, 2, "")};
        ts::ir::Function* fn = low.on_demand("rt_inputbox");
        // Marked as a string but not as a temporary, so free_if_temp is not asked to release it.
        out = LoweredExpr{low.call_builtin(fn, values, "inputbox"), IrType::get_string(), true, false};
        return true;
    }
    // A query name written with arguments is declined: _SCREENX and _SCREENX() reach the table,
    // _SCREENX(1) returns false.
    return (!args || args->empty()) && lower_query(low, up, out);
}

}  // namespace ts::lower
