// FOR counter = start TO limit [STEP step] ... NEXT
//
// Start, limit and step are evaluated once, in that order; limit and step live in slots of the
// counter's type, which an INTEGER or LONG counter must hold: a value outside it, or a step that
// takes the counter out of it, is Overflow (the loop is then left). The direction is settled
// while compiling for a missing step or a (negated) numeric literal, else tested on every pass.
// A step of zero counts as ascending.
#include "ast/ast.h"
#include "lower/basic_lowerer.h"
#include "lower/name_text.h"

using ts::ir::BasicBlock;
using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

enum class Direction { Up, Down, RunTime };

double literal_value(const ts::lexer::NumericValue& v) {
    switch (v.kind) {
    case ts::lexer::NumericValue::Integer: return v.int_value;
    case ts::lexer::NumericValue::Long:
    case ts::lexer::NumericValue::Integer64: return static_cast<double>(v.long_value);
    case ts::lexer::NumericValue::Unsigned64: return static_cast<double>(static_cast<uint64_t>(v.long_value));
    case ts::lexer::NumericValue::Single: return v.single_value;
    default: return v.double_value;
    }
}

const ts::ast::LiteralExpr* plain_literal(const ts::ast::Expr* e) {
    auto* lit = ts::ast::try_as<ts::ast::LiteralExpr>(e);
    return lit && lit->value.kind != ts::lexer::NumericValue::Currency ? lit : nullptr;
}

Direction direction_of(const ts::ast::Expr* step) {
    if (!step) return Direction::Up;
    if (const auto* lit = plain_literal(step)) return literal_value(lit->value) < 0 ? Direction::Down : Direction::Up;
    auto* un = ts::ast::try_as<ts::ast::UnaryExpr>(step);
    if (un && un->op == ts::ast::UnaryExpr::Op::Minus)
        if (const auto* lit = plain_literal(un->operand.get()))
            return literal_value(lit->value) > 0 ? Direction::Down : Direction::Up;
    return Direction::RunTime;
}

}  // namespace

void BasicLowerer::lower_for(ts::ast::ForStmt* stmt) {
    const std::string& name = stmt->variable;
    Var& counter = get_or_create_var(name, ts::lower::trailing_suffix(name));
    const IrTypeKind t = counter.type->kind;
    if (t == IrTypeKind::String) {
        lowerer_error("line " + std::to_string(stmt->span.start.line) + ": FOR counter " + name + " must be numeric");
        return;
    }
    const bool fl = t == IrTypeKind::Float || t == IrTypeKind::Double;
    const bool classic = tsint_of(counter.storage, name) == 0;
    auto store_value = [&](ts::ast::Expr* e, ts::ir::Value* slot) {
        LoweredExpr v = lower_expression(e);
        make_numeric(v);
        if (classic) store_numeric(v, slot, t, 0);
        else builder.create_store(coerce_to(v, t), slot);
    };
    store_value(stmt->start.get(), counter.storage);
    ts::ir::Value* limit = make_temp_slot(counter.type, fresh_label("for_end_v"));
    store_value(stmt->limit.get(), limit);
    ts::ir::Value* step = make_temp_slot(counter.type, fresh_label("for_step_v"));
    if (stmt->step) {
        store_value(stmt->step.get(), step);
    } else {
        builder.create_store(t == IrTypeKind::Float      ? make_single(1.0f)
                             : t == IrTypeKind::Double   ? make_double(1.0)
                             : t == IrTypeKind::Currency ? make_currency(10000)
                             : t == IrTypeKind::Int64    ? make_int64(1)
                                                         : make_int32(1),
                             step);
    }
    const Direction direction = direction_of(stmt->step.get());

    ts::ir::Function* fn = builder.current_function;
    BasicBlock* head = fn->create_block(fresh_label("for_head"));
    BasicBlock* body = fn->create_block(fresh_label("for_body"));
    BasicBlock* end = fn->create_block(fresh_label("for_end"));
    enter_block(head);
    emit_event_check();
    ts::ir::Value* cur = builder.create_load(counter.storage, "for_cur");
    ts::ir::Value* lim = builder.create_load(limit, "for_lim");
    auto le = [&] {
        return fl ? builder.create_fcmp_ole(cur, lim, "for_le") : builder.create_icmp_sle(cur, lim, "for_le");
    };
    auto ge = [&] {
        return fl ? builder.create_fcmp_oge(cur, lim, "for_ge") : builder.create_icmp_sge(cur, lim, "for_ge");
    };
    ts::ir::Value* go = nullptr;
    if (direction == Direction::Up) {
        go = le();
    } else if (direction == Direction::Down) {
        go = ge();
    } else {
        ts::ir::Value* stp = builder.create_load(step, "for_stp");
        ts::ir::Value* zero = t == IrTypeKind::Float    ? make_single(0.0f)
                              : t == IrTypeKind::Double ? make_double(0.0)
                              : t == IrTypeKind::Int32  ? make_int32(0)
                                                        : make_int64(0);
        ts::ir::Value* neg =
            fl ? builder.create_fcmp_olt(stp, zero, "for_neg") : builder.create_icmp_slt(stp, zero, "for_neg");
        ts::ir::Value* up = builder.create_and(builder.create_not(neg, "for_pos"), le(), "for_up");
        ts::ir::Value* down = builder.create_and(neg, ge(), "for_down");
        go = builder.create_or(up, down, "for_go");
    }
    builder.create_cond_br(go, body, end);
    push_loop_exit(end, LoopKind::For);
    builder.set_current_block(body);
    lower_body(stmt->body);
    if (open_block()) {
        ts::ir::Value* old = builder.create_load(counter.storage, "for_old");
        ts::ir::Value* inc = builder.create_load(step, "for_inc");
        LoweredExpr next{fl ? builder.create_fadd(old, inc, "for_nxt") : builder.create_add(old, inc, "for_nxt"),
                         counter.type, false, false};
        ts::ir::BasicBlock* overflow = classic ? classic_width_check(next, t, stmt->span.end.line) : nullptr;
        builder.create_store(next.value, counter.storage);
        builder.create_br(head);
        if (overflow) {
            builder.set_current_block(overflow);
            builder.create_br(end);
        }
    }
    pop_loop_exit();
    builder.set_current_block(end);
}
