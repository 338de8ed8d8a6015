/* What the window shows of a graphics screen and when. By default every drawing statement
 * shows its result (at most once a frame); after _DISPLAY the program shows frames itself: the
 * window keeps the frame of the last _DISPLAY until the next, and _AUTODISPLAY returns to
 * the default. _LIMIT paces a loop to a number of passes a second. */
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "console/console.h"
#include "events/events.h"
#include "graphics.h"
#include "rt_public.h"

static struct {
    int manual;
    uint32_t *frame;
    int32_t width, height;
    LARGE_INTEGER next_pass;
} g_display;

static int keep_frame(void) {
    int32_t width, height;
    rt_gfx_visible_size(&width, &height);
    if (width != g_display.width || height != g_display.height || !g_display.frame) {
        free(g_display.frame);
        g_display.frame = malloc((size_t)width * height * sizeof *g_display.frame);
        g_display.width = width;
        g_display.height = height;
    }
    if (!g_display.frame) return 0;
    rt_gfx_render(g_display.frame);
    return 1;
}

void rt_gfx_render_hook(uint32_t *pixels) {
    int32_t width, height;
    rt_gfx_visible_size(&width, &height);
    if (g_display.manual && g_display.frame && width == g_display.width && height == g_display.height)
        memcpy(pixels, g_display.frame, (size_t)width * height * sizeof *pixels);
    else rt_gfx_render(pixels);
}

void rt_gfx_present_if_auto(void) {
    if (!g_display.manual) rt_console_show(0);
}

void rt_display(void) {
    if (rt_gfx_mode() != 0 && keep_frame()) g_display.manual = 1;
    rt_gfx_changed();
    rt_console_show(0);
}

void rt_autodisplay_sdl(void) {
    g_display.manual = 0;
    rt_gfx_changed();
    rt_console_show(0);
}

int32_t rt_autodisplay_get(void) { return g_display.manual ? 0 : -1; }

void rt_gfx_end_in_view(void) {
    rt_gfx_draw_on_visible();
    g_display.manual = 0;
    rt_gfx_changed();
}

/* _LIMIT n: waits until 1/n s after the previous pass; a pass that came late starts the count
 * afresh, so a slow loop is never made slower. */
void rt_limit(int32_t per_second) {
    rt_console_pump();
    if (per_second <= 0) return;
    LARGE_INTEGER now, frequency;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    LONGLONG step = (LONGLONG)(frequency.QuadPart / per_second);
    if (g_display.next_pass.QuadPart > now.QuadPart) {
        LONGLONG wait_ms = (g_display.next_pass.QuadPart - now.QuadPart) * 1000 / frequency.QuadPart;
        if (wait_ms > 0) rt_wait_serving_events((unsigned long long)wait_ms);
        g_display.next_pass.QuadPart += step;
    } else {
        g_display.next_pass.QuadPart = now.QuadPart + step;
    }
    rt_console_show(0);
}
