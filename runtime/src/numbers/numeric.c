/* Numeric conversions and checks that generated arithmetic calls.
 *
 * Rounding to an integer takes halves to the even neighbour (2.5 gives 2, 3.5 gives 4), as the
 * processor's default mode does for stores into integer variables, so CINT and assignment
 * agree. A value outside the target's range is Overflow. */
#include <math.h>

#include "numbers/numbers.h"
#include "program/program.h"
#include "rt_numeric_kinds.h"
#include "rt_public.h"

double rt_round_half_even(double x) {
    double lower = floor(x);
    double diff = x - lower;
    if (diff > 0.5) return lower + 1.0;
    if (diff < 0.5) return lower;
    return fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

int32_t rt_cint_dbl(double value) {
    double r = rt_round_half_even(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return 0;
    }
    return (int32_t)r;
}

/* CURRENCY holds ten-thousandths in 64 bits: the count nearest the value's exact ten-thousandths,
 * halves to even. */
int64_t rt_float_to_currency(double value) {
    rt_number v;
    if (rt_kind_from_double(value, RT_KIND_CURRENCY, &v)) return v.i64;
    rt_raise_error(RT_ERR_OVERFLOW);
    return 0;
}

double rt_int_dbl(double value) { return floor(value); }

/* + 0.0 turns the -0 of FIX(-.5) into 0. */
double rt_fix_dbl(double value) { return (value < 0 ? ceil(value) : floor(value)) + 0.0; }

double rt_u64_to_double(int64_t bits) { return (double)(uint64_t)bits; }
float rt_u64_to_single(int64_t bits) { return (float)(uint64_t)bits; }

/* A negative base takes only whole exponents, zero no negative one, and a result too large
 * for DOUBLE is Overflow. */
double rt_pow(double base, double exponent) {
    if (base < 0 && exponent != floor(exponent)) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return 0.0;
    }
    if (base == 0 && exponent < 0) {
        rt_raise_error(RT_ERR_DIVISION_BY_ZERO);
        return 0.0;
    }
    double r = rt_exact_pow(base, exponent);
    if (r - r != 0 && base - base == 0 && exponent - exponent == 0) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return 0.0;
    }
    return r;
}

void rt_check_div_zero(double divisor) {
    if (divisor == 0.0) rt_raise_error(RT_ERR_DIVISION_BY_ZERO);
}

static int64_t signed64_result(__int128 count) {
    if (count < (__int128)INT64_MIN || count > (__int128)INT64_MAX) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return 0;
    }
    return (int64_t)count;
}

/* CURRENCY arithmetic on counts of ten-thousandths: a result beyond the 64-bit count is
 * Overflow, never wrapped. A product or quotient is cut toward zero to the last ten-thousandth. */
int64_t rt_cur_add(int64_t a, int64_t b) { return signed64_result((__int128)a + b); }
int64_t rt_cur_sub(int64_t a, int64_t b) { return signed64_result((__int128)a - b); }
int64_t rt_cur_mul(int64_t a, int64_t b) { return signed64_result((__int128)a * b / 10000); }

/* The generated code has raised Division by zero already; 0 is what execution goes on with. */
int64_t rt_cur_div(int64_t a, int64_t b) { return b == 0 ? 0 : signed64_result((__int128)a * 10000 / b); }

/* A float as a whole number, halves to even: in mode 0 a signed 64-bit one, in mode 1 one from 0
 * to 2^64 - 1 (returned as its bit pattern), in mode 2 either (from -2^63 to 2^64 - 1: a
 * negative value is signed, any other one unsigned). Anything else, NaN included, is Overflow. */
int64_t rt_float_to_whole64(double value, int32_t mode) {
    double r = rt_round_half_even(value);
    if (mode != 0 && r >= 9223372036854775808.0 && r < 18446744073709551616.0) return (int64_t)(uint64_t)r;
    if (r >= (mode == 1 ? 0.0 : -9223372036854775808.0) && r < 9223372036854775808.0) return (int64_t)r;
    rt_raise_error(RT_ERR_OVERFLOW);
    return 0;
}

/* The exact whole-number operations beyond what generated code does inline: each operand is
 * signed or unsigned 64 bits (flags 1 and 2), the result too (flag 4), and a result beyond its
 * kind is Overflow. op: 0 +, 1 -, 2 *, 3 \ (truncating), 4 MOD (the dividend's sign), 5 the
 * negation of a. A zero divisor is Division by zero. */
int64_t rt_whole_op(int32_t op, int64_t a, int64_t b, int32_t flags) {
    __int128 x = (flags & 1) ? (__int128)(uint64_t)a : (__int128)a;
    __int128 y = (flags & 2) ? (__int128)(uint64_t)b : (__int128)b;
    __int128 r = 0;
    switch (op) {
    case 0: r = x + y; break;
    case 1: r = x - y; break;
    case 2: {
        /* Beyond 2^64 either way the product cannot fit, and 128 bits might not hold it. */
        unsigned __int128 ux = x < 0 ? -(unsigned __int128)x : (unsigned __int128)x;
        unsigned __int128 uy = y < 0 ? -(unsigned __int128)y : (unsigned __int128)y;
        if (ux != 0 && uy > ((unsigned __int128)1 << 65) / ux) {
            rt_raise_error(RT_ERR_OVERFLOW);
            return 0;
        }
        r = x * y;
        break;
    }
    case 3:
    case 4:
        if (y == 0) {
            rt_raise_error(RT_ERR_DIVISION_BY_ZERO);
            return 0;
        }
        r = op == 3 ? x / y : x % y;
        break;
    default: r = -x; break;
    }
    const int result_unsigned = (flags & 4) != 0;
    if (result_unsigned ? (r < 0 || r > (__int128)UINT64_MAX) : (r < (__int128)INT64_MIN || r > (__int128)INT64_MAX)) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return 0;
    }
    return (int64_t)(uint64_t)r;
}
