// The font extensions: _LOADFONT, _FONT, _FREEFONT, _FONTWIDTH, _FONTHEIGHT, _PRINTWIDTH and
// _PRINTMODE. An optional image or font handle travels with a flag that says whether it was
// written, so that the runtime can tell "none given" from handle 0, the screen.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

using ArgList = std::vector<std::unique_ptr<ts::ast::Expr>>;

size_t count_of(const ArgList* args) { return args ? args->size() : 0; }

ts::ast::Expr* arg_of(const ArgList* args, size_t i) { return i < count_of(args) ? (*args)[i].get() : nullptr; }

}  // namespace

// The handle at position i as i64 with its flag: (0, 0) when the call has no argument there.
std::pair<ts::ir::Value*, ts::ir::Value*> BasicLowerer::font_optional_handle(const ArgList* args, size_t i) {
    const bool given = arg_of(args, i) != nullptr;
    return {gfx_operand(arg_of(args, i), IrTypeKind::Int64, 0), make_int32(given ? 1 : 0)};
}

bool BasicLowerer::lower_font_function(const std::string& up, ArgList* args, LoweredExpr& out) {
    const size_t n = count_of(args);
    auto call = [&](const char* routine, std::shared_ptr<IrType> type, std::vector<ts::ir::Value*> values,
                    const char* value_name) {
        out = LoweredExpr{call_builtin(on_demand(routine), values, value_name), type, false, false};
        return true;
    };
    if (up == "_LOADFONT" && n >= 2) {
        ts::ir::Value* file = q64_str_arg(arg_of(args, 0));
        ts::ir::Value* size = gfx_operand(arg_of(args, 1), IrTypeKind::Int32, 16);
        ts::ir::Value* style = q64_str_arg(arg_of(args, 2));
        return call("rt_loadfont", IrType::get_int64(), {file, size, style}, "loadfont");
    }
    if (up == "_FONT" && n <= 1) {
        // _FONT(image) asks about that image, so its handle is read (not the destination's font).
        if (!arg_of(args, 0)) return call("rt_get_font", IrType::get_int64(), {}, "getfont");
        ts::ir::Value* image = gfx_operand(arg_of(args, 0), IrTypeKind::Int64, 0);
        return call("rt_get_font_image", IrType::get_int64(), {image}, "getfont");
    }
    if (up == "_PRINTWIDTH" && (n == 1 || n == 2)) {
        ts::ir::Value* text = q64_str_arg(arg_of(args, 0));
        auto [image, given] = font_optional_handle(args, 1);
        return call("rt_printwidth", IrType::get_int32(), {text, image, given}, "printwidth");
    }
    if ((up == "_PRINTMODE" || up == "_FONTWIDTH" || up == "_FONTHEIGHT") && n <= 1) {
        auto [handle, given] = font_optional_handle(args, 0);
        if (up == "_PRINTMODE") return call("rt_printmode_get", IrType::get_int32(), {handle, given}, "printmode");
        return call(up == "_FONTWIDTH" ? "rt_fontwidth" : "rt_fontheight", IrType::get_int32(), {handle, given},
                    "fontcell");
    }
    return false;
}

bool BasicLowerer::lower_font_statement(ts::ast::CallStmt* stmt) {
    const std::string up = ts::lower::upper_ascii(stmt->name);
    const size_t n = stmt->args.size();
    auto handle = [&](size_t i) { return gfx_operand(arg_of(&stmt->args, i), IrTypeKind::Int64, 0); };
    if (up == "_FONT" || up == "_FREEFONT") {
        if (n == 0) return true;  // nothing to set or free
        ts::ir::Value* font = handle(0);
        if (up == "_FREEFONT") {
            builder.create_call(on_demand("rt_freefont"), {font});
        } else if (n == 1) {
            builder.create_call(on_demand("rt_set_font"), {font});
        } else {
            builder.create_call(on_demand("rt_set_font_image"), {font, handle(1)});
        }
        return true;
    }
    if (up == "_PRINTMODE" && (n == 1 || n == 2)) {
        ts::ir::Value* mode = handle(0);
        auto [image, given] = font_optional_handle(&stmt->args, 1);
        builder.create_call(on_demand("rt_printmode"), {mode, image, given});
        return true;
    }
    return false;
}
