/* The device functions of old PCs: the light pen, joysticks, I/O ports, the DEF SEG memory
 * area, device errors, and the address of a string's text.
 *
 * No light pen or joystick is attached to a program here, so their readings are those of an
 * idle device: 0 (not pressed, not moved). Port I/O is not possible for a Windows program and
 * is reported as an unavailable feature. PEEK and POKE are in defseg.c. */
#include "rt_internal.h"

enum { RT_ERR_FEATURE_UNAVAILABLE = 73 };

static int32_t idle_reading(int32_t which, int32_t highest) {
    if (which < 0 || which > highest) rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
    return 0;
}

int32_t rt_pen(int32_t which) { return idle_reading(which, 9); }
int32_t rt_stick(int32_t which) { return idle_reading(which, 3); }
int32_t rt_strig(int32_t which) { return idle_reading(which, 7); }

int32_t rt_inp(int32_t port) {
    (void)port;
    rt_raise_error(RT_ERR_FEATURE_UNAVAILABLE);
    return 0;
}

/* No device error has happened: ERDEV is 0 and ERDEV$ empty. */
int32_t rt_erdev(void) { return 0; }
char *rt_erdev_str(void) { return rt_str_unowned("", 0); }

int64_t rt_sadd(const char *s) { return (int64_t)(uintptr_t)rt_str_text(s); }
