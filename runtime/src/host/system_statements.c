/* Statements about the process and its surroundings: STOP and ENVIRON (DATE$ = and TIME$ = set
 * the program's own clock, program_clock.c).
 *
 * STOP ends the program as a break does in classic BASIC: "Break in line <n>" where error
 * reports go, then the end with exit code 0. ENVIRON changes this process's environment, which
 * ENVIRON$, SHELL and CHAIN then see. */
#include <string.h>
#include <windows.h>

#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

enum { MAX_SETTING = 32767 };

void rt_stop(void) { rt_report_and_exit("Break", 0); }

/* "NAME=value" or "NAME value"; an empty value removes NAME. */
void rt_environ_set(const char *setting) {
    const char *text = rt_str_text(setting);
    int32_t length = rt_str_length(setting);
    const char *split = memchr(text, '=', (size_t)length);
    if (!split) split = memchr(text, ' ', (size_t)length);
    /* The system would end the setting at a NUL and take the rest for nothing, or worse. */
    if (!split || split == text || length > MAX_SETTING || memchr(text, 0, (size_t)length)) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    char *name = rt_str_from_bytes(text, split - text);
    const char *value = split + 1;
    BOOL done = SetEnvironmentVariableA(name, *value ? value : NULL);
    rt_string_free(name);
    if (!done && *value) rt_raise_error(RT_ERR_OUT_OF_MEMORY);
}
