/* VIEW and WINDOW: from the coordinates a program writes (world coordinates under WINDOW) to
 * the viewport's coordinates, then to pixels of the image, and back again for PMAP. Points are
 * rounded to the nearest pixel. */
#include <math.h>

#include "graphics.h"
#include "program/program.h"
#include "rt_public.h"

/* Points from the drawing statements go through the world-to-view mapping and then gain the clip
   offset in rt_gfx_to_pixel; the inverse mapping serves PMAP and the cursor. The mappings read the
   image's own rt_gfx_state, which the VIEW and WINDOW setters write. Those setters end by
   recomputing the cursor, as it is kept in world units that a new mapping changes. Halves round
   upward here: 2.5 gives 3, -2.5 gives -2. */
static int32_t nearest(double v) { return (int32_t)floor(v + 0.5); }

static double view_width(const rt_gfx_state *st) { return st->clip_x2 - st->clip_x1; }
static double view_height(const rt_gfx_state *st) { return st->clip_y2 - st->clip_y1; }

static double world_to_view_x(const rt_gfx_state *st, double x) {
    if (!st->window_on) return x;
    /* wx1 lands on 0 and wx2 on the viewport's last column: with a world of 0 to 100 and clip
       columns 0 to 319, 50 gives 159.5, which rounds to 160. */
    return (x - st->wx1) * view_width(st) / (st->wx2 - st->wx1);
}

static double world_to_view_y(const rt_gfx_state *st, double y) {
    if (!st->window_on) return y;
    double span = st->wy2 - st->wy1;
    /* Without window_screen y grows upward, so wy2 is the top row. */
    return (st->window_screen ? y - st->wy1 : st->wy2 - y) * view_height(st) / span;
}

static double view_to_world_x(const rt_gfx_state *st, double x) {
    if (!st->window_on) return x;
    return st->wx1 + x * (st->wx2 - st->wx1) / view_width(st);
}

static double view_to_world_y(const rt_gfx_state *st, double y) {
    if (!st->window_on) return y;
    double span = (st->wy2 - st->wy1) * y / view_height(st);
    return st->window_screen ? st->wy1 + span : st->wy2 - span;
}

/* A WINDOW fills the viewport, so its origin is the viewport's corner even under VIEW SCREEN. */
static int offset_from_view(const rt_gfx_state *st) { return st->view_relative || st->window_on; }

void rt_gfx_to_pixel(const rt_image *img, double x, double y, int32_t *px, int32_t *py) {
    const rt_gfx_state *st = img->state;
    int relative = offset_from_view(st);
    *px = nearest(world_to_view_x(st, x)) + (relative ? st->clip_x1 : 0);
    *py = nearest(world_to_view_y(st, y)) + (relative ? st->clip_y1 : 0);
}

/* Tests the double before it is cast to int32_t, allowing for the rounding in nearest: for a reach
   of 100, -100.5 passes as it rounds to -100, while 99.5 fails as it would round to 100. */
static int within(double v, double reach) { return v >= -reach - 0.5 && v < reach - 0.5; }

int rt_gfx_point_within(const rt_image *img, double x, double y, double reach) {
    const rt_gfx_state *st = img->state;
    int relative = offset_from_view(st);
    return within(world_to_view_x(st, x) + (relative ? st->clip_x1 : 0), reach) &&
           within(world_to_view_y(st, y) + (relative ? st->clip_y1 : 0), reach);
}

double rt_gfx_scale_x(const rt_image *img, double length) {
    const rt_gfx_state *st = img->state;
    if (!st->window_on) return length;
    return length * view_width(st) / fabs(st->wx2 - st->wx1);
}

/* The cursor is kept unrounded, so a run of STEP moves does not add up rounding to whole pixels. */
void rt_gfx_set_last(rt_image *img, double x, double y) {
    img->state->last_x = x;
    img->state->last_y = y;
}

static void centre_cursor(rt_image *img) {
    rt_gfx_state *st = img->state;
    rt_gfx_set_last(img, view_to_world_x(st, view_width(st) / 2), view_to_world_y(st, view_height(st) / 2));
}

void rt_gfx_centre_cursor(rt_image *img) { centre_cursor(img); }

static void order(double *a, double *b) {
    if (*a > *b) {
        double t = *a;
        *a = *b;
        *b = t;
    }
}

static int32_t clamp(double v, int32_t high) {
    int32_t n = nearest(v);
    return n < 0 ? 0 : n > high ? high : n;
}

void rt_view_set(double x1, double y1, double x2, double y2, int32_t fill, int32_t border, int32_t screen) {
    rt_image *img = rt_gfx_need_dest();
    if (!img) return;
    order(&x1, &x2);
    order(&y1, &y2);
    /* Checked before any state changes, so a refused VIEW keeps the old viewport. A corner of
       319.7 on a 320-wide image passes, rounds to 320 and is then clamped to 319. */
    if (x1 < 0 || y1 < 0 || x2 >= img->width || y2 >= img->height) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    rt_gfx_state *st = img->state;
    /* The border lies one pixel outside the new viewport, so the clip is opened to the whole image
       until it is drawn. */
    st->clip_x1 = st->clip_y1 = 0;
    st->clip_x2 = img->width - 1;
    st->clip_y2 = img->height - 1;
    int32_t left = clamp(x1, img->width - 1), top = clamp(y1, img->height - 1);
    int32_t right = clamp(x2, img->width - 1), bottom = clamp(y2, img->height - 1);
    if (border != -1) {
        uint32_t c = rt_gfx_color_arg(img, border);
        rt_gfx_hline(img, left - 1, right + 1, top - 1, c);
        rt_gfx_hline(img, left - 1, right + 1, bottom + 1, c);
        for (int32_t y = top; y <= bottom; ++y) {
            rt_gfx_plot(img, left - 1, y, c);
            rt_gfx_plot(img, right + 1, y, c);
        }
    }
    st->clip_x1 = left;
    st->clip_y1 = top;
    st->clip_x2 = right;
    st->clip_y2 = bottom;
    st->view_relative = !screen;
    if (fill != -1) rt_gfx_fill_rect(img, left, top, right, bottom, rt_gfx_color_arg(img, fill));
    centre_cursor(img);
    rt_gfx_changed();
}

void rt_view_off(void) {
    rt_image *img = rt_gfx_need_dest();
    if (!img) return;
    /* A WINDOW that is on stays on, and its world now stretches over the whole image. */
    rt_gfx_state *st = img->state;
    st->clip_x1 = st->clip_y1 = 0;
    st->clip_x2 = img->width - 1;
    st->clip_y2 = img->height - 1;
    st->view_relative = 0;
    centre_cursor(img);
}

void rt_window_set(double x1, double y1, double x2, double y2, int32_t screen) {
    rt_image *img = rt_gfx_need_dest();
    if (!img) return;
    /* Equal corners would give a zero span, which the mappings divide by. Ordering then makes both
       spans positive, so swapped corners do not mirror the picture. */
    if (x1 == x2 || y1 == y2) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    order(&x1, &x2);
    order(&y1, &y2);
    rt_gfx_state *st = img->state;
    st->window_on = 1;
    st->window_screen = screen != 0;
    st->wx1 = x1;
    st->wy1 = y1;
    st->wx2 = x2;
    st->wy2 = y2;
    centre_cursor(img);
}

void rt_window_off(void) {
    rt_image *img = rt_gfx_need_dest();
    if (!img) return;
    /* The old corners stay stored but unused, as each mapping tests window_on first. */
    img->state->window_on = 0;
    centre_cursor(img);
}

/* PMAP: 0 and 1 map world x and y to the viewport's pixels, 2 and 3 map back. */
int32_t rt_pmap_impl(double coordinate, int32_t function) {
    rt_image *img = rt_gfx_need_dest();
    if (!img) return 0;
    const rt_gfx_state *st = img->state;
    switch (function) {
    /* The clip offset is left out, so the result counts from the viewport's corner whenever
       rt_gfx_to_pixel would add one. */
    case 0: return nearest(world_to_view_x(st, coordinate));
    case 1: return nearest(world_to_view_y(st, coordinate));
    case 2: return nearest(view_to_world_x(st, coordinate));
    case 3: return nearest(view_to_world_y(st, coordinate));
    default: rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL); return 0;
    }
}
