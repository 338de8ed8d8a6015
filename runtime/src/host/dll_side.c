/* The runtime inside a DLL made by tsl6 -dll.
 *
 * The process belongs to the DLL's caller, so the runtime never opens a window there: PRINT
 * writes to the caller's standard output. The export stubs start the runtime and the DLL's
 * module initialisers through rt_dll_start, once per process: the first caller runs the start,
 * callers on other threads wait until it has finished, and a call made by the start itself (on
 * its own thread) goes on at once. The string routines let C wrappers hand text to BASIC code,
 * which may replace it with a runtime string of its own. */
#include <string.h>
#include <windows.h>

#include "console/console.h"
#include "console/screen.h"
#include "host/host.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

static SRWLOCK g_start_lock = SRWLOCK_INIT;
static volatile DWORD g_starting_thread;

void rt_dll_init(void) {
    rt_set_error_ending(rt_show_error_and_exit);
    rt_screen_reset();
}

void rt_dll_start(void (*start)(void), volatile int32_t *ready) {
    if (*ready != 0 || g_starting_thread == GetCurrentThreadId()) return;
    AcquireSRWLockExclusive(&g_start_lock);
    if (*ready == 0) {
        g_starting_thread = GetCurrentThreadId();
        start();
        g_starting_thread = 0;
        InterlockedExchange((volatile LONG *)ready, 1);
    }
    ReleaseSRWLockExclusive(&g_start_lock);
}

char *TSL6_NewString(const char *text) {
    if (text == NULL) text = "";
    return rt_str_from_bytes(text, (int64_t)strlen(text));
}

void TSL6_FreeString(char *s) { rt_string_free(s); }
