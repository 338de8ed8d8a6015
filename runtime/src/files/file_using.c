/* PRINT # USING's entry points: the console's PRINT USING formatting, into a numbered file (file
 * 0 is the console). */
#include "console/console.h"
#include "files/rt_files.h"
#include "rt_public.h"

/* PRINT # USING: one format at a time per program, as for the console. */
static rt_using g_file_using;
static int32_t g_file_using_number;

static rt_cursor *file_target(int32_t file) {
    if (file == 0) return rt_console();
    rt_file *f = rt_file_lookup(file, RT_WRITES_TEXT);
    return f ? rt_file_cursor(f) : NULL;
}

void rt_print_using_file_begin(int32_t file, const char *format) {
    rt_cursor *c = file_target(file);
    g_file_using_number = c ? file : -1;
    if (c) rt_using_begin(&g_file_using, c, format);
}

/* The file's cursor is made current again before each item: another file may have printed
 * in between (an item that calls a FUNCTION that prints). */
static int file_using_ready(int32_t file) { return file == g_file_using_number && file_target(file) != NULL; }

void rt_print_using_file_str(int32_t file, const char *s) {
    if (file_using_ready(file)) rt_using_string(&g_file_using, s);
}

void rt_print_using_file_dbl(int32_t file, double value) {
    if (file_using_ready(file)) rt_using_number(&g_file_using, value);
}

void rt_print_using_file_end(int32_t file, int32_t newline) {
    if (file_using_ready(file)) rt_using_end(&g_file_using, newline);
    g_file_using_number = -1;
}
