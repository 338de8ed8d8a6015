// A$ = A$ + x + y ...: the pieces are appended to A$'s own string, which the runtime grows in
// place with room to spare, so that building a string in a loop takes linear time instead of
// copying the whole string at every step.
//
// Only pieces that cannot change A$ while they are evaluated (constants, variables, built-in
// functions, operators over them) and that do not read A$ itself qualify; every piece is
// evaluated before the first append, so an error in one leaves A$ as it was.
#include <vector>

#include "ast/ast.h"
#include "lower/builtins/builtin_call.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

bool is_target(BasicLowerer& low, const ts::ast::Expr* e, const BasicLowerer::Var& target) {
    auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(e);
    return id && !low.find_const(id->name) &&
           low.find_var(low.var_key(id->name, ts::lower::written_suffix(id))) == &target;
}

// No user procedure can run inside the piece, and the target is not read by it.
bool is_plain_piece(BasicLowerer& low, const ts::ast::Expr* e, const BasicLowerer::Var& target) {
    if (ts::ast::try_as<ts::ast::LiteralExpr>(e) || ts::ast::try_as<ts::ast::StringLiteralExpr>(e)) return true;
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(e))
        return !is_target(low, e, target) &&
               (low.find_const(id->name) || low.find_var(low.var_key(id->name, ts::lower::written_suffix(id))));
    if (auto* bin = ts::ast::try_as<ts::ast::BinaryExpr>(e))
        return is_plain_piece(low, bin->left.get(), target) && is_plain_piece(low, bin->right.get(), target);
    if (auto* un = ts::ast::try_as<ts::ast::UnaryExpr>(e)) return is_plain_piece(low, un->operand.get(), target);
    if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(e)) {
        if (!ts::lower::is_builtin_function_name(call->name)) return false;
        for (const auto& a : call->arguments)
            if (!is_plain_piece(low, a.get(), target)) return false;
        return true;
    }
    return false;
}

// The pieces after the target in target + p1 + p2 ..., in source order; empty when the value
// has another form.
std::vector<ts::ast::Expr*> appended_pieces(BasicLowerer& low, ts::ast::Expr* value, const BasicLowerer::Var& target) {
    std::vector<ts::ast::Expr*> pieces;
    ts::ast::Expr* e = value;
    while (auto* bin = ts::ast::try_as<ts::ast::BinaryExpr>(e)) {
        if (bin->op != ts::ast::BinaryExpr::Op::Add || !is_plain_piece(low, bin->right.get(), target)) return {};
        pieces.insert(pieces.begin(), bin->right.get());
        e = bin->left.get();
    }
    if (!is_target(low, e, target)) return {};
    return pieces;
}

}  // namespace

bool BasicLowerer::lower_string_append(ts::ast::LetStmt* stmt, Var& var) {
    if (var.type->kind != IrTypeKind::String || var.fixed_length > 0) return false;
    std::vector<ts::ast::Expr*> pieces = appended_pieces(*this, stmt->value.get(), var);
    if (pieces.empty()) return false;
    std::vector<LoweredExpr> values;
    for (ts::ast::Expr* piece : pieces) {
        LoweredExpr v = lower_expression(piece);
        if (!v.value) return true;
        make_string(v, "num2str");
        values.push_back(v);
    }
    ts::ir::Function* append = on_demand("rt_str_append");
    for (const LoweredExpr& v : values) {
        ts::ir::Value* old = builder.create_load(var.storage, "app_old");
        builder.create_store(builder.create_call(append, {old, v.value}, "appended"), var.storage);
        free_if_temp(v);
    }
    return true;
}
