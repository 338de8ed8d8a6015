/* INPUT #, LINE INPUT # and INPUT$ from a file.
 *
 * INPUT # reads one item per target across line ends: leading blanks are skipped, and a line
 * end met before the item begins ends an empty one ("" or 0), so an empty line is one item; a
 * string item in double quotes runs to the closing quote, any other item to the next comma or
 * line end (a number also to the next blank), and the comma or line end after it is taken. A
 * number item that is no numeric constant counts as far as VAL reads it. Lines end in CR LF,
 * LF or CR; a Ctrl-Z ends an INPUT file. Reading where nothing is left is "Input past end of
 * file".
 *
 * An INPUT # statement stores nothing until it has read every item: rt_file_input_begin opens
 * it, each target's routine reads its item into the pending list, and rt_file_input_done stores
 * them all, or, after an error (the file ended, a number too large, a bad file), none, so that
 * every variable keeps its value. After the first error the statement's targets read nothing.
 * LINE INPUT # likewise leaves its variable alone when there is no line. */
#include <stdlib.h>
#include <string.h>

#include "console/console.h"
#include "numbers/numbers.h"
#include "program/program.h"
#include "rt_files.h"
#include "rt_numeric_kinds.h"
#include "rt_public.h"
#include "strings/strings.h"

static int is_blank(int c) { return c == ' ' || c == '\t'; }

static void skip_blanks(rt_file *f) {
    while (is_blank(rt_fbuf_look(f))) f->pos++;
}

/* After an item: blanks, then one comma or one line end. */
static void take_separator(rt_file *f) {
    skip_blanks(f);
    int c = rt_fbuf_look(f);
    if (c == ',') {
        f->pos++;
    } else if (c == '\r') {
        f->pos++;
        if (rt_fbuf_look(f) == '\n') f->pos++;
    } else if (c == '\n') {
        f->pos++;
    }
}

static int ends_item(int c, int number) {
    return c < 0 || c == ',' || c == '\r' || c == '\n' || (number && is_blank(c));
}

/* The next item's text into the file's item buffer, which is reused from item to item; 0 (after
 * raising the error) when the file has no more. */
static int read_item(rt_file *f, int number) {
    rt_text *item = &f->item;
    item->length = 0;
    skip_blanks(f);
    int c = rt_fbuf_look(f);
    if (c < 0) {
        rt_raise_error(RT_ERR_INPUT_PAST_END);
        return 0;
    }
    if (c == '\r' || c == '\n') {
        take_separator(f);
        return 1;
    }
    if (c == '"' && !number) {
        f->pos++;
        while ((c = rt_fbuf_getc(f)) >= 0 && c != '"') rt_text_add_char(item, (char)c);
    } else {
        while (!ends_item(c = rt_fbuf_look(f), number)) {
            rt_text_add_char(item, (char)c);
            f->pos++;
        }
        while (item->length > 0 && is_blank((unsigned char)item->bytes[item->length - 1])) item->length--;
    }
    take_separator(f);
    return 1;
}

typedef struct pending_item {
    int64_t address;
    rt_input_value value; /* RT_IN_STRING: text is a new string */
} pending_item;

static struct {
    pending_item *items;
    int32_t count, capacity;
    int failed;
} g_pending;

static void drop_pending(void) {
    for (int32_t i = 0; i < g_pending.count; ++i)
        if (g_pending.items[i].value.kind == RT_IN_STRING) rt_string_free(g_pending.items[i].value.text);
    g_pending.count = 0;
    g_pending.failed = 0;
}

static void fail(int error) {
    rt_raise_error(error);
    g_pending.failed = 1;
}

static void note_item(int64_t address, const rt_input_value *v) {
    if (g_pending.count == g_pending.capacity) {
        int32_t capacity = g_pending.capacity ? g_pending.capacity * 2 : 8;
        pending_item *grown = realloc(g_pending.items, (size_t)capacity * sizeof *grown);
        if (grown == NULL) {
            if (v->kind == RT_IN_STRING) rt_string_free(v->text);
            fail(RT_ERR_OUT_OF_MEMORY);
            return;
        }
        g_pending.items = grown;
        g_pending.capacity = capacity;
    }
    g_pending.items[g_pending.count++] = (pending_item){address, *v};
}

/* The file with the statement's next item read (a number item when `number`); NULL once the
 * statement has failed, this item included. */
static rt_file *statement_item(int32_t file, int number) {
    if (g_pending.failed) return NULL;
    rt_file *f = rt_file_lookup(file, RT_READS_TEXT);
    if (f == NULL || !read_item(f, number)) {
        g_pending.failed = 1;
        return NULL;
    }
    return f;
}

void rt_file_input_begin(void) { drop_pending(); }

void rt_file_input_done(void) {
    if (g_pending.failed) {
        drop_pending();
        return;
    }
    for (int32_t i = 0; i < g_pending.count; ++i) {
        const pending_item *item = &g_pending.items[i];
        if (item->value.kind != RT_IN_STRING) {
            rt_kind_write(item->address, item->value.kind, &item->value.number);
            continue;
        }
        rt_str_replace((char **)(intptr_t)item->address, item->value.text);
    }
    g_pending.count = 0;
}

/* Reads one number item for a place of the kind: its exact value rounded once, or VAL's reading
 * of text that is no number; Overflow when the kind cannot hold it. */
static void input_number(int32_t file, int32_t kind, int64_t address) {
    rt_file *f = statement_item(file, 1);
    if (f == NULL) return;
    rt_input_value v;
    v.kind = kind;
    const char *bytes = f->item.bytes ? f->item.bytes : "";
    int ok = rt_input_store_text(bytes, f->item.length, &v);
    if (ok < 0) {
        char *text = rt_str_from_bytes(bytes, f->item.length);
        double number;
        ok = rt_val_fits(text, &number) && rt_kind_from_double(number, kind, &v.number);
        rt_string_free(text);
    }
    if (ok) note_item(address, &v);
    else fail(RT_ERR_OVERFLOW);
}

void rt_file_input_int(int32_t file, int64_t address) { input_number(file, RT_KIND_INTEGER, address); }
void rt_file_input_long(int32_t file, int64_t address) { input_number(file, RT_KIND_LONG, address); }
void rt_file_input_single(int32_t file, int64_t address) { input_number(file, RT_KIND_SINGLE, address); }
void rt_file_input_double(int32_t file, int64_t address) { input_number(file, RT_KIND_DOUBLE, address); }
void rt_file_input_currency(int32_t file, int64_t address) { input_number(file, RT_KIND_CURRENCY, address); }
void rt_file_input_kind(int32_t file, int64_t address, int32_t kind) { input_number(file, kind, address); }

void rt_file_input_string(int32_t file, int64_t address) {
    rt_file *f = statement_item(file, 0);
    if (f == NULL) return;
    rt_input_value v;
    v.kind = RT_IN_STRING;
    v.text = rt_str_from_bytes(f->item.bytes ? f->item.bytes : "", f->item.length);
    note_item(address, &v);
}

/* The rest of the line without its end as a new string; NULL (after the error) when there is
 * none. The bytes are taken straight from the buffer while it holds them, so long files read at
 * the speed of the host. */
static char *next_line(int32_t file) {
    rt_file *f = rt_file_lookup(file, RT_READS_TEXT);
    if (f == NULL) return NULL;
    if (rt_fbuf_peek(f) < 0) {
        rt_raise_error(RT_ERR_INPUT_PAST_END);
        return NULL;
    }
    static rt_text line; /* kept between calls: a line costs no allocation of its own */
    line.length = 0;
    int c;
    for (;;) {
        if (!f->writing && f->pos >= f->buf_start && f->pos < f->buf_start + f->buf_len) {
            const unsigned char *start = f->buf + (f->pos - f->buf_start);
            int64_t left = f->buf_start + f->buf_len - f->pos, n = 0;
            while (n < left && start[n] != '\r' && start[n] != '\n' && !(start[n] == 26 && f->mode == RT_FILE_INPUT))
                n++;
            if (n > 0) rt_text_add(&line, (const char *)start, n);
            f->pos += n;
            if (n < left) {
                c = rt_fbuf_getc(f);
                break;
            }
        }
        c = rt_fbuf_getc(f);
        if (c < 0 || c == '\r' || c == '\n') break;
        rt_text_add_char(&line, (char)c);
    }
    if (c == '\r' && rt_fbuf_peek(f) == '\n') f->pos++;
    return rt_str_from_bytes(line.bytes ? line.bytes : "", line.length);
}

char *rt_file_line_input(int32_t file) {
    char *line = next_line(file);
    return line ? line : rt_str_alloc(0);
}

/* LINE INPUT #: the line replaces the variable's string, which stays when there is no line. */
void rt_file_line_input_to(int32_t file, int64_t address) {
    char *line = next_line(file);
    if (line != NULL) rt_str_replace((char **)(intptr_t)address, line);
}

/* INPUT$(count, #file): count bytes as they stand, line ends included. */
char *rt_input_str_file(int32_t count, int32_t file) {
    rt_file *f = rt_file_lookup(file, RT_READS_TEXT | RT_HOLDS_RECORDS);
    if (f == NULL) return rt_str_unowned("", 0);
    if (count < 0) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return rt_str_unowned("", 0);
    }
    rt_text bytes = {0};
    int c = 0;
    while (bytes.length < count && (c = rt_fbuf_getc(f)) >= 0) rt_text_add_char(&bytes, (char)c);
    if (bytes.length < count) rt_raise_error(RT_ERR_INPUT_PAST_END);
    char *s = rt_str_unowned(bytes.bytes ? bytes.bytes : "", bytes.length);
    rt_text_release(&bytes);
    return s;
}
