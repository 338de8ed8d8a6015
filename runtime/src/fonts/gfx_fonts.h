/* Fonts of text in graphics pages: the built-in cell fonts and the TrueType fonts _LOADFONT
 * loads.
 *
 * A font is named by a handle: 8, 14 and 16 are the classic 8 x 8, 8 x 14 and 8 x 16 cell fonts,
 * 9, 15 and 17 the same glyphs twice as wide (the 40-column look), and loaded fonts count up from
 * 32. Each image (the pages of the screen together) keeps its font and its print mode in its
 * drawing state; 0 there means the font of the image's mode. */
#ifndef TSL6_GFX_FONTS_H
#define TSL6_GFX_FONTS_H

#include <stdint.h>

#include "graphics/graphics.h"

enum {
    RT_FONT_FIRST_LOADED = 32,
    RT_PRINT_KEEP_BACKGROUND = 1,
    RT_PRINT_ONLY_BACKGROUND = 2,
    RT_PRINT_FILL_BACKGROUND = 3,
};

/* One rasterised character of a loaded font: coverage 0-255, row by row, placed at (xoff, yoff)
 * from the pen on the baseline. */
typedef struct rt_font_glyph {
    unsigned char *coverage;
    int32_t width, height, xoff, yoff;
    int32_t advance;
    int ready;
} rt_font_glyph;

typedef struct rt_font rt_font;
struct rt_font {
    int32_t handle;
    int32_t height;      /* line height in pixels: the size it was loaded at */
    int32_t baseline;    /* from the top of the line */
    int32_t fixed_width; /* the advance of every character; 0 for a proportional font */
    int dont_blend;      /* edges thresholded, never blended */
    int underline;
    rt_font_glyph glyphs[256];
    /* Rasterises a glyph on first use (gfx_font_load.c); kept as a pointer so that programs that
     * load no font link no font rasteriser. */
    void (*rasterise)(rt_font *font, uint8_t code, rt_font_glyph *out);
    void (*release)(rt_font *font);
};

/* Handles (gfx_fonts.c). */
int rt_font_is_builtin(int32_t handle);
rt_font *rt_font_loaded(int32_t handle);
int32_t rt_font_register(rt_font *font); /* the handle, or -1 when the table is full */
void rt_font_unregister(rt_font *font);  /* and releases it */
/* The image's font handle, the mode's font when none was chosen. */
int32_t rt_font_handle_of(const rt_image *img);
const rt_font_glyph *rt_font_glyph_of(rt_font *font, uint8_t code);

/* Metrics of a handle: cell height of a line, and the width of a character (0 when it varies). */
int32_t rt_font_line_height(int32_t handle);
int32_t rt_font_fixed_width(int32_t handle);
/* The pixels a character moves the pen in the image's font. */
int32_t rt_font_advance(const rt_image *img, uint8_t code);
/* The text screen's cell for the image's font: the fixed width, or a proportional font's mean
 * advance of the printable ASCII characters. */
void rt_font_text_cell(const rt_image *img, int32_t *width, int32_t *height);

/* The rows of a character of the 8 x 16, 8 x 14 or 8 x 8 cell font, one byte each
 * (gfx_font_cells.c). */
const unsigned char *rt_gfx_glyph(uint8_t code, int32_t cell_height);

/* Drawing (gfx_font_draw.c): one character at (x, y), its line's top-left corner, in the image's
 * font, colours and print mode; gives the advance. */
int32_t rt_font_draw_char(rt_image *img, int32_t x, int32_t y, uint8_t code);

#endif
