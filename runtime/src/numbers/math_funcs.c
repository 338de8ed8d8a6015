/* ABS, SGN, the transcendental functions and the conversions CLNG, CSNG and CDBL.
 *
 * Every function works in DOUBLE; the compiler narrows a result to SINGLE when the argument
 * was not DOUBLE. An argument outside a function's domain (SQR of a negative, LOG of zero or
 * less) is Illegal function call and a result too large for its type is Overflow; the function
 * then gives 0 for a handler that resumes. */
#include <float.h>
#include <math.h>

#include "numbers/numbers.h"
#include "program/program.h"
#include "rt_public.h"

static double illegal(void) {
    rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
    return 0.0;
}

static double checked(double result) {
    if (result - result != 0) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return 0.0;
    }
    return result;
}

/* The compiler widens an INTEGER to 64 bits before the call and narrows the result. */
int64_t rt_abs_int(int64_t value) {
    if (value == INT64_MIN) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return 0;
    }
    return value < 0 ? -value : value;
}

double rt_abs_dbl(double value) { return fabs(value); }
int64_t rt_abs_currency(int64_t count) { return rt_abs_int(count); }

int32_t rt_sgn_long(int64_t value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }
int32_t rt_sgn_int(int32_t value) { return rt_sgn_long(value); }
int32_t rt_sgn_currency(int64_t count) { return rt_sgn_long(count); }
int32_t rt_sgn_dbl(double value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

double rt_sqr(double x) { return x < 0 ? illegal() : sqrt(x); }
double rt_log(double x) { return x <= 0 ? illegal() : log(x); }
double rt_exp(double x) { return checked(exp(x)); }
double rt_sin(double x) { return sin(x); }
double rt_cos(double x) { return cos(x); }
double rt_tan(double x) { return checked(tan(x)); }
double rt_atn(double x) { return atan(x); }

/* Halves go to the even neighbour, as CINT and assignment round. */
int64_t rt_clng_dbl(double value) {
    double r = rt_round_half_even(value);
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return 0;
    }
    return (int64_t)r;
}

float rt_csng(double value) {
    if (value - value == 0 && fabs(value) > FLT_MAX) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return 0.0f;
    }
    return (float)value;
}

double rt_cdbl(double value) { return value; }
