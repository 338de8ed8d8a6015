/* Transparency of images: _SETALPHA writes the alpha of a 32-bit image's pixels, _CLEARCOLOR
 * names the one colour of an image that _PUTIMAGE leaves out. Colours are matched on their red,
 * green and blue only, so a colour made with _RGB32 finds the pixels a program drew with it
 * whatever alpha they carry by then. */
#include "graphics.h"
#include "program/program.h"
#include "rt_public.h"

enum { OMITTED = -999999 };

static int illegal(void) {
    rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
    return 0;
}

rt_image *rt_image_arg(int64_t handle, int given) {
    if (!given || handle == OMITTED) return rt_gfx_need_dest();
    rt_image *img = handle >= INT32_MIN && handle <= 0 ? rt_image_of((int32_t)handle) : NULL;
    if (!img) illegal();
    return img;
}

static int same_rgb(uint32_t a, uint32_t b) { return ((a ^ b) & 0xFFFFFFu) == 0; }

int rt_image_is_clear(const rt_image *img, uint32_t value) {
    if (!img->has_clear_color) return 0;
    return img->colors == 0 ? same_rgb(value, img->clear_color) : value == img->clear_color;
}

/* _SETALPHA alpha [, colour] [, image]: without a colour every pixel takes the alpha. Indexed
 * images hold palette numbers, which have no alpha to set. */
void rt_setalpha_ex(int32_t alpha, int32_t color_given, int64_t color, int64_t image, int32_t image_given) {
    rt_image *img = rt_image_arg(image, image_given);
    if (!img) return;
    if (img->colors != 0 || alpha < 0 || alpha > 255) {
        illegal();
        return;
    }
    int every = !color_given || color == OMITTED;
    uint32_t wanted = (uint32_t)color, a = (uint32_t)alpha << 24;
    size_t count = (size_t)img->width * (size_t)img->height;
    for (size_t i = 0; i < count; ++i) {
        uint32_t p = img->pixels[i];
        if (every || same_rgb(p, wanted)) img->pixels[i] = (p & 0xFFFFFFu) | a;
    }
    rt_gfx_changed();
    rt_gfx_present_if_auto();
}

/* _CLEARCOLOR colour [, image]: a palette number of an indexed image, or any 32-bit colour. */
void rt_clearcolor(int64_t color, int64_t image, int32_t image_given) {
    rt_image *img = rt_image_arg(image, image_given);
    if (!img) return;
    if (img->colors != 0 && (color < 0 || color >= img->colors)) {
        illegal();
        return;
    }
    img->clear_color = (uint32_t)color;
    img->has_clear_color = 1;
}

/* _CLEARCOLOR _NONE [, image]: every colour is copied again. */
void rt_clearcolor_none(int64_t image, int32_t image_given) {
    rt_image *img = rt_image_arg(image, image_given);
    if (img) img->has_clear_color = 0;
}
