/* The device functions of old PCs: the light pen, joysticks, device errors, and the address
 * of a string's text.
 *
 * No light pen or joystick is attached to a program here, so their readings are those of an
 * idle device: 0 (not pressed, not moved). The ports of INP are in vga_ports.c, PEEK and POKE
 * in defseg.c. */
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

static int32_t idle_reading(int32_t which, int32_t highest) {
    if (which < 0 || which > highest) rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
    return 0;
}

int32_t rt_pen(int32_t which) { return idle_reading(which, 9); }
int32_t rt_stick(int32_t which) { return idle_reading(which, 3); }
int32_t rt_strig(int32_t which) { return idle_reading(which, 7); }

/* No device error has happened: ERDEV is 0 and ERDEV$ empty. */
int32_t rt_erdev(void) { return 0; }
char *rt_erdev_str(void) { return rt_str_unowned("", 0); }

int64_t rt_sadd(const char *s) { return (int64_t)(uintptr_t)rt_str_text(s); }
