/* The PRINT USING entry points of the console and the printer (PRINT # USING: files/). */
#include "console/console.h"
#include "rt_public.h"

/* Forwards PRINT USING and LPRINT USING to shared rt_using_ routines; only begin passes the cursor
   and format, so it must come before the value and end calls, which pass just the static state. */
static rt_using g_console_using;
static rt_using g_printer_using;

void rt_print_using_begin(const char *format) { rt_using_begin(&g_console_using, rt_console(), format); }
void rt_print_using_str(const char *s) { rt_using_string(&g_console_using, s); }
void rt_print_using_dbl(double value) { rt_using_number(&g_console_using, value); }
void rt_print_using_end(int32_t newline) { rt_using_end(&g_console_using, newline); }

/* Works on g_printer_using, so starting a printer statement does not reset a console one still in
   progress. */
void rt_lprint_using_begin(const char *format) { rt_using_begin(&g_printer_using, rt_printer(), format); }
void rt_lprint_using_str(const char *s) { rt_using_string(&g_printer_using, s); }
void rt_lprint_using_dbl(double value) { rt_using_number(&g_printer_using, value); }
void rt_lprint_using_end(int32_t newline) { rt_using_end(&g_printer_using, newline); }
