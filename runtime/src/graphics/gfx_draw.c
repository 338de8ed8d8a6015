/* PSET, PRESET, LINE and CIRCLE, and POINT. Each statement maps its points through WINDOW and
 * VIEW, draws in pixels inside the viewport, and leaves the graphics cursor at its last point
 * in world coordinates, where STEP counts from. */
#include <math.h>
#include <stdlib.h>

#include "graphics.h"
#include "program/program.h"
#include "rt_public.h"

static const double kTwoPi = 6.283185307179586;
/* Past this a circle's visible part is a straight line or nothing; it keeps the pixel arithmetic
 * in range. */
static const double kMaxRadius = 1 << 30;

static void plot_world(rt_image *img, double x, double y, uint32_t color) {
    int32_t px, py;
    rt_gfx_to_pixel(img, x, y, &px, &py);
    rt_gfx_plot(img, px, py, color);
    rt_gfx_set_last(img, x, y);
}

void rt_pset_gfx(double x, double y, int32_t color) {
    rt_image *img = rt_gfx_need_dest();
    if (img) plot_world(img, x, y, rt_gfx_color_arg(img, color));
}

void rt_preset_gfx(double x, double y, int32_t color) {
    rt_image *img = rt_gfx_need_dest();
    if (img) plot_world(img, x, y, color == -1 ? img->state->bg : rt_gfx_color_arg(img, color));
}

void rt_pset_step_gfx(double dx, double dy, int32_t color, int32_t preset) {
    rt_image *img = rt_gfx_need_dest();
    if (!img) return;
    double x = img->state->last_x + dx, y = img->state->last_y + dy;
    if (preset) rt_preset_gfx(x, y, color);
    else rt_pset_gfx(x, y, color);
}

/* A styled line draws the pixels whose bit of the 16-bit pattern is set, the highest bit
 * first; the pattern runs on across the sides of a box. */
typedef struct styled_pen {
    rt_image *img;
    uint32_t color;
    uint16_t style;
    int32_t step;
} styled_pen;

static void pen_plot(styled_pen *pen, int32_t x, int32_t y) {
    int on = pen->style == 0xFFFF || (pen->style & (0x8000u >> (pen->step & 15)));
    pen->step++;
    if (on) rt_gfx_plot(pen->img, x, y, pen->color);
}

static void pen_line(styled_pen *pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int32_t dx = abs(x2 - x1), dy = -abs(y2 - y1);
    int32_t sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
    for (;;) {
        pen_plot(pen, x1, y1);
        if (x1 == x2 && y1 == y2) return;
        int32_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

static void pen_box(styled_pen *pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    pen_line(pen, x1, y1, x2, y1);
    if (y2 != y1) pen_line(pen, x2, y1 + (y2 > y1 ? 1 : -1), x2, y2);
    if (x2 != x1 && y2 != y1) pen_line(pen, x2 + (x1 > x2 ? 1 : -1), y2, x1, y2);
    if (y2 - y1 > 1 || y1 - y2 > 1) pen_line(pen, x1, y2 + (y1 > y2 ? 1 : -1), x1, y1 + (y2 > y1 ? 1 : -1));
}

void rt_line_gfx(double x1, double y1, int32_t start_given, double x2, double y2, int32_t color, int32_t box,
                 int32_t style, int32_t step1, int32_t step2) {
    rt_image *img = rt_gfx_need_dest();
    if (!img) return;
    const rt_gfx_state *st = img->state;
    double ax = st->last_x, ay = st->last_y;
    if (start_given) {
        ax = step1 ? ax + x1 : x1;
        ay = step1 ? ay + y1 : y1;
    }
    double bx = step2 ? ax + x2 : x2, by = step2 ? ay + y2 : y2;
    if (!rt_gfx_point_within(img, ax, ay, RT_GFX_CLASSIC_REACH) ||
        !rt_gfx_point_within(img, bx, by, RT_GFX_CLASSIC_REACH)) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return;
    }
    int32_t p1x, p1y, p2x, p2y;
    rt_gfx_to_pixel(img, ax, ay, &p1x, &p1y);
    rt_gfx_to_pixel(img, bx, by, &p2x, &p2y);
    uint32_t c = rt_gfx_color_arg(img, color);
    styled_pen pen = {img, c, style == 0 ? 0xFFFF : (uint16_t)style, 0};
    if (box == 2) rt_gfx_fill_rect(img, p1x, p1y, p2x, p2y, c);
    else if (box == 1) pen_box(&pen, p1x, p1y, p2x, p2y);
    else pen_line(&pen, p1x, p1y, p2x, p2y);
    rt_gfx_set_last(img, bx, by);
}

/* The aspect a circle has when none is given: round on a 4:3 display whatever the mode's
 * pixels are; 32-bit images have square pixels. */
static double default_aspect(const rt_image *img) {
    return img->colors == 0 ? 1.0 : 4.0 / 3.0 * img->height / img->width;
}

static double norm_angle(double a) {
    a = fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}

typedef struct ellipse {
    rt_image *img;
    int32_t cx, cy, rx, ry;
    uint32_t color;
    int arc;
    double from, to;
} ellipse;

static int in_arc(const ellipse *e, int32_t dx, int32_t dy) {
    if (!e->arc) return 1;
    double a = norm_angle(atan2(-(double)dy / (e->ry ? e->ry : 1), (double)dx / (e->rx ? e->rx : 1)));
    return e->from <= e->to ? (a >= e->from && a <= e->to) : (a >= e->from || a <= e->to);
}

static void plot4(const ellipse *e, int32_t dx, int32_t dy) {
    int32_t sx[4] = {dx, -dx, dx, -dx}, sy[4] = {dy, dy, -dy, -dy};
    for (int i = 0; i < 4; ++i) {
        if ((i == 1 || i == 3) && dx == 0) continue;
        if ((i == 2 || i == 3) && dy == 0) continue;
        if (in_arc(e, sx[i], sy[i])) rt_gfx_plot(e->img, e->cx + sx[i], e->cy + sy[i], e->color);
    }
}

/* The midpoint algorithm in two regions, in 64-bit arithmetic for large radii; a flat
 * ellipse is a line. */
static void draw_ellipse(const ellipse *e) {
    if (e->rx == 0 || e->ry == 0) {
        /* only the columns and rows of the image: a flat ellipse may be a billion pixels long */
        int32_t dx_from = e->rx > e->cx ? -e->cx : -e->rx, dy_from = e->ry > e->cy ? -e->cy : -e->ry;
        int32_t dx_to = e->rx, dy_to = e->ry;
        if ((int64_t)e->cx + dx_to >= e->img->width) dx_to = e->img->width - 1 - e->cx;
        if ((int64_t)e->cy + dy_to >= e->img->height) dy_to = e->img->height - 1 - e->cy;
        for (int32_t dx = dx_from; dx <= dx_to; ++dx)
            for (int32_t dy = dy_from; dy <= dy_to; ++dy)
                if (in_arc(e, dx, dy)) rt_gfx_plot(e->img, e->cx + dx, e->cy + dy, e->color);
        return;
    }
    int64_t a = e->rx, b = e->ry, a2 = a * a, b2 = b * b;
    int64_t x = 0, y = b, px = 0, py = 2 * a2 * y;
    int64_t p = b2 - a2 * b + a2 / 4;
    while (px < py) {
        plot4(e, (int32_t)x, (int32_t)y);
        x++;
        px += 2 * b2;
        if (p < 0) p += b2 + px;
        else {
            y--;
            py -= 2 * a2;
            p += b2 + px - py;
        }
    }
    p = (int64_t)(b2 * (x * x + x) + a2 * (y - 1) * (y - 1) - a2 * b2);
    while (y >= 0) {
        plot4(e, (int32_t)x, (int32_t)y);
        y--;
        py -= 2 * a2;
        if (p > 0) p += a2 - py;
        else {
            x++;
            px += 2 * b2;
            p += a2 - py + px;
        }
    }
}

/* The visible part of an ellipse far larger than the image: its shallow stretches column by
 * column and its steep stretches row by row, over the viewport's columns and rows only, so the
 * time goes with what can be seen rather than with the radius. */
static void draw_clipped(const ellipse *e) {
    const rt_gfx_state *st = e->img->state;
    int32_t x1 = st->clip_x1 > 0 ? st->clip_x1 : 0, y1 = st->clip_y1 > 0 ? st->clip_y1 : 0;
    int32_t x2 = st->clip_x2 < e->img->width - 1 ? st->clip_x2 : e->img->width - 1;
    int32_t y2 = st->clip_y2 < e->img->height - 1 ? st->clip_y2 : e->img->height - 1;
    double a = e->rx, b = e->ry, turn = sqrt(a * a + b * b);
    double shallow = turn > 0 ? a * a / turn : 0, steep = turn > 0 ? b * b / turn : 0;
    for (int32_t x = x1; x <= x2; ++x) {
        double dx = (double)x - e->cx;
        if (fabs(dx) > shallow) continue;
        int32_t off = (int32_t)floor(b * sqrt(1 - dx * dx / (a * a)) + 0.5);
        if (in_arc(e, (int32_t)dx, off)) rt_gfx_plot(e->img, x, e->cy + off, e->color);
        if (off != 0 && in_arc(e, (int32_t)dx, -off)) rt_gfx_plot(e->img, x, e->cy - off, e->color);
    }
    for (int32_t y = y1; y <= y2; ++y) {
        double dy = (double)y - e->cy;
        if (fabs(dy) > steep) continue;
        int32_t off = (int32_t)floor(a * sqrt(1 - dy * dy / (b * b)) + 0.5);
        if (in_arc(e, off, (int32_t)dy)) rt_gfx_plot(e->img, e->cx + off, y, e->color);
        if (off != 0 && in_arc(e, -off, (int32_t)dy)) rt_gfx_plot(e->img, e->cx - off, y, e->color);
    }
}

/* A negative angle also draws the radius to that end of the arc. A radius longer than any
 * image is cut short along its own direction, so that its steps stay few. */
static void arc_radius(const ellipse *e, double angle) {
    double dx = e->rx * cos(angle), dy = -e->ry * sin(angle);
    double longest = fmax(fabs(dx), fabs(dy)), reach = 65536;
    if (longest > reach) {
        dx *= reach / longest;
        dy *= reach / longest;
    }
    int32_t x = e->cx + (int32_t)floor(dx + 0.5);
    int32_t y = e->cy + (int32_t)floor(dy + 0.5);
    styled_pen pen = {e->img, e->color, 0xFFFF, 0};
    pen_line(&pen, e->cx, e->cy, x, y);
}

void rt_circle_gfx(double x, double y, double radius, int32_t color, double start, double end, double aspect,
                   int32_t arc, int32_t aspect_given, int32_t step) {
    rt_image *img = rt_gfx_need_dest();
    if (!img) return;
    if (arc && (fabs(start) > kTwoPi + 1e-9 || fabs(end) > kTwoPi + 1e-9)) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    if (step) {
        x += img->state->last_x;
        y += img->state->last_y;
    }
    if (!rt_gfx_point_within(img, x, y, RT_GFX_CENTRE_REACH)) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return;
    }
    if (!aspect_given) aspect = default_aspect(img);
    double r = fabs(rt_gfx_scale_x(img, radius));
    ellipse e = {img, 0, 0, 0, 0, rt_gfx_color_arg(img, color), arc, norm_angle(fabs(start)), norm_angle(fabs(end))};
    rt_gfx_to_pixel(img, x, y, &e.cx, &e.cy);
    double rx = aspect > 1 ? r / aspect : r, ry = aspect > 1 ? r : r * aspect;
    e.rx = (int32_t)floor(fmin(rx, kMaxRadius) + 0.5);
    e.ry = (int32_t)floor(fmin(ry, kMaxRadius) + 0.5);
    if (arc && end == 0 && start != 0 && e.to == 0) e.to = kTwoPi;
    int64_t seen = 2 * ((int64_t)img->width + img->height);
    if (e.rx > 0 && e.ry > 0 && (e.rx > seen || e.ry > seen)) draw_clipped(&e);
    else draw_ellipse(&e);
    if (arc && start < 0) arc_radius(&e, e.from);
    if (arc && end < 0) arc_radius(&e, e.to);
    rt_gfx_set_last(img, x, y);
}

/* POINT(x, y): the colour at a point of the source image, -1 outside the viewport. */
int64_t rt_point_u(double x, double y) {
    rt_image *img = rt_gfx_source();
    if (!img) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return 0;
    }
    int32_t px, py;
    rt_gfx_to_pixel(img, x, y, &px, &py);
    uint32_t value = rt_gfx_read(img, px, py);
    if (value == 0xFFFFFFFFu && img->colors != 0) return -1;
    return (int64_t)value;
}

/* POINT(n): the graphics cursor, 0 and 1 in the viewport's pixels, 2 and 3 in world units. */
int32_t rt_point_cursor_impl(int32_t which) {
    rt_image *img = rt_gfx_need_dest();
    if (!img) return 0;
    const rt_gfx_state *st = img->state;
    int32_t px, py;
    rt_gfx_to_pixel(img, st->last_x, st->last_y, &px, &py);
    int relative = st->view_relative || st->window_on;
    switch (which) {
    case 0: return px - (relative ? st->clip_x1 : 0);
    case 1: return py - (relative ? st->clip_y1 : 0);
    case 2: return (int32_t)floor(st->last_x + 0.5);
    case 3: return (int32_t)floor(st->last_y + 0.5);
    default: rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL); return 0;
    }
}
