/* _EXIT, the close request.
 *
 * Closing the window or typing Ctrl+Break in it ends the program until the program first asks
 * _EXIT; from then on a close (1) or Ctrl+Break in the window or Ctrl+C / Ctrl+Break at the
 * console (2) only sets the flag that _EXIT returns and clears. Once the program has ended and
 * its window waits for a key, a close or Ctrl+Break ends it again. */
#include <windows.h>

#include "rt_public.h"
#include "window/window.h"

static volatile LONG g_close_request;
static int g_close_taken;
static void (*g_close_ending)(void);

void rt_set_close_ending(void (*end_program)(void)) { g_close_ending = end_program; }

static BOOL WINAPI on_console_break(DWORD type) {
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT) return FALSE;
    InterlockedExchange(&g_close_request, 2);
    return TRUE;
}

int32_t rt_exit_flag(void) {
    if (!g_close_taken) {
        g_close_taken = 1;
        SetConsoleCtrlHandler(on_console_break, TRUE);
    }
    rt_window_pump();
    return (int32_t)InterlockedExchange(&g_close_request, 0);
}

/* Without an ending (no program start registered one) a request is only kept for _EXIT. */
static void request_close(LONG kind) {
    if (!g_close_taken && g_close_ending) g_close_ending();
    InterlockedExchange(&g_close_request, kind);
}

void rt_window_close_request(void) { request_close(1); }

/* Ctrl+Break typed in the window is the console's Ctrl+Break. */
void rt_window_break_request(void) { request_close(2); }

void rt_close_ends_program(void) { g_close_taken = 0; }
