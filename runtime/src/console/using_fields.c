/* The fields of a PRINT USING format and how a value fills one.
 *
 * String fields: ! (first character), \  \ (as many characters as the backslashes span,
 * blank-padded) and & (the whole string). Numeric fields: # digits, . the point, commas before
 * the point for thousands, a leading + or a trailing + or - for the sign, $$ a floating dollar,
 * ** a star fill, **$ both, and ^^^^ (^^^^^) for exponent form. A value that does not fit is
 * written whole after a %. The sign, the dollar and the digits float together to the right of
 * the field; a zero before the point is shown when there is room for it. */
#include <string.h>

#include "console/console.h"
#include "numbers/numbers.h"
#include "strings/strings.h"

static int at(const char *f, int32_t len, int32_t pos, const char *text) {
    int32_t n = (int32_t)strlen(text);
    return pos + n <= len && memcmp(f + pos, text, (size_t)n) == 0;
}

static int number_starts(const char *f, int32_t len, int32_t pos) {
    return at(f, len, pos, "#") || at(f, len, pos, ".#") || at(f, len, pos, "$$") || at(f, len, pos, "**");
}

static int32_t backslash_field(const char *f, int32_t len, int32_t pos) {
    for (int32_t q = pos + 1; q < len; ++q) {
        if (f[q] == '\\') return q - pos + 1;
        if (f[q] != ' ') return 0;
    }
    return 0;
}

static int32_t parse_prefix(const char *f, int32_t len, int32_t p, rt_using_field *fl) {
    if (f[p] == '+') {
        fl->lead_plus = 1;
        p++;
    }
    if (at(f, len, p, "**$")) {
        fl->fill_star = fl->dollar = 1;
        fl->int_digits += 2;
        return p + 3;
    }
    if (at(f, len, p, "**")) {
        fl->fill_star = 1;
        fl->int_digits += 2;
        return p + 2;
    }
    if (at(f, len, p, "$$")) {
        fl->dollar = 1;
        fl->int_digits += 1;
        return p + 2;
    }
    return p;
}

/* A comma right after digit places belongs to the field wherever the field ends ("######, ##"
 * is a field of seven places, a blank and another field). */
static int32_t parse_digits(const char *f, int32_t len, int32_t p, rt_using_field *fl) {
    for (; p < len; ++p) {
        if (f[p] == '#') {
            fl->int_digits++;
        } else if (f[p] == ',') {
            fl->comma = 1;
            fl->int_digits++;
        } else {
            break;
        }
    }
    if (p < len && f[p] == '.') {
        fl->has_point = 1;
        for (p++; p < len && f[p] == '#'; ++p) fl->decimals++;
    }
    return p;
}

static int32_t parse_suffix(const char *f, int32_t len, int32_t p, rt_using_field *fl) {
    if (at(f, len, p, "^^^^^")) {
        fl->exponent_digits = 3;
        p += 5;
    } else if (at(f, len, p, "^^^^")) {
        fl->exponent_digits = 2;
        p += 4;
    }
    if (!fl->lead_plus && p < len && (f[p] == '+' || f[p] == '-')) {
        if (f[p] == '+') fl->trail_plus = 1;
        else fl->trail_minus = 1;
        p++;
    }
    return p;
}

enum rt_field_kind rt_using_field_at(const char *f, int32_t len, int32_t pos, rt_using_field *fl) {
    memset(fl, 0, sizeof *fl);
    char c = f[pos];
    if (c == '!' || c == '&') {
        fl->width = 1;
        fl->string_width = c == '!' ? 1 : 0;
        return fl->kind = RT_FIELD_STRING;
    }
    if (c == '\\') {
        fl->width = fl->string_width = backslash_field(f, len, pos);
        return fl->kind = fl->width ? RT_FIELD_STRING : RT_FIELD_NONE;
    }
    if (!number_starts(f, len, pos) && !(c == '+' && number_starts(f, len, pos + 1))) return RT_FIELD_NONE;
    int32_t p = parse_prefix(f, len, pos, fl);
    p = parse_digits(f, len, p, fl);
    p = parse_suffix(f, len, p, fl);
    fl->width = p - pos;
    return fl->kind = RT_FIELD_NUMBER;
}

void rt_using_format_string(const rt_using_field *fl, const char *value, rt_text *out) {
    int32_t n = rt_str_length(value);
    if (fl->string_width == 0) {
        rt_text_add(out, rt_str_text(value), n);
        return;
    }
    int32_t shown = n < fl->string_width ? n : fl->string_width;
    rt_text_add(out, rt_str_text(value), shown);
    rt_text_add_repeat(out, ' ', fl->string_width - shown);
}

/* ---- numbers ---- */

typedef struct signs {
    char before; /* 0 for none */
    char after;
} signs;

static signs signs_for(const rt_using_field *fl, int negative) {
    signs s = {0, 0};
    if (fl->lead_plus) s.before = negative ? '-' : '+';
    else if (fl->trail_plus) s.after = negative ? '-' : '+';
    else if (fl->trail_minus) s.after = negative ? '-' : ' ';
    else if (negative) s.before = '-';
    return s;
}

/* Writes body into the field: padded on the left to the field's width, or after a % when it
 * does not fit. */
static void place(const rt_using_field *fl, const rt_text *body, int overflow, rt_text *out) {
    if (overflow || body->length > fl->width) {
        rt_text_add_char(out, '%');
    } else {
        rt_text_add_repeat(out, fl->fill_star ? '*' : ' ', fl->width - body->length);
    }
    rt_text_add(out, body->bytes, body->length);
}

static char digit_at(const rt_decimal *d, int index) { return index >= 0 && index < d->count ? d->digits[index] : '0'; }

static void add_integer_part(const rt_using_field *fl, const rt_decimal *d, rt_text *body) {
    for (int i = 0; i < d->point; ++i) {
        if (fl->comma && i > 0 && (d->point - i) % 3 == 0) rt_text_add_char(body, ',');
        rt_text_add_char(body, digit_at(d, i));
    }
}

/* A 64-bit whole number keeps every digit, which its DOUBLE would not. */
static void value_digits(const rt_using_field *fl, double value, rt_decimal *d) {
    if (!fl->whole) {
        rt_decimal_from_double(value < 0 ? -value : value, d);
        return;
    }
    char text[RT_NUMBER_TEXT_MAX];
    int n = rt_format_uint64(fl->whole_magnitude, text);
    int first = 0;
    while (first < n - 1 && text[first] == '0') ++first;
    d->negative = 0;
    d->count = 0;
    d->point = n - first;
    for (int i = first; i < n; ++i) d->digits[d->count++] = text[i];
    while (d->count > 0 && d->digits[d->count - 1] == '0') --d->count;
    if (d->count == 0) d->point = 0;
}

static void fixed_body(const rt_using_field *fl, double value, rt_text *body) {
    rt_decimal d;
    value_digits(fl, value, &d);
    rt_decimal_round(&d, d.point + fl->decimals);
    /* A negative value that rounds to zero keeps its sign (-0.00). */
    signs sg = signs_for(fl, value < 0);
    if (sg.before) rt_text_add_char(body, sg.before);
    if (fl->dollar) rt_text_add_char(body, '$');
    int64_t before_digits = body->length;
    add_integer_part(fl, &d, body);
    int no_integer_digits = body->length == before_digits;
    int after_len = (fl->has_point ? 1 + fl->decimals : 0) + (sg.after ? 1 : 0);
    if (no_integer_digits && (!fl->has_point || body->length + 1 + after_len <= fl->width)) rt_text_add_char(body, '0');
    if (fl->has_point) {
        rt_text_add_char(body, '.');
        for (int i = 0; i < fl->decimals; ++i) rt_text_add_char(body, digit_at(&d, d.point + i));
    }
    if (sg.after) rt_text_add_char(body, sg.after);
}

static int exponent_of(const rt_decimal *d, int lead) { return d->count > 0 ? d->point - lead : 0; }

static int digit_count(int exponent) { return exponent <= -100 || exponent >= 100 ? 3 : 2; }

static void add_exponent(const rt_using_field *fl, char letter, int exponent, rt_text *body) {
    rt_text_add_char(body, letter);
    rt_text_add_char(body, exponent < 0 ? '-' : '+');
    char digits[RT_NUMBER_TEXT_MAX];
    int n = rt_format_int64(exponent < 0 ? -(int64_t)exponent : exponent, digits);
    rt_text_add_repeat(body, '0', fl->exponent_digits - n);
    rt_text_add(body, digits, n);
}

/* Zero has one digit before the point, whatever the field's places ("   0E+00"). */
static void zero_exponent_body(const rt_using_field *fl, rt_text *body) {
    signs sg = signs_for(fl, 0);
    if (sg.before) rt_text_add_char(body, sg.before);
    if (fl->dollar) rt_text_add_char(body, '$');
    if (fl->int_digits > 0 || !fl->has_point) rt_text_add_char(body, '0');
    if (fl->has_point) rt_text_add_char(body, '.');
    rt_text_add_repeat(body, '0', fl->decimals);
    add_exponent(fl, fl->double_value ? 'D' : 'E', 0, body);
    if (sg.after) rt_text_add_char(body, sg.after);
}

/* Exponent form: without an explicit sign one digit position before the point is kept for
 * the minus sign; a positive value shows 0 there (" 0.5E+01" is "0.5E+01"). An exponent that
 * needs three digits in a ^^^^ field does not fit: the value is written whole, with at least
 * one digit before the point ("1.00D+300", which goes after a %); returns whether it was.
 * A DOUBLE value's letter is D, as PRINT writes it. */
static int exponent_body(const rt_using_field *fl, double value, rt_text *body) {
    if (value == 0) {
        zero_exponent_body(fl, body);
        return 0;
    }
    int reserve = !fl->lead_plus && !fl->trail_plus && !fl->trail_minus && fl->int_digits > 0;
    int lead = fl->int_digits - reserve;
    if (lead + fl->decimals == 0) lead = 1;
    rt_decimal d;
    value_digits(fl, value, &d);
    rt_decimal exact = d;
    rt_decimal_round(&d, lead + fl->decimals);
    int wide = digit_count(exponent_of(&d, lead)) > fl->exponent_digits;
    if (wide && lead == 0) {
        lead = 1;
        d = exact;
        rt_decimal_round(&d, lead + fl->decimals);
    }
    int exponent = exponent_of(&d, lead);
    signs sg = signs_for(fl, value < 0 && d.count > 0);
    if (sg.before) rt_text_add_char(body, sg.before);
    if (fl->dollar) rt_text_add_char(body, '$');
    if (lead == 0 && reserve && !sg.before) rt_text_add_char(body, '0');
    for (int i = 0; i < lead; ++i) rt_text_add_char(body, digit_at(&d, i));
    if (fl->has_point) rt_text_add_char(body, '.');
    for (int i = 0; i < fl->decimals; ++i) rt_text_add_char(body, digit_at(&d, lead + i));
    add_exponent(fl, wide || fl->double_value ? 'D' : 'E', exponent, body);
    if (sg.after) rt_text_add_char(body, sg.after);
    return wide;
}

void rt_using_format_number(const rt_using_field *fl, double value, rt_text *out) {
    rt_text body = {0};
    int overflow = 0;
    if (value != value || value - value != 0) {
        char text[RT_NUMBER_TEXT_MAX];
        rt_text_add(&body, text, rt_format_double(value, text));
        overflow = 1;
    } else if (fl->exponent_digits) {
        overflow = exponent_body(fl, value, &body);
    } else {
        fixed_body(fl, value, &body);
    }
    place(fl, &body, overflow, out);
    rt_text_release(&body);
}
