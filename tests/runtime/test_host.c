#include "test_host.h"

#include <setjmp.h>
#include <stdlib.h>
#include <string.h>

static rt_text g_stdout, g_stderr, g_printer_out;
static jmp_buf g_exit_jump;
static int g_exit_armed;
static int g_exit_code;

static const char *terminated(rt_text *t) {
    rt_text_add_char(t, '\0');
    t->length--;
    return t->bytes ? t->bytes : "";
}

enum rt_output_mode rt_output_mode(void) { return RT_OUTPUT_REDIRECTED; }
void rt_con_write(const char *bytes, int64_t count) { rt_text_add(&g_stdout, bytes, count); }
void rt_err_write(const char *bytes, int64_t count) { rt_text_add(&g_stderr, bytes, count); }
void rt_printer_write(const char *bytes, int64_t count) { rt_text_add(&g_printer_out, bytes, count); }
void rt_printer_flush(void) {}

void rt_exit(int code) {
    g_exit_code = code;
    if (g_exit_armed) longjmp(g_exit_jump, 1);
    abort();
}

void rt_test_reset(void) {
    g_stdout.length = g_stderr.length = g_printer_out.length = 0;
    rt_console()->column = 0;
    rt_printer()->column = 0;
    rt_printer()->width = 80;
}

const char *rt_test_stdout(void) { return terminated(&g_stdout); }
const char *rt_test_stderr(void) { return terminated(&g_stderr); }
const char *rt_test_printer(void) { return terminated(&g_printer_out); }

int rt_test_catch_exit(void (*fn)(void)) {
    if (setjmp(g_exit_jump) != 0) {
        g_exit_armed = 0;
        return g_exit_code;
    }
    g_exit_armed = 1;
    fn();
    g_exit_armed = 0;
    return -1;
}
