/* CLS in a graphics mode. CLS 0 clears the whole page and every text row; CLS 1 the graphics
 * viewport of VIEW (the whole page, as CLS 0, when there is none); CLS 2 the rows of VIEW PRINT.
 * CLS without a mode clears the graphics viewport when VIEW set one, else the VIEW PRINT rows
 * when they are not the whole screen, else everything. A colour clears in that colour and leaves
 * the background as it was; an image that is not the screen has no text, and only its pixels are
 * cleared. CLS 0 and 1 put the graphics cursor back in the viewport's middle. */
#include "console/screen.h"
#include "graphics.h"
#include "program/program.h"
#include "rt_public.h"

static int whole_view(const rt_image *img) {
    const rt_gfx_state *st = img->state;
    return st->clip_x1 == 0 && st->clip_y1 == 0 && st->clip_x2 == img->width - 1 && st->clip_y2 == img->height - 1;
}

static int whole_text(void) {
    const rt_screen *s = rt_screen_state();
    return s->view_top == 0 && s->view_bottom == s->rows - 1;
}

static int32_t chosen_mode(const rt_image *img, int32_t mode) {
    if (mode == 1 && whole_view(img)) return 0;
    if (mode >= 0) return mode;
    if (!whole_view(img)) return 1;
    return whole_text() ? 0 : 2;
}

static int color_ok(const rt_image *img, int64_t color) {
    if (color == -1) return 1;
    return color >= 0 && (img->colors == 0 ? color <= 0xFFFFFFFFll : color < img->colors);
}

static void fill_page(rt_image *img, uint32_t color) {
    size_t count = (size_t)img->width * (size_t)img->height;
    for (size_t i = 0; i < count; ++i) img->pixels[i] = color;
}

void rt_gfx_cls_mode(int32_t mode, int64_t color) {
    rt_image *img = rt_gfx_dest();
    if (!img) {
        rt_screen_clear_view(rt_screen_state()->attr);
        return;
    }
    if (!color_ok(img, color)) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    rt_gfx_state *st = img->state;
    uint32_t background = st->bg;
    if (color != -1) st->bg = (uint32_t)color;
    mode = chosen_mode(img, mode);
    int screen = rt_gfx_is_screen(img);
    if (mode == 0) {
        if (screen) rt_screen_clear_all(rt_screen_state()->attr);
        fill_page(img, st->bg);
    } else if (mode == 1 || !screen) {
        rt_gfx_fill_rect(img, st->clip_x1, st->clip_y1, st->clip_x2, st->clip_y2, st->bg);
    } else {
        rt_screen_clear_view(rt_screen_state()->attr);
    }
    st->bg = background;
    if (mode != 2) rt_gfx_centre_cursor(img);
    rt_gfx_changed();
}
