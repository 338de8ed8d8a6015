/* LPRINT: text for the printer, with its own column and line width (80 until WIDTH LPRINT
 * changes it; 255 means no wrapping). The device behind it is printer_device.c. */
#include "console/console.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

enum { MAX_PRINTER_WIDTH = 255 };

static rt_cursor g_printer = {0, 80, rt_printer_write};

rt_cursor *rt_printer(void) { return &g_printer; }

void rt_lprint_string(const char *s) { rt_cursor_text(&g_printer, rt_str_text(s), rt_str_length(s)); }

void rt_lprint_char(int32_t code) {
    char c = (char)code;
    rt_cursor_text(&g_printer, &c, 1);
}

void rt_lprint_crlf(void) { rt_cursor_newline(&g_printer); }

void rt_lprint_zone(void) { rt_cursor_next_zone(&g_printer); }

void rt_lprint_tab_to(int32_t column) { rt_cursor_tab(&g_printer, column); }

void rt_lprint_set_width(int32_t width) {
    if (width < 1 || width > MAX_PRINTER_WIDTH) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    g_printer.width = width;
}
