/* Text in graphics modes: every character the text screen receives is drawn into the page in
 * the drawing colours, in the mode's font: 8 x 16 cells, or 8 x 14 and 8 x 8 cells made from the
 * same glyphs (the 14 rows that hold ink, or each pair of rows merged). Scrolling moves the
 * page's pixels with the text. */
#include <string.h>

#include "graphics.h"

static unsigned char g_font8x14[256 * 14], g_font8x8[256 * 8];
static int g_fonts_made;

static void make_fonts(void) {
    for (int c = 0; c < 256; ++c) {
        const unsigned char *g = g_font8x16 + c * 16;
        memcpy(g_font8x14 + c * 14, g + 1, 14);
        for (int y = 0; y < 8; ++y) g_font8x8[c * 8 + y] = (unsigned char)(g[2 * y] | g[2 * y + 1]);
    }
    g_fonts_made = 1;
}

const unsigned char *rt_gfx_glyph(uint8_t code, int32_t cell_height) {
    if (!g_fonts_made) make_fonts();
    if (cell_height == 8) return g_font8x8 + code * 8;
    if (cell_height == 14) return g_font8x14 + code * 14;
    return g_font8x16 + code * 16;
}

void rt_gfx_draw_glyph(rt_image *img, int32_t x, int32_t y, uint8_t code, uint32_t fg, uint32_t bg,
                       int32_t cell_height) {
    const unsigned char *glyph = rt_gfx_glyph(code, cell_height);
    for (int32_t row = 0; row < cell_height; ++row) {
        int32_t py = y + row;
        if (py < 0 || py >= img->height) continue;
        for (int32_t col = 0; col < RT_CELL_WIDTH; ++col) {
            int32_t px = x + col;
            if (px < 0 || px >= img->width) continue;
            img->pixels[(size_t)py * img->width + px] = (glyph[row] & (0x80u >> col)) ? fg : bg;
        }
    }
}

static rt_image *text_page(void) { return rt_gfx_dest(); }

static void draw_cell(int32_t row, int32_t col) {
    rt_image *img = text_page();
    if (!img) return;
    const rt_screen *s = rt_screen_state();
    uint8_t code = s->chars[(size_t)row * s->cols + col];
    rt_gfx_draw_glyph(img, col * RT_CELL_WIDTH, row * img->font, code, img->state->fg, img->state->bg, img->font);
    rt_gfx_changed();
}

static void scroll_rows(int32_t top, int32_t bottom) {
    rt_image *img = text_page();
    if (!img) return;
    int32_t y0 = top * img->font, y1 = (bottom + 1) * img->font;
    if (y1 > img->height) y1 = img->height;
    if (y1 - y0 <= img->font) return;
    size_t stride = (size_t)img->width;
    memmove(img->pixels + y0 * stride, img->pixels + (y0 + img->font) * stride,
            (size_t)(y1 - y0 - img->font) * stride * sizeof *img->pixels);
}

static void clear_rows(int32_t first, int32_t last) {
    rt_image *img = text_page();
    if (!img) return;
    int32_t y0 = first * img->font, y1 = (last + 1) * img->font - 1;
    for (int32_t y = y0; y <= y1 && y < img->height; ++y)
        for (int32_t x = 0; x < img->width; ++x) img->pixels[(size_t)y * img->width + x] = img->state->bg;
    rt_gfx_changed();
}

void rt_gfx_render_hook(uint32_t *pixels);

static void shown_size(int32_t *width, int32_t *height) { rt_gfx_visible_size(width, height); }

static const rt_screen_hooks kHooks = {draw_cell,          scroll_rows, clear_rows, shown_size,
                                       rt_gfx_render_hook, rt_gfx_cls_mode, rt_gfx_set_width};

void rt_gfx_text_attach(void) { rt_screen_set_hooks(&kHooks); }

/* _PRINTSTRING (x, y), text [, image]: text at a pixel position in the drawing colours,
 * without moving the text cursor. */
void rt_printstring(double x, double y, const char *text, int64_t image) {
    rt_image *img = image == -999999 ? rt_gfx_dest() : rt_image_of((int32_t)image);
    if (!img) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    const unsigned char *bytes = (const unsigned char *)rt_str_text(text);
    int32_t length = rt_str_length(text);
    int32_t px = (int32_t)x, py = (int32_t)y;
    for (int32_t i = 0; i < length; ++i)
        rt_gfx_draw_glyph(img, px + i * RT_CELL_WIDTH, py, bytes[i], img->state->fg, img->state->bg, img->font);
    rt_gfx_changed();
    rt_gfx_present_if_auto();
}
