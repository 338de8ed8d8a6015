/*
 * Collects what the runtime writes in memory buffers, feeds it the input a test supplied, and
 * turns the end of a program into a jump back to the test. Standard input and typed keys are each
 * set by one call and then read through an index that moves forward. All of it is file-wide state,
 * so what one test leaves behind reaches the next unless rt_test_reset runs between them. rt_exit
 * can jump only while rt_test_catch_exit is running a function; at other times it aborts the
 * process.
 */
#include "test_host.h"

#include <setjmp.h>
#include <stdlib.h>
#include <string.h>

static rt_text g_stdout, g_stderr, g_printer_out;
static const char *g_stdin;
static size_t g_stdin_length, g_stdin_used;
static int g_keys[256];
static int g_key_count, g_key_used;
static jmp_buf g_exit_jump;
static int g_exit_armed;
static int g_exit_code;

/* The zero byte is added and then taken off the count again, so the text reads as a C string while
   the next write lands on top of that byte instead of after it. */
static const char *terminated(rt_text *t) {
    rt_text_add_char(t, '\0');
    t->length--;
    return t->bytes ? t->bytes : "";
}

/* The screen gets the bytes in either mode, but the captured standard output grows only when
   redirected. */
void rt_con_write(const char *bytes, int64_t count) {
    rt_screen_write(bytes, count);
    if (rt_output_mode() == RT_OUTPUT_REDIRECTED) rt_text_add(&g_stdout, bytes, count);
}
void rt_err_write(const char *bytes, int64_t count) { rt_text_add(&g_stderr, bytes, count); }
void rt_stdout_write(const char *bytes, int64_t count) { rt_text_add(&g_stdout, bytes, count); }
void rt_printer_write(const char *bytes, int64_t count) { rt_text_add(&g_printer_out, bytes, count); }

void rt_exit(int code) {
    g_exit_code = code;
    if (g_exit_armed) longjmp(g_exit_jump, 1);
    abort();
}

int rt_stdin_byte(void) { return g_stdin_used < g_stdin_length ? (unsigned char)g_stdin[g_stdin_used++] : -1; }
int rt_stdin_ready(void) { return g_stdin_used < g_stdin_length; }

void rt_hold_screen(void) {}
void rt_gfx_end_in_view(void) {}

static void show_screen(int now) { (void)now; }
static void pump(void) {}
static int key_peek(void) { return g_key_used < g_key_count ? g_keys[g_key_used] : RT_KEY_NONE; }
static int key_poll(void) { return g_key_used < g_key_count ? g_keys[g_key_used++] : RT_KEY_NONE; }
/* No more keys would wait forever: the test ends the program instead. */
static int key_wait(int edit_cursor) {
    (void)edit_cursor;
    int key = key_poll();
    if (key == RT_KEY_NONE) rt_exit(99);
    return key;
}
static int key_wait_serving_events(void) { return key_wait(0); }
static const rt_console_hooks g_window = {show_screen, pump, key_peek, key_poll, key_wait, key_wait_serving_events};

void rt_test_set_stdin(const char *bytes, size_t count) {
    g_stdin = bytes;
    g_stdin_length = count;
    g_stdin_used = 0;
}

void rt_test_set_window_mode(int window) {
    rt_set_output_mode(window ? RT_OUTPUT_WINDOW : RT_OUTPUT_REDIRECTED);
    rt_console_set_hooks(window ? &g_window : NULL);
}

void rt_test_type_keys(const int *keys, int count) {
    g_key_count = g_key_used = 0;
    /* Keys past the 256th are dropped, which keeps the writes inside g_keys. */
    for (int i = 0; i < count && i < 256; ++i) g_keys[g_key_count++] = keys[i];
}

void rt_test_reset(void) {
    rt_test_set_window_mode(0);
    rt_set_dest_console(0);
    rt_test_set_stdin("", 0);
    g_key_count = g_key_used = 0;
    rt_screen_reset();
    g_stdout.length = g_stderr.length = g_printer_out.length = 0;
    rt_console()->column = 0;
    rt_console()->width = 80;
    rt_printer()->column = 0;
    rt_printer()->width = 80;
}

const char *rt_test_stdout(void) { return terminated(&g_stdout); }
const char *rt_test_stderr(void) { return terminated(&g_stderr); }
const char *rt_test_printer(void) { return terminated(&g_printer_out); }

int rt_test_catch_exit(void (*fn)(void)) {
    /* setjmp gives 0 on the direct call and 1 when rt_exit jumps back, so this branch is the ended
       program. */
    if (setjmp(g_exit_jump) != 0) {
        g_exit_armed = 0;
        return g_exit_code;
    }
    g_exit_armed = 1;
    rt_set_error_ending(rt_show_error_and_exit); /* as the program's start does */
    fn();
    g_exit_armed = 0;
    return -1;
}
