/* The report of an error that ends the program, shown where the program's text goes: on
 * standard error in redirected mode, else on the screen, which then waits for a key. The
 * error family reaches it through the ending the program's start registers. */
#include <string.h>

#include "console/console.h"
#include "host/host.h"
#include "numbers/numbers.h"
#include "window/window.h"

void rt_show_error_and_exit(const char *message, int32_t at, int32_t exit_code) {
    char line[160];
    size_t n = strlen(message);
    if (n > 100) n = 100;
    memcpy(line, message, n);
    if (at != 0) {
        memcpy(line + n, " in line ", 9);
        n += 9;
        n += (size_t)rt_format_int64(at, line + n);
    }
    line[n++] = '\r';
    line[n++] = '\n';
    if (rt_output_mode() == RT_OUTPUT_REDIRECTED) {
        rt_err_write(line, (int64_t)n);
    } else {
        if (rt_console()->column != 0) rt_cursor_newline(rt_console());
        rt_con_write(line, (int64_t)n);
        rt_hold_screen();
    }
    rt_exit(exit_code);
}
