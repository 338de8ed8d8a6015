/* The glyphs of the built-in cell fonts: the 8 x 16 font of the text screen, and the 8 x 14 and
 * 8 x 8 fonts made from it (the 14 rows that hold ink, or each pair of rows merged) on first use. */
#include <string.h>

#include "console/screen.h"
#include "gfx_fonts.h"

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
