// FOR counter = start TO limit [STEP step] ... NEXT
//
// Start, limit and step are evaluated once, in that order; limit and step live in slots of the
// counter's type. Start and limit must be values of the counter's kind, the step too (an
// unsigned counter's may be negative): a value outside it is Overflow before the first pass. A
// step that takes the counter out of its kind is Overflow at NEXT, the counter keeping its
// value; either way the loop is left, also when the error is trapped. The direction is settled
// while compiling for a missing step or a (negated) numeric literal, else tested on every pass.
// A step of zero counts as ascending.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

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

// The kind the step of a counter of kind `code` is kept in: the counter's own, but for an
// unsigned counter a signed number one bit wider (so that it may count down), and for the
// unsigned 64-bit counter a signed 64-bit one.
static int32_t step_code(int32_t code) {
    const ts::lower::PlaceKind kind = ts::lower::place_kind(code);
    if (kind.form != ts::lower::KindForm::Whole || kind.is_signed) return code | RT_KIND_CHECKED;
    if (kind.bits >= 64) return RT_KIND_INTEGER64;
    return RT_KIND_BIT | ((kind.bits + 1) << 8) | RT_KIND_CHECKED;
}

void BasicLowerer::lower_for(ts::ast::ForStmt* stmt) {
    const std::string& name = stmt->variable;
    Var& counter = get_or_create_var(name, ts::lower::trailing_suffix(name));
    const IrTypeKind t = counter.type->kind;
    if (t == IrTypeKind::String) {
        lowerer_error("FOR counter " + name + " must be numeric at " +
                      (stmt->counter ? ts::lower::position_of(stmt->counter.get()) : ts::lower::position_of(stmt)));
        return;
    }
    const bool fl = t == IrTypeKind::Float || t == IrTypeKind::Double;
    // Start, limit and step must be values of the counter's kind: never wrapped.
    const int32_t code = var_place_code(counter, name) | RT_KIND_CHECKED;
    const bool counts_unsigned = (code & 0xFF) == RT_KIND_UINTEGER64;
    auto store_value = [&](ts::ast::Expr* e, ts::ir::Value* slot, int32_t kind) {
        LoweredExpr v = numeric_operand(e);
        store_in_kind(v, slot, t, kind);
        // A start, limit or step out of the counter's range is taken before the loop runs.
        emit_error_stop();
    };
    store_value(stmt->start.get(), counter.storage, code);
    ts::ir::Value* limit = make_temp_slot(counter.type, fresh_label("for_end_v"));
    store_value(stmt->limit.get(), limit, code);
    ts::ir::Value* step = make_temp_slot(counter.type, fresh_label("for_step_v"));
    if (stmt->step) {
        store_value(stmt->step.get(), step, step_code(code));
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
    // An unsigned counter compares with its top bits flipped.
    ts::ir::Value* cur_cmp = counts_unsigned ? builder.create_xor(cur, make_int64(INT64_MIN), "for_ucur") : cur;
    ts::ir::Value* lim_cmp = counts_unsigned ? builder.create_xor(lim, make_int64(INT64_MIN), "for_ulim") : lim;
    auto le = [&] {
        return fl ? builder.create_fcmp_ole(cur, lim, "for_le") : builder.create_icmp_sle(cur_cmp, lim_cmp, "for_le");
    };
    auto ge = [&] {
        return fl ? builder.create_fcmp_oge(cur, lim, "for_ge") : builder.create_icmp_sge(cur_cmp, lim_cmp, "for_ge");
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
        announce_resume_point(step_block, end);
        ts::ir::Value* old = builder.create_load(counter.storage, "for_old");
        ts::ir::Value* inc = builder.create_load(step, "for_inc");
        LoweredExpr next{fl ? builder.create_fadd(old, inc, "for_nxt") : builder.create_add(old, inc, "for_nxt"),
                         counter.type, false, false};
        ts::ir::BasicBlock* overflow = counter_step_check(old, inc, next, code, stmt->span.end.line);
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

// The counter's next value must be one of its kind; the error is raised from a block that
// announces NEXT's line first.
ts::ir::BasicBlock* BasicLowerer::counter_step_check(ts::ir::Value* old, ts::ir::Value* step, LoweredExpr& next,
                                                     int32_t code, uint32_t line) {
    const ts::lower::PlaceKind kind = ts::lower::place_kind(code);
    const int32_t k = code & 0xFF;
    ts::ir::Value* fits = nullptr;
    if (kind.form == ts::lower::KindForm::Float) {
        return overflow_unless_finite(next.value, next.type->kind == IrTypeKind::Float, line);
    }
    if (k == RT_KIND_INTEGER || k == RT_KIND_LONG) return classic_width_check(next, next.type->kind, line);
    if (kind.bits >= 64 || kind.form == ts::lower::KindForm::Count) {
        if (k == RT_KIND_UINTEGER64) {
            // An unsigned sum beyond 64 bits ends below the old value while the step is not
            // negative, and above it while it is.
            ts::ir::Value* below =
                builder.create_icmp_slt(builder.create_xor(next.value, make_int64(INT64_MIN), "for_un"),
                                        builder.create_xor(old, make_int64(INT64_MIN), "for_uo"), "for_below");
            ts::ir::Value* negative = builder.create_icmp_slt(step, make_int64(0), "for_sneg");
            fits = builder.create_icmp_eq(below, negative, "for_fits");
        } else {
            // A signed sum beyond 64 bits has the sign of neither operand.
            ts::ir::Value* from_old = builder.create_xor(old, next.value, "for_sx1");
            ts::ir::Value* from_step = builder.create_xor(step, next.value, "for_sx2");
            ts::ir::Value* both = builder.create_and(from_old, from_step, "for_sx");
            fits = builder.create_icmp_sge(both, make_int64(0), "for_fits");
        }
        return overflow_unless(fits, line);
    }
    // A narrow extension kind: the sum (of two small numbers) must be a value of the kind.
    ts::ir::Value* wrapped =
        builder.create_call(on_demand("rt_tsint_wrap"), {next.value, make_int32(k | (code & 0xFF00))}, "for_wrap");
    return overflow_unless(builder.create_icmp_eq(wrapped, next.value, "for_fits"), line);
}
