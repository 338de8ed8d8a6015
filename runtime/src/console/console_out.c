/* Standard output and standard error of a generated program.
 *
 * Text is CP437 bytes. When standard output is a file or a pipe it is written there unchanged
 * with WriteFile (WriteConsoleA fails on redirected handles), so that a program's output can be
 * captured byte for byte. The text screen takes the same text in either mode; in window mode
 * it is all there is. */
#include <stdint.h>
#include <windows.h>

#include "console/console.h"
#include "console/screen.h"

static void write_handle(DWORD which, const char *bytes, int64_t count) {
    HANDLE out = GetStdHandle(which);
    if (out == NULL || out == INVALID_HANDLE_VALUE || bytes == NULL) return;
    while (count > 0) {
        DWORD chunk = count > 0x10000 ? 0x10000 : (DWORD)count;
        DWORD written = 0;
        if (!WriteFile(out, bytes, chunk, &written, NULL) || written == 0) return;
        bytes += written;
        count -= written;
    }
}

void rt_con_write(const char *bytes, int64_t count) {
    if (rt_dest_is_console()) { /* _DEST _CONSOLE */
        write_handle(STD_OUTPUT_HANDLE, bytes, count);
        return;
    }
    rt_screen_write(bytes, count);
    if (rt_output_mode() == RT_OUTPUT_REDIRECTED) write_handle(STD_OUTPUT_HANDLE, bytes, count);
    else rt_console_show(0);
}

void rt_err_write(const char *bytes, int64_t count) { write_handle(STD_ERROR_HANDLE, bytes, count); }

void rt_stdout_write(const char *bytes, int64_t count) { write_handle(STD_OUTPUT_HANDLE, bytes, count); }
