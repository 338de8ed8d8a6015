/* Start and end of a generated program.
 *
 * rt_init is the first call of every main program: it decides where output goes. Standard
 * output that is a file or a pipe means the program runs redirected (tests, pipes): text is
 * written there and no window opens. Anything else (a console, or no handle at all when the
 * program was started from the desktop) means the program's own window, which opens when the
 * program first shows something. END and SYSTEM end the process at once, wherever they stand,
 * so that code after them (the caller of a SUB that ran END) never runs. */
#include <windows.h>

#include "rt_internal.h"

static enum rt_output_mode g_output_mode = RT_OUTPUT_WINDOW;
static int32_t g_init_mode;
static int32_t g_safe_area[4];

enum rt_output_mode rt_output_mode(void) { return g_output_mode; }

void rt_init(void) {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD type = FILE_TYPE_UNKNOWN;
    if (out != NULL && out != INVALID_HANDLE_VALUE) type = GetFileType(out);
    g_output_mode = (type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE) ? RT_OUTPUT_REDIRECTED
                                                                       : RT_OUTPUT_WINDOW;
}

void rt_init_mode(int32_t mode) { g_init_mode = mode; }

/* Margins of the text screen kept clear of the window's edges, in cells. */
void rt_screen_safe(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    g_safe_area[0] = left;
    g_safe_area[1] = top;
    g_safe_area[2] = right;
    g_safe_area[3] = bottom;
}

void rt_exit(int code) {
    rt_printer_flush();
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (g_output_mode == RT_OUTPUT_REDIRECTED && out != NULL && out != INVALID_HANDLE_VALUE)
        FlushFileBuffers(out);
    ExitProcess((UINT)code);
}

void rt_end(void) { rt_exit(0); }

void rt_system(void) { rt_exit(0); }
