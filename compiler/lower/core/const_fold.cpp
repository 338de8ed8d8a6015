// Compile-time evaluation: the exact folder of CONST values, the 32-bit evaluator of array
// bounds, and the reading of a stored constant.
//
// Integer results are classified: INTEGER when they fit -32768..32767, else LONG.
#include <cmath>
#include <limits>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ast::BinaryExpr;
using ts::ir::IrType;
using Op = BinaryExpr::Op;

namespace {

using ConstVal = BasicLowerer::ConstVal;
using ConstKind = BasicLowerer::ConstKind;

// Set when a fold gave up because its exact result left its kind: the CONST is then refused as
// Overflow, as a value beyond its kind is at run time.
bool g_fold_overflow = false;

// Out-of-range doubles become the most negative value, as a conversion instruction gives them.
int64_t to_i64(double d) {
    // The test is written negated so that NaN, which fails both comparisons, also takes the
    // INT64_MIN path. The upper bound is exclusive because 2^63 is a double but not an int64_t;
    // casting it would be undefined.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return INT64_MIN;
    return static_cast<int64_t>(d);
}

// The kind follows from the value alone, not from the operands that produced it: 32767 is Integer
// and 32768 is Long, while 40000 - 39999 comes back as Integer 1.
ConstVal classify(int64_t v) {
    ConstVal c;
    c.kind = v >= -32768 && v <= 32767 ? ConstKind::Integer : ConstKind::Long;
    c.ival = v;
    return c;
}

ConstVal double_const(double d) {
    ConstVal c;
    c.kind = ConstKind::Double;
    c.dval = d;
    return c;
}

// The value is rounded to float and kept widened in dval, so later double arithmetic starts from
// what a SINGLE really holds: 0.1 continues as about 0.10000000149.
ConstVal single_const(double d) {
    ConstVal c;
    c.kind = ConstKind::Single;
    c.dval = static_cast<float>(d);
    return c;
}

// Floating results keep SINGLE precision unless a DOUBLE took part, as at run time.
ConstVal floating_const(double d, const ConstVal& l, const ConstVal& r) {
    // Whole operands do not count as DOUBLE, so 7 / 2 gives the Single 3.5.
    return l.kind == ConstKind::Double || r.kind == ConstKind::Double ? double_const(d) : single_const(d);
}

// A float result that is not finite is Overflow: false, and the fold gives up.
bool finite_const(const ConstVal& v) {
    // The value is tested after it took its kind. Two SINGLEs of 1E30 multiply to 1E60, finite as
    // a double but infinite once narrowed, and so refused. NaN is refused the same way.
    if (std::isfinite(v.dval)) return true;
    g_fold_overflow = true;
    return false;
}

ConstVal text_const(std::string text) {
    ConstVal c;
    c.kind = ConstKind::String;
    c.text = std::move(text);
    return c;
}

// Works on the count of ten-thousandths itself, so no digits are lost on a way through double.
ConstVal currency_abs(ConstVal v) {
    if (v.ival < 0) v.ival = -v.ival;
    return v;
}

// Currency is left out although it also lives in ival, because there ival is a scaled count and
// not the number itself.
bool is_integer_kind(const ConstVal& v) { return v.kind == ConstKind::Integer || v.kind == ConstKind::Long; }

// In 128 bits a signed and an unsigned operand can be mixed by their true values: an ival of -1
// marked unsigned64 becomes 18446744073709551615.
__int128 exact_whole(const ConstVal& v) {
    return v.unsigned64 ? static_cast<__int128>(static_cast<uint64_t>(v.ival)) : static_cast<__int128>(v.ival);
}

// Turns a three-way result, of which only the sign counts, into the answer of one operator.
// Whatever is not listed is treated as Ge, so callers must pass comparison operators only.
bool compare(Op op, int c) {
    switch (op) {
    case Op::Eq: return c == 0;
    case Op::Ne: return c != 0;
    case Op::Lt: return c < 0;
    case Op::Gt: return c > 0;
    case Op::Le: return c <= 0;
    default: return c >= 0;
    }
}

// Strings fold only with strings, and only for joining and comparing. Other cases return false
// without touching g_fold_overflow, so they count as not constant, not as Overflow.
bool fold_string_binary(Op op, const ConstVal& l, const ConstVal& r, ConstVal& out) {
    if (r.kind != ConstKind::String) return false;
    if (op == Op::Add) {
        out = text_const(l.text + r.text);
        return true;
    }
    // Relies on the comparison operators standing together in Op, from Eq to Ge; fold_whole_binary
    // makes the same assumption.
    if (op < Op::Eq || op > Op::Ge) return false;
    int c = l.text.compare(r.text);  // std::string compares bytes as unsigned char
    // True is -1, all bits set, so that the bitwise NOT, AND and OR also work as logical operators
    // on the result.
    out = classify(compare(op, c) ? -1 : 0);
    return true;
}

// The kind is Long even for a small value, and ival holds just the bit pattern. A reader that
// needs the number must look at unsigned64 first, as exact_whole and const_dbl do.
ConstVal unsigned_const(uint64_t u) {
    ConstVal c;
    c.kind = ConstKind::Long;
    c.ival = static_cast<int64_t>(u);
    c.unsigned64 = true;
    return c;
}

// A whole result of its class, signed or unsigned 64 bits; beyond it the fold gives up.
bool whole_const(__int128 r, bool is_unsigned, ConstVal& out) {
    // The result must fit the class chosen by the caller and does not wrap: 3 - 5 with an unsigned
    // operand is -2, below 0, and the fold gives up.
    const bool fits = is_unsigned ? r >= 0 && r <= static_cast<__int128>(UINT64_MAX)
                                  : r >= static_cast<__int128>(INT64_MIN) && r <= static_cast<__int128>(INT64_MAX);
    if (!fits) {
        g_fold_overflow = true;
        return false;
    }
    // A signed result is classified afresh, so 200 * 200 of two Integers becomes the Long 40000
    // where run-time width would not have held it.
    out = is_unsigned ? unsigned_const(static_cast<uint64_t>(r)) : classify(static_cast<int64_t>(r));
    return true;
}

// Whole numbers, exactly, by the rules of run time: an unsigned 64-bit operand makes the result
// of + - * and \ unsigned, MOD's is of its dividend's class, and the bitwise operators work on
// the 64-bit patterns.
bool fold_whole_binary(Op op, const ConstVal& l, const ConstVal& r, ConstVal& out) {
    // Each operand needs at most 64 bits plus a sign, so sums and differences cannot overflow 128
    // bits. Only a product can.
    const __int128 a = exact_whole(l), b = exact_whole(r);
    const bool any_unsigned = l.unsigned64 || r.unsigned64;
    __int128 v = 0;
    switch (op) {
    case Op::Add: return whole_const(a + b, any_unsigned, out);
    case Op::Sub: return whole_const(a - b, any_unsigned, out);
    case Op::Mul:
        if (__builtin_mul_overflow(a, b, &v)) v = static_cast<__int128>(UINT64_MAX) + 1;
        return whole_const(v, any_unsigned, out);
    case Op::IntDiv: return b != 0 && whole_const(a / b, any_unsigned, out);
    // The remainder takes the sign of the dividend, -7 MOD 3 being -1, which is why only the
    // dividend decides the class.
    case Op::Mod: return b != 0 && whole_const(a % b, l.unsigned64, out);
    default: break;
    }
    // Compares the exact values and not the patterns, so a signed -1 is less than an unsigned 1.
    if (op >= Op::Eq && op <= Op::Ge) {
        out = classify(compare(op, a < b ? -1 : a > b ? 1 : 0) ? -1 : 0);
        return true;
    }
    const uint64_t x = static_cast<uint64_t>(l.ival), y = static_cast<uint64_t>(r.ival);
    uint64_t bits = 0;
    switch (op) {
    case Op::And: bits = x & y; break;
    case Op::Or: bits = x | y; break;
    case Op::Xor: bits = x ^ y; break;
    case Op::Eqv: bits = ~(x ^ y); break;
    // A result bit is 0 only where x has 1 and y has 0: 12 IMP 10 is -5.
    case Op::Imp: bits = ~x | y; break;
    default: return false;
    }
    out = any_unsigned ? unsigned_const(bits) : classify(static_cast<int64_t>(bits));
    // A colour that was masked or combined is still a bit pattern, so the mark passes on. The
    // arithmetic operators above build a fresh result without it.
    out.keeps_bits = l.keeps_bits || r.keeps_bits;
    return true;
}

// A SINGLE, DOUBLE or CURRENCY operand of \, MOD or a bitwise operator as a whole number,
// rounded halves to even; beyond 64 bits (beyond the signed ones for the bitwise operators) the
// fold gives up.
bool whole_operand(const ConstVal& v, bool bitwise, ConstVal& out) {
    // Passed through whole, so unsigned64 and keeps_bits survive for fold_whole_binary.
    if (is_integer_kind(v)) {
        out = v;
        return true;
    }
    // nearbyint follows the current rounding mode, by default halves to even: 2.5 becomes 2 and
    // 3.5 becomes 4.
    const double d = std::nearbyint(BasicLowerer::const_dbl(v));
    if (d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
        out = classify(static_cast<int64_t>(d));
        return true;
    }
    if (!bitwise && d >= 9223372036854775808.0 && d < 18446744073709551616.0) {
        out = unsigned_const(static_cast<uint64_t>(d));
        return true;
    }
    g_fold_overflow = true;
    return false;
}

bool fold_numeric_binary(Op op, const ConstVal& l, const ConstVal& r, ConstVal& out) {
    // Division and power are kept out because their result is floating even for two whole numbers.
    if (is_integer_kind(l) && is_integer_kind(r) && op != Op::Div && op != Op::Pow)
        return fold_whole_binary(op, l, r, out);
    // Takes each operator from And onward as bitwise, so Op must keep those last. With a
    // fractional operand, 7.5 MOD 4 first rounds to 8 MOD 4 and gives 0.
    if (op == Op::IntDiv || op == Op::Mod || op >= Op::And) {
        ConstVal a, b;
        return whole_operand(l, op >= Op::And, a) && whole_operand(r, op >= Op::And, b) &&
               fold_whole_binary(op, a, b, out);
    }
    const double dl = BasicLowerer::const_dbl(l), dr = BasicLowerer::const_dbl(r);
    switch (op) {
    case Op::Add:
    case Op::Sub:
    case Op::Mul:
        // Computed in double and narrowed once by floating_const, after which finite_const judges
        // the narrowed value.
        out = floating_const(op == Op::Add ? dl + dr : op == Op::Sub ? dl - dr : dl * dr, l, r);
        return finite_const(out);
    case Op::Div:
        // Division by zero is left unfolded and not flagged as Overflow.
        if (dr == 0.0) return false;
        out = floating_const(dl / dr, l, r);
        return finite_const(out);
    case Op::Pow: out = floating_const(std::pow(dl, dr), l, r); return finite_const(out);
    case Op::Eq:
    case Op::Ne:
    case Op::Lt:
    case Op::Gt:
    case Op::Le:
    case Op::Ge:
        // NaN is unordered, so only Ne holds. The three-way test would otherwise report it as
        // equal, since neither < nor > is true.
        if (std::isnan(dl) || std::isnan(dr)) out = classify(op == Op::Ne ? -1 : 0);
        else out = classify(compare(op, dl < dr ? -1 : dl > dr ? 1 : 0) ? -1 : 0);
        return true;
    default: return false;
    }
}

// The colour functions give the unsigned 32-bit pattern, as they do at run time.
ConstVal colour(int64_t a, int64_t r, int64_t g, int64_t b) {
    // Each component keeps its low 8 bits, so 300 becomes 44. The shifts are done on 64-bit
    // values, where an alpha of 255 moved up by 24 cannot reach the sign bit.
    uint32_t pattern = static_cast<uint32_t>((a & 255) << 24 | (r & 255) << 16 | (g & 255) << 8 | (b & 255));
    ConstVal c;
    c.kind = ConstKind::Long;
    c.ival = pattern;
    // Opaque red is 4294901760, above the largest LONG. The mark lets such a pattern be stored by
    // its bits where a plain number of that size would be Overflow.
    c.keeps_bits = true;
    return c;
}

// CINT and CLNG: halves to even, and a value outside the classic INTEGER or LONG range (bits
// of magnitude) is Overflow, as it is at run time.
bool rounded_whole(double x, int bits, ConstVal& out) {
    // Rounding comes before the range test, which matters at the edges: for 15 bits, 32767.5
    // rounds to 32768 and is refused, while -32768.5 rounds to -32768 and fits. NaN is refused
    // too.
    const double r = std::nearbyint(x);
    const double limit = std::ldexp(1.0, bits);
    if (!(r >= -limit && r < limit)) {
        g_fold_overflow = true;
        return false;
    }
    out = classify(static_cast<int64_t>(r));
    return true;
}

// Names are compared in upper case, so callers convert them first. The order of the tests counts:
// the last ABS line takes what the kind-specific ones before it left over. False means that the
// call is not folded.
bool fold_function(const std::string& name, const std::vector<ConstVal>& args, ConstVal& out) {
    const size_t n = args.size();
    // const_dbl and const_i64 read a string as 0, so without this a call such as CINT of a text
    // would fold to 0 instead of being refused.
    for (const ConstVal& a : args)
        if (a.kind == ConstKind::String && name != "ASC" && name != "LEN") return false;
    // These index args unchecked, so each use below must come after the test of n in the same
    // condition.
    auto x = [&](size_t i) { return BasicLowerer::const_dbl(args[i]); };
    auto v = [&](size_t i) { return BasicLowerer::const_i64(args[i]); };
    // colour takes alpha first, while the source call gives it last, hence v(3) in front. One
    // argument is a grey level, and two are a grey level and its alpha.
    if ((name == "_RGB32" || name == "_RGB") && n == 3) out = colour(255, v(0), v(1), v(2));
    else if ((name == "_RGB32" || name == "_RGBA32" || name == "_RGBA") && n == 4) out = colour(v(3), v(0), v(1), v(2));
    else if (name == "_RGB32" && n == 1) out = colour(255, v(0), v(0), v(0));
    else if (name == "_RGB32" && n == 2) out = colour(v(1), v(0), v(0), v(0));
    else if ((name == "CHR$" || name == "CHR") && n == 1)
        out = text_const(std::string(1, static_cast<char>(v(0) & 255)));
    else if (name == "ASC" && n == 1 && args[0].kind == ConstKind::String && !args[0].text.empty())
        out = classify(static_cast<unsigned char>(args[0].text[0]));
    else if (name == "LEN" && n == 1 && args[0].kind == ConstKind::String)
        out = classify(static_cast<int64_t>(args[0].text.size()));
    else if (name == "ABS" && n == 1 && is_integer_kind(args[0])) out = classify(v(0) < 0 ? -v(0) : v(0));
    else if (name == "ABS" && n == 1 && args[0].kind == ConstKind::Single) out = single_const(std::fabs(x(0)));
    else if (name == "ABS" && n == 1 && args[0].kind == ConstKind::Currency) out = currency_abs(args[0]);
    else if (name == "ABS" && n == 1) out = double_const(std::fabs(x(0)));
    else if (name == "SGN" && n == 1) out = classify(x(0) > 0 ? 1 : x(0) < 0 ? -1 : 0);
    else if (name == "INT" && n == 1) out = classify(to_i64(std::floor(x(0))));
    else if (name == "FIX" && n == 1) out = classify(to_i64(std::trunc(x(0))));
    else if (name == "CINT" && n == 1) return rounded_whole(x(0), 15, out);
    else if (name == "CLNG" && n == 1) return rounded_whole(x(0), 31, out);
    else if (name == "SQR" && n == 1 && x(0) >= 0) out = double_const(std::sqrt(x(0)));
    else if (name == "SIN" && n == 1) out = double_const(std::sin(x(0)));
    else if (name == "COS" && n == 1) out = double_const(std::cos(x(0)));
    else if (name == "TAN" && n == 1) out = double_const(std::tan(x(0)));
    else if (name == "ATN" && n == 1) out = double_const(std::atan(x(0)));
    else if (name == "EXP" && n == 1) out = double_const(std::exp(x(0)));
    else if (name == "LOG" && n == 1 && x(0) > 0) out = double_const(std::log(x(0)));
    else if (name == "_PI" && n == 0) out = double_const(3.141592653589793);
    else if (name == "_PI" && n == 1) out = double_const(x(0) * 3.141592653589793);
    else return false;
    return true;
}

}  // namespace

// A Currency ival of 12345 reads as 1.2345. Whole numbers beyond 2^53 can lose low digits here,
// which is why fold_whole_binary does not use this.
double BasicLowerer::const_dbl(const ConstVal& v) {
    switch (v.kind) {
    case ConstKind::Integer:
    case ConstKind::Long:
        return v.unsigned64 ? static_cast<double>(static_cast<uint64_t>(v.ival)) : static_cast<double>(v.ival);
    case ConstKind::Single:
    case ConstKind::Double: return v.dval;
    case ConstKind::Currency: return static_cast<double>(v.ival) / 10000.0;
    default: return 0.0;
    }
}

// For an unsigned64 constant this gives the bit pattern, which reads as negative from 2^63 up.
// Fractions round halves to even, and what does not fit becomes INT64_MIN through to_i64.
int64_t BasicLowerer::const_i64(const ConstVal& v) {
    if (v.kind == ConstKind::Integer || v.kind == ConstKind::Long) return v.ival;
    if (v.kind == ConstKind::String) return 0;
    return to_i64(std::nearbyint(const_dbl(v)));
}

// A constant by its name without any suffix: each spelling of the name is the constant.
const BasicLowerer::ConstVal* BasicLowerer::find_const(const std::string& name) const {
    // The pointer leads into body.constants, so it is good only as long as that entry stays there.
    auto it = body.constants.find(ts::lexer::stem_key(name));
    return it == body.constants.end() ? nullptr : &it->second;
}

BasicLowerer::LoweredExpr BasicLowerer::const_value(const ConstVal& v) {
    switch (v.kind) {
    case ConstKind::Integer:
        return LoweredExpr{make_int32(static_cast<int32_t>(v.ival)), IrType::get_int32(), false, false};
    case ConstKind::Long: {
        LoweredExpr out{make_int64(v.ival), IrType::get_int64(), false, false};
        // A kind recorded with the constant wins; 6 is used only when there is none but the value
        // is unsigned64.
        out.tsint = v.tsint != 0 ? v.tsint : v.unsigned64 ? 6 : 0;
        // Either source of the mark is enough: a folded colour brings it in keeps_bits even with
        // no kind. classic_width_check then tests the bit pattern instead of the signed range.
        out.keeps_bits = v.keeps_bits || tsint_keeps_bits(out.tsint);
        return out;
    }
    case ConstKind::Single:
        return LoweredExpr{make_single(static_cast<float>(v.dval)), IrType::get_float(), false, false};
    case ConstKind::Double: return LoweredExpr{make_double(v.dval), IrType::get_double(), false, false};
    case ConstKind::Currency: return LoweredExpr{make_currency(v.ival), IrType::get_currency(), false, false};
    case ConstKind::String: return LoweredExpr{make_string_arg(v.text), IrType::get_string(), true, false};
    default: return LoweredExpr{};
    }
}

// Reads the flag and clears it. The folds only set it, so it has to be collected after a failed
// fold, or the next failure would be taken for Overflow as well.
bool BasicLowerer::fold_overflowed() {
    const bool overflowed = g_fold_overflow;
    g_fold_overflow = false;
    return overflowed;
}

// Folds the tree from the leaves up. On false the content of out means nothing, and
// fold_overflowed tells an Overflow from an expression that is simply not constant.
bool BasicLowerer::fold_const(ts::ast::Expr* expr, ConstVal& out) const {
    if (!expr) return false;
    if (auto* lit = ts::ast::try_as<ts::ast::LiteralExpr>(expr)) {
        const auto& v = lit->value;
        switch (v.kind) {
        // The literal's own token kind is dropped in favour of its value, so a small number
        // written as a Long becomes Integer.
        case ts::lexer::NumericValue::Integer: out = classify(v.int_value); return true;
        case ts::lexer::NumericValue::Long:
        case ts::lexer::NumericValue::Integer64: out = classify(v.long_value); return true;
        case ts::lexer::NumericValue::Unsigned64:
            out = unsigned_const(static_cast<uint64_t>(v.long_value));
            return true;
        case ts::lexer::NumericValue::Single: out = single_const(v.single_value); return true;
        case ts::lexer::NumericValue::Double: out = double_const(v.double_value); return true;
        case ts::lexer::NumericValue::Currency:
            out.kind = ConstKind::Currency;
            out.ival = v.currency_value;
            return true;
        default: return false;
        }
    }
    if (auto* str = ts::ast::try_as<ts::ast::StringLiteralExpr>(expr)) {
        out = text_const(str->value);
        return true;
    }
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(expr)) {
        // A function written without its argument list (_PI) folds like its call.
        const ConstVal* c = find_const(id->name);
        // A declared constant is looked up first and so hides a function of the same name. With an
        // empty argument list only the n == 0 entry can match.
        if (!c) return fold_function(ts::lower::upper_ascii(id->name), {}, out);
        out = *c;
        return true;
    }
    if (auto* un = ts::ast::try_as<ts::ast::UnaryExpr>(expr)) {
        ConstVal v;
        if (!fold_const(un->operand.get(), v) || v.kind == ConstKind::String) return false;
        // NOT rounds a fraction first, so NOT 2.5 is -3. Negating a whole number goes through 128
        // bits: -(-32768) becomes the Long 32768, and negating INT64_MIN is Overflow. Currency is
        // negated on its scaled count.
        if (un->op == ts::ast::UnaryExpr::Op::Plus) out = v;
        else if (un->op == ts::ast::UnaryExpr::Op::Not && v.unsigned64)
            out = unsigned_const(~static_cast<uint64_t>(v.ival));
        else if (un->op == ts::ast::UnaryExpr::Op::Not) out = classify(~const_i64(v));
        else if (is_integer_kind(v)) return whole_const(-exact_whole(v), false, out);
        else if (v.kind == ConstKind::Currency && v.ival != INT64_MIN)
            out.kind = ConstKind::Currency, out.ival = -v.ival;
        else out = v.kind == ConstKind::Single ? single_const(-v.dval) : double_const(-const_dbl(v));
        return true;
    }
    if (auto* bin = ts::ast::try_as<ts::ast::BinaryExpr>(expr)) {
        ConstVal l, r;
        if (!fold_const(bin->left.get(), l) || !fold_const(bin->right.get(), r)) return false;
        // Only the left kind selects the string rules; a string on one side and a number on the
        // other is refused in either order.
        if (l.kind == ConstKind::String) return fold_string_binary(bin->op, l, r, out);
        if (r.kind == ConstKind::String) return false;
        return fold_numeric_binary(bin->op, l, r, out);
    }
    if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(expr)) {
        std::vector<ConstVal> args(call->arguments.size());
        // An unsigned argument stops the fold because fold_function reads whole arguments through
        // const_i64 as signed: 18446744073709551615 would arrive as -1.
        for (size_t i = 0; i < args.size(); ++i)
            if (!fold_const(call->arguments[i].get(), args[i]) || args[i].unsigned64) return false;
        return fold_function(ts::lower::upper_ascii(call->name), args, out);
    }
    return false;
}

// Array bounds and dimension arguments; 0 stands for "not constant".
int32_t BasicLowerer::try_const_eval(ts::ast::Expr* expr) const {
    // Unlike fold_const this has no separate failure result, so a constant that really is 0 looks
    // the same to the caller as no constant.
    if (!expr) return 0;
    if (auto* lit = ts::ast::try_as<ts::ast::LiteralExpr>(expr)) {
        const auto& v = lit->value;
        switch (v.kind) {
        case ts::lexer::NumericValue::Integer: return v.int_value;
        case ts::lexer::NumericValue::Long:
        case ts::lexer::NumericValue::Integer64:
        // Keeps the low 32 bits: 4294967297 gives 1.
        case ts::lexer::NumericValue::Unsigned64: return static_cast<int32_t>(v.long_value);
        case ts::lexer::NumericValue::Single:
        case ts::lexer::NumericValue::Double: {
            // Drops the fraction toward zero, 2.9 giving 2. A value outside 32 bits, or NaN,
            // becomes INT32_MIN, since casting it would be undefined.
            double d = std::trunc(v.double_value);
            return d >= -2147483648.0 && d <= 2147483647.0 ? static_cast<int32_t>(d) : INT32_MIN;
        }
        default: return v.int_value;
        }
    }
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(expr)) {
        const ConstVal* c = find_const(id->name);
        if (!c || c->kind == ConstKind::String) return 0;
        return static_cast<int32_t>(const_i64(*c));
    }
    if (auto* un = ts::ast::try_as<ts::ast::UnaryExpr>(expr)) {
        // Held unsigned so that negation wraps: the negative of INT32_MIN is INT32_MIN again,
        // without signed overflow.
        const auto v = static_cast<uint32_t>(try_const_eval(un->operand.get()));
        if (un->op == ts::ast::UnaryExpr::Op::Minus) return static_cast<int32_t>(0u - v);
        if (un->op == ts::ast::UnaryExpr::Op::Not) return static_cast<int32_t>(~v);
        return static_cast<int32_t>(v);
    }
    auto* bin = ts::ast::try_as<ts::ast::BinaryExpr>(expr);
    if (!bin) return 0;
    const int32_t a = try_const_eval(bin->left.get()), b = try_const_eval(bin->right.get());
    // The unsigned copies let + - and * wrap modulo 2^32 with defined behaviour; division, MOD and
    // the bitwise operators use the signed values.
    const auto ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
    switch (bin->op) {
    case Op::Add: return static_cast<int32_t>(ua + ub);
    case Op::Sub: return static_cast<int32_t>(ua - ub);
    case Op::Mul: return static_cast<int32_t>(ua * ub);
    case Op::Div:
    case Op::IntDiv: return b == 0 || (a == INT32_MIN && b == -1) ? 0 : a / b;
    // A remainder by -1 is 0 anyway, and answering it directly avoids the overflowing INT32_MIN %
    // -1.
    case Op::Mod: return b == 0 || b == -1 ? 0 : a % b;
    case Op::Pow: {
        uint32_t p = 1;
        // Repeated multiplication in at most 30 rounds: 2 ^ 10 gives 1024, and larger products
        // wrap modulo 2^32.
        for (int32_t i = 0; i < std::min(b, 30); ++i) p *= ua;
        return static_cast<int32_t>(p);
    }
    case Op::And: return a & b;
    case Op::Or: return a | b;
    case Op::Xor: return a ^ b;
    case Op::Eqv: return ~(a ^ b);
    case Op::Imp: return ~a | b;
    // Comparisons end here too, as this evaluator does not compute them.
    default: return 0;
    }
}
