/* INKEY$ and INPUT$(n) from the keyboard, which in redirected mode is standard input.
 *
 * The program window's keyboard belongs to the window; until it exists, a program that runs
 * in its window sees no key from INKEY$, and INPUT$ reports the device as unavailable rather
 * than waiting for a key that cannot come. */
#include "rt_internal.h"

enum { RT_ERR_DEVICE_UNAVAILABLE = 68, RT_ERR_INPUT_PAST_END = 62, MAX_COUNT = 32767 };

/* Never waits: "" when no byte is ready. */
char *rt_inkey(void) {
    if (rt_output_mode() != RT_OUTPUT_REDIRECTED || !rt_stdin_ready()) return rt_str_unowned("", 0);
    int byte = rt_stdin_byte();
    if (byte < 0) return rt_str_unowned("", 0);
    char c = (char)byte;
    return rt_str_unowned(&c, 1);
}

/* Exactly count bytes, waiting for them; the end of input first is error 62. */
char *rt_input_chars(int32_t count) {
    if (count < 1 || count > MAX_COUNT) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return rt_str_unowned("", 0);
    }
    if (rt_output_mode() != RT_OUTPUT_REDIRECTED) {
        rt_raise_error(RT_ERR_DEVICE_UNAVAILABLE);
        return rt_str_unowned("", 0);
    }
    rt_text got = {0};
    while (got.length < count) {
        int byte = rt_stdin_byte();
        if (byte < 0) {
            rt_text_release(&got);
            rt_raise_error(RT_ERR_INPUT_PAST_END);
            return rt_str_unowned("", 0);
        }
        rt_text_add_char(&got, (char)byte);
    }
    char *s = rt_str_unowned(got.bytes, got.length);
    rt_text_release(&got);
    return s;
}
