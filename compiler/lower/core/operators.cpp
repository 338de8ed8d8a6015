// Operators: concatenation and string comparison through the runtime; every numeric operator
// by the rules of numeric_rules.h: the operands are taken to the class the operation works in,
// and the result is exact or Overflow as kOperationRules says for that operation and class.
//
// Whole numbers work in 64 bits. A sum, difference or product whose operands are known to be
// narrow enough (loads of INTEGER and LONG places, constants) cannot leave 64 bits and needs no
// test; any other is tested (a sum's sign against its operands', a product through the runtime).
// Unsigned 64-bit results, \ and MOD beside a float or an unsigned operand, and CURRENCY go
// through the runtime's exact routines; a SINGLE or DOUBLE result is tested for being finite.
#include <algorithm>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

using ts::ast::BinaryExpr;
using ts::ir::IrType;
using ts::ir::IrTypeKind;
using ts::lower::Exact;
using ts::lower::NumClass;
using ts::lower::NumOp;
using Op = BinaryExpr::Op;

namespace {

bool is_float(IrTypeKind k) { return k == IrTypeKind::Float || k == IrTypeKind::Double; }

bool is_comparison(Op op) { return op >= Op::Eq && op <= Op::Ge; }

IrTypeKind kind_of(const BasicLowerer::LoweredExpr& v) {
    if (!v.type) return IrTypeKind::Int32;
    return v.type->kind == IrTypeKind::Bool ? IrTypeKind::Int32 : v.type->kind;
}

// A value of the INTEGER type: an i32, or an INTEGER result carried in 64 bits.
bool integer_typed(const BasicLowerer::LoweredExpr& v) {
    if (v.is_string || v.tsint != 0 || v.keeps_bits) return false;
    return kind_of(v) == IrTypeKind::Int32 || (kind_of(v) == IrTypeKind::Int64 && v.integer_type);
}

NumOp num_op(Op op) {
    switch (op) {
    case Op::Add: return NumOp::Add;
    case Op::Sub: return NumOp::Sub;
    case Op::Mul: return NumOp::Mul;
    case Op::Div: return NumOp::Div;
    case Op::IntDiv: return NumOp::IntDiv;
    case Op::Mod: return NumOp::Mod;
    case Op::Pow: return NumOp::Pow;
    default: return is_comparison(op) ? NumOp::Compare : NumOp::Logic;
    }
}

// The runtime's number of an operation of rt_whole_op.
int32_t whole_op_code(Op op) {
    switch (op) {
    case Op::Add: return 0;
    case Op::Sub: return 1;
    case Op::Mul: return 2;
    case Op::IntDiv: return 3;
    default: return 4;
    }
}

// The extension kind of a bitwise result: an unsigned 64-bit operand makes it one.
int32_t logical_tsint(int32_t a, int32_t b) {
    if (BasicLowerer::tsint_unsigned64(a)) return a;
    if (BasicLowerer::tsint_unsigned64(b)) return b;
    return BasicLowerer::tsint_wide(a) ? a : BasicLowerer::tsint_wide(b) ? b : a != 0 ? a : b;
}

// The extension kind a whole result carries on (what HEX$ and the rotations read): unsigned
// 64 bits for an unsigned result, else a 64-bit operand's kind (an unsigned operand's made
// signed), else an operand's.
int32_t whole_tsint(int32_t a, int32_t b, bool result_unsigned) {
    if (result_unsigned) return BasicLowerer::tsint_unsigned64(a) ? a : BasicLowerer::tsint_unsigned64(b) ? b : 6;
    for (int32_t k : {a, b})
        if (BasicLowerer::tsint_wide(k)) return BasicLowerer::tsint_unsigned64(k) ? 5 : k;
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

// A comparison of two integers of one carrier, 0 or -1.
ts::ir::Value* integer_compare(ts::ir::IrBuilder& b, Op op, ts::ir::Value* x, ts::ir::Value* y) {
    switch (op) {
    case Op::Eq: return b.create_icmp_eq(x, y, "eq");
    case Op::Ne: return b.create_icmp_ne(x, y, "ne");
    case Op::Lt: return b.create_icmp_slt(x, y, "lt");
    case Op::Gt: return b.create_icmp_sgt(x, y, "gt");
    case Op::Le: return b.create_icmp_sle(x, y, "le");
    default: return b.create_icmp_sge(x, y, "ge");
    }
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
    if (op > Op::Imp) {
        warn("binary op not yet supported: " + ts::ast::binary_op_to_string(op));
        return LoweredExpr{make_int32(0), IrType::get_int32(), false, false};
    }
    const NumOp nop = num_op(op);
    const NumClass in = ts::lower::operand_class(nop, num_class(l), num_class(r));
    const ts::lower::OperationRule& rule = ts::lower::operation_rule(nop, in);
    switch (nop) {
    case NumOp::IntDiv:
    case NumOp::Mod: return lower_checked_int_division(l, r, op == Op::Mod);
    case NumOp::Pow: {
        coerce_to(l, IrTypeKind::Double);
        coerce_to(r, IrTypeKind::Double);
        ts::ir::Value* p = builder.create_call(on_demand("rt_pow"), {l.value, r.value}, "pow");
        if (rule.result == NumClass::Double) return LoweredExpr{p, IrType::get_double(), false, false};
        return LoweredExpr{builder.create_call(rt(RtSlot::csng), {p}, "pow_sng"), IrType::get_float(), false, false};
    }
    case NumOp::Compare:
        if (in == NumClass::Unsigned) return LoweredExpr{unsigned_compare(op, l, r), IrType::get_int32(), false, false};
        break;
    case NumOp::Logic: {
        const bool integers = integer_typed(l) && integer_typed(r);
        whole64_value(l, false);
        whole64_value(r, false);
        coerce_to(l, IrTypeKind::Int64);
        coerce_to(r, IrTypeKind::Int64);
        ts::ir::Value* a = l.value;
        ts::ir::Value* b = r.value;
        ts::ir::Value* v = nullptr;
        switch (op) {
        case Op::And: v = builder.create_and(a, b, "and"); break;
        case Op::Or: v = builder.create_or(a, b, "or"); break;
        case Op::Xor: v = builder.create_xor(a, b, "xor"); break;
        case Op::Eqv: v = builder.create_not(builder.create_xor(a, b, "eqv_xor"), "eqv"); break;
        default: v = builder.create_or(builder.create_not(a, "imp_not"), b, "imp"); break;
        }
        // Bits stay bits: a colour or an unsigned pattern keeps its pattern through them.
        LoweredExpr out{v, IrType::get_int64(), false, false};
        out.keeps_bits = l.keeps_bits || r.keeps_bits;
        out.tsint = logical_tsint(l.tsint, r.tsint);
        out.integer_type = integers;
        return out;
    }
    default: break;
    }
    if (in == NumClass::Whole || in == NumClass::Unsigned) return whole_arithmetic(op, l, r, rule);
    if (in == NumClass::Currency && nop != NumOp::Compare) return currency_arithmetic(op, l, r);
    return float_arithmetic(op, l, r, rule);
}

// + - * and the comparisons of whole numbers. A comparison of two INTEGERs stays in 32 bits.
BasicLowerer::LoweredExpr BasicLowerer::whole_arithmetic(Op op, LoweredExpr& l, LoweredExpr& r,
                                                         const ts::lower::OperationRule& rule) {
    if (rule.exact == Exact::Unsigned64) return exact_whole_op(whole_op_code(op), l, r, true);
    const bool integers = integer_typed(l) && integer_typed(r);
    const bool narrow = is_comparison(op) && kind_of(l) == IrTypeKind::Int32 && kind_of(r) == IrTypeKind::Int32;
    const int a_bits = magnitude_of(l), b_bits = magnitude_of(r);
    const int32_t kind = whole_tsint(l.tsint, r.tsint, false);
    coerce_to(l, narrow ? IrTypeKind::Int32 : IrTypeKind::Int64);
    coerce_to(r, narrow ? IrTypeKind::Int32 : IrTypeKind::Int64);
    ts::ir::Value* a = l.value;
    ts::ir::Value* b = r.value;
    if (is_comparison(op)) return LoweredExpr{integer_compare(builder, op, a, b), IrType::get_int32(), false, false};
    // The result's bits: one more than the wider operand's for + and -, their sum and one for *.
    const int bits = op == Op::Mul ? a_bits + b_bits + 1 : std::max(a_bits, b_bits) + 1;
    if (bits > 63 && op == Op::Mul) {
        LoweredExpr out = exact_whole_op(2, l, r, false);
        out.integer_type = integers;
        return out;
    }
    ts::ir::Value* v = op == Op::Add   ? builder.create_add(a, b, "add")
                       : op == Op::Sub ? builder.create_sub(a, b, "sub")
                                       : builder.create_mul(a, b, "mul");
    if (bits > 63) {
        // Beyond 64 bits a sum has the sign of neither operand; a difference, when the operands'
        // signs differ, not the left one's.
        ts::ir::Value* first = builder.create_xor(op == Op::Add ? b : a, v, "ovf_x1");
        ts::ir::Value* second = builder.create_xor(op == Op::Add ? a : b, op == Op::Add ? v : a, "ovf_x2");
        ts::ir::Value* both = builder.create_and(first, second, "ovf_sign");
        check_in_expression(both, ts::ir::CheckTest::NonNegative, 6, "ovf");
    }
    LoweredExpr out{v, IrType::get_int64(), false, false};
    out.magnitude_bits = static_cast<int8_t>(std::min(bits, 63));
    out.tsint = kind;
    out.integer_type = integers;
    return out;
}

// Whole numbers through the runtime, exactly: each operand signed or unsigned 64 bits (a float
// made a whole number, its sign saying which), the result signed or unsigned.
BasicLowerer::LoweredExpr BasicLowerer::exact_whole_op(int32_t op, LoweredExpr& l, LoweredExpr& r,
                                                       bool result_unsigned) {
    const int32_t kind = whole_tsint(l.tsint, r.tsint, result_unsigned);
    LoweredExpr a = l, b = r;
    ts::ir::Value* a_flag = whole_flag(l, a);
    ts::ir::Value* b_flag = whole_flag(r, b);
    ts::ir::Value* flags = builder.create_add(a_flag, builder.create_add(b_flag, b_flag, "b_flag2"), "op_flags");
    if (result_unsigned) flags = builder.create_add(flags, make_int32(4), "op_flags");
    ts::ir::Value* v =
        builder.create_call(on_demand("rt_whole_op"), {make_int32(op), a.value, b.value, flags}, "whole_op");
    LoweredExpr out{v, IrType::get_int64(), false, false};
    out.tsint = kind;
    return out;
}

// An operand of rt_whole_op as 64 bits, and 1 when they are read unsigned (an unsigned value, a
// float of 2^63 and more), else 0. A CURRENCY operand is cut to its whole part.
ts::ir::Value* BasicLowerer::whole_flag(const LoweredExpr& original, LoweredExpr& whole) {
    const NumClass c = num_class(original);
    if (c == NumClass::Single || c == NumClass::Double) {
        coerce_to(whole, IrTypeKind::Double);
        ts::ir::Value* f = whole.value;
        whole.value = builder.create_call(on_demand("rt_float_to_whole64"), {f, make_int32(2)}, "whole64");
        whole.type = IrType::get_int64();
        whole.tsint = 0;
        ts::ir::Value* not_negative = builder.create_fcmp_oge(f, make_double(0.0), "w_pos");
        return builder.create_neg(not_negative, "w_flag");
    }
    coerce_to(whole, IrTypeKind::Int64);
    return make_int32(c == NumClass::Unsigned ? 1 : 0);
}

// SINGLE and DOUBLE + - * / and comparisons (/ of whole numbers in SINGLE).
BasicLowerer::LoweredExpr BasicLowerer::float_arithmetic(Op op, LoweredExpr& l, LoweredExpr& r,
                                                         const ts::lower::OperationRule& rule) {
    to_class(l, rule.operands);
    to_class(r, rule.operands);
    if (rule.operands == NumClass::Currency)  // a comparison of CURRENCY counts
        return LoweredExpr{integer_compare(builder, op, l.value, r.value), IrType::get_int32(), false, false};
    ts::ir::Value* a = l.value;
    ts::ir::Value* b = r.value;
    ts::ir::Value* v = nullptr;
    switch (op) {
    case Op::Add: v = builder.create_fadd(a, b, "add"); break;
    case Op::Sub: v = builder.create_fsub(a, b, "sub"); break;
    case Op::Mul: v = builder.create_fmul(a, b, "mul"); break;
    case Op::Div: {
        LoweredExpr divisor = r;
        coerce_to(divisor, IrTypeKind::Double);
        builder.create_call(on_demand("rt_check_div_zero"), {divisor.value});
        v = builder.create_fdiv(a, b, "div");
        break;
    }
    case Op::Eq: v = builder.create_fcmp_oeq(a, b, "eq"); break;
    case Op::Ne: v = builder.create_fcmp_one(a, b, "ne"); break;
    case Op::Lt: v = builder.create_fcmp_olt(a, b, "lt"); break;
    case Op::Gt: v = builder.create_fcmp_ogt(a, b, "gt"); break;
    case Op::Le: v = builder.create_fcmp_ole(a, b, "le"); break;
    default: v = builder.create_fcmp_oge(a, b, "ge"); break;
    }
    if (is_comparison(op)) return LoweredExpr{v, IrType::get_int32(), false, false};
    LoweredExpr out{v, l.type, false, false};
    if (rule.exact == Exact::Finite) finite_check(out);
    return out;
}

// A float result of finite operands that is infinite or not a number is Overflow.
void BasicLowerer::finite_check(const LoweredExpr& v) {
    const bool single = v.type && v.type->kind == IrTypeKind::Float;
    check_in_expression(v.value, single ? ts::ir::CheckTest::FiniteSingle : ts::ir::CheckTest::FiniteDouble, 6, "fin");
}

// The operand in the carrier of a class: SINGLE, DOUBLE or CURRENCY (whole numbers scaled, an
// unsigned one beyond CURRENCY's range Overflow).
void BasicLowerer::to_class(LoweredExpr& value, NumClass target) {
    switch (target) {
    case NumClass::Single: coerce_to(value, IrTypeKind::Float); break;
    case NumClass::Double: coerce_to(value, IrTypeKind::Double); break;
    case NumClass::Currency: coerce_to(value, IrTypeKind::Currency); break;
    default: coerce_to(value, IrTypeKind::Int64); break;
    }
}

// Two 64-bit integers of which one or both are unsigned, exactly: unsigned order is signed order
// with the top bits flipped, and a negative signed value is below every unsigned one.
ts::ir::Value* BasicLowerer::unsigned_compare(Op op, const LoweredExpr& l0, const LoweredExpr& r0) {
    LoweredExpr l = l0, r = r0;
    coerce_to(l, IrTypeKind::Int64);
    coerce_to(r, IrTypeKind::Int64);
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
    const bool left_unsigned = tsint_unsigned64(l0.tsint);
    if (left_unsigned && tsint_unsigned64(r0.tsint)) return cmp;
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
    coerce_to(l, IrTypeKind::Currency);
    coerce_to(r, IrTypeKind::Currency);
    if (op == Op::Div) {
        LoweredExpr divisor = r;
        coerce_to(divisor, IrTypeKind::Double);
        builder.create_call(on_demand("rt_check_div_zero"), {divisor.value});
    }
    ts::ir::Value* v = builder.create_call(on_demand(routine), {l.value, r.value}, "cur_op");
    return LoweredExpr{v, IrType::get_currency(), false, false};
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

// "\" and MOD. Whole numbers of 64 bits (two INTEGERs of 32) are divided inline: a zero divisor
// raises Division by zero and the most negative value divided by -1 Overflow. With a float
// operand (rounded halves to even, up to 2^64 - 1) or an unsigned one the runtime divides
// exactly, the quotient unsigned beside an unsigned operand and MOD's result of its dividend's
// class. CURRENCY is cut to its whole part first. After an error that execution continues from,
// the result is 0.
BasicLowerer::LoweredExpr BasicLowerer::lower_checked_int_division(LoweredExpr l, LoweredExpr r, bool remainder) {
    const NumClass a = num_class(l), b = num_class(r);
    const bool has_float =
        a == NumClass::Single || a == NumClass::Double || b == NumClass::Single || b == NumClass::Double;
    const bool has_unsigned = a == NumClass::Unsigned || b == NumClass::Unsigned;
    if (has_float || has_unsigned) {
        const bool result_unsigned = remainder ? a == NumClass::Unsigned : has_unsigned;
        return exact_whole_op(remainder ? 4 : 3, l, r, result_unsigned);
    }
    return inline_int_division(l, r, remainder);
}

BasicLowerer::LoweredExpr BasicLowerer::inline_int_division(LoweredExpr l, LoweredExpr r, bool remainder) {
    const int32_t kind = whole_tsint(l.tsint, r.tsint, false);
    const bool integers = integer_typed(l) && integer_typed(r);
    // A remainder is smaller than either operand; a quotient no larger than its dividend, but
    // for the most negative value divided by -1, whose check stops it.
    const int bits = remainder ? std::min(magnitude_of(l), magnitude_of(r)) : std::min(magnitude_of(l) + 1, 63);
    const bool narrow = kind_of(l) == IrTypeKind::Int32 && kind_of(r) == IrTypeKind::Int32;
    const IrTypeKind k = narrow ? IrTypeKind::Int32 : IrTypeKind::Int64;
    coerce_to(l, IrTypeKind::Int64);
    coerce_to(r, IrTypeKind::Int64);
    if (narrow) {
        coerce_to(l, IrTypeKind::Int32);
        coerce_to(r, IrTypeKind::Int32);
    }
    auto type = narrow ? IrType::get_int32() : IrType::get_int64();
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
    out.tsint = kind;
    out.magnitude_bits = static_cast<int8_t>(bits);
    out.integer_type = integers && !narrow;
    return out;
}

// Unary minus of a whole number beyond 63 bits is tested for the most negative value, whose
// negation leaves 64 bits; an unsigned value becomes a signed one.
BasicLowerer::LoweredExpr BasicLowerer::lower_negation(LoweredExpr v) {
    const NumClass c = num_class(v);
    const ts::lower::OperationRule& rule = ts::lower::operation_rule(NumOp::Neg, c);
    if (c == NumClass::Single || c == NumClass::Double) {
        v.value = builder.create_fneg(v.value, "neg");
        return v;
    }
    if (rule.exact == Exact::Signed64 && c == NumClass::Unsigned) {
        LoweredExpr zero = integer_literal(0);
        return exact_whole_op(1, zero, v, false);
    }
    const int bits = magnitude_of(v);
    // Widened so that -(-32768) has room, an INTEGER's negation is still an INTEGER.
    const bool integer = integer_typed(v);
    if (kind_of(v) == IrTypeKind::Int32 && bits >= 31) coerce_to(v, IrTypeKind::Int64);
    if (kind_of(v) != IrTypeKind::Int32 && bits >= 63) {
        ts::ir::Value* is_min = builder.create_icmp_eq(v.value, make_int64(INT64_MIN), "neg_min");
        check_in_expression(is_min, ts::ir::CheckTest::Zero, 6, "neg");
    }
    // -(-2^n) is 2^n: one bit more.
    LoweredExpr out{builder.create_neg(v.value, "neg"), v.type, false, false};
    out.magnitude_bits = static_cast<int8_t>(std::min(bits + 1, 63));
    out.tsint = v.tsint;
    out.integer_type = integer && kind_of(v) == IrTypeKind::Int64;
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
    case ts::ast::UnaryExpr::Op::Minus: {
        if (k != IrTypeKind::Currency) return lower_negation(v);
        ts::ir::Value* is_min = builder.create_icmp_eq(v.value, make_int64(INT64_MIN), "neg_min");
        check_in_expression(is_min, ts::ir::CheckTest::Zero, 6, "neg");
        v.value = builder.create_neg(v.value, "neg");
        return v;
    }
    default:
        whole64_value(v, false);
        if (k == IrTypeKind::Currency) coerce_to(v, IrTypeKind::Int64);
        v.value = builder.create_not(v.value, "not");
        v.type = kind_of(v) == IrTypeKind::Int32 ? IrType::get_int32() : IrType::get_int64();
        v.magnitude_bits = 0;
        return v;
    }
}
