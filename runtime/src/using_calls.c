/* The PRINT USING entry points: the console, the printer, and numbered files, which do not
 * exist yet ("Bad file name or number"). */
#include "rt_internal.h"

/* Passes each step of a PRINT USING statement on to the rt_using routines, with one static state
   for the console and one for the printer. Begin hands over the output and the format, the value
   calls follow in print order, and end comes last with the newline choice. Steps for one output
   share its state, so they rely on the begin before them. The numbered-file versions touch neither
   state. */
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

void rt_print_using_file_begin(int32_t file, const char *format) {
    (void)file;
    (void)format;
    /* Each file step raises the error by itself; nothing here records that begin already did. */
    rt_raise_error(RT_ERR_BAD_FILE_NUMBER);
}

void rt_print_using_file_str(int32_t file, const char *s) {
    (void)file;
    (void)s;
    rt_raise_error(RT_ERR_BAD_FILE_NUMBER);
}

void rt_print_using_file_dbl(int32_t file, double value) {
    (void)file;
    (void)value;
    rt_raise_error(RT_ERR_BAD_FILE_NUMBER);
}

void rt_print_using_file_end(int32_t file, int32_t newline) {
    (void)file;
    (void)newline;
    rt_raise_error(RT_ERR_BAD_FILE_NUMBER);
}
