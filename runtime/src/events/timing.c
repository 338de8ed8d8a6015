/* SLEEP, _DELAY and the pause of _LIMIT. SLEEP n waits n seconds but ends early at a key (in the
 * program window) or at a due event of a trap that is on, which the next poll then delivers;
 * SLEEP without a time waits for either. In redirected mode standard input stands in for the
 * keyboard only for SLEEP without a time: it ends when a byte is there to read or the input has
 * ended, so that a program without a keyboard never waits forever. The key is left for INKEY$.
 * _DELAY x waits x seconds whatever happens, and so does _LIMIT's pause; both deliver trapped
 * events as they fall due, so that ON TIMER and ON KEY handlers run at their time in the middle
 * of the wait. The window keeps being drawn and handled meanwhile. */
#include <windows.h>

#include "console/console.h"
#include "events/events.h"
#include "rt_public.h"

enum { SLICE_MS = 10 };

static int key_waiting(void) { return rt_output_mode() == RT_OUTPUT_WINDOW && rt_console_key_peek() != RT_KEY_NONE; }

static void wait_slice(DWORD ms) {
    if (rt_output_mode() == RT_OUTPUT_WINDOW) rt_console_show(0);
    Sleep(ms);
}

static void wait_ms(ULONGLONG total, int wake_on_key) {
    ULONGLONG end = GetTickCount64() + total;
    for (;;) {
        if (wake_on_key && (key_waiting() || rt_ev_due())) return;
        if (!wake_on_key) rt_ev_poll();
        ULONGLONG now = GetTickCount64();
        if (now >= end) return;
        ULONGLONG left = end - now;
        wait_slice(left < SLICE_MS ? (DWORD)left : SLICE_MS);
    }
}

void rt_wait_serving_events(unsigned long long ms) { wait_ms(ms, 0); }

/* Classic SLEEP takes whole seconds; a fraction is kept, a negative or zero time waits not at
 * all. The result is not used. */
double rt_sleep_seconds(double seconds) {
    if (seconds > 0.0) wait_ms((ULONGLONG)(seconds * 1000.0 + 0.5), 1);
    return 0.0;
}

void rt_sleep_forever(void) {
    for (;;) {
        if (key_waiting() || rt_ev_due()) return;
        if (rt_output_mode() == RT_OUTPUT_REDIRECTED && (rt_stdin_ready() || rt_stdin_peek(0) < 0)) return;
        wait_slice(SLICE_MS);
    }
}

void rt_delay(double seconds) {
    if (seconds > 0.0) wait_ms((ULONGLONG)(seconds * 1000.0 + 0.5), 0);
}
