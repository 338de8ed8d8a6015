// Conversion and numeric functions: the packed binary strings (MK$ and CV, with their MBF
// forms), RND, the transcendental functions, rounding and the type conversions, ABS and SGN.
//
// LONG values stay 64-bit all the way: ABS and SGN of a LONG never narrow it, and MKL$ receives
// the whole value, so that one a LONG field cannot hold is Overflow, not its low bits. CINT and
// CLNG give values of INTEGER's and LONG's classic ranges, else Overflow.
#include "lower/builtins/builtin_call.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace ts::lower {

namespace {

using LoweredExpr = BasicLowerer::LoweredExpr;

IrTypeKind kind_of(const LoweredExpr& v) { return v.type->kind == IrTypeKind::Bool ? IrTypeKind::Int32 : v.type->kind; }

bool is_float(IrTypeKind k) { return k == IrTypeKind::Float || k == IrTypeKind::Double; }

struct PackRow {
    const char* names[2];
    IrTypeKind arg_kind;
    const char* routine;  // on demand; null: the fixed slot
    RtSlot slot;
};

// MKC$ packs a CURRENCY's count of ten-thousandths, so every kind is first converted to
// CURRENCY: CVC(MKC$(5)) is 5 again.
const PackRow kPackRows[] = {
    {{"MKI$", "MKI"}, IrTypeKind::Int32, nullptr, RtSlot::mki},
    {{"MKL$", "MKL"}, IrTypeKind::Int64, nullptr, RtSlot::mkl},
    {{"MKS$", "MKS"}, IrTypeKind::Float, nullptr, RtSlot::mks},
    {{"MKD$", "MKD"}, IrTypeKind::Double, nullptr, RtSlot::mkd},
    {{"MKSMBF$", "MKSMBF"}, IrTypeKind::Float, "rt_mksmbf", RtSlot::mks},
    {{"MKDMBF$", "MKDMBF"}, IrTypeKind::Double, "rt_mkdmbf", RtSlot::mkd},
    {{"MKC$", "MKC"}, IrTypeKind::Currency, "rt_mkc", RtSlot::mkd},
};

struct UnpackRow {
    const char* name;
    const char* routine;  // on demand; null: the fixed slot
    RtSlot slot;
    std::shared_ptr<IrType> (*type)();
    const char* value_name;
};

const UnpackRow kUnpackRows[] = {
    {"CVI", nullptr, RtSlot::cvi, IrType::get_int32, "n"},
    {"CVL", "rt_cvl", RtSlot::cvl, IrType::get_int64, "n"},
    {"CVS", nullptr, RtSlot::cvs, IrType::get_float, "cvs"},
    {"CVD", nullptr, RtSlot::cvd, IrType::get_double, "cvd"},
    {"CVC", "rt_cvc", RtSlot::cvd, IrType::get_currency, "cvc"},
    {"CVSMBF", "rt_cvsmbf", RtSlot::cvs, IrType::get_float, "cvsmbf"},
    {"CVDMBF", "rt_cvdmbf", RtSlot::cvd, IrType::get_double, "cvdmbf"},
};

LoweredExpr lower_abs(BuiltinCall& c) {
    BasicLowerer& low = c.low;
    LoweredExpr v = c.numeric_arg(0);
    const IrTypeKind k = kind_of(v);
    if (k == IrTypeKind::Currency)
        return LoweredExpr{low.builder.create_call(low.rt(RtSlot::abs_currency), {v.value}, "abs"),
                           IrType::get_currency(), false, false};
    if (is_float(k)) {
        // ABS keeps its argument's type: a SINGLE comes back SINGLE.
        LoweredExpr out = c.typed_call(low.rt(RtSlot::abs_dbl), {low.coerce_to(v, IrTypeKind::Double)}, "abs");
        if (k == IrTypeKind::Float) low.coerce_to(out, IrTypeKind::Float);
        return out;
    }
    if (k == IrTypeKind::Int64 && BasicLowerer::tsint_unsigned64(v.tsint)) return v;
    if (k == IrTypeKind::Int64) {
        LoweredExpr out = c.typed_call(low.rt(RtSlot::abs_int_i64), {v.value}, "abs");
        out.tsint = v.tsint;
        out.integer_type = v.integer_type;
        return out;
    }
    // The routine reads 64 bits, so an INTEGER goes in sign-extended and comes back narrowed.
    low.coerce_to(v, IrTypeKind::Int32);
    LoweredExpr wide = c.typed_call(low.rt(RtSlot::abs_int_i64), {low.coerce_to(v, IrTypeKind::Int64)}, "abs");
    return LoweredExpr{low.coerce_to(wide, IrTypeKind::Int32), IrType::get_int32(), false, false};
}

LoweredExpr lower_sgn(BuiltinCall& c) {
    BasicLowerer& low = c.low;
    LoweredExpr v = c.numeric_arg(0);
    const IrTypeKind k = kind_of(v);
    if (k == IrTypeKind::Currency) return c.typed_call(low.rt(RtSlot::sgn_currency), {v.value}, "sgn");
    if (is_float(k)) return c.typed_call(low.rt(RtSlot::sgn_dbl), {low.coerce_to(v, IrTypeKind::Double)}, "sgn");
    if (k == IrTypeKind::Int64 && BasicLowerer::tsint_unsigned64(v.tsint)) {
        // Never negative: 1 unless 0 (a comparison that holds is -1).
        ts::ir::Value* nonzero = low.builder.create_icmp_ne(v.value, low.make_int64(0), "sgn_nz");
        return LoweredExpr{low.builder.create_neg(nonzero, "sgn"), IrType::get_int32(), false, false};
    }
    if (k == IrTypeKind::Int64) return c.typed_call(c.low.on_demand("rt_sgn_long"), {v.value}, "sgn");
    return c.typed_call(low.rt(RtSlot::sgn_int), {low.coerce_to(v, IrTypeKind::Int32)}, "sgn");
}

// CLNG rounds floats halves to even; integers are already whole. The result must fit a LONG.
LoweredExpr lower_clng(BuiltinCall& c) {
    BasicLowerer& low = c.low;
    LoweredExpr v = c.numeric_arg(0);
    if (kind_of(v) != IrTypeKind::Int32 && kind_of(v) != IrTypeKind::Int64) {
        ts::ir::Value* x = low.coerce_to(v, IrTypeKind::Double);
        v = c.typed_call(c.low.on_demand("rt_clng_dbl"), {x}, "clng");
    }
    // A number, not a bit pattern: an unsigned value beyond LONG's range is Overflow.
    if (BasicLowerer::tsint_unsigned64(v.tsint)) {
        v.keeps_bits = false;
        if (ts::ir::BasicBlock* negative =
                low.raise_unless(low.coerce_to(v, IrTypeKind::Int64), ts::ir::CheckTest::NonNegative, 6, "clng_u"))
            low.join_overflow_path(negative);
    }
    v.keeps_bits = false;
    if (ts::ir::BasicBlock* overflow = low.classic_width_check(v, IrTypeKind::Int64)) low.join_overflow_path(overflow);
    return LoweredExpr{low.coerce_to(v, IrTypeKind::Int64), IrType::get_int64(), false, false};
}

// INT and FIX of a whole number are that number, with every digit: an INTEGER comes back SINGLE
// (which holds it exactly), a LONG or a narrow extension kind DOUBLE, a 64-bit kind itself. The
// whole part of a CURRENCY value fits a DOUBLE too.
LoweredExpr lower_int_fix(BuiltinCall& c, const char* value_name, RtSlot slot) {
    BasicLowerer& low = c.low;
    LoweredExpr v = c.numeric_arg(0);
    const IrTypeKind k = kind_of(v);
    if (k == IrTypeKind::Int32) {
        low.coerce_to(v, IrTypeKind::Float);
        return v;
    }
    if (k == IrTypeKind::Int64 && BasicLowerer::tsint_wide(v.tsint)) return v;
    const bool was_double = k == IrTypeKind::Double;
    ts::ir::Value* x = low.coerce_to(v, IrTypeKind::Double);
    LoweredExpr out = c.typed_call(low.rt(slot), {x}, value_name);
    if (was_double || k == IrTypeKind::Int64 || k == IrTypeKind::Currency) return out;
    out.value = low.builder.create_call(low.rt(RtSlot::csng), {out.value}, "to_sng");
    out.type = IrType::get_float();
    return out;
}

struct SlotRow {
    const char* name;
    RtSlot slot;
    const char* value_name;
};

// Through math_call: DOUBLE in and out, SINGLE unless the argument was DOUBLE.
const SlotRow kMathRows[] = {
    {"SQR", RtSlot::sqr, "sqr"}, {"SIN", RtSlot::sin, "sin"}, {"COS", RtSlot::cos, "cos"}, {"TAN", RtSlot::tan, "tan"},
    {"ATN", RtSlot::atn, "atn"}, {"EXP", RtSlot::exp, "exp"}, {"LOG", RtSlot::log, "log"},
};

// DOUBLE in, the routine's own type out.
const SlotRow kConvertRows[] = {
    {"CINT", RtSlot::cint_dbl, "cint"},
    {"CSNG", RtSlot::csng, "csng"},
    {"CDBL", RtSlot::cdbl, "cdbl"},
};

}  // namespace

bool lower_packed_number_function(BuiltinCall& c, LoweredExpr& out) {
    if (c.count() != 1) return false;
    for (const PackRow& row : kPackRows) {
        if (!c.name_is(row.names[0]) && !c.name_is(row.names[1])) continue;
        ts::ir::Value* v = c.num_arg(0, row.arg_kind);
        ts::ir::Function* fn = row.routine ? c.low.on_demand(row.routine) : c.low.rt(row.slot);
        out = c.str_call(fn, {v});
        return true;
    }
    for (const UnpackRow& row : kUnpackRows) {
        if (!c.name_is(row.name)) continue;
        ts::ir::Value* s = c.str_arg(0);
        ts::ir::Function* fn = row.routine ? c.low.on_demand(row.routine) : c.low.rt(row.slot);
        out = c.typed_call(fn, {s}, row.value_name);
        return true;
    }
    return false;
}

bool lower_numeric_function(BuiltinCall& c, LoweredExpr& out) {
    if (c.count() != 1) return false;
    BasicLowerer& low = c.low;
    for (const SlotRow& row : kMathRows) {
        if (!c.name_is(row.name)) continue;
        out = c.math_call(low.rt(row.slot), row.value_name);
        return true;
    }
    for (const SlotRow& row : kConvertRows) {
        if (!c.name_is(row.name)) continue;
        out = c.typed_call(low.rt(row.slot), {c.dbl_arg0()}, row.value_name);
        if (row.slot != RtSlot::cint_dbl) return true;
        if (ts::ir::BasicBlock* overflow = low.classic_width_check(out, IrTypeKind::Int32))
            low.join_overflow_path(overflow);
        // The check looks at 64 bits; the result is an INTEGER again (LEN 2).
        low.coerce_to(out, IrTypeKind::Int32);
        return true;
    }
    if (c.name_is("INT")) {
        out = lower_int_fix(c, "int", RtSlot::int_dbl);
    } else if (c.name_is("FIX")) {
        out = lower_int_fix(c, "fix", RtSlot::fix_dbl);
    } else if (c.name_is("CLNG")) {
        out = lower_clng(c);
    } else if (c.name_is("CCUR")) {
        // Rounded to ten-thousandths; a value beyond CURRENCY's range is an Overflow.
        out = c.numeric_arg(0);
        low.coerce_to(out, IrTypeKind::Currency);
    } else if (c.name_is("RND")) {
        // The argument's sign and, for a new seed, its SINGLE bits matter, so it stays SINGLE.
        out = c.typed_call(low.rt(RtSlot::rnd_arg), {c.num_arg(0, IrTypeKind::Float)}, "rnd");
    } else if (c.name_is("ABS")) {
        out = lower_abs(c);
    } else if (c.name_is("SGN")) {
        out = lower_sgn(c);
    } else {
        return false;
    }
    return true;
}

}  // namespace ts::lower
