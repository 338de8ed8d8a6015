/* Numbers as PRINT and STR$ show them.
 *
 * Integers are plain digits. SINGLE keeps 7 significant digits and DOUBLE 16 (15 when the
 * 16th is a 9, which hides binary noise such as .1# + .2#); trailing zeros go. A value is
 * written in plain form (no zero before the point: .5) while its first digit's exponent e and
 * its digit count d satisfy e <= 6 and e - d >= -8 for SINGLE (e <= 15 and e - d >= -17 for
 * DOUBLE), else in exponent form with E or D: 1E+07, 3.2E-09, 1D+16. CURRENCY shows up to four
 * decimals. */
#include <string.h>

#include "numbers/numbers.h"
#include "rt_public.h"
#include "strings/strings.h"

/* Numbers become text in a caller's buffer, and the string functions at the end turn that text
   into a runtime string. Integers are peeled digit by digit. A float is expanded to exact decimal
   digits, rounded to its style's digit count, and only then laid out in plain or exponent form, so
   the choice rests on the digits actually shown. Nothing is kept between calls; the two style
   tables are constant. */
typedef struct float_style {
    int digits;
    int max_plain_exponent;
    /* Compared with e - d, one below the last digit's exponent: in SINGLE 1E-7 gives -7 - 1 = -8
       and stays plain, 1E-8 gives -9 and takes exponent form. */
    int min_last_digit;
    char letter;
} float_style;

static const float_style kSingle = {7, 6, -8, 'E'};
static const float_style kDouble = {16, 15, -17, 'D'};

static int format_magnitude(uint64_t magnitude, int negative, char *out) {
    char tmp[24];
    int t = 0, n = 0;
    /* The body runs once even for 0, which gives "0"; digits come out lowest first and are
       reversed below. */
    do {
        tmp[t++] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) out[n++] = '-';
    while (t > 0) out[n++] = tmp[--t];
    out[n] = '\0';
    return n;
}

int rt_format_int64(int64_t value, char *out) {
    /* Negating in unsigned arithmetic keeps INT64_MIN defined: its magnitude is 2^63. */
    return format_magnitude(value < 0 ? 0 - (uint64_t)value : (uint64_t)value, value < 0, out);
}

int rt_format_uint64(uint64_t value, char *out) { return format_magnitude(value, 0, out); }

static int special_text(double value, char *out) {
    /* NaN has to be tested first, since it also fails value < 0 and would read as INF. */
    const char *text = value != value ? "NAN" : (value < 0 ? "-INF" : "INF");
    strcpy(out, text);
    return (int)strlen(text);
}

static int plain_text(const rt_decimal *d, char *out, int n) {
    int e = d->point - 1;
    if (e < 0) {
        out[n++] = '.';
        /* For .05 the digits are "5" and point is -1, so e is -2 and one zero is written. */
        for (int i = 0; i < -e - 1; ++i) out[n++] = '0';
        memcpy(out + n, d->digits, (size_t)d->count);
        return n + d->count;
    }
    /* Zeros stand in for dropped trailing ones: digits "12" with e = 3 give 1200. */
    for (int i = 0; i <= e; ++i) out[n++] = i < d->count ? d->digits[i] : '0';
    if (d->count > e + 1) {
        out[n++] = '.';
        memcpy(out + n, d->digits + e + 1, (size_t)(d->count - e - 1));
        n += d->count - e - 1;
    }
    return n;
}

static int exponent_text(const rt_decimal *d, char letter, char *out, int n) {
    int e = d->point - 1;
    out[n++] = d->digits[0];
    if (d->count > 1) {
        out[n++] = '.';
        memcpy(out + n, d->digits + 1, (size_t)(d->count - 1));
        n += d->count - 1;
    }
    out[n++] = letter;
    out[n++] = e < 0 ? '-' : '+';
    if (e < 0) e = -e;
    if (e >= 100) out[n++] = (char)('0' + e / 100);
    out[n++] = (char)('0' + e / 10 % 10);
    out[n++] = (char)('0' + e % 10);
    return n;
}

static void significant(double value, const float_style *style, rt_decimal *d) {
    rt_decimal_from_double(value, d);
    rt_decimal_round(d, style->digits);
    /* Without a full count the 16th digit was a dropped zero. The digits are taken afresh because
       rounding overwrote them; a final 9 then carries, so .7999999999999999 shows as .8. */
    if (style->letter == 'D' && d->count == style->digits && d->digits[style->digits - 1] == '9') {
        rt_decimal_from_double(value, d);
        rt_decimal_round(d, style->digits - 1);
    }
}

static int format_float(double value, const float_style *style, char *out) {
    /* Infinity minus itself is NaN, which compares unequal to 0. */
    if (value != value || value - value != 0) return special_text(value, out);
    rt_decimal d;
    significant(value, style, &d);
    /* Zero has no digits to lay out, and negative zero loses its sign here. */
    if (d.count == 0) {
        strcpy(out, "0");
        return 1;
    }
    int n = 0;
    if (d.negative) out[n++] = '-';
    int e = d.point - 1;
    if (e <= style->max_plain_exponent && e - d.count >= style->min_last_digit) n = plain_text(&d, out, n);
    else n = exponent_text(&d, style->letter, out, n);
    out[n] = '\0';
    return n;
}

/* Widening to double is exact, so only the rounding to 7 digits changes the value. */
int rt_format_single(float value, char *out) { return format_float((double)value, &kSingle, out); }

int rt_format_double(double value, char *out) { return format_float(value, &kDouble, out); }

int rt_format_currency(int64_t count, char *out) {
    uint64_t magnitude = count < 0 ? 0 - (uint64_t)count : (uint64_t)count;
    uint64_t whole = magnitude / 10000, fraction = magnitude % 10000;
    int n = 0;
    if (count < 0) out[n++] = '-';
    /* A zero whole part is written only when no fraction follows: count 5000 gives .5, count 0
       gives 0. */
    if (whole != 0 || fraction == 0) n += rt_format_int64((int64_t)whole, out + n);
    if (fraction != 0) {
        out[n++] = '.';
        /* Stops once the rest is zero, which drops trailing zeros: fraction 500 gives 0, then 5,
           hence .05. */
        for (uint64_t scale = 1000; fraction != 0; scale /= 10) {
            out[n++] = (char)('0' + fraction / scale);
            fraction %= scale;
        }
    }
    out[n] = '\0';
    return n;
}

/* STR$ text: the sign's place is a blank for numbers that are not negative. */
static char *with_sign_blank(const char *text, int length) {
    if (text[0] == '-') return rt_str_from_bytes(text, length);
    char *s = rt_str_alloc(length + 1);
    /* A string of another length has no room for the text, so it is returned unwritten. */
    if (rt_str_length(s) != length + 1) return s;
    s[0] = ' ';
    memcpy(s + 1, text, (size_t)length);
    return s;
}

char *rt_str_long(int64_t value) {
    char text[RT_NUMBER_TEXT_MAX];
    return with_sign_blank(text, rt_format_int64(value, text));
}

char *rt_str_int(int32_t value) { return rt_str_long(value); }
char *rt_strfn_int(int32_t value) { return rt_str_long(value); }
char *rt_strfn_long(int64_t value) { return rt_str_long(value); }

char *rt_strfn_ulong(int64_t bits) {
    char text[RT_NUMBER_TEXT_MAX];
    /* The bit pattern is read as unsigned: -1 gives 18446744073709551615 after the blank. */
    return with_sign_blank(text, rt_format_uint64((uint64_t)bits, text));
}

char *rt_str_single(float value) {
    char text[RT_NUMBER_TEXT_MAX];
    return with_sign_blank(text, rt_format_single(value, text));
}

char *rt_str_double(double value) {
    char text[RT_NUMBER_TEXT_MAX];
    return with_sign_blank(text, rt_format_double(value, text));
}

char *rt_str_val_fn(double value) { return rt_str_double(value); }

char *rt_str_currency(int64_t count) {
    char text[RT_NUMBER_TEXT_MAX];
    return with_sign_blank(text, rt_format_currency(count, text));
}
