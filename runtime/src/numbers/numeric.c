/* Numeric conversions and checks that generated arithmetic calls.
 *
 * Rounding to an integer takes halves to the even neighbour (2.5 gives 2, 3.5 gives 4), as the
 * processor's default mode does for stores into integer variables, so CINT and assignment
 * agree. A value outside the target's range is Overflow. */
#include <math.h>

#include "numbers/numbers.h"
#include "program/program.h"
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

/* CURRENCY holds ten-thousandths in 64 bits; 2^63 itself is the first count out of range. */
int64_t rt_float_to_currency(double value) {
    double r = rt_round_half_even(value * 10000.0);
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return 0;
    }
    return (int64_t)r;
}

double rt_int_dbl(double value) { return floor(value); }

/* + 0.0 turns the -0 of FIX(-.5) into 0. */
double rt_fix_dbl(double value) { return (value < 0 ? ceil(value) : floor(value)) + 0.0; }

/* A negative base takes only whole exponents, zero no negative one, and a result too large
 * for DOUBLE is Overflow. */
double rt_u64_to_double(int64_t bits) { return (double)(uint64_t)bits; }

double rt_pow(double base, double exponent) {
    if (base < 0 && exponent != floor(exponent)) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return 0.0;
    }
    if (base == 0 && exponent < 0) {
        rt_raise_error(RT_ERR_DIVISION_BY_ZERO);
        return 0.0;
    }
    double r = pow(base, exponent);
    if (r - r != 0 && base - base == 0 && exponent - exponent == 0) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return 0.0;
    }
    return r;
}

void rt_check_div_zero(double divisor) {
    if (divisor == 0.0) rt_raise_error(RT_ERR_DIVISION_BY_ZERO);
}

/* The extension integer kinds: the low byte is the kind, bits 8 to 15 the width of a _BIT
 * field. Values are carried in 64 bits and wrapped to the kind's width when stored. */
static int64_t wrap_bits(int64_t value, int width, int is_signed) {
    if (width <= 0 || width >= 64) return value;
    uint64_t mask = (UINT64_C(1) << width) - 1;
    uint64_t bits = (uint64_t)value & mask;
    if (is_signed && (bits >> (width - 1)) != 0) bits |= ~mask;
    return (int64_t)bits;
}

int64_t rt_tsint_wrap(int64_t value, int32_t kind) {
    int width = (kind >> 8) & 0xFF;
    if (width == 0) width = 1;
    switch (kind & 0xFF) {
    case 1: return wrap_bits(value, 8, 1);
    case 2: return wrap_bits(value, 8, 0);
    case 3: return wrap_bits(value, 16, 0);
    case 4: return wrap_bits(value, 32, 0);
    case 7: return wrap_bits(value, width, 1);
    case 8: return wrap_bits(value, width, 0);
    default: return value; /* 5 and 6 are 64 bits wide already */
    }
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

/* A float as a whole number of 64 bits, halves to even: the signed range, or with `is_unsigned`
 * up to 2^64 - 1 (returned as its bit pattern; a negative one wraps as an integer does).
 * Anything else, NaN included, is Overflow. */
int64_t rt_float_to_whole64(double value, int32_t is_unsigned) {
    double r = rt_round_half_even(value);
    if (is_unsigned && r >= 9223372036854775808.0 && r < 18446744073709551616.0) return (int64_t)(uint64_t)r;
    if (r >= -9223372036854775808.0 && r < 9223372036854775808.0) return (int64_t)r;
    rt_raise_error(RT_ERR_OVERFLOW);
    return 0;
}

/* _INTEGER64 multiplication: a product beyond 64 bits is Overflow. */
int64_t rt_i64_mul(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return 0;
    }
    return r;
}

/* Unsigned 64-bit "\" and MOD; the generated code has checked the divisor for zero. */
int64_t rt_u64_div(int64_t a, int64_t b) { return b == 0 ? 0 : (int64_t)((uint64_t)a / (uint64_t)b); }
int64_t rt_u64_mod(int64_t a, int64_t b) { return b == 0 ? 0 : (int64_t)((uint64_t)a % (uint64_t)b); }

/* "\" and MOD with a float operand: both rounded halves to even, each a whole number of 64 bits
 * (-2^63 to 2^64 - 1), and the quotient a signed 64-bit one; otherwise Overflow. */
int64_t rt_float_int_div(double a, double b, int32_t remainder) {
    double ra = rt_round_half_even(a), rb = rt_round_half_even(b);
    if (!(ra >= -9223372036854775808.0 && ra < 18446744073709551616.0 && rb >= -9223372036854775808.0 &&
          rb < 18446744073709551616.0)) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return 0;
    }
    if (rb == 0) {
        rt_raise_error(RT_ERR_DIVISION_BY_ZERO);
        return 0;
    }
    if (ra < 9223372036854775808.0 && rb < 9223372036854775808.0 && !(ra == -9223372036854775808.0 && rb == -1)) {
        int64_t x = (int64_t)ra, y = (int64_t)rb;
        return remainder ? x % y : x / y;
    }
    __int128 x = (__int128)ra, y = (__int128)rb;
    return remainder ? (int64_t)(x % y) : signed64_result(x / y);
}
