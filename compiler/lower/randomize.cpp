// RANDOMIZE [seed]: a new start for RND's sequence. Without a seed it is RANDOMIZE 0.
#include "ast/ast.h"
#include "lower/basic_lowerer.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

void BasicLowerer::lower_randomize(ts::ast::RandomizeStmt* stmt) {
    ts::ir::Value* seed = make_int32(0);
    if (stmt->seed) {
        LoweredExpr v = lower_expression(stmt->seed.get());
        if (v.is_string) {
            report_type_mismatch(stmt->seed.get());
            free_if_temp(v);
        } else if (v.value) {
            seed = coerce_to(v, IrTypeKind::Int32);
        }
    }
    builder.create_call(on_demand("rt_randomize"), {seed});
}
