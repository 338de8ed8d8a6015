/* The numeric, bit and string-search extension functions: rounding up, angles, minimum and maximum, shifts,
 * single bits and rotations within a width. Shift and bit numbers outside the 64 bits of the
 * value never reach the C shift operators; a right shift keeps the sign of a signed value, so a
 * negative value stays in range of its own kind, and shifts zeros into an unsigned one. */
#include <math.h>
#include <string.h>
#include <stdint.h>

#include "rt_public.h"
#include "strings/strings.h"

enum { ILLEGAL_FUNCTION_CALL = 5 };

double rt_ceil(double x) { return ceil(x); }
double rt_hypot(double x, double y) { return hypot(x, y); }
double rt_atan2(double y, double x) { return atan2(y, x); }

static double unit_range(double x) {
    if (!(x >= -1.0 && x <= 1.0)) rt_raise_error(ILLEGAL_FUNCTION_CALL);
    return x;
}

double rt_acos(double x) { return acos(unit_range(x)); }
double rt_asin(double x) { return asin(unit_range(x)); }

int64_t rt_min_i(int64_t a, int64_t b) { return a < b ? a : b; }
int64_t rt_max_i(int64_t a, int64_t b) { return a > b ? a : b; }

/* a < b, where bit 0 of `sides` makes a an unsigned 64-bit value and bit 1 b: a negative signed
 * value is below every unsigned one. */
static int below(int64_t a, int64_t b, int32_t sides) {
    const int a_unsigned = sides & 1, b_unsigned = (sides & 2) != 0;
    if (a_unsigned && b_unsigned) return (uint64_t)a < (uint64_t)b;
    if (a_unsigned) return b >= 0 && a >= 0 && a < b;
    if (b_unsigned) return a < 0 || b < 0 || a < b;
    return a < b;
}

int64_t rt_min_u(int64_t a, int64_t b, int32_t sides) {
    const int32_t swapped = ((sides & 1) << 1) | ((sides >> 1) & 1);
    return below(b, a, swapped) ? b : a;
}

int64_t rt_max_u(int64_t a, int64_t b, int32_t sides) { return below(a, b, sides) ? b : a; }
double rt_min_d(double a, double b) { return a < b ? a : b; }
double rt_max_d(double a, double b) { return a > b ? a : b; }

static int bit_in_range(int32_t bit) { return bit >= 0 && bit < 64; }

int64_t rt_shl(int64_t value, int32_t count) {
    if (count <= 0) return value;
    return count < 64 ? (int64_t)((uint64_t)value << count) : 0;
}

int64_t rt_shr(int64_t value, int32_t count) {
    if (count <= 0) return value;
    if (count > 63) return value < 0 ? -1 : 0;
    return value < 0 ? ~(int64_t)(~(uint64_t)value >> count) : (int64_t)((uint64_t)value >> count);
}

int64_t rt_shr_u(int64_t value, int32_t count) {
    if (count <= 0) return value;
    return count < 64 ? (int64_t)((uint64_t)value >> count) : 0;
}

int64_t rt_setbit(int64_t value, int32_t bit) {
    return bit_in_range(bit) ? (int64_t)((uint64_t)value | (1ULL << bit)) : value;
}

int64_t rt_resetbit(int64_t value, int32_t bit) {
    return bit_in_range(bit) ? (int64_t)((uint64_t)value & ~(1ULL << bit)) : value;
}

int64_t rt_togglebit(int64_t value, int32_t bit) {
    return bit_in_range(bit) ? (int64_t)((uint64_t)value ^ (1ULL << bit)) : value;
}

int32_t rt_readbit(int64_t value, int32_t bit) { return bit_in_range(bit) && (((uint64_t)value >> bit) & 1u) ? -1 : 0; }

static uint64_t width_mask(int32_t width) { return width >= 64 ? ~0ULL : ((1ULL << width) - 1); }

/* Rotation within the width a value is read in (rt_holding_width of its type's width, the low
 * byte of `width`). The bits come back as a signed number of that width, or, when `width` has
 * ROTATE_UNSIGNED and the value was one of its unsigned type's, as an unsigned one. */
enum { ROTATE_UNSIGNED = 256 };

static int64_t rotate_left(int64_t value, int32_t count, int32_t width) {
    const int32_t type_width = width & 0xFF;
    const int32_t w = rt_holding_width(value, type_width);
    uint64_t bits = (uint64_t)value & width_mask(w);
    int32_t n = count % w;
    if (n < 0) n += w;
    if (n != 0) bits = ((bits << n) | (bits >> (w - n))) & width_mask(w);
    if (w >= 64 || ((width & ROTATE_UNSIGNED) && w == type_width)) return (int64_t)bits;
    const uint64_t sign = 1ULL << (w - 1);
    return (int64_t)((bits ^ sign) - sign);
}

int64_t rt_rol(int64_t value, int32_t count, int32_t width) { return rotate_left(value, count, width); }

/* -(count % w) for the width rotate_left reads the value in: a count of any size turns right. */
int64_t rt_ror(int64_t value, int32_t count, int32_t width) {
    const int32_t w = rt_holding_width(value, width & 0xFF);
    return rotate_left(value, -(count % w), width);
}

/* The last place of `what` in `s` that starts at or before `start` (the whole text without a
 * start); 0 when there is none. */
int32_t rt_instrrev(int32_t start, const char *s, const char *what, int32_t has_start) {
    int32_t n = rt_str_length(s), m = rt_str_length(what);
    if (has_start && start < 1) return 0;
    int32_t last = has_start && start < n ? start : n;
    if (m == 0) return n == 0 ? 0 : last;
    const char *text = rt_str_text(s), *pattern = rt_str_text(what);
    for (int32_t i = (last < n - m + 1 ? last : n - m + 1) - 1; i >= 0; --i)
        if (memcmp(text + i, pattern, (size_t)m) == 0) return i + 1;
    return 0;
}
