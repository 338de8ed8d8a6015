/* The text screen drawn as pixels: each cell is a glyph of the 8 x 16 code page 437 font in its
 * foreground colour on its background colour, from the 16 colours of the VGA text palette. The
 * window shows these pixels and the screen dump writes them. */
#include <stddef.h>

#include "console/screen.h"
#include "rt_public.h"

static const uint32_t kDefaultPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

/* PALETTE recolours the text screen's 16 attributes. */
static uint32_t g_palette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

/* The VGA pixel mask (port &H3C6): colour numbers are and-ed with it before the palette. */
static uint8_t g_pixel_mask = 0xFF;

void rt_screen_palette_set(int32_t attr, uint32_t rgb) { g_palette[attr & 15] = rgb; }
uint32_t rt_screen_palette_get(int32_t attr) { return g_palette[attr & 15]; }
void rt_pixel_mask_set(uint8_t mask) { g_pixel_mask = mask; }
uint8_t rt_pixel_mask(void) { return g_pixel_mask; }

void rt_screen_palette_reset(void) {
    for (int i = 0; i < 16; ++i) g_palette[i] = kDefaultPalette[i];
}

static void draw_cell(uint32_t *pixels, int32_t stride, const rt_screen *s, int32_t row, int32_t col, int blink_on) {
    size_t at = (size_t)row * (size_t)s->cols + (size_t)col;
    uint8_t attr = s->attrs[at];
    uint32_t fg = g_palette[attr & g_pixel_mask & 15], bg = g_palette[(attr >> 4) & g_pixel_mask & 7];
    const unsigned char *glyph = g_font8x16 + s->chars[at] * RT_CELL_HEIGHT;
    int hidden = (attr & 0x80) && !blink_on;
    uint32_t *line = pixels + (size_t)row * RT_CELL_HEIGHT * (size_t)stride + (size_t)col * RT_CELL_WIDTH;
    for (int y = 0; y < RT_CELL_HEIGHT; ++y, line += stride) {
        unsigned bits = hidden ? 0 : glyph[y];
        for (int x = 0; x < RT_CELL_WIDTH; ++x) line[x] = (bits & (0x80u >> x)) ? fg : bg;
    }
}

/* Scan lines of 0-31 as LOCATE takes them, on the 16 rows of a cell; a start below the stop
 * wraps around the cell, as on the PC. */
static void draw_cursor(uint32_t *pixels, int32_t stride, const rt_screen *s) {
    if (s->col >= s->cols) return;
    uint32_t color = g_palette[s->attrs[(size_t)s->row * (size_t)s->cols + (size_t)s->col] & 15];
    int start = s->cursor_start > 15 ? 15 : s->cursor_start;
    int stop = s->cursor_stop > 15 ? 15 : s->cursor_stop;
    uint32_t *cell = pixels + (size_t)s->row * RT_CELL_HEIGHT * (size_t)stride + (size_t)s->col * RT_CELL_WIDTH;
    for (int y = 0; y < RT_CELL_HEIGHT; ++y) {
        int on = start <= stop ? (y >= start && y <= stop) : (y >= start || y <= stop);
        for (int x = 0; on && x < RT_CELL_WIDTH; ++x) cell[(size_t)y * (size_t)stride + (size_t)x] = color;
    }
}

void rt_screen_render(uint32_t *pixels, int blink_on, int cursor_on) {
    const rt_screen *s = rt_screen_state();
    int32_t stride = s->cols * RT_CELL_WIDTH;
    for (int32_t row = 0; row < s->rows; ++row)
        for (int32_t col = 0; col < s->cols; ++col) draw_cell(pixels, stride, s, row, col, blink_on);
    if (cursor_on) draw_cursor(pixels, stride, s);
}

void rt_screen_pixel_size(int32_t *width, int32_t *height) {
    const rt_screen_hooks *hooks = rt_screen_hooks_get();
    if (hooks) {
        hooks->size(width, height);
        return;
    }
    const rt_screen *s = rt_screen_state();
    *width = s->cols * RT_CELL_WIDTH;
    *height = s->rows * RT_CELL_HEIGHT;
}

void rt_screen_show_pixels(uint32_t *pixels, int blink_on, int cursor_on) {
    const rt_screen_hooks *hooks = rt_screen_hooks_get();
    if (hooks) hooks->render(pixels);
    else rt_screen_render(pixels, blink_on, cursor_on);
}
