/* What the TrueType rasteriser takes on trust, checked first (gfx_font_check.c): a file that
 * passes can be read by it without reading outside the file. */
#ifndef TSL6_GFX_FONT_CHECK_H
#define TSL6_GFX_FONT_CHECK_H

#include <stdint.h>

typedef struct rt_truetype_layout {
    uint32_t glyf, glyf_length, loca;
    int long_loca;
    uint32_t glyphs;
} rt_truetype_layout;

/* The tables, the character map and the glyph locations; 0 when any of them is unsound. */
int rt_truetype_check_file(const unsigned char *data, long size, rt_truetype_layout *layout);
/* One glyph's outline, and the outlines a composite glyph is made of. */
int rt_truetype_check_glyph(const unsigned char *data, const rt_truetype_layout *layout, uint32_t glyph);

#endif
