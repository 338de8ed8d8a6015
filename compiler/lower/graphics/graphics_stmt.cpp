// SCREEN, PCOPY, PALETTE, VIEW, WINDOW and DRAW: each operand converted to the type its runtime
// routine takes, with a fixed value for one left out. What the values do is the runtime's.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

ts::ast::Expr* given(const ts::ast::OptExpr& operand) { return operand ? operand->get() : nullptr; }

}  // namespace

// An operand as `kind`; a string where a number belongs is a type mismatch.
ts::ir::Value* BasicLowerer::gfx_operand(ts::ast::Expr* expr, IrTypeKind kind, double absent) {
    if (!expr) {
        if (kind == IrTypeKind::Double) return make_double(absent);
        if (kind == IrTypeKind::Int64) return make_int64(static_cast<int64_t>(absent));
        return make_int32(static_cast<int32_t>(absent));
    }
    LoweredExpr v = numeric_operand(expr);
    return coerce_to(v, kind);
}

// Drawing statements mark the screen changed and show it.
void BasicLowerer::gfx_epilogue() {
    call_rt(RtSlot::set_gfx_dirty);
    call_rt(RtSlot::gfx_refresh);
}

// SCREEN [mode] [, [colour switch] [, [active page] [, visual page]]]
void BasicLowerer::lower_screen(ts::ast::ScreenStmt* stmt) {
    uses_graphics = true;
    ts::ir::Value* mode = gfx_operand(given(stmt->mode), IrTypeKind::Int32, 0);
    ts::ir::Value* color_switch = gfx_operand(given(stmt->color_switch), IrTypeKind::Int32, 0);
    ts::ir::Value* active = gfx_operand(given(stmt->active_page), IrTypeKind::Int32, -1);
    ts::ir::Value* visual = gfx_operand(given(stmt->visual_page), IrTypeKind::Int32, -1);
    // Without a mode (SCREEN , , 1, 0) the mode stays and only the pages change.
    if (given(stmt->mode)) call_rt(RtSlot::screen_safe, {mode, color_switch, active, visual});
    if (given(stmt->active_page)) call_rt(RtSlot::set_active_page, {active});
    if (given(stmt->visual_page)) call_rt(RtSlot::set_visual_page, {visual});
}

void BasicLowerer::lower_pcopy(ts::ast::PcopyStmt* stmt) {
    uses_graphics = true;
    ts::ir::Value* source = gfx_operand(stmt->source_page.get(), IrTypeKind::Int32, 0);
    ts::ir::Value* dest = gfx_operand(stmt->dest_page.get(), IrTypeKind::Int32, 0);
    call_rt(RtSlot::pcopy_gfx, {source, dest});
}

// PALETTE | PALETTE attribute, colour | PALETTE USING array(start). USING passes the address of
// the start element, the elements from there to the array's end and their value size, so that
// the runtime reads the program's values and nothing beyond the array.
void BasicLowerer::lower_palette(ts::ast::PaletteStmt* stmt) {
    uses_graphics = true;
    if (ts::ast::Expr* array = given(stmt->using_array)) {
        GfxBlock block = gfx_block(array, "pal");
        ts::ir::Value* available = builder.create_idiv(block.capacity, make_int64(8), "pal_avail");
        int32_t width = block.elem_type && block.elem_type->kind == IrTypeKind::Int64 ? 8 : 4;
        call_rt(RtSlot::palette_using, {block.address, available, make_int32(width)});
        return;
    }
    if (!given(stmt->attribute) && !stmt->color) {
        call_rt(RtSlot::palette_reset);
        return;
    }
    ts::ir::Value* attribute = gfx_operand(given(stmt->attribute), IrTypeKind::Int32, 0);
    ts::ir::Value* color = gfx_operand(stmt->color.get(), IrTypeKind::Int32, 0);
    call_rt(RtSlot::palette_set, {attribute, color});
}

// VIEW [SCREEN] (x1, y1)-(x2, y2) [, [fill] [, border]]; without corners VIEW ends.
void BasicLowerer::lower_view(ts::ast::ViewStmt* stmt) {
    uses_graphics = true;
    if (!given(stmt->x1) || !given(stmt->y1) || !given(stmt->x2) || !given(stmt->y2)) {
        call_rt(RtSlot::view_off);
        return;
    }
    ts::ir::Value* x1 = gfx_operand(given(stmt->x1), IrTypeKind::Double, 0);
    ts::ir::Value* y1 = gfx_operand(given(stmt->y1), IrTypeKind::Double, 0);
    ts::ir::Value* x2 = gfx_operand(given(stmt->x2), IrTypeKind::Double, 0);
    ts::ir::Value* y2 = gfx_operand(given(stmt->y2), IrTypeKind::Double, 0);
    ts::ir::Value* fill = gfx_operand(given(stmt->color), IrTypeKind::Int32, -1);
    ts::ir::Value* border = gfx_operand(given(stmt->border), IrTypeKind::Int32, -1);
    call_rt(RtSlot::view_set, {x1, y1, x2, y2, fill, border, make_int32(stmt->screen ? 1 : 0)});
}

// WINDOW [SCREEN] (x1, y1)-(x2, y2); without coordinates WINDOW ends.
void BasicLowerer::lower_window(ts::ast::WindowStmt* stmt) {
    uses_graphics = true;
    if (!stmt->x1 || !stmt->y1 || !stmt->x2 || !stmt->y2) {
        call_rt(RtSlot::window_off);
        return;
    }
    ts::ir::Value* x1 = gfx_operand(stmt->x1.get(), IrTypeKind::Double, 0);
    ts::ir::Value* y1 = gfx_operand(stmt->y1.get(), IrTypeKind::Double, 0);
    ts::ir::Value* x2 = gfx_operand(stmt->x2.get(), IrTypeKind::Double, 0);
    ts::ir::Value* y2 = gfx_operand(stmt->y2.get(), IrTypeKind::Double, 0);
    call_rt(RtSlot::window_set, {x1, y1, x2, y2, make_int32(stmt->screen ? 1 : 0)});
}

// DRAW commands$; a number is drawn as its text.
void BasicLowerer::lower_draw(ts::ast::DrawStmt* stmt) {
    uses_graphics = true;
    if (!stmt->commands) return;
    LoweredExpr commands = lower_expression(stmt->commands.get());
    make_string(commands, "draw_num");
    call_rt(RtSlot::draw_gfx, {commands.value});
    free_if_temp(commands);
    gfx_epilogue();
}
