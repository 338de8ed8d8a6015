/* Standard input, read with ReadFile through one buffer: every reader of it (INPUT, LINE INPUT,
 * INKEY$, INPUT$) takes its bytes here, so none of them loses bytes another has buffered.
 *
 * Whether a byte is there without waiting depends on the handle: a file always has one until
 * its end; a pipe when PeekNamedPipe sees one; a console when a key event waits.
 *
 * What the buffer holds is gone from the handle, a pipe's or a file's alike, so RUN and CHAIN
 * hand it to the next program, which reads it before anything the handle gives. */
#include <string.h>
#include <windows.h>

#include "console/console.h"

enum { BUFFER_SIZE = RT_STDIN_AHEAD };

static char g_buffer[BUFFER_SIZE];
static DWORD g_used, g_filled;
static int g_ended;

static HANDLE input_handle(void) {
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    return in == NULL ? INVALID_HANDLE_VALUE : in;
}

static int refill(void) {
    HANDLE in = input_handle();
    DWORD got = 0;
    if (g_ended || in == INVALID_HANDLE_VALUE || !ReadFile(in, g_buffer, BUFFER_SIZE, &got, NULL) || got == 0) {
        g_ended = 1;
        return 0;
    }
    g_used = 0;
    g_filled = got;
    return 1;
}

/* Keeps the unread bytes and reads more after them, until `ahead` + 1 bytes are there. */
int rt_stdin_peek(int ahead) {
    if (ahead < 0 || ahead >= BUFFER_SIZE) return -1;
    while (g_filled - g_used <= (DWORD)ahead) {
        if (g_ended) return -1;
        memmove(g_buffer, g_buffer + g_used, g_filled - g_used);
        g_filled -= g_used;
        g_used = 0;
        HANDLE in = input_handle();
        DWORD got = 0;
        if (in == INVALID_HANDLE_VALUE || !ReadFile(in, g_buffer + g_filled, BUFFER_SIZE - g_filled, &got, NULL) ||
            got == 0) {
            g_ended = 1;
            return -1;
        }
        g_filled += got;
    }
    return (unsigned char)g_buffer[g_used + ahead];
}

int rt_stdin_unread(char *out) {
    const DWORD n = g_filled - g_used;
    memcpy(out, g_buffer + g_used, n);
    return (int)n;
}

void rt_stdin_put_back(const char *bytes, int count) {
    if (count <= 0 || count > BUFFER_SIZE) return;
    memcpy(g_buffer, bytes, (size_t)count);
    g_used = 0;
    g_filled = (DWORD)count;
}

int rt_stdin_byte(void) {
    if (g_used == g_filled && !refill()) return -1;
    return (unsigned char)g_buffer[g_used++];
}

static int console_key_waiting(HANDLE in) {
    INPUT_RECORD record;
    DWORD count = 0;
    while (PeekConsoleInputA(in, &record, 1, &count) && count == 1) {
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
            record.Event.KeyEvent.uChar.AsciiChar != 0)
            return 1;
        ReadConsoleInputA(in, &record, 1, &count); /* not a character: drop it */
    }
    return 0;
}

int rt_stdin_ready(void) {
    if (g_used < g_filled) return 1;
    if (g_ended) return 0;
    HANDLE in = input_handle();
    if (in == INVALID_HANDLE_VALUE) return 0;
    DWORD available = 0;
    switch (GetFileType(in)) {
    case FILE_TYPE_DISK: return refill();
    case FILE_TYPE_PIPE: return PeekNamedPipe(in, NULL, 0, NULL, &available, NULL) && available > 0 && refill();
    case FILE_TYPE_CHAR: return console_key_waiting(in) && refill();
    default: return 0;
    }
}
