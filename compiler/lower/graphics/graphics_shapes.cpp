// PSET, PRESET, LINE, CIRCLE and PAINT: coordinates as DOUBLE, colours as INTEGER with -1 for
// the drawing colour, and the two calls that show the drawing.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

ts::ast::Expr* given(const ts::ast::OptExpr& operand) { return operand ? operand->get() : nullptr; }

}  // namespace

void BasicLowerer::lower_pset(ts::ast::PsetStmt* stmt) {
    uses_graphics = true;
    ts::ir::Value* x = gfx_operand(stmt->x.get(), IrTypeKind::Double, 0);
    ts::ir::Value* y = gfx_operand(stmt->y.get(), IrTypeKind::Double, 0);
    ts::ir::Value* color = gfx_operand(given(stmt->color), IrTypeKind::Int32, -1);
    if (stmt->step) {
        ts::ir::Function* step = on_demand("rt_pset_step_gfx");
        builder.create_call(step, {x, y, color, make_int32(stmt->is_preset ? 1 : 0)});
    } else {
        call_rt(stmt->is_preset ? RtSlot::preset_gfx : RtSlot::pset_gfx, {x, y, color});
    }
    gfx_epilogue();
}

// LINE [[STEP] (x1, y1)] - [STEP] (x2, y2) [, [colour] [, [B | BF] [, style]]]
void BasicLowerer::lower_graphics_line(ts::ast::GraphicsLineStmt* stmt) {
    uses_graphics = true;
    const bool start = stmt->has_start && stmt->x1 && stmt->y1;
    ts::ir::Value* x1 = start ? gfx_operand(stmt->x1.get(), IrTypeKind::Double, 0) : make_double(0);
    ts::ir::Value* y1 = start ? gfx_operand(stmt->y1.get(), IrTypeKind::Double, 0) : make_double(0);
    ts::ir::Value* x2 = gfx_operand(stmt->x2.get(), IrTypeKind::Double, 0);
    ts::ir::Value* y2 = gfx_operand(stmt->y2.get(), IrTypeKind::Double, 0);
    ts::ir::Value* color = gfx_operand(given(stmt->color), IrTypeKind::Int32, -1);
    ts::ir::Value* style = gfx_operand(given(stmt->style), IrTypeKind::Int32, 0);
    call_rt(RtSlot::line_gfx, {x1, y1, make_int32(start ? 1 : 0), x2, y2, color, make_int32(stmt->box_mode), style,
                               make_int32(stmt->step1 ? 1 : 0), make_int32(stmt->step2 ? 1 : 0)});
    gfx_epilogue();
}

// CIRCLE [STEP] (x, y), radius [, [colour] [, [start] [, [end] [, aspect]]]]
void BasicLowerer::lower_circle(ts::ast::CircleStmt* stmt) {
    uses_graphics = true;
    ts::ir::Value* x = gfx_operand(stmt->x.get(), IrTypeKind::Double, 0);
    ts::ir::Value* y = gfx_operand(stmt->y.get(), IrTypeKind::Double, 0);
    ts::ir::Value* radius = gfx_operand(stmt->radius.get(), IrTypeKind::Double, 0);
    ts::ir::Value* color = gfx_operand(given(stmt->color), IrTypeKind::Int32, -1);
    ts::ir::Value* start = gfx_operand(given(stmt->start), IrTypeKind::Double, 0);
    ts::ir::Value* end = gfx_operand(given(stmt->end), IrTypeKind::Double, 0);
    ts::ir::Value* aspect = gfx_operand(given(stmt->aspect), IrTypeKind::Double, 1);
    const bool arc = given(stmt->start) || given(stmt->end);
    call_rt(RtSlot::circle_gfx, {x, y, radius, color, start, end, aspect, make_int32(arc ? 1 : 0),
                                 make_int32(given(stmt->aspect) ? 1 : 0), make_int32(stmt->step ? 1 : 0)});
    gfx_epilogue();
}

// PAINT [STEP] (x, y) [, [paint] [, [border] [, background]]]; a string paint operand is a tile
// pattern. The background tile told classic PAINT which already tiled rows not to stop at; the
// fill here keeps a map of the pixels it has done and never stops early, so the background is
// evaluated and needs nothing more.
void BasicLowerer::lower_paint(ts::ast::PaintStmt* stmt) {
    uses_graphics = true;
    ts::ir::Value* x = gfx_operand(stmt->x.get(), IrTypeKind::Double, 0);
    ts::ir::Value* y = gfx_operand(stmt->y.get(), IrTypeKind::Double, 0);
    if (ts::ast::Expr* background = given(stmt->extra)) {
        LoweredExpr tile = lower_expression(background);
        if (!tile.is_string)
            lowerer_error("Type mismatch at " + ts::lower::position_of(background) +
                          ": the background tile is a string");
        free_if_temp(tile);
    }
    LoweredExpr paint;
    if (ts::ast::Expr* p = given(stmt->paint_color)) paint = lower_expression(p);
    if (paint.is_string) {
        ts::ir::Value* border = gfx_operand(given(stmt->border_color), IrTypeKind::Int32, -1);
        ts::ir::Function* tile = on_demand("rt_paint_tile_gfx");
        builder.create_call(tile, {x, y, paint.value, border, make_int32(stmt->step ? 1 : 0)});
        free_if_temp(paint);
        gfx_epilogue();
        return;
    }
    ts::ir::Value* color = paint.value ? checked_int32(paint) : make_int32(-1);
    ts::ir::Value* border =
        given(stmt->border_color) ? gfx_operand(given(stmt->border_color), IrTypeKind::Int32, -1) : color;
    if (stmt->step) builder.create_call(on_demand("rt_paint_step_gfx"), {x, y, color, border});
    else call_rt(RtSlot::paint_gfx, {x, y, color, border});
    gfx_epilogue();
}
