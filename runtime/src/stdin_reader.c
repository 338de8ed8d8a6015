/* Standard input read byte by byte, for INKEY$ and INPUT$ when the program runs redirected.
 *
 * Bytes come through ReadFile into one buffer. A pipe is asked first whether bytes are ready,
 * so that INKEY$ never waits; a file always has them until its end. */
#include <windows.h>

#include "rt_internal.h"

static char g_buffer[4096];
static DWORD g_filled, g_next;
static int g_at_end;

static HANDLE input_handle(void) {
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    return in == INVALID_HANDLE_VALUE ? NULL : in;
}

static int refill(void) {
    HANDLE in = input_handle();
    if (g_at_end || in == NULL) return 0;
    g_next = g_filled = 0;
    if (!ReadFile(in, g_buffer, sizeof g_buffer, &g_filled, NULL) || g_filled == 0) g_at_end = 1;
    return g_filled > 0;
}

int rt_stdin_byte(void) {
    if (g_next >= g_filled && !refill()) return -1;
    return (unsigned char)g_buffer[g_next++];
}

int rt_stdin_ready(void) {
    if (g_next < g_filled) return 1;
    if (g_at_end) return 0;
    HANDLE in = input_handle();
    if (in == NULL) return 0;
    DWORD type = GetFileType(in);
    if (type == FILE_TYPE_PIPE) {
        DWORD available = 0;
        if (!PeekNamedPipe(in, NULL, 0, NULL, &available, NULL)) return 0;
        return available > 0;
    }
    return type == FILE_TYPE_DISK;
}
