// RANDOMIZE [seed]: a new start for RND's sequence. Without a seed the program asks for one.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

void BasicLowerer::lower_randomize(ts::ast::RandomizeStmt* stmt) {
    if (!stmt->seed) {
        builder.create_call(on_demand("rt_randomize_ask"), {});
        emit_error_stop();
        return;
    }
    ts::ir::Value* seed = make_int32(0);
    LoweredExpr v = lower_expression(stmt->seed.get());
    if (v.is_string) {
        report_type_mismatch(stmt->seed.get());
        free_if_temp(v);
    } else if (v.value) {
        seed = coerce_to(v, IrTypeKind::Int32);
    }
    builder.create_call(on_demand("rt_randomize"), {seed});
}
