// CONST: every value is computed while compiling and kept in the constant map; no code.
//
// A value that is not constant, or that does not fit the type its name's suffix gives, is a
// compile-time error naming the constant: a silently wrapped or zeroed constant is a wrong program.
// The extension kinds are the exception a store into them is: the narrow ones keep the value's
// low bits, so CONST c~& = &HFF00FF00 is the colour v~& = &HFF00FF00 is.
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/core/numeric_rules.h"

namespace {

// The whole-number range of an integer type: INTEGER's and LONG's by their suffix, the
// extension kinds' by their kind number (tsint_from_name's); false for the other types.
bool integer_range(const std::string& suffix, int32_t kind, __int128& low, __int128& high) {
    const int32_t bits = kind >> 8 == 0 ? 1 : kind >> 8;
    low = 0;
    if (suffix == "%") low = -32768, high = 32767;
    else if (suffix == "&") low = INT32_MIN, high = INT32_MAX;
    else if ((kind & 0xff) == 1) low = -128, high = 127;
    else if ((kind & 0xff) == 2) high = 255;
    else if ((kind & 0xff) == 3) high = 65535;
    else if ((kind & 0xff) == 4) high = UINT32_MAX;
    else if ((kind & 0xff) == 5) low = INT64_MIN, high = INT64_MAX;
    else if ((kind & 0xff) == 6) high = UINT64_MAX;
    else if ((kind & 0xff) == 7) low = -(static_cast<__int128>(1) << (bits - 1)), high = -low - 1;
    else if ((kind & 0xff) == 8) high = (static_cast<__int128>(1) << bits) - 1;
    else return false;
    return true;
}

// Halves to even, as a whole number of any size is rounded.
__int128 nearest_whole(__int128 numerator, int64_t denominator) {
    __int128 q = numerator / denominator, r = numerator % denominator;
    if (r < 0) r = -r;
    const bool up = 2 * r > denominator || (2 * r == denominator && q % 2 != 0);
    return up ? q + (numerator < 0 ? -1 : 1) : q;
}

// The value as a whole number, exactly; false beyond the 64-bit kinds.
bool whole_value(const BasicLowerer::ConstVal& v, __int128& out) {
    using Kind = BasicLowerer::ConstKind;
    if (v.kind == Kind::Integer || v.kind == Kind::Long) {
        out = v.unsigned64 ? static_cast<__int128>(static_cast<uint64_t>(v.ival)) : static_cast<__int128>(v.ival);
        return true;
    }
    if (v.kind == Kind::Currency) {
        out = nearest_whole(v.ival, 10000);
        return true;
    }
    const double d = std::nearbyint(BasicLowerer::const_dbl(v));
    if (!(d > -18446744073709551616.0 && d < 18446744073709551616.0)) return false;
    out = d < 0 ? -static_cast<__int128>(static_cast<uint64_t>(-d)) : static_cast<__int128>(static_cast<uint64_t>(d));
    return true;
}

// The whole number a store into an extension kind takes: a float rounded, a CURRENCY value cut
// toward zero; false beyond what any store takes.
bool stored_whole(const BasicLowerer::ConstVal& v, __int128& out) {
    if (v.kind == BasicLowerer::ConstKind::Currency) out = v.ival / 10000;
    else if (!whole_value(v, out)) return false;
    return out >= INT64_MIN && out <= static_cast<__int128>(UINT64_MAX);
}

// A value of an integer suffix's type: INTEGER for %, else LONG, whose 64 bits are unsigned
// beyond the signed ones. An extension kind takes the value a store into it takes: the narrow
// kinds keep the low bits of their width, as programs that name colours by their bits expect.
// False when it does not fit.
bool integer_const(const BasicLowerer::ConstVal& v, const std::string& suffix, int32_t kind, __int128 low,
                   __int128 high, BasicLowerer::ConstVal& out) {
    __int128 whole = 0;
    if (kind == 0 ? !whole_value(v, whole) : !stored_whole(v, whole)) return false;
    if (kind != 0 && ts::lower::place_kind(kind).wraps) {
        const __int128 span = high - low + 1;
        whole = ((whole - low) % span + span) % span + low;
    }
    if (whole < low || whole > high) return false;
    out.kind = suffix == "%" ? BasicLowerer::ConstKind::Integer : BasicLowerer::ConstKind::Long;
    out.ival = static_cast<int64_t>(static_cast<uint64_t>(whole));
    out.unsigned64 = whole > INT64_MAX;
    return true;
}

// CURRENCY: a count of ten-thousandths, exact from a whole number or a CURRENCY value, rounded
// halves away from zero from a float.
bool currency_const(const BasicLowerer::ConstVal& v, BasicLowerer::ConstVal& out) {
    out.kind = BasicLowerer::ConstKind::Currency;
    if (v.kind == BasicLowerer::ConstKind::Currency) {
        out.ival = v.ival;
        return true;
    }
    __int128 count = 0;
    if (v.kind == BasicLowerer::ConstKind::Integer || v.kind == BasicLowerer::ConstKind::Long) {
        whole_value(v, count);
        count *= 10000;
    } else {
        const double d = BasicLowerer::const_dbl(v) * 10000.0;
        const double rounded = std::trunc(d >= 0 ? d + 0.5 : d - 0.5);
        if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) return false;
        count = static_cast<int64_t>(rounded);
    }
    if (count < INT64_MIN || count > INT64_MAX) return false;
    out.ival = static_cast<int64_t>(count);
    return true;
}

// The value in the type its name's suffix gives; false when it does not fit.
bool typed_const(const BasicLowerer::ConstVal& value, const std::string& suffix, int32_t kind,
                 BasicLowerer::ConstVal& typed) {
    __int128 low = 0, high = 0;
    if (integer_range(suffix, kind, low, high)) return integer_const(value, suffix, kind, low, high, typed);
    const double d = BasicLowerer::const_dbl(value);
    switch (suffix.empty() ? '#' : suffix.back()) {
    case '!':
        typed.kind = BasicLowerer::ConstKind::Single;
        typed.dval = static_cast<float>(d);
        return !std::isfinite(d) || std::fabs(d) <= std::numeric_limits<float>::max();
    case '@': return currency_const(value, typed);
    default:
        typed.kind = BasicLowerer::ConstKind::Double;
        typed.dval = d;
        return true;
    }
}

}  // namespace

// A constant exists from its own definition on: CONST V = W, W = 7 names W before it is one.
void BasicLowerer::lower_const(ts::ast::ConstStmt* stmt) {
    for (auto& item : stmt->constants) {
        // The suffix is no part of a constant's name: CONST n% = 5 is n, n% and n! alike.
        const std::string key = ts::lexer::stem_key(item.name);
        const std::string where = " at " + ts::lower::position_of(item.value.get());
        // A constant in error still exists (as 0), so that its uses report nothing more.
        ConstVal zero;
        zero.kind = ConstKind::Integer;
        ConstVal value;
        fold_overflowed();
        if (!fold_const(item.value.get(), value)) {
            lowerer_error((fold_overflowed() ? "Overflow in constant " : "Invalid constant ") + item.name + where);
            body.constants[key] = zero;
            continue;
        }
        const std::string suffix(ts::lexer::spell_name(item.name).suffix);
        const int32_t kind = tsint_from_name(item.name);
        if ((value.kind == ConstKind::String) != (suffix == "$") && (!suffix.empty() || kind != 0)) {
            report_type_mismatch(item.value.get());
            body.constants[key] = zero;
            continue;
        }
        if (value.kind != ConstKind::String && (!suffix.empty() || kind != 0)) {
            ConstVal typed;
            if (!typed_const(value, suffix, kind, typed)) {
                lowerer_error("Overflow in constant " + item.name + where);
                body.constants[key] = zero;
                continue;
            }
            value = typed;
        }
        // The kind its name gives, as a literal of that kind carries it into every operation.
        if (value.kind != ConstKind::String) value.tsint = kind;
        body.constants[key] = value;
    }
}
