/* INPUT's reply: one field per target, separated by commas.
 *
 * A field's leading blanks are skipped. A field that opens with a double quote is a string up
 * to the closing quote (or the end of the reply), so it may hold commas; only blanks may follow
 * it before the next comma. Any other field runs to the next comma; as a string its trailing
 * blanks are dropped, as a number it must be one numeric constant within the target's range
 * (blank is 0). The whole reply must hold exactly one field per target: anything else makes
 * the program ask again ("Redo from start"). */
#include <float.h>
#include <stddef.h>

#include "console/console.h"
#include "numbers/numbers.h"
#include "rt_public.h"
#include "strings/strings.h"

typedef struct reply {
    const char *p, *end;
} reply;

static int is_blank(int c) { return c == ' ' || c == '\t'; }

static void skip_blanks(reply *r) {
    while (r->p < r->end && is_blank((unsigned char)*r->p)) r->p++;
}

static int quoted_field(reply *r, const char **start, int64_t *length) {
    const char *open = ++r->p;
    while (r->p < r->end && *r->p != '"') r->p++;
    *start = open;
    *length = r->p - open;
    if (r->p < r->end) r->p++;
    skip_blanks(r);
    return r->p == r->end || *r->p == ',';
}

static void plain_field(reply *r, const char **start, int64_t *length) {
    *start = r->p;
    while (r->p < r->end && *r->p != ',') r->p++;
    const char *stop = r->p;
    while (stop > *start && is_blank((unsigned char)stop[-1])) stop--;
    *length = stop - *start;
}

/* A number stored in the target's kind; 0 when it does not fit there. */
int rt_input_store_number(double v, rt_input_value *out) {
    double whole = rt_round_half_even(v);
    switch (out->kind) {
    case RT_IN_INTEGER:
        if (!(whole >= -32768.0 && whole <= 32767.0)) return 0;
        out->number.i32 = (int32_t)whole;
        return 1;
    case RT_IN_LONG32:
        if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) return 0;
        out->number.i64 = (int64_t)whole;
        return 1;
    case RT_IN_INT:
        if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) return 0;
        out->number.i32 = (int32_t)whole;
        return 1;
    case RT_IN_LONG:
        if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0)) return 0;
        out->number.i64 = (int64_t)whole;
        return 1;
    case RT_IN_ULONG:
        if (!(whole >= 0.0 && whole < 18446744073709551616.0)) return 0;
        out->number.i64 = (int64_t)(uint64_t)whole;
        return 1;
    case RT_IN_SINGLE:
        if (!(v >= -FLT_MAX && v <= FLT_MAX)) return 0;
        out->number.f32 = (float)v;
        return 1;
    case RT_IN_CURRENCY: {
        double count = rt_round_half_even(v * 10000.0);
        if (!(count >= -9223372036854775808.0 && count < 9223372036854775808.0)) return 0;
        out->number.i64 = (int64_t)count;
        return 1;
    }
    default:
        if (v - v != 0) return 0;
        out->number.f64 = v;
        return 1;
    }
}

int rt_input_store_text(const char *text, int64_t length, rt_input_value *out) {
    uint64_t u;
    int negative;
    if ((out->kind == RT_IN_LONG || out->kind == RT_IN_ULONG) && rt_whole_number_text(text, length, &u, &negative)) {
        if (out->kind == RT_IN_ULONG ? negative && u != 0 : u > (uint64_t)INT64_MAX + (negative ? 1 : 0)) return 0;
        out->number.i64 = (int64_t)(negative ? 0 - u : u);
        return 1;
    }
    double value;
    return rt_number_text(text, length, &value) && rt_input_store_number(value, out);
}

static int read_field(reply *r, rt_input_value *out) {
    const char *start;
    int64_t length;
    skip_blanks(r);
    int quoted = r->p < r->end && *r->p == '"';
    if (quoted) {
        if (!quoted_field(r, &start, &length) || out->kind != RT_IN_STRING) return 0;
    } else {
        plain_field(r, &start, &length);
    }
    if (out->kind == RT_IN_STRING) {
        out->text = rt_str_from_bytes(start, length);
        return 1;
    }
    return rt_input_store_text(start, length, out);
}

static void release(rt_input_value *values, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if (values[i].kind == RT_IN_STRING) rt_string_free(values[i].text);
        values[i].text = NULL;
    }
}

int rt_input_parse(const char *text, int64_t length, const enum rt_input_kind *kinds, int32_t count,
                   rt_input_value *values) {
    reply r = {text, text + length};
    for (int32_t i = 0; i < count; ++i) {
        values[i].kind = kinds[i];
        values[i].text = NULL;
        int separated = i == 0 || (r.p < r.end && *r.p++ == ',');
        if (!separated || !read_field(&r, &values[i])) {
            release(values, i + 1);
            return 0;
        }
    }
    if (count > 0 && r.p != r.end) {
        release(values, count);
        return 0;
    }
    return 1;
}
