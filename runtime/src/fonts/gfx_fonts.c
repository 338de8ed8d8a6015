/* The font table and the metrics of every font handle: the built-in cell fonts and the fonts
 * _LOADFONT loaded, which keep their handle until _FREEFONT. */
#include <stdlib.h>

#include "console/screen.h"
#include "gfx_fonts.h"
#include "graphics/graphics.h"

enum { MAX_LOADED_FONTS = 256 };

static rt_font *g_fonts[MAX_LOADED_FONTS];

int rt_font_is_builtin(int32_t handle) {
    return handle == 8 || handle == 9 || handle == 14 || handle == 15 || handle == 16 || handle == 17;
}

rt_font *rt_font_loaded(int32_t handle) {
    int32_t slot = handle - RT_FONT_FIRST_LOADED;
    return slot >= 0 && slot < MAX_LOADED_FONTS ? g_fonts[slot] : NULL;
}

int32_t rt_font_register(rt_font *font) {
    for (int32_t slot = 0; slot < MAX_LOADED_FONTS; ++slot)
        if (!g_fonts[slot]) {
            g_fonts[slot] = font;
            font->handle = slot + RT_FONT_FIRST_LOADED;
            return font->handle;
        }
    return -1;
}

/* Forgets a loaded font; its memory goes with it. */
void rt_font_unregister(rt_font *font) {
    g_fonts[font->handle - RT_FONT_FIRST_LOADED] = NULL;
    for (int i = 0; i < 256; ++i) free(font->glyphs[i].coverage);
    font->release(font);
}

int32_t rt_font_handle_of(const rt_image *img) {
    if (!img) return 16;
    return img->state->font ? img->state->font : img->font;
}

const rt_font_glyph *rt_font_glyph_of(rt_font *font, uint8_t code) {
    rt_font_glyph *g = &font->glyphs[code];
    if (!g->ready) {
        font->rasterise(font, code, g);
        g->ready = 1;
    }
    return g;
}

/* Built-in handles: the height is the handle rounded down to even, 9, 15 and 17 double wide. */
int32_t rt_font_line_height(int32_t handle) {
    rt_font *font = rt_font_loaded(handle);
    return font ? font->height : handle & ~1;
}

int32_t rt_font_fixed_width(int32_t handle) {
    rt_font *font = rt_font_loaded(handle);
    if (font) return font->fixed_width;
    return handle & 1 ? 2 * RT_CELL_WIDTH : RT_CELL_WIDTH;
}

int32_t rt_font_advance(const rt_image *img, uint8_t code) {
    int32_t handle = rt_font_handle_of(img);
    rt_font *font = rt_font_loaded(handle);
    if (!font) return rt_font_fixed_width(handle);
    return font->fixed_width ? font->fixed_width : rt_font_glyph_of(font, code)->advance;
}

void rt_font_text_cell(const rt_image *img, int32_t *width, int32_t *height) {
    int32_t handle = rt_font_handle_of(img);
    *height = rt_font_line_height(handle);
    *width = rt_font_fixed_width(handle);
    if (*width > 0) return;
    int32_t total = 0;
    for (int code = 32; code < 127; ++code) total += rt_font_advance(img, (uint8_t)code);
    *width = total / 95 > 0 ? total / 95 : 1;
}
