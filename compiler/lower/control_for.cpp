// FOR counter = start TO limit [STEP step] ... NEXT
//
// Start, limit and step are evaluated once, in that order; limit and step live in slots of the
// counter's type, which an integer counter must hold (the unsigned 64-bit kind aside): a value
// outside it is Overflow before the first pass, and a step that takes the counter out of it is
// Overflow at NEXT; either way the loop is left, also when the error is trapped. The direction
// is settled while compiling for a missing step or a (negated) numeric literal, else tested on
// every pass. A step of zero counts as ascending.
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
    const int32_t tsint = classic ? 0 : tsint_of(counter.storage, name);
    auto store_value = [&](ts::ast::Expr* e, ts::ir::Value* slot) {
        LoweredExpr v = lower_expression(e);
        make_numeric(v);
        if (classic) {
            store_numeric(v, slot, t, 0);
        } else {
            ts::ir::BasicBlock* overflow = extension_width_check(v, tsint);
            builder.create_store(coerce_to(v, t), slot);
            if (overflow) join_overflow_path(overflow);
        }
        // A start, limit or step out of the counter's range is taken before the loop runs.
        emit_error_stop();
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
        // NEXT is a resume point of its own: after the counter's Overflow, RESUME NEXT leaves the loop.
        BasicBlock* step_block = fn->create_block(fresh_label("for_next"));
        enter_block(step_block);
        if (!fl && t != IrTypeKind::Currency) announce_resume_point(step_block, end);
        ts::ir::Value* old = builder.create_load(counter.storage, "for_old");
        ts::ir::Value* inc = builder.create_load(step, "for_inc");
        LoweredExpr next{fl ? builder.create_fadd(old, inc, "for_nxt") : builder.create_add(old, inc, "for_nxt"),
                         counter.type, false, false};
        ts::ir::BasicBlock* overflow = classic ? classic_width_check(next, t, stmt->span.end.line)
                                               : extension_step_check(old, inc, next, tsint, stmt->span.end.line);
        builder.create_store(next.value, counter.storage);
        builder.create_br(head);
        if (overflow) {
            builder.set_current_block(overflow);
            emit_error_stop();
            branch_if_open(end);
        }
    }
    pop_loop_exit();
    builder.set_current_block(end);
}

// A value an extension integer kind cannot hold is Overflow here, where an assignment wraps it.
// The unsigned 64-bit kind is left as it is.
ts::ir::BasicBlock* BasicLowerer::extension_width_check(LoweredExpr& value, int32_t tsint, uint32_t line) {
    const int32_t kind = tsint & 0xFF;
    if (kind == 0 || kind == 5 || kind == 6 || !value.value || value.is_string) return nullptr;
    coerce_to(value, IrTypeKind::Int64);
    ts::ir::Value* wrapped =
        builder.create_call(on_demand("rt_tsint_wrap"), {value.value, make_int32(tsint)}, "for_wrap");
    return overflow_unless(builder.create_icmp_eq(wrapped, value.value, "for_fits"), line);
}

// The counter's next value: a signed 64-bit sum that overflowed has the sign of neither operand.
ts::ir::BasicBlock* BasicLowerer::extension_step_check(ts::ir::Value* old, ts::ir::Value* step, LoweredExpr& next,
                                                       int32_t tsint, uint32_t line) {
    if ((tsint & 0xFF) != 5) return extension_width_check(next, tsint, line);
    ts::ir::Value* from_old = builder.create_xor(old, next.value, "for_sx1");
    ts::ir::Value* from_step = builder.create_xor(step, next.value, "for_sx2");
    ts::ir::Value* both = builder.create_and(from_old, from_step, "for_sx");
    return overflow_unless(builder.create_icmp_sge(both, make_int64(0), "for_fits"), line);
}
