// LOCATE, COLOR, CLS, WIDTH and VIEW PRINT: each operand converted to the integer the runtime
// takes, with a fixed value for one left out (kLeftOut32 keeps a row, column or WIDTH size, -1 a
// cursor setting).
// What the values do to the screen is the runtime's.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

ts::ast::Expr* given(const ts::ast::OptExpr& operand) { return operand ? operand->get() : nullptr; }

}  // namespace

// LOCATE [row] [, [column] [, [cursor] [, [start] [, stop]]]]
void BasicLowerer::lower_locate(ts::ast::LocateStmt* stmt) {
    ts::ir::Value* row = numeric_operand(stmt->row.get(), IrTypeKind::Int32, kLeftOut32);
    ts::ir::Value* column = numeric_operand(given(stmt->column), IrTypeKind::Int32, kLeftOut32);
    call_rt(RtSlot::locate, {row, column});
    if (!given(stmt->cursor) && !given(stmt->start) && !given(stmt->stop)) return;
    ts::ir::Value* cursor = numeric_operand(given(stmt->cursor), IrTypeKind::Int32, -1);
    ts::ir::Value* start = numeric_operand(given(stmt->start), IrTypeKind::Int32, -1);
    ts::ir::Value* stop = numeric_operand(given(stmt->stop), IrTypeKind::Int32, -1);
    builder.create_call(on_demand("rt_locate_cursor3"), {cursor, start, stop});
}

// COLOR [foreground] [, [background] [, border]] [, destination]
void BasicLowerer::lower_color(ts::ast::ColorStmt* stmt) {
    if (stmt->dest) {
        ts::ir::Value* saved = builder.create_call(on_demand("rt_get_dest"), {}, "color_old_dest");
        ts::ir::Function* set_dest = on_demand("rt_dest");
        builder.create_call(set_dest, {numeric_operand(stmt->dest.get(), IrTypeKind::Int32, 0)});
        ts::ast::ExprPtr dest = std::move(stmt->dest);
        lower_color(stmt);
        stmt->dest = std::move(dest);
        builder.create_call(set_dest, {saved});
        return;
    }
    ts::ast::Expr* fg_expr = given(stmt->foreground);
    ts::ast::Expr* bg_expr = given(stmt->background);
    ts::ast::Expr* border_expr = given(stmt->border);
    if (border_expr)
        warn("line " + std::to_string(stmt->span.start.line) + ": the COLOR border is not shown on this system");
    ts::ir::Value* fg = fg_expr ? numeric_operand(fg_expr, IrTypeKind::Int32, 0) : nullptr;
    ts::ir::Value* bg = bg_expr ? numeric_operand(bg_expr, IrTypeKind::Int32, 0) : nullptr;
    ts::ir::Value* border = border_expr ? numeric_operand(border_expr, IrTypeKind::Int32, 0) : nullptr;
    if (fg && bg) {
        if (border) call_rt(RtSlot::color_border, {fg, bg, border});
        else call_rt(RtSlot::color, {fg, bg});
        call_rt(RtSlot::gfx_color, {fg, bg});
        return;
    }
    if (fg) {
        call_rt(RtSlot::color_fg_only, {fg});
        builder.create_call(on_demand("rt_gfx_color_fg"), {fg});
    } else if (bg) {
        call_rt(RtSlot::color_bg_only, {bg});
        builder.create_call(on_demand("rt_gfx_color_bg"), {bg});
    }
    // A border beside one colour or none is checked as it is beside both.
    if (border) builder.create_call(on_demand("rt_color_border_only"), {border});
}

// CLS [mode] [, colour]: the mode chooses what is cleared (the whole screen, the graphics
// viewport or the text viewport); an absent colour is -1.
void BasicLowerer::lower_cls(ts::ast::ClsStmt* stmt) {
    if (ts::ast::Expr* mode = given(stmt->mode)) {
        ts::ir::Value* mode_value = numeric_operand(mode, IrTypeKind::Int32, 0);
        ts::ir::Value* color = numeric_operand(given(stmt->color), IrTypeKind::Int64, -1);
        builder.create_call(on_demand("rt_cls_mode"), {mode_value, color});
        return;
    }
    if (ts::ast::Expr* color = given(stmt->color)) {
        ts::ir::Value* value = numeric_operand(color, IrTypeKind::Int64, 0);
        builder.create_call(on_demand("rt_cls_color"), {value});
        return;
    }
    call_rt(RtSlot::cls);
}

// WIDTH columns [, lines]   |   WIDTH #file, columns   |   WIDTH device$, width
void BasicLowerer::lower_width(ts::ast::WidthStmt* stmt) {
    ts::ir::Function* width_file = on_demand("rt_width_file");
    ts::ir::Function* width_console = on_demand("rt_width_console");
    if (ts::ast::Expr* file = given(stmt->file_number)) {
        ts::ir::Value* columns = numeric_operand(stmt->columns.get(), IrTypeKind::Int32, 0);
        builder.create_call(width_file, {numeric_operand(file, IrTypeKind::Int32, 0), columns});
        return;
    }
    LoweredExpr first;
    if (stmt->columns) first = lower_expression(stmt->columns.get());
    if (first.is_string) {
        ts::ir::Value* width = numeric_operand(given(stmt->lines), IrTypeKind::Int32, 0);
        builder.create_call(on_demand("rt_width_device"), {first.value, width});
        free_if_temp(first);
        return;
    }
    ts::ir::Value* columns = first.value ? checked_int32(first) : make_int32(kLeftOut32);
    builder.create_call(width_console, {columns, numeric_operand(given(stmt->lines), IrTypeKind::Int32, kLeftOut32)});
}

// VIEW PRINT [top TO bottom], which the parser makes a call of "__VIEW_PRINT__".
void BasicLowerer::lower_view_print(ts::ast::CallStmt* stmt) {
    auto arg = [stmt](size_t i) { return i < stmt->args.size() ? stmt->args[i].get() : nullptr; };
    ts::ir::Value* top = numeric_operand(arg(0), IrTypeKind::Int32, 0);
    ts::ir::Value* bottom = numeric_operand(arg(1), IrTypeKind::Int32, 0);
    builder.create_call(on_demand("rt_view_print"), {top, bottom});
}
