/* What a program asks the system: COMMAND$, ENVIRON$, FRE and SETMEM (TIMER, DATE$ and TIME$
 * are the program's own clock, program_clock.c).
 *
 * Results that the program never releases come from rt_str_unowned; ENVIRON$(n) is the one
 * result the program owns. */
#include <string.h>
#include <windows.h>

#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

/* The command line after the program's own name, without the blanks that separate them, in
 * capitals as classic BASIC gives it. */
char *rt_command_str(void) {
    const char *p = GetCommandLineA();
    if (p == NULL) p = "";
    if (*p == '"') {
        for (++p; *p && *p != '"'; ++p) {
        }
        if (*p == '"') ++p;
    } else {
        while (*p && *p != ' ' && *p != '\t') ++p;
    }
    while (*p == ' ' || *p == '\t') ++p;
    int64_t n = (int64_t)strlen(p);
    while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == '\t')) --n;
    char *s = rt_str_unowned(p, n);
    for (int64_t i = 0; i < n; ++i)
        if (s[i] >= 'a' && s[i] <= 'z') s[i] = (char)(s[i] - 'a' + 'A');
    return s;
}

/* The value of one variable; an unknown one gives "", an empty name is an illegal call. */
char *rt_environ_str(const char *name) {
    if (rt_str_length(name) == 0) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return rt_str_unowned("", 0);
    }
    char small[512];
    DWORD n = GetEnvironmentVariableA(rt_str_text(name), small, sizeof small);
    if (n < sizeof small) return rt_str_unowned(small, n);
    char *big = rt_str_alloc(n);
    DWORD got = GetEnvironmentVariableA(rt_str_text(name), big, n + 1);
    char *s = rt_str_unowned(big, got <= n ? got : 0);
    rt_string_free(big);
    return s;
}

/* The n-th NAME=value entry (from 1); the system's hidden entries that begin with "=" are
 * skipped; past the last one gives "". */
char *rt_environ_by_index(int32_t n) {
    if (n < 1 || n > 255) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return rt_str_alloc(0);
    }
    char *block = GetEnvironmentStringsA();
    char *result = NULL;
    for (const char *p = block; p != NULL && *p != '\0' && result == NULL; p += strlen(p) + 1)
        if (*p != '=' && --n == 0) result = rt_str_from_bytes(p, (int64_t)strlen(p));
    if (block != NULL) FreeEnvironmentStringsA(block);
    return result != NULL ? result : rt_str_alloc(0);
}

static int64_t free_memory(void) {
    MEMORYSTATUSEX status;
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status)) return 0;
    return status.ullAvailPhys > INT64_MAX ? INT64_MAX : (int64_t)status.ullAvailPhys;
}

/* The stack left below the caller: the distance to the start of the stack's reservation. */
static int64_t free_stack(void) {
    MEMORY_BASIC_INFORMATION info;
    volatile char here = 0;
    if (VirtualQuery((const void *)&here, &info, sizeof info) == 0) return 0;
    return (int64_t)((const char *)&here - (const char *)info.AllocationBase);
}

/* Strings and arrays share the process heap, so every form but FRE(-2) (the stack) reports
 * the memory still free. */
int64_t rt_fre(int32_t which) { return which == -2 ? free_stack() : free_memory(); }

/* The heap cannot be resized; SETMEM reports its size as it stands. */
int32_t rt_setmem(int64_t change) {
    (void)change;
    int64_t m = free_memory();
    return m > INT32_MAX ? INT32_MAX : (int32_t)m;
}
