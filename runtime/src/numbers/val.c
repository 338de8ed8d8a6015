/* VAL: the number at the start of a string.
 *
 * Blanks, tabs and line feeds are skipped anywhere in the number ("1 000" is 1000). A decimal
 * number has an optional sign, digits with one point, and an exponent after E or D. &H and &O
 * (or & alone) read hexadecimal and octal as classic BASIC does: up to 4 digits a 16-bit
 * INTEGER, up to 8 a 32-bit LONG, so &HFFFF is -1, more a 64-bit number; beyond 64 bits they are
 * Overflow. Reading stops at the first character that
 * does not belong; no number gives 0. The decimal text is converted exactly from a clean copy
 * (exact_text.c), so the value is the correctly rounded double. */
#include <math.h>
#include <stdlib.h>

#include "numbers/numbers.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

static int is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

typedef struct scanner {
    const char *p;
    const char *end;
} scanner;

static int peek(scanner *s) {
    while (s->p < s->end && is_blank(*s->p)) s->p++;
    return s->p < s->end ? (unsigned char)*s->p : -1;
}

static int digit_value(int c, int radix) {
    int v = (c >= '0' && c <= '9')   ? c - '0'
            : (c >= 'A' && c <= 'F') ? c - 'A' + 10
            : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                     : 99;
    return v < radix ? v : -1;
}

/* The digits' value; *fits becomes 0 when it needs more than 64 bits (Overflow). */
static int64_t radix_value(scanner *s, int radix, int *fits) {
    uint64_t bits = 0;
    int digits = 0;
    *fits = 1;
    for (int v; (v = digit_value(peek(s), radix)) >= 0; s->p++, digits++) {
        if (bits > (UINT64_MAX - (uint64_t)v) / (uint64_t)radix) *fits = 0;
        bits = bits * (uint64_t)radix + (uint64_t)v;
    }
    if (digits == 0 || !*fits) return 0;
    if (radix == 16 ? digits <= 4 : bits <= 0xFFFF) return (int16_t)(uint16_t)bits;
    if (radix == 16 ? digits <= 8 : bits <= 0xFFFFFFFFu) return (int32_t)(uint32_t)bits;
    return (int64_t)bits;
}

static void copy_digits(scanner *s, rt_text *clean, int *count) {
    for (int c; (c = peek(s)) >= '0' && c <= '9'; s->p++, ++*count) rt_text_add_char(clean, (char)c);
}

static void copy_exponent(scanner *s, rt_text *clean) {
    int c = peek(s);
    if (c != 'E' && c != 'e' && c != 'D' && c != 'd') return;
    scanner after = {s->p + 1, s->end};
    int sign = peek(&after);
    if (sign == '+' || sign == '-') after.p++;
    int first = peek(&after);
    if (first < '0' || first > '9') return;
    rt_text_add_char(clean, 'e');
    if (sign == '-') rt_text_add_char(clean, '-');
    int ignored = 0;
    copy_digits(&after, clean, &ignored);
    s->p = after.p;
}

/* The decimal number at the scanner; 0 in *fits (and 0.0) when it is beyond DOUBLE. */
static double decimal_value(scanner *s, int *fits) {
    rt_text clean = {0};
    int digits = 0;
    int c = peek(s);
    if (c == '+' || c == '-') {
        if (c == '-') rt_text_add_char(&clean, '-');
        s->p++;
    }
    copy_digits(s, &clean, &digits);
    if (peek(s) == '.') {
        s->p++;
        rt_text_add_char(&clean, '.');
        copy_digits(s, &clean, &digits);
    }
    double value = 0.0;
    *fits = 1;
    if (digits > 0) {
        copy_exponent(s, &clean);
        static rt_exact exact;
        if (!rt_exact_scan(clean.bytes, clean.length, &exact) || !rt_exact_double(&exact, &value)) {
            *fits = 0;
            value = 0.0;
        }
    }
    rt_text_release(&clean);
    return value;
}

/* After the &: H hexadecimal, O or nothing octal. */
static int64_t radix_number(scanner *s, int *fits) {
    s->p++;
    int c = peek(s);
    if (c == 'H' || c == 'h') {
        s->p++;
        return radix_value(s, 16, fits);
    }
    if (c == 'O' || c == 'o') s->p++;
    return radix_value(s, 8, fits);
}

int rt_val_radix_bits(const char *text, int64_t *value) {
    scanner s = {rt_str_text(text), rt_str_text(text) + rt_str_length(text)};
    int fits = 1;
    *value = peek(&s) == '&' ? radix_number(&s, &fits) : 0;
    return fits;
}

int rt_val_fits(const char *text, double *value) {
    scanner s = {rt_str_text(text), rt_str_text(text) + rt_str_length(text)};
    int fits;
    *value = peek(&s) == '&' ? (double)radix_number(&s, &fits) : decimal_value(&s, &fits);
    return fits;
}

double rt_val(const char *text) {
    double value;
    if (!rt_val_fits(text, &value)) rt_raise_error(RT_ERR_OVERFLOW);
    return value;
}

/* VAL straight into a 64-bit whole-number place: whole digits and &H, &O digits are read
 * exactly (a DOUBLE keeps only 53 bits of them); anything else is VAL's DOUBLE. The place is
 * written only when the number fits it. */
void rt_val_into(int64_t address, const char *text, int32_t code) {
    scanner s = {rt_str_text(text), rt_str_text(text) + rt_str_length(text)};
    rt_number v;
    int c = peek(&s), ok;
    if (c == '&') {
        int64_t bits = radix_number(&s, &ok);
        ok = ok && rt_kind_from_whole(bits, 0, code, &v);
    } else {
        int negative = c == '-';
        if (c == '+' || c == '-') s.p++;
        uint64_t u = 0;
        int digits = 0, fits = 1;
        for (int d; (d = peek(&s)) >= '0' && d <= '9'; s.p++, digits++) {
            if (u > (UINT64_MAX - (uint64_t)(d - '0')) / 10) fits = 0;
            else u = u * 10 + (uint64_t)(d - '0');
        }
        int next = peek(&s);
        int whole = digits > 0 && fits && next != '.' && next != 'E' && next != 'e' && next != 'D' && next != 'd';
        if (!whole) {
            scanner again = {rt_str_text(text), rt_str_text(text) + rt_str_length(text)};
            double d = decimal_value(&again, &ok);
            ok = ok && rt_kind_from_double(d, code, &v);
        } else if (negative) {
            ok = u <= (uint64_t)INT64_MAX + 1 && rt_kind_from_whole((int64_t)(0 - u), 0, code, &v);
        } else {
            ok = rt_kind_from_whole((int64_t)u, 1, code, &v);
        }
    }
    if (ok) rt_kind_write(address, code, &v);
    else rt_raise_error(RT_ERR_OVERFLOW);
}
