/* Where the console's text goes (the output mode and _DEST _CONSOLE) and the window's hooks that
 * show it and bring keys. */
#include "console/console.h"

/* Until the program's start decides, text goes to standard output as it is (no window exists
 * yet). */
static enum rt_output_mode g_output_mode = RT_OUTPUT_REDIRECTED;
static int g_dest_console;

enum rt_output_mode rt_output_mode(void) { return g_output_mode; }

void rt_set_output_mode(enum rt_output_mode mode) { g_output_mode = mode; }

int rt_dest_is_console(void) { return g_dest_console; }

void rt_set_dest_console(int on) { g_dest_console = on; }

static rt_text_target *g_text_target;

void rt_console_set_text_target(rt_text_target *target) { g_text_target = target; }

rt_text_target *rt_console_text_target(void) { return g_text_target; }

static const rt_console_hooks *g_hooks;

void rt_console_set_hooks(const rt_console_hooks *hooks) { g_hooks = hooks; }

void rt_console_show(int now) {
    if (g_hooks) g_hooks->show_screen(now);
}

void rt_console_pump(void) {
    if (g_hooks) g_hooks->pump();
}

int rt_console_key_peek(void) { return g_hooks ? g_hooks->key_peek() : RT_KEY_NONE; }

int rt_console_key_poll(void) { return g_hooks ? g_hooks->key_poll() : RT_KEY_NONE; }

int rt_console_key_wait(int edit_cursor) { return g_hooks ? g_hooks->key_wait(edit_cursor) : RT_KEY_NONE; }

int rt_console_key_wait_serving_events(void) { return g_hooks ? g_hooks->key_wait_serving_events() : RT_KEY_NONE; }
