// The rules of numbers, stated once.
//
// Places: every place a number is kept in (a variable, element, field, parameter or FOR
// counter) has a kind of rt_numeric_kinds.def, the list the runtime's READ, INPUT and VAL
// conversions read as well: its range, and whether a value beyond it is Overflow or keeps its
// low bits. Values: a value is carried out in one of five classes. An operation takes its
// operands to the class operand_class gives, and kOperationRules says, per operation and that
// class, the class of the result and what makes the result exact or Overflow. The lowering
// picks every check it emits from these two tables, so that a rule holds for every kind and
// every statement alike.
#pragma once

#include <cstdint>

#include "rt_numeric_kinds.h"

namespace ts::lower {

// What a value is carried out in: a signed whole number of 64 bits (INTEGER, LONG, _INTEGER64
// and the narrow extension kinds), an unsigned one (_UNSIGNED _INTEGER64), CURRENCY's count of
// ten-thousandths, SINGLE or DOUBLE.
enum class NumClass : uint8_t { Whole, Unsigned, Currency, Single, Double };

// What makes a result exact, or else Overflow.
enum class Exact : uint8_t {
    Always,      // the result cannot leave its class
    Signed64,    // the exact whole result must be a signed 64-bit number
    Unsigned64,  // ... a number from 0 to 2^64 - 1
    Count64,     // the exact count of ten-thousandths must fit 64 bits
    Finite,      // the result of finite operands must be finite
};

enum class NumOp : uint8_t { Add, Sub, Mul, Div, IntDiv, Mod, Pow, Neg, Not, Logic, Compare };

struct OperationRule {
    NumOp op;
    NumClass operands;  // the class the operands are taken to
    NumClass result;
    Exact exact;
};

inline constexpr OperationRule kOperationRules[] = {
    // + - *: the operands' class.
    {NumOp::Add, NumClass::Whole, NumClass::Whole, Exact::Signed64},
    {NumOp::Add, NumClass::Unsigned, NumClass::Unsigned, Exact::Unsigned64},
    {NumOp::Add, NumClass::Currency, NumClass::Currency, Exact::Count64},
    {NumOp::Add, NumClass::Single, NumClass::Single, Exact::Finite},
    {NumOp::Add, NumClass::Double, NumClass::Double, Exact::Finite},
    {NumOp::Sub, NumClass::Whole, NumClass::Whole, Exact::Signed64},
    {NumOp::Sub, NumClass::Unsigned, NumClass::Unsigned, Exact::Unsigned64},
    {NumOp::Sub, NumClass::Currency, NumClass::Currency, Exact::Count64},
    {NumOp::Sub, NumClass::Single, NumClass::Single, Exact::Finite},
    {NumOp::Sub, NumClass::Double, NumClass::Double, Exact::Finite},
    {NumOp::Mul, NumClass::Whole, NumClass::Whole, Exact::Signed64},
    {NumOp::Mul, NumClass::Unsigned, NumClass::Unsigned, Exact::Unsigned64},
    {NumOp::Mul, NumClass::Currency, NumClass::Currency, Exact::Count64},  // cut toward zero
    {NumOp::Mul, NumClass::Single, NumClass::Single, Exact::Finite},
    {NumOp::Mul, NumClass::Double, NumClass::Double, Exact::Finite},
    // /: whole numbers are divided as SINGLEs; a zero divisor is Division by zero.
    {NumOp::Div, NumClass::Single, NumClass::Single, Exact::Finite},
    {NumOp::Div, NumClass::Currency, NumClass::Currency, Exact::Count64},  // cut toward zero
    {NumOp::Div, NumClass::Double, NumClass::Double, Exact::Finite},
    // \: floats rounded halves to even and CURRENCY cut to whole numbers first; truncating.
    {NumOp::IntDiv, NumClass::Whole, NumClass::Whole, Exact::Signed64},
    {NumOp::IntDiv, NumClass::Unsigned, NumClass::Unsigned, Exact::Unsigned64},
    // MOD: the dividend's sign and class, so never beyond it.
    {NumOp::Mod, NumClass::Whole, NumClass::Whole, Exact::Signed64},
    {NumOp::Mod, NumClass::Unsigned, NumClass::Unsigned, Exact::Unsigned64},
    // ^: computed in DOUBLE, the result SINGLE unless an operand is DOUBLE.
    {NumOp::Pow, NumClass::Single, NumClass::Single, Exact::Finite},
    {NumOp::Pow, NumClass::Double, NumClass::Double, Exact::Finite},
    // Unary minus: an unsigned value becomes a signed one.
    {NumOp::Neg, NumClass::Whole, NumClass::Whole, Exact::Signed64},
    {NumOp::Neg, NumClass::Unsigned, NumClass::Whole, Exact::Signed64},
    {NumOp::Neg, NumClass::Currency, NumClass::Currency, Exact::Count64},
    {NumOp::Neg, NumClass::Single, NumClass::Single, Exact::Always},
    {NumOp::Neg, NumClass::Double, NumClass::Double, Exact::Always},
    // NOT, AND, OR, XOR, EQV, IMP: on 64-bit patterns; a float or CURRENCY operand must be a
    // signed 64-bit whole number once rounded.
    {NumOp::Not, NumClass::Whole, NumClass::Whole, Exact::Always},
    {NumOp::Not, NumClass::Unsigned, NumClass::Unsigned, Exact::Always},
    {NumOp::Logic, NumClass::Whole, NumClass::Whole, Exact::Always},
    {NumOp::Logic, NumClass::Unsigned, NumClass::Unsigned, Exact::Always},
    // Comparisons: exact in the common class, INTEGER -1 or 0.
    {NumOp::Compare, NumClass::Whole, NumClass::Whole, Exact::Always},
    {NumOp::Compare, NumClass::Unsigned, NumClass::Whole, Exact::Always},
    {NumOp::Compare, NumClass::Currency, NumClass::Whole, Exact::Always},
    {NumOp::Compare, NumClass::Single, NumClass::Whole, Exact::Always},
    {NumOp::Compare, NumClass::Double, NumClass::Whole, Exact::Always},
};

// The class two operands meet in: DOUBLE above SINGLE above CURRENCY above the whole numbers
// (a CURRENCY operand makes a SINGLE one SINGLE, as the classic order has it), an unsigned
// 64-bit whole number making whole numbers unsigned.
constexpr NumClass common_class(NumClass a, NumClass b) {
    if (a == NumClass::Currency) return b == NumClass::Single || b == NumClass::Double ? b : NumClass::Currency;
    if (a == NumClass::Double || b == NumClass::Double) return NumClass::Double;
    if (a == NumClass::Single || b == NumClass::Single) return NumClass::Single;
    if (b == NumClass::Currency) return NumClass::Currency;
    if (a == NumClass::Unsigned || b == NumClass::Unsigned) return NumClass::Unsigned;
    return NumClass::Whole;
}

// The class an operation carries its operands out in (b is the right operand, a alone for the
// unary operators).
constexpr NumClass operand_class(NumOp op, NumClass a, NumClass b) {
    const bool any_unsigned = a == NumClass::Unsigned || b == NumClass::Unsigned;
    switch (op) {
    case NumOp::Div: {
        const NumClass c = common_class(a, b);
        return c == NumClass::Whole || c == NumClass::Unsigned ? NumClass::Single : c;
    }
    case NumOp::IntDiv:
    case NumOp::Logic: return any_unsigned ? NumClass::Unsigned : NumClass::Whole;
    case NumOp::Mod: return a == NumClass::Unsigned ? NumClass::Unsigned : NumClass::Whole;
    case NumOp::Pow: return a == NumClass::Double || b == NumClass::Double ? NumClass::Double : NumClass::Single;
    case NumOp::Neg: return a;
    case NumOp::Not: return a == NumClass::Unsigned ? NumClass::Unsigned : NumClass::Whole;
    default: return common_class(a, b);
    }
}

constexpr const OperationRule& operation_rule(NumOp op, NumClass operands) {
    for (const OperationRule& rule : kOperationRules)
        if (rule.op == op && rule.operands == operands) return rule;
    return kOperationRules[0];
}

// The places' kinds, from the runtime's list.
enum class KindForm : uint8_t { Whole, Float, Count };

struct PlaceKind {
    int32_t code = 0;
    KindForm form = KindForm::Whole;
    int bits = 0;  // 0 for the _BIT kinds: their width is in the code's bits 8 to 15
    bool is_signed = true;
    bool wraps = false;  // a value beyond the range keeps its low bits (else Overflow)
};

namespace kind_table {
constexpr KindForm KIND_WHOLE = KindForm::Whole, KIND_FLOAT = KindForm::Float, KIND_COUNT = KindForm::Count;
constexpr bool KIND_WRAPS = true, KIND_RAISES = false;
inline constexpr PlaceKind kPlaceKinds[] = {
#define RT_NUMERIC_KIND(name, code, form, bits, is_signed, beyond, carrier) {code, form, bits, is_signed != 0, beyond},
#include "rt_numeric_kinds.def"
#undef RT_NUMERIC_KIND
};
}  // namespace kind_table

// The kind of a code (flags and a _BIT width included); a code of no kind reads as _INTEGER64.
constexpr PlaceKind place_kind(int32_t code) {
    PlaceKind kind = kind_table::kPlaceKinds[4];
    for (const PlaceKind& k : kind_table::kPlaceKinds)
        if (k.code == (code & 0xFF)) kind = k;
    if (kind.bits == 0) {
        const int width = (code >> 8) & 0xFF;
        kind.bits = width < 1 ? 1 : width > 64 ? 64 : width;
    }
    if (code & RT_KIND_CHECKED) kind.wraps = false;
    return kind;
}

}  // namespace ts::lower
