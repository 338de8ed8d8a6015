/* The image extension functions: making, copying and measuring images, choosing where drawing
 * goes (_DEST) and where POINT and _PUTIMAGE read (_SOURCE), and colour values. A colour of a
 * 32-bit image is 0xAARRGGBB; of an indexed image, the palette entry nearest in colour. */
#include <stdlib.h>
#include <string.h>

#include "console/console.h"
#include "console/screen.h"
#include "graphics.h"
#include "program/program.h"
#include "rt_public.h"

/* Makes, copies and measures images, selects where drawing goes and where reads come from, and
   converts between colour components and colour values. The selected destination and source live
   in graphics.c and the handle table in image.c, so nothing here keeps state of its own. Handles
   are resolved by image_or_error and the current destination by dest_or_error; both raise the
   error and give NULL, which their callers turn into a result of 0. Components are packed by
   rt_rgb32_alpha and, for indexed images, narrowed to a palette index by color_for; part_of goes
   the other way through argb_in. */
enum { OMITTED = -999999, CONSOLE_DEST = 1 };

static int32_t illegal(void) {
    rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
    return 0;
}

/* Handle 0 also fails here in SCREEN 0, because the text screen has no page to return. */
static rt_image *image_or_error(int32_t handle) {
    rt_image *img = rt_image_of(handle);
    if (!img) illegal();
    return img;
}

/* _NEWIMAGE(width, height, mode): mode 32 for 32-bit pixels, 256 for 256 colours, or a SCREEN
 * mode's number for an image of its colours. */
int32_t rt_newimage(int32_t width, int32_t height, int32_t mode) {
    const rt_mode_info *m = rt_mode_find(mode);
    /* Mode 32 gives 0, the mark of 32-bit pixels; mode 12 gives 16 and mode 13 gives 256 from the
       table. Mode 0 is not in the table, so it gives -1 and is refused below. */
    int32_t colors = mode == 32 ? 0 : mode == 256 ? 256 : m ? m->colors : -1;
    if (colors < 0 || width <= 0 || height <= 0) return illegal();
    rt_image *img = rt_image_new(width, height, colors);
    if (!img) {
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return 0;
    }
    /* 256 is no SCREEN mode, so its image is set up as for mode 13. The mode matters for four
       colours, where mode 10 has a palette of its own. */
    if (colors) rt_image_default_palette(img, m ? mode : 13);
    if (m) img->font = m->cell_height;
    /* When no slot is free, the register call frees the image itself and returns 0, so there is
       nothing to clean up here. */
    return rt_image_register(img);
}

static int32_t copy_of(const rt_image *from) {
    rt_image *img = rt_image_new(from->width, from->height, from->colors);
    if (!img) {
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return 0;
    }
    memcpy(img->pixels, from->pixels, (size_t)from->width * from->height * sizeof *img->pixels);
    /* Read through the palette pointer, since a screen page uses the shared screen palette and not
       its own array. The copy's colours are then independent, while its drawing state stays at the
       defaults of a new image. */
    memcpy(img->own_palette, from->palette, sizeof img->own_palette);
    img->font = from->font;
    img->has_clear_color = from->has_clear_color;
    img->clear_color = from->clear_color;
    return rt_image_register(img);
}

int32_t rt_copyimage0(void) {
    rt_image *img = rt_gfx_source();
    return img ? copy_of(img) : illegal();
}

int32_t rt_copyimage1(int32_t handle) {
    rt_image *img = image_or_error(handle);
    return img ? copy_of(img) : 0;
}

int32_t rt_width(int32_t handle) {
    rt_image *img = rt_image_of(handle);
    if (img) return img->width;
    /* The text screen is measured in character columns, an image in pixels. */
    return handle == 0 ? rt_screen_state()->cols : illegal();
}

int32_t rt_height(int32_t handle) {
    rt_image *img = rt_image_of(handle);
    if (img) return img->height;
    return handle == 0 ? rt_screen_state()->rows : illegal();
}

int32_t rt_dest_width(void) { return rt_gfx_dest() ? rt_gfx_dest()->width : rt_screen_state()->cols; }
int32_t rt_dest_height(void) { return rt_gfx_dest() ? rt_gfx_dest()->height : rt_screen_state()->rows; }

int32_t rt_get_dest(void) {
    /* Asked first, because choosing the console leaves the image destination set underneath. */
    if (rt_dest_is_console()) return CONSOLE_DEST;
    rt_image *img = rt_gfx_dest();
    return img ? img->handle : 0;
}

int32_t rt_get_source(void) {
    rt_image *img = rt_gfx_source();
    return img ? img->handle : 0;
}

/* _DEST _CONSOLE sends PRINT to the console (standard output); _DEST 0 back to the screen. */
void rt_dest(int32_t handle) {
    if (handle == CONSOLE_DEST) {
        rt_set_dest_console(1);
        return;
    }
    rt_image *img = rt_image_of(handle);
    /* Handle 0 is valid even when it finds no image, as in SCREEN 0. */
    if (handle != 0 && !img) {
        illegal();
        return;
    }
    rt_set_dest_console(0);
    /* NULL stands for whichever page is active at the time; storing the page itself would pin
       drawing to it after a page switch and leave a dangling pointer after a mode change. */
    rt_gfx_set_dest(handle == 0 ? NULL : img);
}

void rt_source(int32_t handle) {
    rt_image *img = rt_image_of(handle);
    if (handle != 0 && !img) {
        illegal();
        return;
    }
    rt_gfx_set_source(handle == 0 ? NULL : img);
}

static uint32_t byte_of(int32_t v) { return v < 0 ? 0 : v > 255 ? 255 : (uint32_t)v; }

int32_t rt_rgb32_alpha(int32_t r, int32_t g, int32_t b, int32_t a) {
    /* Components are clamped and shifted unsigned, so 255, 128, 0 with alpha 255 gives 0xFFFF8000,
       which is -32768 as the signed result. */
    return (int32_t)(byte_of(a) << 24 | byte_of(r) << 16 | byte_of(g) << 8 | byte_of(b));
}

int32_t rt_rgb32(int32_t r, int32_t g, int32_t b) { return rt_rgb32_alpha(r, g, b, 255); }

/* The palette entry nearest to a colour, by the sum of squared differences. */
static int32_t nearest_index(const rt_image *img, uint32_t rgb) {
    int32_t best = 0;
    int64_t best_distance = INT64_MAX;
    for (int32_t i = 0; i < img->colors; ++i) {
        int64_t d = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            int64_t diff = (int64_t)((img->palette[i] >> shift) & 255) - (int64_t)((rgb >> shift) & 255);
            d += diff * diff;
        }
        /* Strictly less, so the lowest index wins a tie. In the default 16 colours, pure red is
           7225 away from entry 4 (0xAA0000) and 14450 from entry 12 (0xFF5555), so it becomes 4. */
        if (d < best_distance) {
            best_distance = d;
            best = i;
        }
    }
    return best;
}

static int32_t color_for(const rt_image *img, int32_t r, int32_t g, int32_t b, int32_t a) {
    int32_t value = rt_rgb32_alpha(r, g, b, a);
    /* An indexed image has no alpha to hold, so it is masked off before the search. */
    return img->colors == 0 ? value : nearest_index(img, (uint32_t)value & 0xFFFFFF);
}

static rt_image *dest_or_error(void) {
    rt_image *img = rt_gfx_dest();
    if (!img) illegal();
    return img;
}

int32_t rt_rgb_dest(int32_t r, int32_t g, int32_t b) {
    rt_image *img = dest_or_error();
    return img ? color_for(img, r, g, b, 255) : 0;
}

int32_t rt_rgba_dest(int32_t r, int32_t g, int32_t b, int32_t a) {
    rt_image *img = dest_or_error();
    return img ? color_for(img, r, g, b, a) : 0;
}

int32_t rt_rgb_img(int32_t r, int32_t g, int32_t b, int32_t handle) {
    rt_image *img = image_or_error(handle);
    return img ? color_for(img, r, g, b, 255) : 0;
}

int32_t rt_rgba_img(int32_t r, int32_t g, int32_t b, int32_t a, int32_t handle) {
    rt_image *img = image_or_error(handle);
    return img ? color_for(img, r, g, b, a) : 0;
}

int32_t rt_red32(int32_t c) { return (int32_t)(((uint32_t)c >> 16) & 255); }
int32_t rt_green32(int32_t c) { return (int32_t)(((uint32_t)c >> 8) & 255); }
int32_t rt_blue32(int32_t c) { return (int32_t)((uint32_t)c & 255); }
int32_t rt_alpha32(int32_t c) { return (int32_t)(((uint32_t)c >> 24) & 255); }

/* The ARGB a colour value stands for in an image. */
static uint32_t argb_in(const rt_image *img, int32_t c) {
    /* The mask keeps any value inside the 256 entries, and palette colours count as opaque, so
       their alpha reads as 255. */
    return img->colors == 0 ? (uint32_t)c : 0xFF000000u | img->palette[(uint32_t)c & 255];
}

static int32_t part_of(int32_t c, int32_t handle, int shift) {
    /* The omitted mark cannot clash with an image, as the lowest handle given out is -1024. */
    rt_image *img = handle == OMITTED ? dest_or_error() : image_or_error(handle);
    return img ? (int32_t)((argb_in(img, c) >> shift) & 255) : 0;
}

int32_t rt_red(int32_t c) { return part_of(c, OMITTED, 16); }
int32_t rt_green(int32_t c) { return part_of(c, OMITTED, 8); }
int32_t rt_blue(int32_t c) { return part_of(c, OMITTED, 0); }
int32_t rt_alpha(int32_t c) { return part_of(c, OMITTED, 24); }
int32_t rt_red2(int32_t c, int32_t h) { return part_of(c, h, 16); }
int32_t rt_green2(int32_t c, int32_t h) { return part_of(c, h, 8); }
int32_t rt_blue2(int32_t c, int32_t h) { return part_of(c, h, 0); }
int32_t rt_alpha2(int32_t c, int32_t h) { return part_of(c, h, 24); }
