/* Runs the runtime's start-up, line and GOSUB-stack routines as generated programs call them
 * and prints one line per check; the test compares the lines. Started with standard output
 * redirected, rt_init must choose the redirected mode. */
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "console/console.h"
#include "host/host.h"

void rt_init(void);
void rt_init_mode(int32_t mode);
void rt_screen_safe(int32_t l, int32_t t, int32_t r, int32_t b);
void rt_gosub_push(int32_t id);
int32_t rt_gosub_pop(void);
void rt_update_line(int32_t line);
int32_t rt_current_basic_line(void);
int32_t rt_data_count(void);
int32_t rt_onerror_setjmp(void);
int32_t rt_check_error(void);
void rt_system(void);

/* Through the runtime's own writer, which passes the bytes unchanged. */
static void say(const char *format, ...) {
    char line[200];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    rt_con_write(line, (int64_t)strlen(line));
}

int main(void) {
    rt_init();
    rt_init_mode(1);
    rt_screen_safe(0, 0, 0, 0);
    say("mode %s\n", rt_output_mode() == RT_OUTPUT_REDIRECTED ? "redirected" : "window");
    say("first pass %d, pending %d, data %d\n", rt_onerror_setjmp(), rt_check_error(), rt_data_count());
    rt_update_line(120);
    say("line %d\n", rt_current_basic_line());
    say("empty pop %d\n", rt_gosub_pop());
    for (int32_t id = 1; id <= 1000; ++id) rt_gosub_push(id);
    int ok = 1;
    for (int32_t id = 1000; id >= 1; --id) ok &= rt_gosub_pop() == id;
    say("thousand ids back in order: %s, then %d\n", ok ? "yes" : "no", rt_gosub_pop());
    rt_system();
    say("not reached\n");
    return 3;
}
