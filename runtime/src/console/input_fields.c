/* INPUT's reply: one field per target, separated by commas.
 *
 * A field's leading blanks are skipped. A field that opens with a double quote is a string up
 * to the closing quote (or the end of the reply), so it may hold commas; only blanks may follow
 * it before the next comma. Any other field runs to the next comma; as a string its trailing
 * blanks are dropped, as a number it must be one numeric constant that the target's kind holds
 * once rounded (blank is 0). The whole reply must hold exactly one field per target: anything else makes
 * the program ask again ("Redo from start"). */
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

int rt_input_store_text(const char *text, int64_t length, rt_input_value *out) {
    return rt_kind_from_text(text, length, out->kind, &out->number);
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
    return rt_input_store_text(start, length, out) > 0;
}

static void release(rt_input_value *values, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if (values[i].kind == RT_IN_STRING) rt_string_free(values[i].text);
        values[i].text = NULL;
    }
}

int rt_input_parse(const char *text, int64_t length, const int32_t *kinds, int32_t count, rt_input_value *values) {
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
