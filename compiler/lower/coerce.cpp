// Numeric conversion between INTEGER (i32), LONG (i64), SINGLE (f32), DOUBLE (f64) and CURRENCY
// (a 64-bit count of ten-thousandths), the wrapping of the extension integer kinds, and the
// classic widths of INTEGER and LONG.
//
// Integers travel in 64-bit registers whatever their kind, so a value leaving for an INTEGER or
// LONG place is checked against the classic range there (its low bits sign-extended must give
// the value back): outside it is Overflow. Intermediate results are not checked; the extension
// kinds wrap instead, and a value of an unsigned or narrow extension kind (a colour) keeps its
// low bits in such a place.
//
// Float-to-integer conversion rounds halves to even (the processor's default mode, which the
// generated code never changes); CURRENCY-to-integer truncates toward zero.
#include "ast/ast.h"
#include "lower/basic_lowerer.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

constexpr int64_t kCurrencyScale = 10000;
constexpr int64_t kCurrencyUnits = INT64_MAX / kCurrencyScale;  // 922337203685477

bool fits_currency(const ts::ir::Value* v) {
    const int64_t n = static_cast<const ts::ir::Constant*>(v)->as_int64();
    return n >= -kCurrencyUnits && n <= kCurrencyUnits;
}

bool is_float(IrTypeKind k) { return k == IrTypeKind::Float || k == IrTypeKind::Double; }
bool is_int(IrTypeKind k) { return k == IrTypeKind::Int32 || k == IrTypeKind::Int64 || k == IrTypeKind::Bool; }

std::shared_ptr<IrType> type_of_kind(IrTypeKind k) {
    switch (k) {
    case IrTypeKind::Int32: return IrType::get_int32();
    case IrTypeKind::Int64: return IrType::get_int64();
    case IrTypeKind::Float: return IrType::get_float();
    case IrTypeKind::Currency: return IrType::get_currency();
    default: return IrType::get_double();
    }
}

// The classic range of INTEGER and LONG: -bias .. bias - 1.
struct ClassicWidth {
    int64_t bias;
};

// The signed _BIT kinds as wide as INTEGER and LONG, to wrap a value into them.
constexpr int32_t kSigned16 = 7 + 16 * 256;
constexpr int32_t kSigned32 = 7 + 32 * 256;

bool classic_width(IrTypeKind k, ClassicWidth& w) {
    if (k == IrTypeKind::Int32) w = {INT64_C(32768)};
    else if (k == IrTypeKind::Int64) w = {INT64_C(2147483648)};
    else return false;
    return true;
}

// A constant within the range, or an INTEGER-typed load for a LONG place (loads sign-extend 32 bits).
bool known_to_fit(const ts::ir::Value* v, IrTypeKind from, IrTypeKind to, const ClassicWidth& w) {
    if (const auto* c = dynamic_cast<const ts::ir::Constant*>(v)) {
        const int64_t n = c->as_int64();
        return n >= -w.bias && n < w.bias;
    }
    const auto* load = dynamic_cast<const ts::ir::Instruction*>(v);
    return to == IrTypeKind::Int64 && from == IrTypeKind::Int32 && load && load->opcode == ts::ir::Opcode::Load;
}

}  // namespace

ts::ir::Value* BasicLowerer::coerce_to(LoweredExpr& value, IrTypeKind target) {
    if (!value.value || !value.type) return value.value;
    const IrTypeKind from = value.type->kind;
    auto to_type = type_of_kind(target);
    const IrTypeKind to = to_type->kind;
    if (from == to || value.is_string) return value.value;
    ts::ir::Value* v = value.value;
    if (is_int(from) && to == IrTypeKind::Int64) {
        v = from == IrTypeKind::Int32 ? builder.create_sext(v, to_type, "sext") : v;
    } else if (is_int(from) && to == IrTypeKind::Int32) {
        v = builder.create_trunc(v, to_type, "trunc");
    } else if (is_int(from) && is_float(to) && tsint_unsigned64(value.tsint)) {
        v = builder.create_call(on_demand("rt_u64_to_double"), {v}, "u2f");
        if (to == IrTypeKind::Float) v = builder.create_fptrunc(v, to_type, "u2f_sng");
    } else if (is_int(from) && is_float(to)) {
        v = builder.create_sitofp(v, to_type, "i2f");
    } else if (is_float(from) && is_int(to)) {
        v = builder.create_fptosi(v, to_type, "f2i");
    } else if (from == IrTypeKind::Float && to == IrTypeKind::Double) {
        v = builder.create_fpext(v, to_type, "fpext");
    } else if (from == IrTypeKind::Double && to == IrTypeKind::Float) {
        v = builder.create_fptrunc(v, to_type, "fptrunc");
    } else if (is_int(from) && to == IrTypeKind::Currency) {
        if (from != IrTypeKind::Int64) {
            v = builder.create_sext(v, IrType::get_int64(), "sext");
        } else if (ts::ir::BasicBlock* overflow = currency_units_check(v)) {
            join_overflow_path(overflow);
        }
        v = builder.create_mul(v, make_int64(kCurrencyScale), "int2cur");
    } else if (is_float(from) && to == IrTypeKind::Currency) {
        if (from == IrTypeKind::Float) v = builder.create_fpext(v, IrType::get_double(), "sng2dbl");
        v = builder.create_call(rt(RtSlot::float_to_currency), {v}, "cur_i64");
    } else if (from == IrTypeKind::Currency && is_int(to)) {
        v = builder.create_idiv(v, make_int64(kCurrencyScale), "cur2int");
        if (to == IrTypeKind::Int32) v = builder.create_trunc(v, to_type, "trunc");
    } else if (from == IrTypeKind::Currency && is_float(to)) {
        v = builder.create_sitofp(v, IrType::get_double(), "cur2dbl");
        v = builder.create_fdiv(v, make_double(10000.0), "cur_scale_out");
        if (to == IrTypeKind::Float) v = builder.create_fptrunc(v, to_type, "dbl2sng");
    } else {
        return value.value;
    }
    value.value = v;
    value.type = to_type;
    if (to != IrTypeKind::Int64) value.tsint = 0;
    return v;
}

// Whole units CURRENCY cannot scale to ten-thousandths are Overflow, not wrapped: the block that
// raised it, as classic_width_check gives, or null for a constant that fits.
ts::ir::BasicBlock* BasicLowerer::currency_units_check(ts::ir::Value* units) {
    if (dynamic_cast<const ts::ir::Constant*>(units) && fits_currency(units)) return nullptr;
    ts::ir::Value* shifted = builder.create_add(units, make_int64(kCurrencyUnits), "cur_bias");
    ts::ir::Value* low = builder.create_icmp_sge(shifted, make_int64(0), "cur_lo");
    ts::ir::Value* high = builder.create_icmp_sle(shifted, make_int64(2 * kCurrencyUnits), "cur_hi");
    return overflow_unless(builder.create_and(low, high, "cur_fits"));
}

// Goes on where `fits` holds; gives back the block that raised Overflow, for the caller to end
// (join_overflow_path) where execution resumed after the error goes on.
// A line other than 0 is announced as the one running before the error is raised, from a block of
// its own.
ts::ir::BasicBlock* BasicLowerer::overflow_unless(ts::ir::Value* fits, uint32_t line) {
    if (line == 0) return raise_unless(fits, ts::ir::CheckTest::NonZero, 6, "range");
    ts::ir::Function* fn = builder.current_function;
    ts::ir::BasicBlock* overflow = fn->create_block(fresh_label("range_ovf"));
    ts::ir::BasicBlock* ok = fn->create_block(fresh_label("range_ok"));
    builder.create_cond_br(fits, ok, overflow);
    builder.set_current_block(overflow);
    builder.create_call(on_demand("rt_src_line"), {make_int32(static_cast<int32_t>(line))});
    call_rt(RtSlot::raise_error, {make_int32(6)});
    builder.set_current_block(ok);
    return overflow;
}

// Goes on where the value passes the test; gives back the block where execution goes on after
// the error was raised, empty for the caller to end. Code generation writes the test inline and
// raises the error in one stub per function and error; error 0 raises nothing, for a block that
// raises the error itself.
ts::ir::BasicBlock* BasicLowerer::raise_unless(ts::ir::Value* value, ts::ir::CheckTest test, int32_t error,
                                               const std::string& prefix) {
    ts::ir::Function* fn = builder.current_function;
    // The block that goes on follows, so the test falls through into it.
    ts::ir::BasicBlock* ok = fn->create_block(fresh_label(prefix + "_ok"));
    ts::ir::BasicBlock* failed = fn->create_block(fresh_label(prefix + "_ovf"));
    builder.create_check_br(value, make_int32(static_cast<int32_t>(test)), make_int32(error), ok, failed);
    builder.set_current_block(ok);
    return failed;
}

// An INTEGER value or a constant needs no test; a colour keeps its low bits as before. After
// Overflow the routine gets 0, so that it does no harm before the error is taken.
ts::ir::Value* BasicLowerer::checked_int32(LoweredExpr& value) { return checked_long(value, IrTypeKind::Int32); }

// The same for a routine that takes the LONG as 64 bits (a record number, a file position).
ts::ir::Value* BasicLowerer::checked_long(LoweredExpr& value, IrTypeKind to) {
    if (!value.value || !value.type || value.is_string) return value.value;
    const IrTypeKind from = value.type->kind;
    if (from == IrTypeKind::Int32 || from == IrTypeKind::Bool || value.keeps_bits) return coerce_to(value, to);
    ts::ir::BasicBlock* overflow = classic_width_check(value, IrTypeKind::Int64);
    if (!overflow) return coerce_to(value, to);
    ts::ir::Value* slot = make_temp_slot(type_of_kind(to), "arg32");
    builder.create_store(coerce_to(value, to), slot);
    ts::ir::BasicBlock* fits = builder.current_block;
    builder.set_current_block(overflow);
    builder.create_store(to == IrTypeKind::Int32 ? make_int32(0) : make_int64(0), slot);
    builder.set_current_block(fits);
    join_overflow_path(overflow);
    ts::ir::Value* checked = builder.create_load(slot, "arg32");
    // A statement's operand was polled before its test: the error leaves the statement here.
    if (expression_depth == 0) emit_error_stop();
    return checked;
}

// An i64 of the value: floats rounded halves to even, CURRENCY truncated, integers widened.
ts::ir::Value* BasicLowerer::round_to_int64(ts::ir::Value* value, IrTypeKind kind) {
    LoweredExpr tmp{value, type_of_kind(kind), false, false};
    if (kind == IrTypeKind::Int32 || kind == IrTypeKind::Bool) tmp.type = IrType::get_int32();
    return coerce_to(tmp, IrTypeKind::Int64);
}

// Emits the check and goes on where the value fits; gives back the block that raised Overflow,
// for the caller to end, or null when the value needs no check. A fraction is rounded first.
// A line other than 0 is announced as the one running before the error is raised.
ts::ir::BasicBlock* BasicLowerer::classic_width_check(LoweredExpr& value, IrTypeKind kind, uint32_t line) {
    ClassicWidth w;
    if (!classic_width(kind, w) || !value.value || !value.type || value.is_string) return nullptr;
    if (value.keeps_bits) {
        tsint_wrap(value, kind == IrTypeKind::Int32 ? kSigned16 : kSigned32);
        return nullptr;
    }
    IrTypeKind from = value.type->kind;
    if (from != IrTypeKind::Int32 && from != IrTypeKind::Int64 && from != IrTypeKind::Bool) {
        coerce_to(value, IrTypeKind::Int64);
        from = IrTypeKind::Int64;
    }
    if (known_to_fit(value.value, from, kind, w)) return nullptr;
    // A LONG place's value fits a LONG place; an INTEGER place's fits either.
    if (value.classic_load == value.value && (from == IrTypeKind::Int32 || kind == IrTypeKind::Int64)) return nullptr;
    const auto test = kind == IrTypeKind::Int32 ? ts::ir::CheckTest::Fits16 : ts::ir::CheckTest::Fits32;
    if (line == 0) return raise_unless(value.value, test, 6, "width");
    // The line is announced before the error is raised, so the block raises it itself.
    ts::ir::BasicBlock* overflow = raise_unless(value.value, test, 0, "width");
    ts::ir::BasicBlock* fits = builder.current_block;
    builder.set_current_block(overflow);
    builder.create_call(on_demand("rt_src_line"), {make_int32(static_cast<int32_t>(line))});
    call_rt(RtSlot::raise_error, {make_int32(6)});
    builder.set_current_block(fits);
    return overflow;
}

// The path being lowered and the Overflow path go on together in a new block.
void BasicLowerer::join_overflow_path(ts::ir::BasicBlock* overflow) {
    ts::ir::BasicBlock* after = builder.current_function->create_block(fresh_label("width_join"));
    builder.create_br(after);
    builder.set_current_block(overflow);
    builder.create_br(after);
    builder.set_current_block(after);
}

void BasicLowerer::tsint_wrap(LoweredExpr& value, int32_t kind) {
    if (kind == 0 || value.is_string || (kind & 0xFF) == 5 || (kind & 0xFF) == 6) return;
    coerce_to(value, IrTypeKind::Int64);
    ts::ir::Function* wrap = on_demand("rt_tsint_wrap");
    value.value = builder.create_call(wrap, {value.value, make_int32(kind)}, "tswrap");
    value.type = IrType::get_int64();
}

int32_t BasicLowerer::tsint_of(const ts::ir::Value* storage, const std::string& name) const {
    int32_t kind = tsint_from_name(name);
    if (kind != 0) return kind;
    auto it = value_kinds.find(storage);
    return it == value_kinds.end() ? 0 : it->second;
}
