/* _PUTIMAGE (dx1, dy1)-(dx2, dy2), source, destination, (sx1, sy1)-(sx2, sy2): copies a
 * rectangle of one image onto another, scaled to the destination rectangle by nearest pixels
 * and mirrored when its corners are given the other way round. Without a destination rectangle
 * the whole destination is covered; with only its first corner the copy keeps its size. A
 * 32-bit pixel with alpha below 255 is blended onto a 32-bit destination; the source's clear
 * colour is left out. */
#include "graphics.h"
#include "program/program.h"
#include "rt_public.h"

enum { OMITTED = -999999 };

typedef struct rect {
    int64_t x1, y1, x2, y2;
} rect;

static int given(int64_t v) { return v != OMITTED; }

static uint32_t blend(uint32_t under, uint32_t over) {
    uint32_t a = over >> 24;
    if (a == 255) return over;
    if (a == 0) return under;
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t o = (over >> shift) & 255, u = (under >> shift) & 255;
        out |= ((o * a + u * (255 - a)) / 255) << shift;
    }
    return out;
}

static uint32_t source_value(const rt_image *src, const rt_image *dst, uint32_t value) {
    if (src->colors != 0 && dst->colors == 0) return 0xFF000000u | src->palette[value & 255];
    if (src->colors == 0 && dst->colors != 0) return value & 255;
    return value;
}

/* Destination pixel i of n takes source pixel span * i / (n - 1), rounded to the nearest: at the
 * same size that is pixel i itself. */
static void copy_scaled(const rt_image *src, rect s, rt_image *dst, rect d) {
    int64_t dw = d.x2 - d.x1, dh = d.y2 - d.y1, sw = s.x2 - s.x1, sh = s.y2 - s.y1;
    int64_t xstep = dw < 0 ? -1 : 1, ystep = dh < 0 ? -1 : 1;
    int64_t cols = (dw < 0 ? -dw : dw) + 1, rows = (dh < 0 ? -dh : dh) + 1;
    for (int64_t j = 0; j < rows; ++j) {
        int64_t sy = s.y1 + (rows > 1 ? (sh * j + (sh >= 0 ? (rows - 1) / 2 : -((rows - 1) / 2))) / (rows - 1) : 0);
        int64_t y = d.y1 + j * ystep;
        if (y < 0 || y >= dst->height || sy < 0 || sy >= src->height) continue;
        for (int64_t i = 0; i < cols; ++i) {
            int64_t sx = s.x1 + (cols > 1 ? (sw * i + (sw >= 0 ? (cols - 1) / 2 : -((cols - 1) / 2))) / (cols - 1) : 0);
            int64_t x = d.x1 + i * xstep;
            if (sx < 0 || sx >= src->width) continue;
            uint32_t raw = src->pixels[sy * src->width + sx];
            if (rt_image_is_clear(src, raw)) continue;
            uint32_t value = source_value(src, dst, raw);
            if (dst->colors == 0 && src->colors == 0) {
                if (x >= 0 && x < dst->width) value = blend(dst->pixels[y * dst->width + x], value);
            }
            rt_gfx_plot(dst, (int32_t)x, (int32_t)y, value);
        }
    }
}

/* The corners of the rectangles are pixel positions; source and destination are handles. */
void rt_putimage(int64_t dx1, int64_t dy1, int64_t dx2, int64_t dy2, int64_t source, int64_t dest, int64_t sx1,
                 int64_t sy1, int64_t sx2, int64_t sy2) {
    rt_image *src = given(source) ? rt_image_of((int32_t)source) : rt_gfx_source();
    rt_image *dst = given(dest) ? rt_image_of((int32_t)dest) : rt_gfx_dest();
    if (!src || !dst) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    rect s = {0, 0, src->width - 1, src->height - 1};
    if (given(sx1) && given(sy1)) {
        s.x1 = sx1;
        s.y1 = sy1;
        s.x2 = given(sx2) ? sx2 : src->width - 1;
        s.y2 = given(sy2) ? sy2 : src->height - 1;
    }
    rect d = {0, 0, dst->width - 1, dst->height - 1};
    if (given(dx1) && given(dy1)) {
        d.x1 = dx1;
        d.y1 = dy1;
        int both = given(dx2) && given(dy2);
        d.x2 = both ? dx2 : dx1 + (s.x2 - s.x1);
        d.y2 = both ? dy2 : dy1 + (s.y2 - s.y1);
    }
    copy_scaled(src, s, dst, d);
    rt_gfx_changed();
    rt_gfx_present_if_auto();
}
