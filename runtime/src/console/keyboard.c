/* INKEY$ and INPUT$(n): keys from the program window, or in redirected mode the bytes of
 * standard input, which then never echo.
 *
 * INKEY$ never waits. Its result is not released by the program, so it is a shared string:
 * CHR$'s one for a byte, one per scan code for CHR$(0) + scan code, NULL (the empty string) for
 * no key. */
#include <stddef.h>
#include <string.h>

#include "console/console.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

enum { MAX_INPUT_CHARS = 32767 };

int rt_keyboard_poll(void) {
    if (rt_output_mode() == RT_OUTPUT_WINDOW) return rt_console_key_poll();
    return rt_stdin_ready() ? rt_stdin_byte() : RT_KEY_NONE;
}

int rt_keyboard_wait(int edit_cursor) {
    if (rt_output_mode() == RT_OUTPUT_WINDOW) return rt_console_key_wait(edit_cursor);
    return rt_stdin_byte();
}

int rt_scan_of_char(int c) {
    static const char rows[][13] = {"1234567890-=", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static const int first[] = {2, 16, 30, 44};
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    for (int r = 0; r < 4; ++r) {
        const char *at = strchr(rows[r], c);
        if (c != 0 && at) return first[r] + (int)(at - rows[r]);
    }
    return c == 27 ? 1 : c == 13 ? 28 : c == ' ' ? 57 : 0;
}

int rt_is_alt_scan(int scan) {
    return (scan >= 16 && scan <= 25) || (scan >= 30 && scan <= 38) || (scan >= 44 && scan <= 50) ||
           (scan >= 120 && scan <= 131);
}

int rt_alt_scan_of_char(int c) {
    int scan = rt_scan_of_char(c);
    if (scan >= 2 && scan <= 13) scan += 118;
    return rt_is_alt_scan(scan) ? scan : 0;
}

static int (*g_trap_takes)(int key);

void rt_keyboard_set_trap_filter(int (*trap_takes)(int key)) { g_trap_takes = trap_takes; }

char *rt_inkey(void) {
    int key = rt_keyboard_poll();
    /* Traps look at the keys between statements; one that reached the window since then is the
     * trap's all the same. */
    while (key != RT_KEY_NONE && g_trap_takes && rt_output_mode() == RT_OUTPUT_WINDOW && g_trap_takes(key))
        key = rt_keyboard_poll();
    if (key == RT_KEY_NONE) return NULL;
    return key >= RT_KEY_EXTENDED ? rt_chr0(key - RT_KEY_EXTENDED) : rt_chr(key);
}

/* INPUT$ serves ON KEY and ON TIMER traps while it waits in the window; standard input is read
 * as it comes. */
static int input_key(void) {
    if (rt_output_mode() == RT_OUTPUT_WINDOW) return rt_console_key_wait_serving_events();
    return rt_stdin_byte();
}

/* INPUT$(n) waits for n characters; an extended key counts as its two. Standard input that
 * ends first is Input past end of file. The program does not release the result either, so it
 * comes from the runtime's ring of such strings. */
char *rt_input_chars(int32_t count) {
    if (count < 1 || count > MAX_INPUT_CHARS) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return rt_str_unowned("", 0);
    }
    static int pending_scan = -1;
    rt_text got = {0};
    while (got.length < count) {
        int key = pending_scan >= 0 ? pending_scan : input_key();
        pending_scan = -1;
        if (key < 0) {
            rt_raise_error(RT_ERR_INPUT_PAST_END);
            break;
        }
        if (key >= RT_KEY_EXTENDED) {
            rt_text_add_char(&got, '\0');
            pending_scan = key - RT_KEY_EXTENDED;
            continue;
        }
        rt_text_add_char(&got, (char)key);
    }
    char *s = rt_str_unowned(got.bytes, got.length);
    rt_text_release(&got);
    return s;
}
