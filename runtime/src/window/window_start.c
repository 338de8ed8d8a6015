/* When the program window opens: at the program's start, or, for a program with forms (which
 * calls rt_defer_window before rt_init), only when it first shows text or wants a key, so that a
 * program that never prints shows only its forms. */
#include "console/console.h"
#include "rt_public.h"
#include "window/window.h"

static int g_deferred;

void rt_defer_window(void) { g_deferred = 1; }

/* A deferred window hooks the console now: its first use opens it. */
int rt_window_start(void) {
    if (!g_deferred) return rt_window_open();
    rt_window_hook_console();
    return 1;
}

void rt_open_deferred_window(void) {
    if (!g_deferred || rt_output_mode() != RT_OUTPUT_WINDOW) return;
    g_deferred = 0;
    if (!rt_window_open()) rt_set_output_mode(RT_OUTPUT_REDIRECTED);
}
