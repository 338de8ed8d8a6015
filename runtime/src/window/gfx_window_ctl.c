/* The window-control extension statements: _TITLE, _SCREENMOVE, _FULLSCREEN and _KEYCLEAR.
 * In redirected mode there is no window, and they change nothing that can be seen. */
#include "console/console.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"
#include "window/window.h"

static int32_t g_fullscreen;

void rt_title(const char *title) { rt_window_set_title(rt_str_text(title)); }

/* _SCREENMOVE _MIDDLE arrives as -1, -1: the centre of the desktop. */
void rt_screenmove(int32_t x, int32_t y) {
    if (x == -1 && y == -1) rt_window_place(0x2FFF0000, 0x2FFF0000); /* SDL's "centred" */
    else rt_window_place(x, y);
}

/* _FULLSCREEN [mode]: 0 _OFF, 1 _STRETCH, 2 _SQUAREPIXELS; smoothing is not offered. */
void rt_fullscreen(int32_t mode, int32_t smooth) {
    (void)smooth;
    if (mode < 0 || mode > 2) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    g_fullscreen = mode;
    rt_window_fullscreen(mode != 0);
}

int32_t rt_get_fullscreen_mode(void) { return g_fullscreen; }

/* _KEYCLEAR: keys typed and not yet read are dropped. */
void rt_keyclear(void) {
    while (rt_keyboard_poll() != RT_KEY_NONE) {
    }
}
