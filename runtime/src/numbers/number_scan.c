/* Whether text is one numeric constant, as a DATA item or an INPUT field must be to become a
 * number: blanks around it, an optional sign, digits with at most one point, an exponent after
 * E or D, and one type-suffix character (! # % & @); or &H hexadecimal, &O or & octal. Blank
 * text is 0. The value is the correctly rounded double, infinite when the constant is beyond
 * DOUBLE's range (the caller decides whether that is Overflow), and VAL's for &H and &O (infinite
 * beyond 64 bits). */
#include <math.h>
#include <stdlib.h>

#include "numbers/numbers.h"
#include "rt_public.h"
#include "strings/strings.h"

/* msvcrt's strtod, not MinGW's C99 one, which needs start-up code (as in val.c). */
#undef strtod

typedef struct cursor {
    const char *p, *end;
} cursor;

static int at(const cursor *c) { return c->p < c->end ? (unsigned char)*c->p : -1; }

static int is_type_suffix(int ch) { return ch == '!' || ch == '#' || ch == '%' || ch == '&' || ch == '@'; }

static int is_digit_of(int ch, int radix) {
    if (ch >= '0' && ch <= '9') return ch - '0' < radix;
    if (radix == 16) return (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
    return 0;
}

static int digits(cursor *c, int radix) {
    int n = 0;
    while (is_digit_of(at(c), radix)) c->p++, n++;
    return n;
}

static void skip_blanks(cursor *c) {
    while (at(c) == ' ' || at(c) == '\t') c->p++;
}

static int radix_constant(cursor *c) {
    c->p++; /* & */
    int radix = 8;
    int ch = at(c);
    if (ch == 'H' || ch == 'h') radix = 16;
    if (ch == 'H' || ch == 'h' || ch == 'O' || ch == 'o') c->p++;
    if (digits(c, radix) == 0) return 0;
    if (at(c) == '%' || at(c) == '&') c->p++;
    return 1;
}

static int decimal_constant(cursor *c) {
    if (at(c) == '+' || at(c) == '-') c->p++;
    int count = digits(c, 10);
    if (at(c) == '.') {
        c->p++;
        count += digits(c, 10);
    }
    if (count == 0) return 0;
    int ch = at(c);
    if (ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd') {
        c->p++;
        if (at(c) == '+' || at(c) == '-') c->p++;
        if (digits(c, 10) == 0) return 0;
    }
    if (is_type_suffix(at(c))) c->p++;
    return 1;
}

/* A whole number of up to 2^53 is exact in a double, so it needs no strtod (whose msvcrt form is
 * slow); anything else goes to strtod from a copy with D made E. */
static double decimal_value(const char *start, const char *stop) {
    const char *digits_end = stop > start && is_type_suffix((unsigned char)stop[-1]) ? stop - 1 : stop;
    uint64_t whole;
    int negative;
    if (rt_whole_number_text(start, digits_end - start, &whole, &negative) && whole <= (UINT64_C(1) << 53))
        return negative ? -(double)whole : (double)whole;
    char small[64];
    rt_text clean = {0};
    if (stop - start < (int64_t)sizeof small) clean = (rt_text){small, 0, (int64_t)sizeof small};
    for (const char *p = start; p < stop; ++p) {
        char ch = *p;
        if (is_type_suffix((unsigned char)ch)) break;
        rt_text_add_char(&clean, ch == 'D' || ch == 'd' ? 'e' : ch);
    }
    rt_text_add_char(&clean, '\0');
    double value = clean.bytes ? strtod(clean.bytes, NULL) : 0.0;
    if (clean.bytes != small) rt_text_release(&clean);
    return value;
}

int rt_number_text(const char *text, int64_t length, double *value) {
    cursor c = {text, text + length};
    skip_blanks(&c);
    *value = 0.0;
    if (c.p == c.end) return 1;
    const char *start = c.p;
    int radix = at(&c) == '&';
    int ok = radix ? radix_constant(&c) : decimal_constant(&c);
    const char *stop = c.p;
    skip_blanks(&c);
    if (!ok || c.p != c.end) return 0;
    if (!radix) {
        *value = decimal_value(start, stop);
        return 1;
    }
    char *copy = rt_str_from_bytes(start, stop - start);
    if (!rt_val_fits(copy, value)) *value = HUGE_VAL;
    rt_string_free(copy);
    return 1;
}

/* A whole number written as digits, kept exactly (a DOUBLE holds only 53 bits of it); 0 when the
 * text is something else or beyond 64 bits. */
int rt_whole_number_text(const char *text, int64_t length, uint64_t *magnitude, int *negative) {
    int64_t i = 0, end = length;
    while (i < end && text[i] == ' ') ++i;
    while (end > i && text[end - 1] == ' ') --end;
    *negative = i < end && text[i] == '-';
    if (i < end && (text[i] == '-' || text[i] == '+')) ++i;
    if (i == end) return 0;
    uint64_t u = 0;
    for (; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return 0;
        unsigned digit = (unsigned)(text[i] - '0');
        if (u > (UINT64_MAX - digit) / 10) return 0;
        u = u * 10 + digit;
    }
    *magnitude = u;
    return 1;
}
