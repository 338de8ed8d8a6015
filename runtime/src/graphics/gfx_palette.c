/* PALETTE and COLOR in graphics modes. An indexed image shows each pixel through the screen's
 * palette, so PALETTE recolours what is already drawn. The colour numbers follow the display
 * each mode had: 0-15 in the CGA and 16-colour EGA modes, the 64 EGA colours in SCREEN 9, and
 * 65536 * blue + 256 * green + red with 6-bit parts in the VGA modes. */
#include <string.h>

#include "console/console.h"
#include "console/screen.h"
#include "graphics.h"
#include "program/program.h"
#include "rt_public.h"

static int illegal(void) {
    rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
    return 0;
}

/* EGA colour bits: blue, green, red at two thirds, then each at one third. */
static uint32_t ega64(int32_t c) {
    int r = ((c >> 2) & 1) * 0xAA + ((c >> 5) & 1) * 0x55;
    int g = ((c >> 1) & 1) * 0xAA + ((c >> 4) & 1) * 0x55;
    int b = (c & 1) * 0xAA + ((c >> 3) & 1) * 0x55;
    return (uint32_t)(r << 16 | g << 8 | b);
}

static int vga_mode(int32_t mode) { return mode == 11 || mode == 12 || mode == 13; }

/* The colour a PALETTE value names in the current mode, or 0 when out of range. */
static int decode_color(int32_t mode, int64_t value, uint32_t *rgb) {
    if (vga_mode(mode)) {
        int r = (int)(value & 0xFF), g = (int)((value >> 8) & 0xFF), b = (int)((value >> 16) & 0xFF);
        if (value < 0 || value > 0x3F3F3F || r > 63 || g > 63 || b > 63) return 0;
        r = (r << 2) | (r >> 4);
        g = (g << 2) | (g >> 4);
        b = (b << 2) | (b >> 4);
        *rgb = (uint32_t)(r << 16 | g << 8 | b);
        return 1;
    }
    if (mode == 9 || mode == 0) {
        if (value < 0 || value > 63) return 0;
        *rgb = ega64((int32_t)value);
        return 1;
    }
    if (value < 0 || value > 15) return 0;
    *rgb = rt_ega16[value];
    return 1;
}

static int32_t attribute_count(void) {
    rt_image *img = rt_gfx_screen_page();
    return img ? img->colors : 16;
}

static void set_attribute(int32_t attr, uint32_t rgb) {
    rt_image *img = rt_gfx_screen_page();
    if (img) img->palette[attr] = rgb;
    else rt_screen_palette_set(attr, rgb);
    rt_gfx_changed();
}

/* The DAC ports' view of the palette (vga_ports.c): the attributes there are and their
 * colours as 0x00RRGGBB. A change shows at once, as PALETTE's does. */
int32_t rt_palette_attributes(void) { return attribute_count(); }

uint32_t rt_palette_rgb(int32_t attr) {
    rt_image *img = rt_gfx_screen_page();
    return img ? img->palette[attr & 255] : rt_screen_palette_get(attr);
}

void rt_palette_rgb_set(int32_t attr, uint32_t rgb) {
    set_attribute(attr, rgb);
    rt_console_show(0);
}

void rt_palette_set(int32_t attr, int32_t color) {
    uint32_t rgb;
    /* SCREEN 13's attribute is a byte: the VGA card took only its low 8 bits. */
    if (rt_gfx_mode() == 13) attr &= 255;
    if (rt_gfx_mode() < 0 || attr < 0 || attr >= attribute_count() || !decode_color(rt_gfx_mode(), color, &rgb)) {
        illegal();
        return;
    }
    set_attribute(attr, rgb);
    rt_console_show(0);
}

void rt_palette_reset(void) {
    rt_image *img = rt_gfx_screen_page();
    if (img && img->colors) rt_image_default_palette(img, rt_gfx_mode());
    else if (!img) rt_screen_palette_reset();
    rt_gfx_changed();
    rt_console_show(0);
}

/* PALETTE USING array(start): one colour per attribute, from the element on; -1 keeps an
 * attribute. `available` counts the elements from there to the array's end and `width` is the
 * byte size of their values (4 INTEGER, 8 LONG). */
void rt_palette_using(int64_t address, int64_t available, int32_t width) {
    int32_t count = attribute_count();
    if (rt_gfx_mode() < 0 || address == 0 || available < count) {
        illegal();
        return;
    }
    const unsigned char *slots = (const unsigned char *)(intptr_t)address;
    for (int32_t attr = 0; attr < count; ++attr) {
        int64_t value;
        if (width == 8) memcpy(&value, slots + attr * 8, 8);
        else {
            int32_t v32;
            memcpy(&v32, slots + attr * 8, 4);
            value = v32;
        }
        uint32_t rgb;
        if (value == -1) continue;
        if (!decode_color(rt_gfx_mode(), value, &rgb)) {
            illegal();
            return;
        }
        set_attribute(attr, rgb);
    }
    rt_console_show(0);
}

/* SCREEN 1: COLOR background, palette picks the background and one of the two CGA sets. */
static void cga_colors(rt_image *img, int32_t background, int32_t set) {
    static const uint32_t kSets[2][3] = {{0x55FF55, 0xFF5555, 0xFFFF55}, {0x55FFFF, 0xFF55FF, 0xFFFFFF}};
    if (background >= 0) img->palette[0] = rt_ega16[background & 15];
    if (set >= 0) memcpy(img->palette + 1, kSets[set & 1], sizeof kSets[0]);
}

static void gfx_colors(int32_t foreground, int32_t background) {
    rt_image *img = rt_gfx_dest();
    if (!img) return;
    if (img->colors == 0) {
        if (foreground != -1) img->state->fg = (uint32_t)foreground;
        if (background != -1) img->state->bg = (uint32_t)background;
        return;
    }
    if (rt_gfx_mode() == 1) {
        cga_colors(img, foreground, background);
        return;
    }
    if (foreground >= 0) {
        if (foreground >= img->colors) {
            illegal();
            return;
        }
        img->state->fg = (uint32_t)foreground;
    }
    if (background >= 0) {
        if (img->colors != 16 || rt_gfx_mode() == 12 || background > 15) {
            illegal();
            return;
        }
        img->palette[0] = rt_ega16[background];
    }
    rt_gfx_changed();
}

/* The text screen's COLOR call comes first and does nothing in graphics modes. */
void rt_gfx_color(int32_t foreground, int32_t background) { gfx_colors(foreground, background); }
void rt_gfx_color_fg(int32_t foreground) { gfx_colors(foreground, -1); }
void rt_gfx_color_bg(int32_t background) { gfx_colors(-1, background); }
