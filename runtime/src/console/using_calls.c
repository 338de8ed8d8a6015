/* The PRINT USING entry points: the console, the printer and numbered files. */
#include "console/console.h"
#include "files/rt_files.h"
#include "rt_public.h"

static rt_using g_console_using;
static rt_using g_printer_using;

void rt_print_using_begin(const char *format) { rt_using_begin(&g_console_using, rt_console(), format); }
void rt_print_using_str(const char *s) { rt_using_string(&g_console_using, s); }
void rt_print_using_dbl(double value) { rt_using_number(&g_console_using, value); }
void rt_print_using_end(int32_t newline) { rt_using_end(&g_console_using, newline); }

void rt_lprint_using_begin(const char *format) { rt_using_begin(&g_printer_using, rt_printer(), format); }
void rt_lprint_using_str(const char *s) { rt_using_string(&g_printer_using, s); }
void rt_lprint_using_dbl(double value) { rt_using_number(&g_printer_using, value); }
void rt_lprint_using_end(int32_t newline) { rt_using_end(&g_printer_using, newline); }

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
