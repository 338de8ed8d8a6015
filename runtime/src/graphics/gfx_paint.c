/* PAINT: fills the area around a point up to the border colour, in a colour or a tile pattern.
 * The fill works span by span with a stack of spans to look at and a map of the pixels already
 * filled, so that it ends on any shape and takes time in proportion to the area. */
#include <stdlib.h>
#include <string.h>

#include "graphics.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

typedef struct span_seed {
    int32_t x, y;
} span_seed;

typedef struct fill_job {
    rt_image *img;
    uint32_t border;
    const unsigned char *tile;
    int32_t tile_length;
    uint32_t color;
    unsigned char *done;
    span_seed *stack;
    size_t count, capacity;
} fill_job;

/* A tile row is one byte per bit plane (four in the 16-colour modes, two bits a pixel in the
 * 4-colour mode, one byte a pixel in the 256-colour mode); rows repeat down the screen. */
static uint32_t tile_color(const fill_job *job, int32_t x, int32_t y) {
    const rt_image *img = job->img;
    if (!job->tile) return job->color;
    int32_t planes = img->colors == 16 ? 4 : 1;
    if (img->colors == 256 || img->colors == 0) {
        int32_t rows = job->tile_length / 8 ? job->tile_length / 8 : 1;
        int32_t at = (y % rows) * 8 + x % 8;
        return at < job->tile_length ? job->tile[at] : 0;
    }
    int32_t rows = job->tile_length / planes ? job->tile_length / planes : 1;
    const unsigned char *row = job->tile + (y % rows) * planes;
    if (img->colors == 4) {
        int32_t shift = 6 - 2 * (x % 4);
        return (uint32_t)(row[0] >> shift) & 3;
    }
    uint32_t value = 0;
    for (int32_t p = 0; p < planes && (y % rows) * planes + p < job->tile_length; ++p)
        if (row[p] & (0x80u >> (x % 8))) value |= 1u << p;
    return value;
}

static int fillable(const fill_job *job, int32_t x, int32_t y) {
    const rt_gfx_state *st = job->img->state;
    if (x < st->clip_x1 || x > st->clip_x2 || y < st->clip_y1 || y > st->clip_y2) return 0;
    size_t at = (size_t)y * job->img->width + x;
    return !job->done[at] && job->img->pixels[at] != job->border;
}

static int push(fill_job *job, int32_t x, int32_t y) {
    if (job->count == job->capacity) {
        size_t capacity = job->capacity ? job->capacity * 2 : 256;
        span_seed *grown = realloc(job->stack, capacity * sizeof *grown);
        if (!grown) return 0;
        job->stack = grown;
        job->capacity = capacity;
    }
    job->stack[job->count++] = (span_seed){x, y};
    return 1;
}

/* Seeds one point per run of fillable pixels in row y between x1 and x2. */
static int seed_row(fill_job *job, int32_t x1, int32_t x2, int32_t y) {
    int in_run = 0;
    for (int32_t x = x1; x <= x2; ++x) {
        int open = fillable(job, x, y);
        if (open && !in_run && !push(job, x, y)) return 0;
        in_run = open;
    }
    return 1;
}

static int fill_span(fill_job *job, span_seed seed) {
    if (!fillable(job, seed.x, seed.y)) return 1;
    int32_t left = seed.x, right = seed.x, y = seed.y;
    while (fillable(job, left - 1, y)) left--;
    while (fillable(job, right + 1, y)) right++;
    rt_image *img = job->img;
    for (int32_t x = left; x <= right; ++x) {
        size_t at = (size_t)y * img->width + x;
        job->done[at] = 1;
        img->pixels[at] = tile_color(job, x, y);
    }
    return seed_row(job, left, right, y - 1) && seed_row(job, left, right, y + 1);
}

static void flood(rt_image *img, double x, double y, fill_job *job) {
    int32_t px, py;
    rt_gfx_to_pixel(img, x, y, &px, &py);
    rt_gfx_set_last(img, x, y);
    job->img = img;
    job->done = calloc((size_t)img->width * img->height, 1);
    int ok = job->done != NULL && push(job, px, py);
    while (ok && job->count > 0) ok = fill_span(job, job->stack[--job->count]);
    free(job->done);
    free(job->stack);
    if (!ok) rt_raise_error(RT_ERR_OUT_OF_MEMORY);
}

void rt_paint_gfx(double x, double y, int32_t paint, int32_t border) {
    rt_image *img = rt_gfx_need_dest();
    if (!img) return;
    fill_job job = {0};
    job.color = rt_gfx_color_arg(img, paint);
    job.border = border == -1 ? job.color : rt_gfx_color_arg(img, border);
    flood(img, x, y, &job);
}

void rt_paint_step_gfx(double dx, double dy, int32_t paint, int32_t border) {
    rt_image *img = rt_gfx_need_dest();
    if (img) rt_paint_gfx(img->state->last_x + dx, img->state->last_y + dy, paint, border);
}

/* PAINT (x, y), tile$ [, border]: the tile needs 1 to 64 rows. */
void rt_paint_tile_gfx(double x, double y, const char *tile, int32_t border, int32_t step) {
    rt_image *img = rt_gfx_need_dest();
    if (!img) return;
    int32_t length = rt_str_length(tile);
    if (length < 1 || length > 256) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    if (step) {
        x += img->state->last_x;
        y += img->state->last_y;
    }
    fill_job job = {0};
    job.tile = (const unsigned char *)rt_str_text(tile);
    job.tile_length = length;
    job.border = border == -1 ? img->state->fg : rt_gfx_color_arg(img, border);
    flood(img, x, y, &job);
}
