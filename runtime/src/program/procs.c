/* What SUB and FUNCTION calls and GOSUB need from the runtime beyond the GOSUB stack itself:
 * the byte comparison behind BYREF copy-out, the RETURN check, and the process's working set
 * (for programs that watch their own memory). */
#include <stdlib.h>
#include <string.h>
#include <windows.h>
/* GetProcessMemoryInfo as kernel32 exports it, so no extra import library is needed. */
#define PSAPI_VERSION 2
#include <psapi.h>

#include "rt_public.h"

int32_t rt_gosub_depth(void);

/* Whether a parameter's local copy differs from the value last exchanged with its caller. */
int32_t rt_bytes_differ(const void *a, const void *b, int64_t count) {
    if (!a || !b || count <= 0) return 1;
    return memcmp(a, b, (size_t)count) != 0;
}

/* A RETURN is only valid while a GOSUB of its own function is open, that is while the stack is
 * deeper than when the function was entered (0 for the main program). */
int32_t rt_gosub_check_return(int32_t base_depth) {
    if (rt_gosub_depth() > base_depth) return 1;
    rt_raise_error(3);
    return 0;
}

/* The working set in KiB; 0 when Windows does not tell. */
int64_t rt_working_set_kb(void) {
    PROCESS_MEMORY_COUNTERS counters;
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return (int64_t)(counters.WorkingSetSize / 1024);
}
