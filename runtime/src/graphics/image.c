/* Images: the pixels, palette and drawing state of every surface, and the handles that
 * programs hold. Handle 0 is the screen; images the program makes get -2, -3 and so on, so that
 * no handle of an image is ever a valid page number or the -1 of "no image". */
#include <stdlib.h>
#include <string.h>

#include "graphics.h"
#include "program/program.h"
#include "rt_public.h"

enum { MAX_IMAGES = 1024 };

static rt_image *g_images[MAX_IMAGES];

/* The 16 colours of the EGA and VGA, which every 16 and 256 colour mode starts from. */
const uint32_t rt_ega16[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

static uint32_t six_bit_rgb(int r, int g, int b) {
    r = (r << 2) | (r >> 4);
    g = (g << 2) | (g >> 4);
    b = (b << 2) | (b >> 4);
    return (uint32_t)(r << 16 | g << 8 | b);
}

/* The VGA's 256-colour default: the 16 colours, 16 greys, then nine rings of 24 hues (three
 * brightnesses by three saturations), then black. */
static void vga256(uint32_t *palette) {
    static const int kGreys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
    static const int kRings[9][5] = {
        {0, 16, 31, 47, 63},  {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63}, {0, 7, 14, 21, 28},   {14, 17, 21, 24, 28},
        {20, 22, 24, 26, 28}, {0, 4, 8, 12, 16},    {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16},
    };
    /* Steps of one component around the ring: 0 is the low level, 4 the high one. */
    static const int kUp[24] = {0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    memcpy(palette, rt_ega16, sizeof rt_ega16);
    for (int i = 0; i < 16; ++i) palette[16 + i] = six_bit_rgb(kGreys[i], kGreys[i], kGreys[i]);
    for (int ring = 0; ring < 9; ++ring)
        for (int h = 0; h < 24; ++h) {
            const int *lv = kRings[ring];
            int r = lv[kUp[h]], g = lv[kUp[(h + 16) % 24]], b = lv[kUp[(h + 8) % 24]];
            palette[32 + ring * 24 + h] = six_bit_rgb(r, g, b);
        }
    for (int i = 248; i < 256; ++i) palette[i] = 0;
}

void rt_image_default_palette(rt_image *img, int32_t mode) {
    uint32_t *p = img->palette;
    memset(p, 0, 256 * sizeof *p);
    switch (img->colors) {
    case 2: p[1] = 0xFFFFFF; break;
    case 4:
        if (mode == 10) {
            p[1] = 0xAAAAAA;
            p[2] = 0xAAAAAA;
            p[3] = 0xFFFFFF;
        } else {
            p[1] = 0x55FFFF;
            p[2] = 0xFF55FF;
            p[3] = 0xFFFFFF;
        }
        break;
    case 16: memcpy(p, rt_ega16, sizeof rt_ega16); break;
    case 256: vga256(p); break;
    default: break;
    }
}

void rt_image_reset_state(rt_image *img) {
    rt_gfx_state *st = img->state;
    memset(st, 0, sizeof *st);
    st->fg = img->colors == 0 ? 0xFFFFFFFFu : (uint32_t)(img->colors == 256 ? 15 : img->colors - 1);
    st->bg = img->colors == 0 ? 0xFF000000u : 0;
    st->last_x = img->width / 2;
    st->last_y = img->height / 2;
    st->clip_x2 = img->width - 1;
    st->clip_y2 = img->height - 1;
    st->draw_scale = 4;
    st->draw_color = -1;
}

/* colors: 0 for 32-bit pixels, else the palette's size. Pixels start in colour 0, or opaque
 * black in a 32-bit image. */
rt_image *rt_image_new(int32_t width, int32_t height, int32_t colors) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return NULL;
    rt_image *img = calloc(1, sizeof *img);
    if (!img) return NULL;
    img->pixels = malloc((size_t)width * (size_t)height * sizeof *img->pixels);
    if (!img->pixels) {
        free(img);
        return NULL;
    }
    img->width = width;
    img->height = height;
    img->colors = colors;
    img->palette = img->own_palette;
    img->state = &img->own_state;
    img->font = 16;
    rt_image_reset_state(img);
    size_t count = (size_t)width * (size_t)height;
    for (size_t i = 0; i < count; ++i) img->pixels[i] = img->state->bg;
    return img;
}

void rt_image_free(rt_image *img) {
    if (!img) return;
    free(img->pixels);
    free(img);
}

rt_image *rt_image_of(int32_t handle) {
    if (handle == 0) return rt_gfx_screen_page();
    int32_t slot = -handle - 1;
    return slot >= 1 && slot < MAX_IMAGES ? g_images[slot] : NULL;
}

int rt_image_font_in_use(int32_t font) {
    const rt_image *page = rt_gfx_screen_page();
    if (page && page->state->font == font) return 1;
    for (int32_t slot = 1; slot < MAX_IMAGES; ++slot)
        if (g_images[slot] && g_images[slot]->state->font == font) return 1;
    return 0;
}

/* A handle for a new image; 0 (after error 7) when no slot is free. */
int32_t rt_image_register(rt_image *img) {
    for (int32_t slot = 1; slot < MAX_IMAGES; ++slot)
        if (!g_images[slot]) {
            g_images[slot] = img;
            img->handle = -slot - 1;
            return img->handle;
        }
    rt_image_free(img);
    rt_raise_error(RT_ERR_OUT_OF_MEMORY);
    return 0;
}

/* _FREEIMAGE: the screen, an image on show and an unknown handle cannot be freed. */
void rt_freeimage(int32_t handle) {
    rt_image *img = handle < -1 ? rt_image_of(handle) : NULL;
    if (!img || img == rt_gfx_visible()) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    if (rt_gfx_dest() == img) rt_gfx_set_dest(NULL);
    if (rt_gfx_source() == img) rt_gfx_set_source(NULL);
    g_images[-handle - 1] = NULL;
    rt_image_free(img);
}
