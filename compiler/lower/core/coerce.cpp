// Numeric conversion between INTEGER (i32), LONG (i64), SINGLE (f32), DOUBLE (f64) and CURRENCY
// (a 64-bit count of ten-thousandths), the classes and kinds of numbers (numeric_rules.h), and
// the classic widths of INTEGER and LONG.
//
// Integers travel in 64-bit registers whatever their kind, so a value leaving for an INTEGER or
// LONG place is checked against the classic range there (its low bits sign-extended must give
// the value back): outside it is Overflow. A value of an unsigned or narrow extension kind (a
// colour) keeps its bit pattern in such a place when it has no more bits than the place.
//
// Float-to-integer conversion rounds halves to even (the processor's default mode, which the
// generated code never changes); CURRENCY-to-integer truncates toward zero.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;
using ts::lower::NumClass;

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

// The bits n of a constant: -2^n <= c < 2^n.
int constant_bits(int64_t c) {
    int n = 0;
    while (n < 63 && (c < -(INT64_C(1) << n) || c >= (INT64_C(1) << n))) ++n;
    return n;
}

}  // namespace

NumClass BasicLowerer::num_class(const LoweredExpr& value) {
    const IrTypeKind k = value.type ? value.type->kind : IrTypeKind::Int32;
    if (k == IrTypeKind::Float) return NumClass::Single;
    if (k == IrTypeKind::Double) return NumClass::Double;
    if (k == IrTypeKind::Currency) return NumClass::Currency;
    return tsint_unsigned64(value.tsint) ? NumClass::Unsigned : NumClass::Whole;
}

// The kind of a place: its extension kind, else its carrier's classic kind.
int32_t BasicLowerer::place_code(IrTypeKind kind, int32_t tsint) {
    if (tsint != 0) return tsint;
    switch (kind) {
    case IrTypeKind::Int32: return RT_KIND_INTEGER;
    case IrTypeKind::Float: return RT_KIND_SINGLE;
    case IrTypeKind::Double: return RT_KIND_DOUBLE;
    case IrTypeKind::Currency: return RT_KIND_CURRENCY;
    default: return RT_KIND_LONG;
    }
}

// The bits n of every value a place of a whole-number kind holds: -2^n <= v < 2^n; 0 for the
// unsigned 64-bit kind and the other forms.
int8_t BasicLowerer::place_magnitude(IrTypeKind kind, int32_t tsint) {
    if (!is_int(kind) || tsint_unsigned64(tsint)) return 0;
    const ts::lower::PlaceKind place = ts::lower::place_kind(place_code(kind, tsint));
    return static_cast<int8_t>(place.is_signed ? place.bits - 1 : place.bits);
}

int32_t BasicLowerer::var_place_code(const Var& var, const std::string& name) const {
    return place_code(var.type->kind, tsint_of(var.storage, name));
}

// How many bits a whole value can need: its own for a constant, its place's for a load of a
// narrow place, else its carrier's.
int BasicLowerer::magnitude_of(const LoweredExpr& value) {
    if (const auto* c = dynamic_cast<const ts::ir::Constant*>(value.value); c && value.type && is_int(value.type->kind))
        return constant_bits(c->as_int64());
    if (value.magnitude_bits > 0) return value.magnitude_bits;
    return value.type && value.type->kind == IrTypeKind::Int64 ? 63 : 31;
}

ts::ir::Value* BasicLowerer::coerce_to(LoweredExpr& value, IrTypeKind target) {
    if (!value.value || !value.type) return value.value;
    const IrTypeKind from = value.type->kind;
    auto to_type = type_of_kind(target);
    const IrTypeKind to = to_type->kind;
    if (from == to || value.is_string) return value.value;
    const bool from_unsigned = is_int(from) && tsint_unsigned64(value.tsint);
    ts::ir::Value* v = value.value;
    if (is_int(from) && to == IrTypeKind::Int64) {
        v = from == IrTypeKind::Int32 ? builder.create_sext(v, to_type, "sext") : v;
    } else if (is_int(from) && to == IrTypeKind::Int32) {
        v = builder.create_trunc(v, to_type, "trunc");
    } else if (from_unsigned && to == IrTypeKind::Float) {
        v = builder.create_call(on_demand("rt_u64_to_single"), {v}, "u2f");
    } else if (from_unsigned && to == IrTypeKind::Double) {
        v = builder.create_call(on_demand("rt_u64_to_double"), {v}, "u2f");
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
        } else {
            // An unsigned value beyond 2^63 reads as a negative one: never a count.
            if (from_unsigned) check_in_expression(v, ts::ir::CheckTest::NonNegative, 6, "ucur");
            if (magnitude_of(value) >= 50)
                if (ts::ir::BasicBlock* overflow = currency_units_check(v)) join_overflow_path(overflow);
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
    if (to != IrTypeKind::Int64) value.integer_type = false;
    if (!is_int(to)) value.magnitude_bits = 0;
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
    announce_line_again(line);
    call_rt(RtSlot::raise_error, {make_int32(6)});
    builder.set_current_block(ok);
    return overflow;
}

// The same for a float that must be finite (a FOR counter's next value).
ts::ir::BasicBlock* BasicLowerer::overflow_unless_finite(ts::ir::Value* value, bool single, uint32_t line) {
    return raise_overflow_after_line(
        raise_unless(value, single ? ts::ir::CheckTest::FiniteSingle : ts::ir::CheckTest::FiniteDouble, 0, "fin"),
        line);
}

// The block of a failed check raises Overflow itself, after announcing `line` as the one running.
ts::ir::BasicBlock* BasicLowerer::raise_overflow_after_line(ts::ir::BasicBlock* overflow, uint32_t line) {
    ts::ir::BasicBlock* fits = builder.current_block;
    builder.set_current_block(overflow);
    announce_line_again(line);
    call_rt(RtSlot::raise_error, {make_int32(6)});
    builder.set_current_block(fits);
    return overflow;
}

// A test inside an expression: after the error execution goes on at the same place, since the
// expression's value is dropped where its statement takes the error. No block is added for the
// error's path, so the test is only the test and its jump; but inside a built-in's arguments,
// with a trap in force, the error's path leaves the statement first (leave_on_refusal).
void BasicLowerer::check_in_expression(ts::ir::Value* value, ts::ir::CheckTest test, int32_t error,
                                       const std::string& prefix) {
    ts::ir::BasicBlock* ok = builder.current_function->create_block(fresh_label(prefix + "_ok"));
    if (builtin_depth == 0 || !error_stop_here()) {
        builder.create_check_br(value, make_int32(static_cast<int32_t>(test)), make_int32(error), ok, ok);
        builder.set_current_block(ok);
        return;
    }
    // The error's path leaves the statement before it comes back to the same place.
    ts::ir::BasicBlock* failed = builder.current_function->create_block(fresh_label(prefix + "_ovf"));
    builder.create_check_br(value, make_int32(static_cast<int32_t>(test)), make_int32(error), ok, failed);
    builder.set_current_block(failed);
    leave_on_refusal();
    builder.create_br(ok);
    builder.set_current_block(ok);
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
    if (from == IrTypeKind::Int32 || from == IrTypeKind::Bool) return coerce_to(value, to);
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
// A value of an unsigned or narrow kind (keeps_bits) fits when its bit pattern does: from the
// place's lowest value up to 2^width - 1, the upper half taking the negative values of the same
// bits. A line other than 0 is announced as the one running before the error is raised.
ts::ir::BasicBlock* BasicLowerer::classic_width_check(LoweredExpr& value, IrTypeKind kind, uint32_t line) {
    if ((kind != IrTypeKind::Int32 && kind != IrTypeKind::Int64) || !value.value || !value.type || value.is_string)
        return nullptr;
    const int width = kind == IrTypeKind::Int32 ? 16 : 32;
    IrTypeKind from = value.type->kind;
    if (from != IrTypeKind::Int32 && from != IrTypeKind::Int64 && from != IrTypeKind::Bool) {
        coerce_to(value, IrTypeKind::Int64);
        from = IrTypeKind::Int64;
    }
    const bool pattern = value.keeps_bits;
    if (!pattern && magnitude_of(value) < width) return nullptr;
    if (pattern && !tsint_unsigned64(value.tsint) && magnitude_of(value) < width) return nullptr;
    coerce_to(value, IrTypeKind::Int64);
    ts::ir::BasicBlock* overflow = nullptr;
    const int32_t error = line == 0 ? 6 : 0;
    if (!pattern) {
        overflow = raise_unless(value.value, width == 16 ? ts::ir::CheckTest::Fits16 : ts::ir::CheckTest::Fits32, error,
                                "width");
    } else {
        // -2^(w-1) .. 2^w - 1, an unsigned 64-bit value not below 0: then the low w bits.
        const int64_t half = INT64_C(1) << (width - 1);
        ts::ir::Value* biased = builder.create_add(value.value, make_int64(half), "bits_bias");
        ts::ir::Value* fits = builder.create_icmp_slt(biased, make_int64(3 * half), "bits_fit");
        fits = builder.create_and(fits, builder.create_icmp_sge(biased, make_int64(0), "bits_lo"), "bits_fit");
        if (tsint_unsigned64(value.tsint))
            fits = builder.create_and(fits, builder.create_icmp_sge(value.value, make_int64(0), "bits_u"), "bits_fit");
        overflow = raise_unless(fits, ts::ir::CheckTest::NonZero, error, "bits");
        ts::ir::Value* low = builder.create_and(builder.create_add(value.value, make_int64(half), "bits_up"),
                                                make_int64(2 * half - 1), "bits_low");
        value.value = builder.create_sub(low, make_int64(half), "bits_val");
        value.keeps_bits = false;
        value.tsint = 0;
        value.magnitude_bits = static_cast<int8_t>(width - 1);
    }
    return line == 0 ? overflow : raise_overflow_after_line(overflow, line);
}

// The path being lowered and the Overflow path go on together in a new block.
void BasicLowerer::join_overflow_path(ts::ir::BasicBlock* overflow) {
    ts::ir::BasicBlock* after = builder.current_function->create_block(fresh_label("width_join"));
    builder.create_br(after);
    builder.set_current_block(overflow);
    leave_on_refusal();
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
