/* The report of an error that ends the program, shown where the program's text goes: on
 * standard error in redirected mode, else on the screen, which then waits for a key. The
 * error family reaches it through the ending the program's start registers. */
#include <string.h>

#include "console/console.h"
#include "graphics/graphics.h"
#include "host/host.h"
#include "numbers/numbers.h"
#include "window/window.h"

/* Appends at most limit bytes of text. */
static size_t append_text(char *line, size_t n, const char *text, size_t limit) {
    size_t length = strlen(text);
    if (length > limit) length = limit;
    memcpy(line + n, text, length);
    return n + length;
}

void rt_show_error_and_exit(const char *message, int32_t at, const char *file, int32_t exit_code) {
    char line[400];
    size_t n = append_text(line, 0, message, 100);
    if (at != 0) {
        n = append_text(line, n, " in line ", 9);
        n += (size_t)rt_format_int64(at, line + n);
        if (file != NULL) {
            n = append_text(line, n, " of ", 4);
            n = append_text(line, n, file, 260);
        }
    }
    line[n++] = '\r';
    line[n++] = '\n';
    if (rt_output_mode() == RT_OUTPUT_REDIRECTED) {
        rt_err_write(line, (int64_t)n);
    } else {
        rt_gfx_end_in_view();
        if (rt_console()->column != 0) rt_cursor_newline(rt_console());
        rt_con_write(line, (int64_t)n);
        rt_hold_screen();
    }
    rt_exit(exit_code);
}
