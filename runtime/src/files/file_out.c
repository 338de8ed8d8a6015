/* PRINT # and WRITE #. File value 0 is the console, which is how WRITE without a file number
 * arrives. A numbered file keeps its own cursor, so zones, TAB and WIDTH # work in it as on
 * the screen; its lines end in CR LF. */
#include <string.h>

#include "console/console.h"
#include "numbers/numbers.h"
#include "rt_files.h"
#include "rt_public.h"
#include "strings/strings.h"

static rt_cursor *target(int32_t file) {
    if (file == 0) return rt_console();
    rt_file *f = rt_file_lookup(file, RT_WRITES_TEXT);
    return f ? rt_file_cursor(f) : NULL;
}

/* Numbers go out as PRINT shows them: the sign's blank before, one blank after. */
static void print_number(int32_t file, const char *text, int length) {
    rt_cursor *c = target(file);
    if (c == NULL) return;
    char out[RT_NUMBER_TEXT_MAX + 2];
    int n = 0;
    if (text[0] != '-') out[n++] = ' ';
    memcpy(out + n, text, (size_t)length);
    n += length;
    out[n++] = ' ';
    rt_cursor_number(c, out, n);
}

/* TAB(n) in PRINT #: from the file's own column. */
void rt_file_print_tab_to(int32_t file, int32_t column) {
    rt_cursor *c = target(file);
    if (c) rt_cursor_tab(c, column);
}

void rt_file_print_string(int32_t file, const char *s) {
    rt_cursor *c = target(file);
    if (c) rt_cursor_text(c, rt_str_text(s), rt_str_length(s));
}

void rt_file_print_long(int32_t file, int64_t value) {
    char text[RT_NUMBER_TEXT_MAX];
    print_number(file, text, rt_format_int64(value, text));
}

void rt_file_print_int(int32_t file, int32_t value) { rt_file_print_long(file, value); }

void rt_file_print_ulong(int32_t file, int64_t bits) {
    char text[RT_NUMBER_TEXT_MAX];
    print_number(file, text, rt_format_uint64((uint64_t)bits, text));
}

void rt_file_print_single(int32_t file, float value) {
    char text[RT_NUMBER_TEXT_MAX];
    print_number(file, text, rt_format_single(value, text));
}

void rt_file_print_double(int32_t file, double value) {
    char text[RT_NUMBER_TEXT_MAX];
    print_number(file, text, rt_format_double(value, text));
}

void rt_file_print_currency(int32_t file, int64_t count) {
    char text[RT_NUMBER_TEXT_MAX];
    print_number(file, text, rt_format_currency(count, text));
}

void rt_file_print_tab(int32_t file) {
    rt_cursor *c = target(file);
    if (c) rt_cursor_next_zone(c);
}

void rt_file_println(int32_t file) {
    rt_cursor *c = target(file);
    if (c) rt_cursor_newline(c);
}

/* WRITE: items separated by commas, the line ended after the last one. */
static void write_item(int32_t file, const char *text, int64_t length, int32_t last) {
    rt_cursor *c = target(file);
    if (c == NULL) return;
    rt_cursor_text(c, text, length);
    if (last) rt_cursor_newline(c);
    else rt_cursor_text(c, ",", 1);
}

void rt_file_write_string(int32_t file, const char *s, int32_t last) {
    rt_text quoted = {0};
    rt_text_add_char(&quoted, '"');
    rt_text_add(&quoted, rt_str_text(s), rt_str_length(s));
    rt_text_add_char(&quoted, '"');
    write_item(file, quoted.bytes, quoted.length, last);
    rt_text_release(&quoted);
}

void rt_file_write_long(int32_t file, int64_t value, int32_t last) {
    char text[RT_NUMBER_TEXT_MAX];
    write_item(file, text, rt_format_int64(value, text), last);
}

void rt_file_write_int(int32_t file, int32_t value, int32_t last) { rt_file_write_long(file, value, last); }

void rt_file_write_ulong(int32_t file, int64_t bits, int32_t last) {
    char text[RT_NUMBER_TEXT_MAX];
    write_item(file, text, rt_format_uint64((uint64_t)bits, text), last);
}

void rt_file_write_single(int32_t file, float value, int32_t last) {
    char text[RT_NUMBER_TEXT_MAX];
    write_item(file, text, rt_format_single(value, text), last);
}

void rt_file_write_double(int32_t file, double value, int32_t last) {
    char text[RT_NUMBER_TEXT_MAX];
    write_item(file, text, rt_format_double(value, text), last);
}

void rt_file_write_currency(int32_t file, int64_t count, int32_t last) {
    char text[RT_NUMBER_TEXT_MAX];
    write_item(file, text, rt_format_currency(count, text), last);
}
