/* Characters drawn into an image in its font, its text colours and its print mode: the
 * background of the character's cell filled, left alone (_KEEPBACKGROUND) or alone drawn
 * (_ONLYBACKGROUND). A loaded font's anti-aliased edges are blended into 32-bit images and
 * thresholded in palette images, where a pixel is one colour or another. */
#include "console/screen.h"
#include "gfx_fonts.h"
#include "graphics/graphics.h"

/* Scales over's alpha by coverage to get the weight a, then mixes each 8-bit channel by it; adding
   127 before dividing by 255 rounds to nearest. Opaque white at coverage 128 on opaque black gives
   a = 128, channels of 128 and an alpha of 128 + 127 = 255. */
static uint32_t blend(uint32_t under, uint32_t over, uint32_t coverage) {
    uint32_t a = ((over >> 24) * coverage + 127) / 255;
    uint32_t out_alpha = a + (((under >> 24) * (255 - a) + 127) / 255);
    uint32_t rgb = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t o = (over >> shift) & 255, u = (under >> shift) & 255;
        rgb |= ((o * a + u * (255 - a) + 127) / 255) << shift;
    }
    return out_alpha << 24 | rgb;
}

/* Clips each pixel, so glyph code may pass positions partly or wholly outside the image. Palette
   pixels are colour numbers, which cannot be mixed, so coverage of 128 or more stores the colour
   and less leaves the pixel alone. */
static void put_ink(rt_image *img, int32_t x, int32_t y, uint32_t color, uint32_t coverage, int dont_blend) {
    if (x < 0 || y < 0 || x >= img->width || y >= img->height || coverage == 0) return;
    uint32_t *pixel = &img->pixels[(size_t)y * img->width + x];
    if (img->colors != 0 || dont_blend) {
        if (coverage >= 128) *pixel = color;
    } else {
        *pixel = coverage == 255 && (color >> 24) == 255 ? color : blend(*pixel, color, coverage);
    }
}

static void fill_cell(rt_image *img, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t color) {
    for (int32_t row = y < 0 ? 0 : y; row < y + height && row < img->height; ++row)
        for (int32_t col = x < 0 ? 0 : x; col < x + width && col < img->width; ++col)
            img->pixels[(size_t)row * img->width + col] = color;
}

/* The handle's low bit selects double width: column col then lands on 2 * col and 2 * col + 1, so
   column 3 fills 6 and 7. */
static void draw_cell_glyph(rt_image *img, int32_t x, int32_t y, uint8_t code, int32_t handle) {
    int32_t height = rt_font_line_height(handle), wide = handle & 1;
    const unsigned char *glyph = rt_gfx_glyph(code, height);
    for (int32_t row = 0; row < height; ++row)
        for (int32_t col = 0; col < RT_CELL_WIDTH; ++col) {
            if (!(glyph[row] & (0x80u >> col))) continue;
            put_ink(img, x + (col << wide), y + row, img->state->fg, 255, 1);
            if (wide) put_ink(img, x + 2 * col + 1, y + row, img->state->fg, 255, 1);
        }
}

static void draw_loaded_glyph(rt_image *img, int32_t x, int32_t y, uint8_t code, rt_font *font) {
    const rt_font_glyph *g = rt_font_glyph_of(font, code);
    /* Centres the glyph in the fixed cell: an advance of 7 in a width of 12 shifts it right by 2. */
    if (font->fixed_width) x += (font->fixed_width - g->advance) / 2;
    int32_t left = x + g->xoff, top = y + font->baseline + g->yoff;
    /* A glyph that could not be rasterised keeps zero width and height, so its null coverage is
       not read. */
    for (int32_t row = 0; row < g->height; ++row)
        for (int32_t col = 0; col < g->width; ++col)
            put_ink(img, left + col, top + row, img->state->fg, g->coverage[(size_t)row * g->width + col],
                    font->dont_blend);
}

static void underline(rt_image *img, int32_t x, int32_t y, int32_t advance, rt_font *font) {
    /* Halfway from baseline to bottom: height 16 and baseline 12 give row 14. A baseline at or
       below the line's bottom is held to the last row. */
    int32_t line = y + font->baseline + (font->height - font->baseline) / 2;
    if (line >= y + font->height) line = y + font->height - 1;
    for (int32_t col = 0; col < advance; ++col) put_ink(img, x + col, line, img->state->fg, 255, 1);
}

int32_t rt_font_draw_char(rt_image *img, int32_t x, int32_t y, uint8_t code) {
    int32_t handle = rt_font_handle_of(img);
    rt_font *font = rt_font_loaded(handle);
    int32_t advance = rt_font_advance(img, code);
    int32_t mode = img->state->print_mode ? img->state->print_mode : RT_PRINT_FILL_BACKGROUND;
    /* Must precede the ink, which it would otherwise erase. */
    if (mode != RT_PRINT_KEEP_BACKGROUND) fill_cell(img, x, y, advance, rt_font_line_height(handle), img->state->bg);
    if (mode == RT_PRINT_ONLY_BACKGROUND) return advance;
    if (!font) {
        draw_cell_glyph(img, x, y, code, handle);
        return advance;
    }
    draw_loaded_glyph(img, x, y, code, font);
    if (font->underline) underline(img, x, y, advance, font);
    return advance;
}
