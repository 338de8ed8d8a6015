/* The numeric, bit and string-search extension functions: rounding up, angles, minimum and maximum, shifts,
 * single bits, rotations within a width and the binary text of a value. Shift and bit numbers
 * outside the 64 bits of the value never reach the C shift operators; a right shift keeps the
 * sign, so a negative value stays in range of its own kind. */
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

/* The low `width` bits read as a signed number; unsigned kinds are wrapped by the caller. */
static int64_t signed_in_width(uint64_t bits, int32_t width) {
    if (width >= 64) return (int64_t)bits;
    uint64_t sign = 1ULL << (width - 1);
    return (int64_t)((bits ^ sign) - sign);
}

static int64_t rotate_left(int64_t value, int32_t count, int32_t width) {
    if (width <= 0 || width > 64) width = 64;
    uint64_t bits = (uint64_t)value & width_mask(width);
    int32_t n = ((count % width) + width) % width;
    if (n != 0) bits = ((bits << n) | (bits >> (width - n))) & width_mask(width);
    return signed_in_width(bits, width);
}

int64_t rt_rol(int64_t value, int32_t count, int32_t width) { return rotate_left(value, count, width); }

int64_t rt_ror(int64_t value, int32_t count, int32_t width) {
    if (width <= 0 || width > 64) width = 64;
    return rotate_left(value, -(count % width), width);
}

const char *rt_bin(int64_t value, int32_t width) {
    if (width <= 0 || width > 64) width = 64;
    uint64_t bits = (uint64_t)value & width_mask(width);
    char digits[64];
    int count = 0;
    do {
        digits[63 - count++] = (char)('0' + (bits & 1u));
        bits >>= 1;
    } while (bits != 0);
    return rt_str_from_bytes(digits + 64 - count, count);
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
