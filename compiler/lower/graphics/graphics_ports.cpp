// DEF SEG, OUT and WAIT: the segment and the port operands as INTEGER.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

void BasicLowerer::lower_def_seg(ts::ast::DefSegStmt* stmt) {
    ts::ir::Function* set = on_demand("rt_def_seg");
    ts::ir::Function* reset = on_demand("rt_def_seg_reset");
    // A bare DEF SEG gets its own runtime call instead of a default operand, since 0 is a segment
    // the program can name: DEF SEG = 0 must stay distinct from DEF SEG.
    if (stmt->segment) builder.create_call(set, {gfx_operand(stmt->segment.get(), IrTypeKind::Int32, 0)});
    else builder.create_call(reset, {});
}

void BasicLowerer::lower_out(ts::ast::OutStmt* stmt) {
    // Lowering an operand emits its code, so the port is evaluated before the value.
    ts::ir::Value* port = gfx_operand(stmt->port.get(), IrTypeKind::Int32, 0);
    ts::ir::Value* value = gfx_operand(stmt->value.get(), IrTypeKind::Int32, 0);
    builder.create_call(on_demand("rt_out"), {port, value});
}

void BasicLowerer::lower_wait(ts::ast::WaitStmt* stmt) {
    ts::ir::Value* port = gfx_operand(stmt->port.get(), IrTypeKind::Int32, 0);
    ts::ir::Value* and_mask = gfx_operand(stmt->and_mask.get(), IrTypeKind::Int32, 0);
    ts::ast::Expr* xor_expr = stmt->xor_mask ? stmt->xor_mask->get() : nullptr;
    // An omitted third operand becomes 0, a mask that flips no bits under XOR.
    ts::ir::Value* xor_mask = gfx_operand(xor_expr, IrTypeKind::Int32, 0);
    builder.create_call(on_demand("rt_wait"), {port, and_mask, xor_mask});
}
