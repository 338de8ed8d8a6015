/* The console extensions: _ECHO, _CONSOLEINPUT and _CINP (_EXIT: host/exit_request.c).
 *
 * The console is standard input and output. _CONSOLEINPUT takes the next input event: 1 for a
 * key (whose scan code _CINP then gives, negative when the key is let go), 2 for the mouse, 0
 * when nothing waits. A real console gives its own key events; redirected input gives each
 * byte as the key that types it, pressed and let go (CHR$(0) + scan code: that key; a line
 * end: Enter once). */
#include <windows.h>

#include "console/console.h"
#include "rt_public.h"
#include "strings/strings.h"

void rt_echo(const char *text) {
    rt_stdout_write(rt_str_text(text), rt_str_length(text));
    rt_stdout_write("\r\n", 2);
}

/* ---- Console input ---- */

static int32_t g_key;     /* what _CINP gives next; 0 for nothing */
static int32_t g_release; /* a typed byte's key, let go at the next event */
static int g_after_cr;

/* The PC keyboard's scan code of the key that types byte c (US layout), 0 for none. */
static int32_t scan_of_byte(int c) {
    static const char *const rows[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`", "\\zxcvbnm,./"};
    static const char *const shifted[] = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"~", "|ZXCVBNM<>?"};
    static const int32_t first[] = {2, 16, 30, 43};
    switch (c) {
    case 27: return 1;
    case 8: return 14;
    case 9: return 15;
    case 13:
    case 10: return 28;
    case ' ': return 57;
    default: break;
    }
    for (int r = 0; r < 4; ++r)
        for (int i = 0; rows[r][i]; ++i)
            if (c == rows[r][i] || c == shifted[r][i]) return first[r] + i;
    if (c >= 1 && c <= 26) return scan_of_byte('a' + c - 1); /* Ctrl + a letter */
    return 0;
}

static int is_console(HANDLE in) {
    DWORD mode;
    return GetFileType(in) == FILE_TYPE_CHAR && GetConsoleMode(in, &mode);
}

static int32_t console_event(HANDLE in) {
    INPUT_RECORD record;
    DWORD count = 0;
    while (PeekConsoleInputA(in, &record, 1, &count) && count == 1) {
        ReadConsoleInputA(in, &record, 1, &count);
        if (record.EventType == MOUSE_EVENT) return 2;
        if (record.EventType != KEY_EVENT) continue;
        int32_t scan = record.Event.KeyEvent.wVirtualScanCode;
        g_key = record.Event.KeyEvent.bKeyDown ? scan : -scan;
        return 1;
    }
    return 0;
}

static int32_t redirected_event(void) {
    if (g_release) {
        g_key = -g_release;
        g_release = 0;
        return 1;
    }
    for (;;) {
        if (!rt_stdin_ready()) return 0;
        int c = rt_stdin_byte();
        int after_cr = g_after_cr;
        g_after_cr = c == 13;
        if (c == 10 && after_cr) continue;
        int32_t scan = c == 0 ? rt_stdin_byte() : scan_of_byte(c);
        if (scan <= 0) continue;
        g_key = g_release = scan;
        return 1;
    }
}

int32_t rt_consoleinput(void) {
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    g_key = 0;
    if (in != NULL && in != INVALID_HANDLE_VALUE && is_console(in)) return console_event(in);
    return redirected_event();
}

int32_t rt_cinp(void) {
    if (g_key == 0 && rt_consoleinput() != 1) return 0;
    int32_t key = g_key;
    g_key = 0;
    return key;
}
