/* The numeric kinds of places (rt_numeric_kinds.def) and the one conversion of a value into
 * each: from a whole number (signed, or unsigned 64 bits), a DOUBLE, a CURRENCY count or text.
 * A value a kind cannot hold is Overflow, but where the kind wraps (the narrow extension kinds'
 * assignments); floats round halves to even on their exact value, CURRENCY counts are cut toward
 * zero. The store routines write their place only when the value converts, so a failed store
 * leaves the place as it was. */
#include <math.h>
#include <string.h>

#include "numbers/numbers.h"
#include "program/program.h"
#include "strings/strings.h"
#include "rt_numeric_kinds.h"
#include "rt_public.h"

typedef enum form { KIND_WHOLE, KIND_FLOAT, KIND_COUNT } form;
typedef enum beyond { KIND_RAISES, KIND_WRAPS } beyond;

typedef struct kind_info {
    form form;
    int bits;
    int is_signed;
    beyond beyond;
    int carrier;
} kind_info;

static const kind_info kKinds[] = {
#define RT_NUMERIC_KIND(name, code, form, bits, is_signed, beyond, carrier) \
    [code] = {form, bits, is_signed, beyond, carrier},
#include "rt_numeric_kinds.def"
#undef RT_NUMERIC_KIND
};

/* The kind a code names, with a _BIT kind's width; an unknown code reads as _INTEGER64. */
static kind_info kind_of(int32_t code) {
    int n = code & 0xFF;
    kind_info k = kKinds[5];
    if (n >= 1 && n < (int)(sizeof kKinds / sizeof kKinds[0])) k = kKinds[n];
    if (n == 7 || n == 8) {
        k.bits = (code >> 8) & 0xFF;
        if (k.bits <= 0) k.bits = 1;
        if (k.bits > 64) k.bits = 64;
    }
    if (code & RT_KIND_CHECKED) k.beyond = KIND_RAISES;
    return k;
}

int rt_kind_carrier_bytes(int32_t code) { return kind_of(code).carrier; }

/* v is a whole number in [-2^63, 2^64): its value is `bits`, read as unsigned when `is_unsigned`. */
static int whole_into(int64_t bits, int is_unsigned, int32_t code, rt_number *out) {
    const kind_info k = kind_of(code);
    const int negative = !is_unsigned && bits < 0;
    if (k.form == KIND_FLOAT) {
        if (k.bits == 24) out->f32 = is_unsigned ? (float)(uint64_t)bits : (float)bits;
        else out->f64 = is_unsigned ? (double)(uint64_t)bits : (double)bits;
        return 1;
    }
    if (k.form == KIND_COUNT) {
        if (negative ? bits < INT64_MIN / 10000 : (uint64_t)bits > (uint64_t)(INT64_MAX / 10000)) return 0;
        out->i64 = bits * 10000;
        return 1;
    }
    const uint64_t u = (uint64_t)bits;
    int fits;
    if (k.bits == 64) fits = k.is_signed ? !(is_unsigned && bits < 0) : !negative;
    else if (k.is_signed)
        fits =
            !(is_unsigned && bits < 0) && bits >= -(INT64_C(1) << (k.bits - 1)) && bits < (INT64_C(1) << (k.bits - 1));
    else fits = !negative && u < (UINT64_C(1) << k.bits);
    /* A value of an unsigned kind keeps its bit pattern in an INTEGER or LONG. */
    const int pattern = (code & RT_KIND_BITS) && k.bits < 64 && !negative && u < (UINT64_C(1) << k.bits);
    if (!fits && !pattern && k.beyond == KIND_RAISES) return 0;
    if (!fits && k.bits < 64) {
        const uint64_t mask = (UINT64_C(1) << k.bits) - 1;
        uint64_t low = u & mask;
        if (k.is_signed && (low >> (k.bits - 1))) low |= ~mask;
        bits = (int64_t)low;
    }
    if (k.carrier == 4) out->i32 = (int32_t)bits;
    else out->i64 = bits;
    return 1;
}

int rt_kind_from_whole(int64_t bits, int is_unsigned, int32_t code, rt_number *out) {
    return whole_into(bits, is_unsigned, code, out);
}

/* A float's digits as the shortest decimal text that reads back as the same DOUBLE, the digits
 * a user wrote or sees: 15 significant digits when they read back (then the shortest text is
 * those with trailing zeros dropped), else 16 or 17. */
static void shortest_decimal(double v, rt_exact *x) {
    static rt_decimal d;
    for (int keep = 15; keep <= 17; ++keep) {
        rt_decimal_from_double(v, &d);
        rt_decimal_round(&d, keep);
        memset(x, 0, sizeof *x);
        memcpy(x->digits, d.digits, (size_t)d.count);
        x->count = d.count;
        x->exponent = d.point - d.count;
        x->negative = d.negative;
        double back;
        if (rt_exact_double(x, &back) && back == v) return;
    }
}

/* CURRENCY from a float: its shortest decimal text rounded halves to even at the fourth decimal,
 * so that .00035 gives .0004 as written, and every digit of a count near 2^63 is kept. */
static int double_count(double v, int64_t *count) {
    static rt_exact x;
    shortest_decimal(v, &x);
    return rt_exact_count(&x, count);
}

int rt_kind_from_double(double v, int32_t code, rt_number *out) {
    const kind_info k = kind_of(code);
    if (v - v != 0) return 0; /* infinite or not a number */
    if (k.form == KIND_FLOAT) {
        if (k.bits == 53) {
            out->f64 = v;
            return 1;
        }
        out->f32 = (float)v;
        return out->f32 - out->f32 == 0;
    }
    if (k.form == KIND_COUNT) return double_count(v, &out->i64);
    const double r = rt_round_half_even(v);
    if (r >= -9223372036854775808.0 && r < 9223372036854775808.0) return whole_into((int64_t)r, 0, code, out);
    if (r >= 9223372036854775808.0 && r < 18446744073709551616.0) return whole_into((int64_t)(uint64_t)r, 1, code, out);
    return 0;
}

int rt_kind_from_count(int64_t count, int32_t code, rt_number *out) {
    const kind_info k = kind_of(code);
    if (k.form == KIND_COUNT) {
        out->i64 = count;
        return 1;
    }
    if (k.form == KIND_FLOAT) return rt_kind_from_double((double)count / 10000.0, code, out);
    return whole_into(count / 10000, 0, code, out);
}

/* &H, &O or & digits, read as VAL reads them: 1 with the value, 0 when the text is no such
 * constant (a % or & suffix allowed), -1 when its digits go beyond 64 bits. */
static int radix_text(const char *text, int64_t length, int64_t *value) {
    if (length < 2 || text[0] != '&') return 0;
    char *copy = rt_str_from_bytes(text, length);
    int64_t i = 1, digits = 0;
    int radix = 8;
    if (text[i] == 'H' || text[i] == 'h') radix = 16;
    if (radix == 16 || text[i] == 'O' || text[i] == 'o') i++;
    for (; i < length; ++i, ++digits) {
        char c = text[i];
        int v = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                       : 99;
        if (v >= radix) break;
    }
    int ok = digits > 0 && (i == length || (i + 1 == length && (text[i] == '%' || text[i] == '&')));
    if (ok && !rt_val_radix_bits(copy, value)) ok = -1;
    rt_string_free(copy);
    return ok;
}

int rt_kind_from_text(const char *text, int64_t length, int32_t code, rt_number *out) {
    while (length > 0 && (*text == ' ' || *text == '\t')) text++, length--;
    while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\t')) length--;
    if (length == 0) return rt_kind_from_whole(0, 0, code, out);
    int64_t radix;
    const int radix_form = radix_text(text, length, &radix);
    if (radix_form != 0) return radix_form > 0 && rt_kind_from_whole(radix, 0, code, out) ? 1 : 0;
    /* One type-suffix character may follow a decimal constant. */
    const char last = text[length - 1];
    if (last == '!' || last == '#' || last == '%' || last == '&' || last == '@') length--;
    /* Most numbers are a few whole digits: read at once. */
    int64_t i = text[0] == '-' || text[0] == '+', digits = 0;
    uint64_t whole = 0;
    for (; i < length && digits < 19 && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
        whole = whole * 10 + (uint64_t)(text[i] - '0');
    if (i == length && digits > 0 && text[0] != '-') return whole_into((int64_t)whole, 1, code, out);
    /* Below -2^63 only the float kinds hold it: they read it below. */
    if (i == length && digits > 0 && whole <= (uint64_t)INT64_MAX + 1)
        return whole_into((int64_t)(0 - whole), 0, code, out);
    static rt_exact x;
    if (!rt_exact_scan(text, length, &x)) return -1;
    const kind_info k = kind_of(code);
    if (k.form == KIND_FLOAT) {
        if (k.bits == 24) return rt_exact_single(&x, &out->f32);
        return rt_exact_double(&x, &out->f64);
    }
    if (k.form == KIND_COUNT) return rt_exact_count(&x, &out->i64);
    uint64_t m;
    if (!rt_exact_whole(&x, &m)) return 0;
    if (x.negative && m != 0) {
        if (m > (uint64_t)INT64_MAX + 1) return 0;
        return whole_into((int64_t)(0 - m), 0, code, out);
    }
    return whole_into((int64_t)m, 1, code, out);
}

void rt_kind_write(int64_t address, int32_t code, const rt_number *v) {
    void *to = (void *)(intptr_t)address;
    if (kind_of(code).carrier == 4) memcpy(to, v, 4);
    else memcpy(to, v, 8);
}

/* ---- What generated code calls ---- */

static void store_or_overflow(int ok, int64_t address, int32_t code, const rt_number *v) {
    if (ok) rt_kind_write(address, code, v);
    else rt_raise_error(RT_ERR_OVERFLOW);
}

void rt_store_whole(int64_t address, int64_t bits, int32_t is_unsigned, int32_t code) {
    rt_number v;
    store_or_overflow(whole_into(bits, is_unsigned, code, &v), address, code, &v);
}

void rt_store_double(int64_t address, double value, int32_t code) {
    rt_number v;
    store_or_overflow(rt_kind_from_double(value, code, &v), address, code, &v);
}

void rt_store_count(int64_t address, int64_t count, int32_t code) {
    rt_number v;
    store_or_overflow(rt_kind_from_count(count, code, &v), address, code, &v);
}

/* The extension kinds wrap when assigned: the low bits of the kind's width. */
int64_t rt_tsint_wrap(int64_t value, int32_t kind) {
    rt_number v;
    if (!whole_into(value, 0, kind, &v)) return value;
    return kind_of(kind).carrier == 4 ? v.i32 : v.i64;
}
