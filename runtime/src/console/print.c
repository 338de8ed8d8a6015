/* PRINT to the console: strings as they are, numbers with the sign's blank before and one
 * blank after, commas to the next 14-column zone, TAB and the line end. The console's cursor
 * column is kept in every output mode (zones, TAB and wrapping depend on it).
 *
 * The screen and standard output after _DEST _CONSOLE keep cursors of their own: a small
 * graphics screen's width must not wrap the console's lines, which wrap at 80 columns as a
 * redirected console's do. */
#include <string.h>

#include "console/console.h"
#include "numbers/numbers.h"
#include "rt_public.h"
#include "strings/strings.h"

static rt_cursor g_screen_cursor = {0, 80, rt_con_write};
static rt_cursor g_stdout_cursor = {0, 80, rt_stdout_write};
static rt_cursor *g_active = &g_screen_cursor;

rt_cursor *rt_screen_cursor(void) { return &g_screen_cursor; }

rt_cursor *rt_console(void) {
    rt_text_target *image = rt_dest_is_console() ? NULL : rt_console_text_target();
    rt_cursor *wanted = rt_dest_is_console() ? &g_stdout_cursor : image ? &image->cursor : &g_screen_cursor;
    if (wanted != g_active) {
        /* Redirected, the screen's text goes to standard output as well: one line, one column. */
        if (rt_output_mode() == RT_OUTPUT_REDIRECTED) wanted->column = g_active->column;
        g_active = wanted;
    }
    return wanted;
}

static int with_blanks(const char *text, int length, char *out) {
    int n = 0;
    if (text[0] != '-') out[n++] = ' ';
    memcpy(out + n, text, (size_t)length);
    n += length;
    out[n++] = ' ';
    return n;
}

static void print_number_text(const char *text, int length) {
    char out[RT_NUMBER_TEXT_MAX + 2];
    rt_cursor_number(rt_console(), out, with_blanks(text, length, out));
}

void rt_print(int32_t unused_a, const char *s, int32_t unused_b) {
    (void)unused_a;
    (void)unused_b;
    rt_cursor_text(rt_console(), rt_str_text(s), rt_str_length(s));
}

void rt_print_long(int64_t value) {
    char text[RT_NUMBER_TEXT_MAX];
    print_number_text(text, rt_format_int64(value, text));
}

void rt_print_int(int32_t value) { rt_print_long(value); }

void rt_print_ulong(int64_t bits) {
    char text[RT_NUMBER_TEXT_MAX];
    print_number_text(text, rt_format_uint64((uint64_t)bits, text));
}

void rt_print_single(float value) {
    char text[RT_NUMBER_TEXT_MAX];
    print_number_text(text, rt_format_single(value, text));
}

void rt_print_double(double value) {
    char text[RT_NUMBER_TEXT_MAX];
    print_number_text(text, rt_format_double(value, text));
}

void rt_print_currency(int64_t count) {
    char text[RT_NUMBER_TEXT_MAX];
    print_number_text(text, rt_format_currency(count, text));
}

void rt_print_tab(void) { rt_cursor_next_zone(rt_console()); }

void rt_println(void) { rt_cursor_newline(rt_console()); }

/* TAB(n) as a string for the console: blanks up to column n, on the next line when the cursor
 * is already past it (rt_cursor_tab does the same on any device). */
char *rt_tab(int32_t column) {
    const rt_cursor *console = rt_console();
    column = rt_tab_column(console, column);
    int32_t current = console->column + 1;
    if (current <= column) return rt_space(column - current);
    char *s = rt_str_alloc(2 + (int64_t)column - 1);
    if (rt_str_length(s) != column + 1) return s;
    s[0] = '\r';
    s[1] = '\n';
    memset(s + 2, ' ', (size_t)column - 1);
    return s;
}
