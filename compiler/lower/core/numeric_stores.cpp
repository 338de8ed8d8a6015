// Stores of numbers: the one conversion of a value into the kind of the place it goes to, for
// every statement that stores one (LET, READ, arguments, FOR's counter, limit and step).
//
// A place's kind (rt_numeric_kinds.def) says what a value beyond its range does: Overflow, and
// the place keeps the value it had, or (the narrow extension kinds' assignments) the low bits.
// The frequent cases are written inline: INTEGER and LONG from whole numbers and floats (one
// range test of the rounded value), the 64-bit kinds from whole numbers, SINGLE and DOUBLE
// from anything. The rest goes through the runtime's conversion of the kind (rt_store_whole,
// rt_store_double, rt_store_count), which writes the place only when the value converts.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;
using ts::lower::KindForm;
using ts::lower::NumClass;
using ts::lower::place_kind;

namespace {

bool is_float_class(NumClass c) { return c == NumClass::Single || c == NumClass::Double; }

// A SINGLE read from a place or written as a constant is finite already.
bool already_finite(const ts::ir::Value* v) {
    if (dynamic_cast<const ts::ir::Constant*>(v)) return true;
    const auto* load = dynamic_cast<const ts::ir::Instruction*>(v);
    return load && load->opcode == ts::ir::Opcode::Load;
}

}  // namespace

void BasicLowerer::store_numeric(LoweredExpr value, ts::ir::Value* target, IrTypeKind kind, int32_t tsint) {
    store_in_kind(value, target, kind, place_code(kind, tsint));
}

ts::ir::Value* BasicLowerer::address_of_place(ts::ir::Value* target) {
    ts::ir::Value* at = builder.create_gep(target, make_int32(0), "place_addr");
    return builder.create_ptrtoint(at, IrType::get_int64(), "place_i64");
}

void BasicLowerer::store_in_kind(LoweredExpr value, ts::ir::Value* target, IrTypeKind carrier, int32_t code) {
    if (!value.value || !value.type || value.is_string) return;
    const ts::lower::PlaceKind kind = place_kind(code);
    const NumClass from = num_class(value);
    if (kind.form == KindForm::Float) {
        // A SINGLE place takes no infinity (nor NaN): a DOUBLE beyond its range is Overflow.
        const bool check = carrier == IrTypeKind::Float &&
                           (from == NumClass::Double || (from == NumClass::Single && !already_finite(value.value)));
        coerce_to(value, carrier);
        ts::ir::BasicBlock* overflow =
            check ? raise_unless(value.value, ts::ir::CheckTest::FiniteSingle, 6, "sng") : nullptr;
        builder.create_store(value.value, target);
        if (overflow) join_overflow_path(overflow);
        return;
    }
    if (kind.form == KindForm::Count) {
        if (from == NumClass::Currency) {
            builder.create_store(value.value, target);
        } else if (from == NumClass::Whole) {
            // Whole units beyond what ten-thousandths can count leave the place as it was.
            coerce_to(value, IrTypeKind::Int64);
            ts::ir::BasicBlock* overflow = magnitude_of(value) >= 50 ? currency_units_check(value.value) : nullptr;
            builder.create_store(builder.create_mul(value.value, make_int64(10000), "int2cur"), target);
            if (overflow) join_overflow_path(overflow);
        } else {
            store_through_runtime(value, target, code);
        }
        return;
    }
    if (from == NumClass::Currency) coerce_to(value, IrTypeKind::Int64);
    store_whole(value, target, carrier, code);
}

// A whole-number place from a whole number or a float.
void BasicLowerer::store_whole(LoweredExpr& value, ts::ir::Value* target, IrTypeKind carrier, int32_t code) {
    const ts::lower::PlaceKind kind = place_kind(code);
    const NumClass from = num_class(value);
    const bool classic = (code & 0xFF) == RT_KIND_INTEGER || (code & 0xFF) == RT_KIND_LONG;
    // A value of an extension kind is the number it holds, whatever kind it goes to; only a
    // colour keeps its bit pattern.
    if (value.tsint != 0) value.keeps_bits = false;
    ts::ir::BasicBlock* overflow = nullptr;
    if (classic && (from != NumClass::Unsigned || value.keeps_bits)) {
        // One range test of the rounded value (a float beyond 64 bits rounds to one that fails it).
        overflow = classic_width_check(value, carrier);
    } else if (is_float_class(from) || (kind.bits < 64 && (from == NumClass::Unsigned || !kind.wraps))) {
        store_through_runtime(value, target, code);
        return;
    } else if (kind.bits < 64) {
        tsint_wrap(value, code);
    } else if (!kind.wraps && (from == NumClass::Unsigned) == kind.is_signed) {
        // Between the signed and the unsigned 64-bit kind a value must not be negative.
        coerce_to(value, IrTypeKind::Int64);
        overflow = raise_unless(value.value, ts::ir::CheckTest::NonNegative, 6, "sign");
    }
    coerce_to(value, carrier);
    builder.create_store(value.value, target);
    if (overflow) join_overflow_path(overflow);
}

// The runtime converts and writes the place only when the value fits it.
void BasicLowerer::store_through_runtime(LoweredExpr& value, ts::ir::Value* target, int32_t code) {
    ts::ir::Value* address = address_of_place(target);
    const NumClass from = num_class(value);
    if (is_float_class(from)) {
        coerce_to(value, IrTypeKind::Double);
        builder.create_call(on_demand("rt_store_double"), {address, value.value, make_int32(code)});
    } else if (from == NumClass::Currency) {
        builder.create_call(on_demand("rt_store_count"), {address, value.value, make_int32(code)});
    } else {
        const bool is_unsigned = from == NumClass::Unsigned;
        if (value.keeps_bits) code |= RT_KIND_BITS;
        coerce_to(value, IrTypeKind::Int64);
        builder.create_call(on_demand("rt_store_whole"),
                            {address, value.value, make_int32(is_unsigned ? 1 : 0), make_int32(code)});
    }
}

// VAL straight into a 64-bit whole-number place reads its digits exactly, into the place.
BasicLowerer::LoweredExpr BasicLowerer::lower_assigned_value(ts::ast::Expr* value, int32_t tsint,
                                                             ts::ir::Value* target) {
    auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(value);
    if (!call || !target || !tsint_wide(tsint) || call->arguments.size() != 1 ||
        ts::lower::upper_ascii(call->name) != "VAL" || find_user_proc(call->name))
        return lower_expression(value);
    ++expression_depth;
    LoweredExpr text = lower_expression(call->arguments[0].get());
    --expression_depth;
    if (!text.value) return LoweredExpr{};
    if (!text.is_string) {
        report_type_mismatch(call->arguments[0].get());
        return LoweredExpr{};
    }
    builder.create_call(on_demand("rt_val_into"), {address_of_place(target), text.value, make_int32(tsint)});
    free_if_temp(text);
    emit_error_stop();
    return LoweredExpr{};
}
