/* PRINT USING: one format, any number of items.
 *
 * Each item takes the next field; the literal text before it is written on the way, and when
 * the format runs out while items remain it starts over from its beginning. The end writes the
 * literal text up to the next field. A format with no field at all cannot take an item
 * ("Illegal function call"), and an item of the other kind than its field is a "Type
 * mismatch". The format is copied at the start, so the caller may release it at once. */
#include <stdlib.h>
#include <string.h>

#include "console/console.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

static int format_has_field(const rt_using *u) {
    rt_using_field field;
    for (int32_t p = 0; p < u->length; ++p) {
        if (u->format[p] == '_') {
            p++;
            continue;
        }
        if (rt_using_field_at(u->format, u->length, p, &field) != RT_FIELD_NONE) return 1;
    }
    return 0;
}

void rt_using_begin(rt_using *u, rt_cursor *out, const char *format) {
    free(u->format);
    u->length = rt_str_length(format);
    u->format = malloc((size_t)u->length + 1);
    if (u->format == NULL) {
        u->length = 0;
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
    } else {
        memcpy(u->format, rt_str_text(format), (size_t)u->length);
    }
    u->position = 0;
    u->failed = 0;
    u->out = out;
    u->has_field = u->format != NULL && format_has_field(u);
}

/* Copies literal text up to the next field (or the end) and returns that field's kind. */
static enum rt_field_kind literals_to_field(rt_using *u, rt_using_field *field, rt_text *text) {
    while (u->position < u->length) {
        char c = u->format[u->position];
        if (c == '_') {
            int32_t next = u->position + 1;
            rt_text_add_char(text, next < u->length ? u->format[next] : '_');
            u->position += 2;
            continue;
        }
        enum rt_field_kind kind = rt_using_field_at(u->format, u->length, u->position, field);
        if (kind != RT_FIELD_NONE) return kind;
        rt_text_add_char(text, c);
        u->position++;
    }
    return RT_FIELD_NONE;
}

static enum rt_field_kind next_field(rt_using *u, rt_using_field *field, rt_text *text) {
    enum rt_field_kind kind = literals_to_field(u, field, text);
    if (kind != RT_FIELD_NONE) return kind;
    u->position = 0;
    return literals_to_field(u, field, text);
}

/* What the format printed before an error stays, without a line end (the statement ends
 * there): a format without a field prints its text once. */
static int open_item(rt_using *u, enum rt_field_kind wanted, rt_using_field *field, rt_text *text) {
    if (u->failed) return 0;
    enum rt_field_kind got = u->has_field ? next_field(u, field, text) : literals_to_field(u, field, text);
    if (got != wanted) {
        rt_cursor_text(u->out, text->bytes, text->length);
        u->failed = 1;
        rt_raise_error(u->has_field ? RT_ERR_TYPE_MISMATCH : RT_ERR_ILLEGAL_FUNCTION_CALL);
        return 0;
    }
    u->position += field->width;
    return 1;
}

static int g_next_double;

void rt_using_double_next(void) { g_next_double = 1; }

/* The next number is this 64-bit whole one (the DOUBLE that follows carries its sign and size). */
static int g_next_whole;
static uint64_t g_whole_magnitude;

void rt_using_whole_next(int64_t bits, int32_t is_unsigned) {
    g_next_whole = 1;
    g_whole_magnitude = is_unsigned || bits >= 0 ? (uint64_t)bits : 0 - (uint64_t)bits;
}

static void format_item(rt_using *u, enum rt_field_kind kind, const char *s, double value) {
    rt_using_field field;
    rt_text text = {0};
    const int double_value = g_next_double, whole = g_next_whole;
    g_next_double = g_next_whole = 0;
    if (open_item(u, kind, &field, &text)) {
        field.double_value = double_value;
        field.whole = whole;
        field.whole_magnitude = g_whole_magnitude;
        if (kind == RT_FIELD_STRING) rt_using_format_string(&field, s, &text);
        else rt_using_format_number(&field, value, &text);
        rt_cursor_text(u->out, text.bytes, text.length);
    }
    rt_text_release(&text);
}

void rt_using_string(rt_using *u, const char *value) { format_item(u, RT_FIELD_STRING, value, 0.0); }

void rt_using_number(rt_using *u, double value) { format_item(u, RT_FIELD_NUMBER, NULL, value); }

void rt_using_end(rt_using *u, int32_t newline) {
    rt_using_field field;
    rt_text text = {0};
    if (u->out != NULL && !u->failed) {
        literals_to_field(u, &field, &text);
        rt_cursor_text(u->out, text.bytes, text.length);
        if (newline) rt_cursor_newline(u->out);
    }
    rt_text_release(&text);
    free(u->format);
    u->format = NULL;
    u->length = u->position = 0;
    u->has_field = 0;
    u->failed = 0;
}
