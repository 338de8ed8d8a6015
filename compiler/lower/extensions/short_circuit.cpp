// _ANDALSO and _ORELSE, which the parser writes as calls of "__ANDALSO__" and "__ORELSE__": the
// right operand is evaluated only when the left one does not decide, and the result is BASIC's
// truth, -1 or 0. Each use keeps its result in a global of its own, written after the right
// operand has run, so a recursive call inside that operand cannot disturb it.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

using ts::ir::BasicBlock;
using ts::ir::IrType;
using ts::ir::IrTypeKind;

// Whether a numeric operand is not zero, as an i1. A CURRENCY is compared as its count of
// ten-thousandths, so that 0.5@ is true as it is for IF.
ts::ir::Value* BasicLowerer::q64_truth_arg(ts::ast::Expr* expr) {
    LoweredExpr v = numeric_operand(expr);
    if (v.type && (v.type->kind == IrTypeKind::Float || v.type->kind == IrTypeKind::Double))
        return builder.create_fcmp_one(coerce_to(v, IrTypeKind::Double), make_double(0.0), "sc_t");
    if (v.type && v.type->kind == IrTypeKind::Currency) return builder.create_icmp_ne(v.value, make_int64(0), "sc_t");
    return builder.create_icmp_ne(coerce_to(v, IrTypeKind::Int64), make_int64(0), "sc_t");
}

bool BasicLowerer::lower_short_circuit(const std::string& up, std::vector<std::unique_ptr<ts::ast::Expr>>* args,
                                       LoweredExpr& out) {
    const bool both = up == "__ANDALSO__";
    if ((!both && up != "__ORELSE__") || !args || args->size() != 2) return false;
    static int32_t uses = 0;
    ts::ir::Value* result = module.create_global("tsl6_sc_" + std::to_string(++uses), IrType::get_int32(), false);
    ts::ir::Function* fn = builder.current_function;
    BasicBlock* rhs = fn->create_block(fresh_label("sc_rhs"));
    BasicBlock* decided = fn->create_block(fresh_label("sc_short"));
    BasicBlock* done = fn->create_block(fresh_label("sc_done"));
    ts::ir::Value* left = q64_truth_arg((*args)[0].get());
    if (both) builder.create_cond_br(left, rhs, decided);
    else builder.create_cond_br(left, decided, rhs);
    auto store_and_finish = [&](int32_t truth) {
        builder.create_store(make_int32(truth), result);
        builder.create_br(done);
    };
    builder.set_current_block(decided);
    store_and_finish(both ? 0 : -1);
    builder.set_current_block(rhs);
    ts::ir::Value* right = q64_truth_arg((*args)[1].get());
    BasicBlock* yes = fn->create_block(fresh_label("sc_yes"));
    BasicBlock* no = fn->create_block(fresh_label("sc_no"));
    builder.create_cond_br(right, yes, no);
    builder.set_current_block(yes);
    store_and_finish(-1);
    builder.set_current_block(no);
    store_and_finish(0);
    builder.set_current_block(done);
    out = LoweredExpr{builder.create_load(result, "sc_val"), IrType::get_int32(), false, false};
    return true;
}
