// The underscore extension statements that the parser writes as calls and that control the
// screen, images and the window. Each argument is converted to the type its routine takes;
// an argument left out gets the fixed value of its position.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/graphics/image_calls.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

ts::ast::Expr* arg_at(ts::ast::CallStmt* stmt, size_t i) {
    return i < stmt->args.size() ? stmt->args[i].get() : nullptr;
}

bool names_identifier(ts::ast::Expr* expr, const char* name) {
    auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(expr);
    return id && ts::lower::upper_ascii(id->name) == name;
}

// Statements whose arguments are all INTEGER: name, routine, defaults of the positions.
struct IntStatement {
    const char* name;
    const char* routine;
    std::vector<int32_t> defaults;
};

const IntStatement kIntStatements[] = {
    {"_FULLSCREEN", "rt_fullscreen", {1, 0}},
    {"FULLSCREEN", "rt_fullscreen", {1, 0}},
    {"_DISPLAY", "rt_display", {}},
    {"_AUTODISPLAY", "rt_autodisplay_sdl", {}},
    {"AUTODISPLAY", "rt_autodisplay_sdl", {}},
    {"_LIMIT", "rt_limit", {60}},
    {"_FREEIMAGE", "rt_freeimage", {0}},
    {"_DEST", "rt_dest", {0}},
    {"_SOURCE", "rt_source", {0}},
    {"_KEYCLEAR", "rt_keyclear", {}},
    {"_SCREENMOVE", "rt_screenmove", {0, 0}},
};

}  // namespace

bool BasicLowerer::lower_extension_statement(ts::ast::CallStmt* stmt) {
    const std::string up = ts::lower::upper_ascii(stmt->name);
    ts::ir::Function* fn = nullptr;
    if (up == "INTERRUPT" || up == "INTERRUPTX") {
        lower_interrupt(stmt, up == "INTERRUPTX");
        return true;
    }
    if (lower_console_statement(up, stmt)) return true;
    if (up == "ABSOLUTE") {
        lower_absolute(stmt);
        return true;
    }
    if (ts::lower::lower_image_alpha_call(*this, stmt)) return true;
    if (lower_font_statement(stmt)) return true;
    if (up == "_TITLE") {
        LoweredExpr title = arg_at(stmt, 0) ? lower_expression(arg_at(stmt, 0)) : LoweredExpr{};
        if (!title.value) title = LoweredExpr{make_string_arg(""), IrType::get_string(), true, false};
        make_string(title, "title_num");
        builder.create_call(on_demand("rt_title"), {title.value});
        free_if_temp(title);  // the window keeps a copy
        return true;
    }
    if (up == "_PRINTSTRING" && stmt->args.size() == 4) {
        ts::ir::Value* x = gfx_operand(arg_at(stmt, 0), IrTypeKind::Double, 0);
        ts::ir::Value* y = gfx_operand(arg_at(stmt, 1), IrTypeKind::Double, 0);
        LoweredExpr text = lower_expression(arg_at(stmt, 2));
        make_string(text, "printstring_num");
        ts::ir::Value* image = gfx_operand(arg_at(stmt, 3), IrTypeKind::Int64, 0);
        builder.create_call(on_demand("rt_printstring"), {x, y, text.value, image});
        free_if_temp(text);
        return true;
    }
    if (up == "_PUTIMAGE") {
        std::vector<ts::ir::Value*> values;
        for (size_t i = 0; i < 10; ++i) values.push_back(gfx_operand(arg_at(stmt, i), IrTypeKind::Int64, -999999));
        builder.create_call(on_demand("rt_putimage"), values);
        return true;
    }
    for (const IntStatement& s : kIntStatements) {
        if (up != s.name) continue;
        fn = on_demand(s.routine);
        std::vector<ts::ir::Value*> values;
        const bool middle = up == "_SCREENMOVE" && names_identifier(arg_at(stmt, 0), "_MIDDLE");
        for (size_t i = 0; i < s.defaults.size(); ++i)
            values.push_back(middle ? make_int32(-1) : gfx_operand(arg_at(stmt, i), IrTypeKind::Int32, s.defaults[i]));
        // A number the routine has no use for (_KEYCLEAR's buffer) is still a number.
        for (size_t i = s.defaults.size(); i < stmt->args.size(); ++i) numeric_operand(arg_at(stmt, i));
        builder.create_call(fn, values);
        return true;
    }
    return false;
}
