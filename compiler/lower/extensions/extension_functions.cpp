// The underscore extension functions of QB64-style programs that have a runtime routine of
// their own: colours, images, the mouse and the keyboard. A name is matched together with its
// number of arguments; each argument is converted as the table's letters say (s STRING,
// i INTEGER, d DOUBLE). A colour comes back as an _UNSIGNED LONG.
#include <cstring>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/graphics/window_calls.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

struct ExtensionRow {
    const char* name;
    const char* routine;
    const char* letters;  // per argument: i whole number, d DOUBLE, s text, x evaluated and not passed
};

const ExtensionRow kExtensionRows[] = {
    {"_FILEEXISTS", "rt_fileexists", "s"},
    {"_DIREXISTS", "rt_direxists", "s"},
    {"_ROUND", "rt_round", "d"},
    {"_MOUSEINPUT", "rt_mouseinput", ""},
    {"_MOUSEX", "rt_mousex", ""},
    {"_MOUSEY", "rt_mousey", ""},
    {"_MOUSEBUTTON", "rt_mousebutton", "i"},
    {"_KEYDOWN", "rt_keydown", "i"},
    {"_RGB32", "rt_rgb32", "iii"},
    {"_RGBA32", "rt_rgb32_alpha", "iiii"},
    {"_RGB32", "rt_rgb32_alpha", "iiii"},
    {"_RGB", "rt_rgb_dest", "iii"},
    {"_RGB", "rt_rgb_img", "iiii"},
    {"_RGBA", "rt_rgba_dest", "iiii"},
    {"_RGBA", "rt_rgba_img", "iiiii"},
    {"_RED32", "rt_red32", "i"},
    {"_GREEN32", "rt_green32", "i"},
    {"_BLUE32", "rt_blue32", "i"},
    {"_ALPHA32", "rt_alpha32", "i"},
    {"_RED", "rt_red", "i"},
    {"_GREEN", "rt_green", "i"},
    {"_BLUE", "rt_blue", "i"},
    {"_ALPHA", "rt_alpha", "i"},
    {"_RED", "rt_red2", "ii"},
    {"_GREEN", "rt_green2", "ii"},
    {"_BLUE", "rt_blue2", "ii"},
    {"_ALPHA", "rt_alpha2", "ii"},
    {"_NEWIMAGE", "rt_newimage", "iii"},
    {"_LOADIMAGE", "rt_loadimage", "s"},
    {"_COPYIMAGE", "rt_copyimage0", ""},
    {"_COPYIMAGE", "rt_copyimage1", "i"},
    {"_COPYIMAGE", "rt_copyimage1", "ix"},
    {"_DEST", "rt_get_dest", ""},
    {"_SOURCE", "rt_get_source", ""},
    {"_WIDTH", "rt_dest_width", ""},
    {"_HEIGHT", "rt_dest_height", ""},
    {"_WIDTH", "rt_width", "i"},
    {"_HEIGHT", "rt_height", "i"},
    {"_KEYHIT", "rt_keyhit", ""},
    {"_MOUSEWHEEL", "rt_mousewheel", ""},
    {"_CAPSLOCK", "rt_capslock", ""},
    {"_NUMLOCK", "rt_numlock", ""},
    {"_SCROLLLOCK", "rt_scrolllock", ""},
    {"_AUTODISPLAY", "rt_autodisplay_get", ""},
    // The console and the close request.
    {"_EXIT", "rt_exit_flag", ""},
    {"_CINP", "rt_cinp", ""},
    {"_CONSOLEINPUT", "rt_consoleinput", ""},
    {"_SCREENIMAGE", "rt_screenimage", ""},
};

bool is_colour_maker(const std::string& up) {
    return up == "_RGB32" || up == "_RGBA32" || up == "_RGB" || up == "_RGBA";
}

// The handle _DEST takes for the text console (standard output).
constexpr int32_t kConsoleHandle = 1;

}  // namespace

// The string arguments an extension routine reads are released once it has been called; a call
// inside an argument releases its own.
bool BasicLowerer::lower_qb64_function(const std::string& name, std::vector<std::unique_ptr<ts::ast::Expr>>* args,
                                       LoweredExpr& out) {
    std::vector<LoweredExpr> outer;
    std::swap(outer, q64_arg_temps);
    const bool lowered = lower_qb64_call(name, args, out);
    for (const LoweredExpr& t : q64_arg_temps) free_if_temp(t);
    q64_arg_temps = std::move(outer);
    return lowered;
}

bool BasicLowerer::lower_qb64_call(const std::string& name, std::vector<std::unique_ptr<ts::ast::Expr>>* args,
                                   LoweredExpr& out) {
    const size_t n = args ? args->size() : 0;
    const std::string up = ts::lower::upper_ascii(name);
    if (up == "_PI" && n <= 1) {
        ts::ir::Value* pi = make_double(3.141592653589793);
        if (n == 1) pi = builder.create_fmul(pi, gfx_operand((*args)[0].get(), IrTypeKind::Double, 1), "pi_mul");
        out = LoweredExpr{pi, IrType::get_double(), false, false};
        if (n == 1) finite_check(out);  // a multiple beyond DOUBLE is Overflow
        return true;
    }
    if (lower_font_function(up, args, out)) return true;
    if (lower_qb64_numbers(up, args, out) || lower_qb64_strings(up, args, out)) return true;
    if (lower_short_circuit(up, args, out) || lower_qb64_files(up, args, out)) return true;
    if (ts::lower::lower_window_function(*this, up, args, out)) return true;
    if (up == "_CONSOLE" && n == 0) {
        out = LoweredExpr{make_int32(kConsoleHandle), IrType::get_int32(), false, false};
        return true;
    }
    auto colour = [&](ts::ir::Value* value) {
        ts::ir::Value* wide = builder.create_sext(value, IrType::get_int64(), "rgb_w");
        ts::ir::Function* wrap = on_demand("rt_tsint_wrap");
        LoweredExpr c{builder.create_call(wrap, {wide, make_int32(4)}, "rgb_u"), IrType::get_int64(), false, false};
        c.keeps_bits = true;
        return c;
    };
    if (up == "_RGB32" && (n == 1 || n == 2)) {
        // The grey forms: one level for red, green and blue, then the alpha.
        ts::ir::Value* level = gfx_operand((*args)[0].get(), IrTypeKind::Int32, 0);
        std::vector<ts::ir::Value*> values{level, level, level};
        if (n == 2) values.push_back(gfx_operand((*args)[1].get(), IrTypeKind::Int32, 0));
        out = colour(builder.create_call(on_demand(n == 2 ? "rt_rgb32_alpha" : "rt_rgb32"), values, "q64"));
        return true;
    }
    for (const ExtensionRow& row : kExtensionRows) {
        if (!eq_ci_str(name, row.name) || std::strlen(row.letters) != n) continue;
        std::vector<ts::ir::Value*> values;
        for (size_t k = 0; k < n; ++k) {
            ts::ast::Expr* arg = (*args)[k].get();
            if (row.letters[k] == 's') {
                values.push_back(q64_str_arg(arg));
            } else if (row.letters[k] == 'x') {
                gfx_operand(arg, IrTypeKind::Int32, 0);  // evaluated for its effects; the routine has no use for it
            } else {
                values.push_back(gfx_operand(arg, row.letters[k] == 'd' ? IrTypeKind::Double : IrTypeKind::Int32, 0));
            }
        }
        ts::ir::Function* fn = on_demand(row.routine);
        ts::ir::Value* value = call_builtin(fn, values, "q64");
        out = is_colour_maker(up) ? colour(value) : LoweredExpr{value, IrType::get_int32(), false, false};
        return true;
    }
    return false;
}
