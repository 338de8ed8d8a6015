// Operators: concatenation and string comparison through the runtime, arithmetic in the common
// kind of the operands (DOUBLE > SINGLE > CURRENCY > LONG > INTEGER; INTEGER + - * in 64 bits),
// "/" always floating, checked "\" and MOD, "^" through the runtime, comparisons giving 0 or -1,
// bitwise logic on 64-bit integers.
#include <limits>

#include "ast/ast.h"
#include "lower/basic_lowerer.h"

using ts::ast::BinaryExpr;
using ts::ir::IrType;
using ts::ir::IrTypeKind;
using Op = BinaryExpr::Op;

namespace {

bool is_float(IrTypeKind k) { return k == IrTypeKind::Float || k == IrTypeKind::Double; }

bool is_comparison(Op op) { return op >= Op::Eq && op <= Op::Ge; }
bool is_logical(Op op) { return op >= Op::And; }

IrTypeKind kind_of(const BasicLowerer::LoweredExpr& v) {
    if (!v.type) return IrTypeKind::Int32;
    return v.type->kind == IrTypeKind::Bool ? IrTypeKind::Int32 : v.type->kind;
}

IrTypeKind common_kind(IrTypeKind a, IrTypeKind b) {
    if (a == IrTypeKind::Currency) return is_float(b) ? b : IrTypeKind::Currency;
    if (a == IrTypeKind::Double || b == IrTypeKind::Double) return IrTypeKind::Double;
    if (a == IrTypeKind::Float || b == IrTypeKind::Float) return IrTypeKind::Float;
    if (b == IrTypeKind::Currency) return IrTypeKind::Currency;
    if (a == IrTypeKind::Int64 || b == IrTypeKind::Int64) return IrTypeKind::Int64;
    return IrTypeKind::Int32;
}

std::shared_ptr<IrType> type_of_kind(IrTypeKind k) {
    switch (k) {
    case IrTypeKind::Int64: return IrType::get_int64();
    case IrTypeKind::Float: return IrType::get_float();
    case IrTypeKind::Double: return IrType::get_double();
    case IrTypeKind::Currency: return IrType::get_currency();
    default: return IrType::get_int32();
    }
}

// The extension kind of a result: a 64-bit operand makes it 64-bit, an unsigned one unsigned.
int32_t result_tsint(int32_t a, int32_t b) {
    if (BasicLowerer::tsint_unsigned64(a) || BasicLowerer::tsint_unsigned64(b))
        return BasicLowerer::tsint_unsigned64(a) ? a : b;
    if (BasicLowerer::tsint_wide(a) || BasicLowerer::tsint_wide(b)) return BasicLowerer::tsint_wide(a) ? a : b;
    return a != 0 ? a : b;
}

// A divisor written as a constant other than 0, perhaps widened or narrowed on the way.
bool known_nonzero(const ts::ir::Value* v) {
    bool narrowed = false;
    while (const auto* inst = dynamic_cast<const ts::ir::Instruction*>(v)) {
        if ((inst->opcode != ts::ir::Opcode::SExt && inst->opcode != ts::ir::Opcode::Trunc) || inst->operands.empty())
            return false;
        narrowed = narrowed || inst->opcode == ts::ir::Opcode::Trunc;
        v = inst->operands[0];
    }
    const auto* c = dynamic_cast<const ts::ir::Constant*>(v);
    if (!c || !c->type || is_float(c->type->kind)) return false;
    return narrowed ? static_cast<int32_t>(c->as_int64()) != 0 : c->as_int64() != 0;
}

RtSlot string_compare_slot(Op op) {
    switch (op) {
    case Op::Eq: return RtSlot::str_eq;
    case Op::Ne: return RtSlot::str_ne;
    case Op::Lt: return RtSlot::str_lt;
    case Op::Gt: return RtSlot::str_gt;
    case Op::Le: return RtSlot::str_le;
    default: return RtSlot::str_ge;
    }
}

}  // namespace

BasicLowerer::LoweredExpr BasicLowerer::lower_binary(BinaryExpr* bin) {
    LoweredExpr l = lower_expression(bin->left.get());
    LoweredExpr r = lower_expression(bin->right.get());
    if (!l.value || !r.value) return LoweredExpr{make_int32(0), IrType::get_int32(), false, false};
    const Op op = bin->op;
    if (op == Op::Add && (l.is_string || r.is_string)) return lower_concat(l, r);
    if (is_comparison(op) && (l.is_string || r.is_string)) {
        if (l.is_string && r.is_string) return lower_string_compare(bin, l, r);
        make_numeric(l);
        make_numeric(r);
    }
    if (l.is_string || r.is_string) {
        report_type_mismatch(l.is_string ? bin->left.get() : bin->right.get());
        free_if_temp(l);
        free_if_temp(r);
        return LoweredExpr{make_int32(0), IrType::get_int32(), false, false};
    }
    IrTypeKind k = is_logical(op) ? IrTypeKind::Int64 : common_kind(kind_of(l), kind_of(r));
    if (op == Op::IntDiv || op == Op::Mod) return lower_checked_int_division(l, r, op == Op::Mod);
    if (op == Op::Pow) {
        // Computed in DOUBLE; the result is SINGLE unless an operand is DOUBLE.
        coerce_to(l, IrTypeKind::Double);
        coerce_to(r, IrTypeKind::Double);
        ts::ir::Value* p = builder.create_call(on_demand("rt_pow"), {l.value, r.value}, "pow");
        if (k == IrTypeKind::Double) return LoweredExpr{p, IrType::get_double(), false, false};
        return LoweredExpr{builder.create_call(rt(RtSlot::csng), {p}, "pow_sng"), IrType::get_float(), false, false};
    }
    if (op == Op::Div && !is_float(k) && k != IrTypeKind::Currency) k = IrTypeKind::Float;
    // INTEGER sums and products are typed 64-bit: a wide one stays whole until a store checks it.
    if (k == IrTypeKind::Int32 && (op == Op::Add || op == Op::Sub || op == Op::Mul)) k = IrTypeKind::Int64;
    if (is_logical(op)) {
        whole64_value(l, false);
        whole64_value(r, false);
    }
    coerce_to(l, k);
    coerce_to(r, k);
    const bool fl = is_float(k);
    const bool unsigned64 = !fl && (tsint_unsigned64(l.tsint) || tsint_unsigned64(r.tsint));
    if (unsigned64 && is_comparison(op))
        return LoweredExpr{unsigned_compare(op, l, r), IrType::get_int32(), false, false};
    ts::ir::Value* a = l.value;
    ts::ir::Value* b = r.value;
    ts::ir::Value* v = nullptr;
    auto type = type_of_kind(k);
    if (k == IrTypeKind::Currency && op >= Op::Add && op <= Op::Div) return currency_arithmetic(op, l, r);
    const int32_t wide = fl ? 0 : result_tsint(l.tsint, r.tsint);
    if (tsint_wide(wide) && !tsint_unsigned64(wide) && op >= Op::Add && op <= Op::Mul)
        return checked_wide_arithmetic(op, a, b, wide);
    switch (op) {
    case Op::Add: v = fl ? builder.create_fadd(a, b, "add") : builder.create_add(a, b, "add"); break;
    case Op::Sub: v = fl ? builder.create_fsub(a, b, "sub") : builder.create_sub(a, b, "sub"); break;
    case Op::Mul: v = fl ? builder.create_fmul(a, b, "mul") : builder.create_mul(a, b, "mul"); break;
    case Op::Div: {
        LoweredExpr divisor = r;
        coerce_to(divisor, IrTypeKind::Double);
        builder.create_call(on_demand("rt_check_div_zero"), {divisor.value});
        v = builder.create_fdiv(a, b, "div");
        break;
    }
    case Op::Eq: v = fl ? builder.create_fcmp_oeq(a, b, "eq") : builder.create_icmp_eq(a, b, "eq"); break;
    case Op::Ne: v = fl ? builder.create_fcmp_one(a, b, "ne") : builder.create_icmp_ne(a, b, "ne"); break;
    case Op::Lt: v = fl ? builder.create_fcmp_olt(a, b, "lt") : builder.create_icmp_slt(a, b, "lt"); break;
    case Op::Gt: v = fl ? builder.create_fcmp_ogt(a, b, "gt") : builder.create_icmp_sgt(a, b, "gt"); break;
    case Op::Le: v = fl ? builder.create_fcmp_ole(a, b, "le") : builder.create_icmp_sle(a, b, "le"); break;
    case Op::Ge: v = fl ? builder.create_fcmp_oge(a, b, "ge") : builder.create_icmp_sge(a, b, "ge"); break;
    case Op::And: v = builder.create_and(a, b, "and"); break;
    case Op::Or: v = builder.create_or(a, b, "or"); break;
    case Op::Xor: v = builder.create_xor(a, b, "xor"); break;
    case Op::Eqv: v = builder.create_not(builder.create_xor(a, b, "eqv_xor"), "eqv"); break;
    case Op::Imp: v = builder.create_or(builder.create_not(a, "imp_not"), b, "imp"); break;
    default:
        warn("binary op not yet supported: " + ts::ast::binary_op_to_string(op));
        return LoweredExpr{make_int32(0), IrType::get_int32(), false, false};
    }
    if (is_comparison(op)) type = IrType::get_int32();
    if (k == IrTypeKind::Double && op <= Op::Div) double_overflow_check(v);
    LoweredExpr out{v, type, false, false};
    out.keeps_bits = (l.keeps_bits || r.keeps_bits) && !fl && k != IrTypeKind::Currency && !is_comparison(op);
    if (!fl && k != IrTypeKind::Currency && !is_comparison(op)) out.tsint = result_tsint(l.tsint, r.tsint);
    return out;
}

// Two 64-bit integers of which one or both are unsigned, exactly: unsigned order is signed order
// with the top bits flipped, and a negative signed value is below every unsigned one.
ts::ir::Value* BasicLowerer::unsigned_compare(Op op, const LoweredExpr& l, const LoweredExpr& r) {
    ts::ir::Value* a = builder.create_xor(l.value, make_int64(INT64_MIN), "uflip");
    ts::ir::Value* b = builder.create_xor(r.value, make_int64(INT64_MIN), "uflip");
    ts::ir::Value* cmp = nullptr;
    switch (op) {
    case Op::Eq: cmp = builder.create_icmp_eq(l.value, r.value, "ueq"); break;
    case Op::Ne: cmp = builder.create_icmp_ne(l.value, r.value, "une"); break;
    case Op::Lt: cmp = builder.create_icmp_slt(a, b, "ult"); break;
    case Op::Gt: cmp = builder.create_icmp_sgt(a, b, "ugt"); break;
    case Op::Le: cmp = builder.create_icmp_sle(a, b, "ule"); break;
    default: cmp = builder.create_icmp_sge(a, b, "uge"); break;
    }
    const bool left_unsigned = tsint_unsigned64(l.tsint);
    if (left_unsigned && tsint_unsigned64(r.tsint)) return cmp;
    ts::ir::Value* signed_side = left_unsigned ? r.value : l.value;
    const bool unsigned_greater =
        op == Op::Ne || (left_unsigned ? op == Op::Gt || op == Op::Ge : op == Op::Lt || op == Op::Le);
    if (unsigned_greater)
        return builder.create_or(builder.create_icmp_slt(signed_side, make_int64(0), "s_neg"), cmp, "ucmp");
    return builder.create_and(builder.create_icmp_sge(signed_side, make_int64(0), "s_pos"), cmp, "ucmp");
}

// CURRENCY + - * / through the runtime, which raises Overflow for a result beyond the count's
// 64 bits (a zero divisor has raised Division by zero already).
BasicLowerer::LoweredExpr BasicLowerer::currency_arithmetic(Op op, LoweredExpr& l, LoweredExpr& r) {
    const char* routine = op == Op::Add   ? "rt_cur_add"
                          : op == Op::Sub ? "rt_cur_sub"
                          : op == Op::Mul ? "rt_cur_mul"
                                          : "rt_cur_div";
    if (op == Op::Div) {
        LoweredExpr divisor = r;
        coerce_to(divisor, IrTypeKind::Double);
        builder.create_call(on_demand("rt_check_div_zero"), {divisor.value});
    }
    ts::ir::Value* v = builder.create_call(on_demand(routine), {l.value, r.value}, "cur_op");
    return LoweredExpr{v, IrType::get_currency(), false, false};
}

// _INTEGER64 + - * beyond its 64 bits is Overflow: a sum overflows when its sign differs from
// both operands', a difference when the operands' signs differ and the result's is not the left's.
BasicLowerer::LoweredExpr BasicLowerer::checked_wide_arithmetic(Op op, ts::ir::Value* a, ts::ir::Value* b,
                                                                int32_t kind) {
    ts::ir::Value* v = nullptr;
    if (op == Op::Mul) {
        v = builder.create_call(on_demand("rt_i64_mul"), {a, b}, "mul64");
    } else {
        v = op == Op::Add ? builder.create_add(a, b, "add") : builder.create_sub(a, b, "sub");
        ts::ir::Value* first = builder.create_xor(op == Op::Add ? b : a, v, "ovf_x1");
        ts::ir::Value* second = builder.create_xor(op == Op::Add ? a : b, op == Op::Add ? v : a, "ovf_x2");
        ts::ir::Value* both = builder.create_and(first, second, "ovf_sign");
        join_overflow_path(overflow_unless(builder.create_icmp_sge(both, make_int64(0), "ovf_none")));
    }
    LoweredExpr out{v, IrType::get_int64(), false, false};
    out.tsint = kind;
    return out;
}

// A DOUBLE result of finite operands that is infinite (or not a number) is Overflow.
void BasicLowerer::double_overflow_check(ts::ir::Value* v) {
    const double most = std::numeric_limits<double>::max();
    ts::ir::Value* below = builder.create_fcmp_ole(v, make_double(most), "dbl_le_max");
    ts::ir::Value* above = builder.create_fcmp_oge(v, make_double(-most), "dbl_ge_min");
    join_overflow_path(overflow_unless(builder.create_and(below, above, "dbl_fits")));
}

// A float taken as a whole number of 64 bits (0 to 2^64 - 1 when unsigned), rounded halves to
// even: beyond them it is Overflow, not the processor's most negative value.
void BasicLowerer::whole64_value(LoweredExpr& v, bool is_unsigned) {
    if (v.is_string || !v.type || !is_float(v.type->kind)) return;
    coerce_to(v, IrTypeKind::Double);
    v.value = builder.create_call(on_demand("rt_float_to_whole64"), {v.value, make_int32(is_unsigned)}, "whole64");
    v.type = IrType::get_int64();
    v.tsint = 0;
}

// A number joining a string takes its STR$ text, released with the other temporaries.
BasicLowerer::LoweredExpr BasicLowerer::lower_concat(LoweredExpr l, LoweredExpr r) {
    make_string(l, "ntostr");
    make_string(r, "ntostr");
    ts::ir::Value* joined = builder.create_call(rt(RtSlot::concat), {l.value, r.value}, "concat");
    free_if_temp(l);
    free_if_temp(r);
    return LoweredExpr{joined, IrType::get_string(), true, true};
}

BasicLowerer::LoweredExpr BasicLowerer::lower_string_compare(BinaryExpr* bin, LoweredExpr l, LoweredExpr r) {
    ts::ir::Value* c = builder.create_call(rt(string_compare_slot(bin->op)), {l.value, r.value}, "scmp");
    free_if_temp(l);
    free_if_temp(r);
    return LoweredExpr{builder.create_neg(c, "scmp_ts"), IrType::get_int32(), false, false};
}

// "\" and MOD on integers: floats round halves to even, CURRENCY truncates. Both work at 64 bits
// unless both operands are INTEGER; a zero divisor raises Division by zero and the most negative
// LONG divided by -1 raises Overflow. After an error that execution continues from, the result is 0.
BasicLowerer::LoweredExpr BasicLowerer::lower_checked_int_division(LoweredExpr l, LoweredExpr r, bool remainder) {
    if (tsint_unsigned64(l.tsint) || tsint_unsigned64(r.tsint)) return unsigned_int_division(l, r, remainder);
    const bool floating = is_float(kind_of(l)) || is_float(kind_of(r));
    LoweredExpr whole_l = l, whole_r = r;
    const bool narrow = kind_of(l) == IrTypeKind::Int32 && kind_of(r) == IrTypeKind::Int32;
    // Only LONG operands make a LONG quotient; a rounded float keeps its 64 bits, as before.
    const bool both_integer = !is_float(kind_of(l)) && !is_float(kind_of(r)) && kind_of(l) != IrTypeKind::Currency &&
                              kind_of(r) != IrTypeKind::Currency;
    const IrTypeKind k = narrow ? IrTypeKind::Int32 : IrTypeKind::Int64;
    coerce_to(l, IrTypeKind::Int64);
    coerce_to(r, IrTypeKind::Int64);
    if (narrow) {
        coerce_to(l, IrTypeKind::Int32);
        coerce_to(r, IrTypeKind::Int32);
    }
    auto type = type_of_kind(k);
    const std::string p = remainder ? "mod" : "div";
    ts::ir::Value* result = make_temp_slot(type, remainder ? "mod_slot" : "idiv_slot");
    ts::ir::Value* zero = k == IrTypeKind::Int32 ? make_int32(0) : make_int64(0);
    builder.create_store(zero, result);
    ts::ir::Function* fn = builder.current_function;
    // The block the test goes on to comes first, so the test falls through into it.
    ts::ir::BasicBlock* check = remainder ? nullptr : fn->create_block(fresh_label(p + "_ovf_chk"));
    ts::ir::BasicBlock* safe = fn->create_block(fresh_label(p + "_safe"));
    if (remainder) check = safe;
    ts::ir::BasicBlock* trap = fn->create_block(fresh_label(p + "_trap"));
    ts::ir::BasicBlock* cont = fn->create_block(fresh_label(p + "_cont"));
    if (floating) float_division_beyond_64(whole_l, whole_r, l.value, r.value, remainder, result, cont);
    if (known_nonzero(r.value)) builder.create_br(check);
    else
        builder.create_check_br(r.value, make_int32(static_cast<int32_t>(ts::ir::CheckTest::NonZero)), make_int32(11),
                                check, trap);
    builder.set_current_block(trap);
    builder.create_br(cont);
    if (!remainder) {
        // The most negative value MOD -1 is 0, which the remainder gives; its quotient overflows.
        builder.set_current_block(check);
        ts::ir::BasicBlock* ovf = fn->create_block(fresh_label(p + "_ovf_trap"));
        ts::ir::Value* minimum = k == IrTypeKind::Int32 ? make_int32(INT32_MIN) : make_int64(INT64_MIN);
        ts::ir::Value* minus_one = k == IrTypeKind::Int32 ? make_int32(-1) : make_int64(-1);
        ts::ir::Value* is_min = builder.create_icmp_eq(l.value, minimum, "div_is_min");
        ts::ir::Value* is_neg1 = builder.create_icmp_eq(r.value, minus_one, "div_is_neg1");
        builder.create_check_br(builder.create_and(is_min, is_neg1, "div_ovf"),
                                make_int32(static_cast<int32_t>(ts::ir::CheckTest::Zero)), make_int32(6), safe, ovf);
        builder.set_current_block(ovf);
        builder.create_br(cont);
    }
    builder.set_current_block(safe);
    ts::ir::Value* v =
        remainder ? builder.create_mod(l.value, r.value, "mod") : builder.create_idiv(l.value, r.value, "idiv");
    builder.create_store(v, result);
    builder.create_br(cont);
    builder.set_current_block(cont);
    LoweredExpr out{builder.create_load(result, p + "_result"), type, false, false};
    out.tsint = result_tsint(l.tsint, r.tsint);
    out.keeps_bits = l.keeps_bits || r.keeps_bits;
    // LONG \ LONG is a LONG: the most negative one divided by -1 does not fit.
    if (!remainder && !narrow && both_integer && !tsint_wide(out.tsint) && !out.keeps_bits)
        if (ts::ir::BasicBlock* overflow = classic_width_check(out, IrTypeKind::Int64)) join_overflow_path(overflow);
    return out;
}

// A float operand beyond the signed 64 bits converts to the most negative value: then the
// runtime divides the floats exactly, raising Overflow for an operand or quotient beyond them.
void BasicLowerer::float_division_beyond_64(LoweredExpr& fl, LoweredExpr& fr, ts::ir::Value* il, ts::ir::Value* ir,
                                            bool remainder, ts::ir::Value* result, ts::ir::BasicBlock* cont) {
    ts::ir::Function* fn = builder.current_function;
    ts::ir::BasicBlock* slow = fn->create_block(fresh_label("fdiv_wide"));
    ts::ir::BasicBlock* fast = fn->create_block(fresh_label("fdiv_fits"));
    ts::ir::Value* l_min = builder.create_icmp_eq(il, make_int64(INT64_MIN), "fdiv_lmin");
    ts::ir::Value* r_min = builder.create_icmp_eq(ir, make_int64(INT64_MIN), "fdiv_rmin");
    builder.create_cond_br(builder.create_or(l_min, r_min, "fdiv_wide"), slow, fast);
    builder.set_current_block(slow);
    coerce_to(fl, IrTypeKind::Double);
    coerce_to(fr, IrTypeKind::Double);
    ts::ir::Value* v = builder.create_call(on_demand("rt_float_int_div"), {fl.value, fr.value, make_int32(remainder)},
                                           remainder ? "fmod" : "fidiv");
    builder.create_store(v, result);
    builder.create_br(cont);
    builder.set_current_block(fast);
}

// With an unsigned 64-bit operand both are taken as unsigned, as + - * take them; a float
// operand must be a whole number from 0 to 2^64 - 1.
BasicLowerer::LoweredExpr BasicLowerer::unsigned_int_division(LoweredExpr& l, LoweredExpr& r, bool remainder) {
    whole64_value(l, true);
    whole64_value(r, true);
    coerce_to(l, IrTypeKind::Int64);
    coerce_to(r, IrTypeKind::Int64);
    ts::ir::Function* fn = builder.current_function;
    ts::ir::BasicBlock* trap = fn->create_block(fresh_label("udiv_trap"));
    ts::ir::BasicBlock* cont = fn->create_block(fresh_label("udiv_cont"));
    builder.create_cond_br(builder.create_icmp_eq(r.value, make_int64(0), "udiv_zero"), trap, cont);
    builder.set_current_block(trap);
    call_rt(RtSlot::raise_error, {make_int32(11)});
    builder.create_br(cont);
    builder.set_current_block(cont);
    ts::ir::Value* v = builder.create_call(on_demand(remainder ? "rt_u64_mod" : "rt_u64_div"), {l.value, r.value},
                                           remainder ? "umod" : "udiv");
    LoweredExpr out{v, IrType::get_int64(), false, false};
    out.tsint = result_tsint(l.tsint, r.tsint);
    return out;
}

BasicLowerer::LoweredExpr BasicLowerer::lower_unary(ts::ast::UnaryExpr* un) {
    const auto* lit = ts::ast::try_as<ts::ast::LiteralExpr>(un->operand.get());
    if (un->op == ts::ast::UnaryExpr::Op::Minus && lit && lit->value.kind == ts::lexer::NumericValue::Integer)
        return integer_literal(-static_cast<int64_t>(lit->value.int_value));
    // -9223372036854775808: the digits alone are unsigned, their negation the least _INTEGER64.
    if (un->op == ts::ast::UnaryExpr::Op::Minus && lit && lit->value.kind == ts::lexer::NumericValue::Unsigned64 &&
        lit->value.long_value == INT64_MIN) {
        LoweredExpr least = integer_literal(INT64_MIN);
        least.tsint = 5;
        return least;
    }
    LoweredExpr v = lower_expression(un->operand.get());
    if (!v.value) return v;
    if (v.is_string) {
        if (un->op == ts::ast::UnaryExpr::Op::Plus) return v;
        report_type_mismatch(un->operand.get());
        free_if_temp(v);
        return LoweredExpr{make_int32(0), IrType::get_int32(), false, false};
    }
    const IrTypeKind k = kind_of(v);
    switch (un->op) {
    case ts::ast::UnaryExpr::Op::Plus: return v;
    case ts::ast::UnaryExpr::Op::Minus:
        v.value = is_float(k) ? builder.create_fneg(v.value, "neg") : builder.create_neg(v.value, "neg");
        return v;
    default:
        whole64_value(v, false);
        if (k == IrTypeKind::Currency) coerce_to(v, IrTypeKind::Int64);
        v.value = builder.create_not(v.value, "not");
        v.type = type_of_kind(kind_of(v));
        return v;
    }
}
