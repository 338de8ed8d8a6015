/* Pixels of an image: plotting inside the clip rectangle of VIEW, reading, spans and
 * rectangles, and the colour values statements pass. */
#include "graphics.h"

static int inside(const rt_image *img, int32_t x, int32_t y) {
    const rt_gfx_state *st = img->state;
    return x >= st->clip_x1 && x <= st->clip_x2 && y >= st->clip_y1 && y <= st->clip_y2 && x >= 0 && y >= 0 &&
           x < img->width && y < img->height;
}

void rt_gfx_plot(rt_image *img, int32_t x, int32_t y, uint32_t color) {
    if (inside(img, x, y)) img->pixels[(size_t)y * img->width + x] = color;
}

/* -1 outside the image or the view, as POINT answers. */
uint32_t rt_gfx_read(const rt_image *img, int32_t x, int32_t y) {
    if (!inside(img, x, y)) return 0xFFFFFFFFu;
    return img->pixels[(size_t)y * img->width + x];
}

void rt_gfx_hline(rt_image *img, int32_t x1, int32_t x2, int32_t y, uint32_t color) {
    const rt_gfx_state *st = img->state;
    if (x1 > x2) {
        int32_t t = x1;
        x1 = x2;
        x2 = t;
    }
    if (y < st->clip_y1 || y > st->clip_y2 || y < 0 || y >= img->height) return;
    if (x1 < st->clip_x1) x1 = st->clip_x1;
    if (x2 > st->clip_x2) x2 = st->clip_x2;
    if (x1 < 0) x1 = 0;
    if (x2 >= img->width) x2 = img->width - 1;
    uint32_t *row = img->pixels + (size_t)y * img->width;
    for (int32_t x = x1; x <= x2; ++x) row[x] = color;
}

void rt_gfx_fill_rect(rt_image *img, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color) {
    if (y1 > y2) {
        int32_t t = y1;
        y1 = y2;
        y2 = t;
    }
    for (int32_t y = y1; y <= y2; ++y) rt_gfx_hline(img, x1, x2, y, color);
}

uint32_t rt_gfx_rgb(const rt_image *img, uint32_t value) {
    return img->colors == 0 ? value & 0xFFFFFF : img->palette[value & 255];
}

/* An indexed image keeps only the bits of its colour count (colour 17 of 16 is 1); a 32-bit
 * image takes the value as it is. */
uint32_t rt_gfx_color_arg(const rt_image *img, int32_t color) {
    if (color == -1) return img->state->fg;
    if (img->colors == 0) return (uint32_t)color;
    return (uint32_t)color & (uint32_t)(img->colors - 1);
}
