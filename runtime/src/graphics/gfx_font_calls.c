/* The font statements and functions: _FONT, _FREEFONT, _FONTWIDTH, _FONTHEIGHT, _PRINTWIDTH
 * and _PRINTMODE. A font chosen for the screen resizes its text to the font's cells (what is
 * drawn stays); SCREEN 0's text keeps its 8 x 16 cells. */
#include "console/console.h"
#include "console/screen.h"
#include "fonts/gfx_fonts.h"
#include "graphics/graphics.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

enum { OMITTED = -999999 };

static int illegal(void) {
    rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
    return 0;
}

static int font_exists(int32_t handle) { return rt_font_is_builtin(handle) || rt_font_loaded(handle) != NULL; }

/* The image an optional handle names, else the destination; NULL (after error 5) for an
 * unknown handle or a destination that is the text screen. */
static rt_image *target_image(int64_t image, int given) {
    rt_image *img = given && image != OMITTED ? rt_image_of((int32_t)image) : rt_gfx_dest();
    if (!img) illegal();
    return img;
}

static int is_screen_page(const rt_image *img) {
    const rt_image *page = rt_gfx_screen_page();
    return page && img->state == page->state;
}

static int32_t clamp(int32_t value, int32_t low, int32_t high) {
    return value < low ? low : value > high ? high : value;
}

/* The screen's text takes the new cells; the cursor stays on the pixel row it was on. */
static void resize_screen_text(rt_image *img, int32_t old_height) {
    int32_t cell_width, cell_height;
    rt_font_text_cell(img, &cell_width, &cell_height);
    rt_screen *s = rt_screen_state();
    int32_t pixel_row = s->row * old_height;
    const rt_screen_hooks *hooks = rt_screen_hooks_get();
    rt_screen_set_hooks(NULL); /* the pixels are the program's drawing: keep them */
    rt_screen_set_size(clamp(img->width / cell_width, 1, RT_SCREEN_MAX_COLS),
                       clamp(img->height / cell_height, 1, RT_SCREEN_MAX_ROWS));
    rt_screen_set_hooks(hooks);
    rt_screen_move(clamp((pixel_row + cell_height - 1) / cell_height, 0, s->rows - 1), 0);
    rt_screen_cursor()->width = s->cols;
    rt_screen_sync_console();
}

static void set_font(rt_image *img, int32_t handle) {
    if (!img) return;
    if (!font_exists(handle)) {
        illegal();
        return;
    }
    int32_t old_height = rt_font_line_height(rt_font_handle_of(img));
    img->state->font = handle;
    if (is_screen_page(img)) resize_screen_text(img, old_height);
}

void rt_set_font(int64_t handle) {
    rt_image *img = rt_gfx_dest();
    if (img) set_font(img, (int32_t)handle);
    else if (!font_exists((int32_t)handle)) illegal();
    else if (handle != 16) rt_raise_error(RT_ERR_FEATURE_UNAVAILABLE); /* SCREEN 0 keeps its cells */
}

void rt_set_font_image(int64_t handle, int64_t image) { set_font(target_image(image, 1), (int32_t)handle); }

int64_t rt_get_font(void) { return rt_font_handle_of(rt_gfx_dest()); }

int64_t rt_get_font_image(int64_t image) {
    rt_image *img = target_image(image, 1);
    return img ? rt_font_handle_of(img) : 0;
}

/* A font that an image still draws with cannot go. */
void rt_freefont(int64_t handle) {
    rt_font *font = rt_font_loaded((int32_t)handle);
    if (!font || rt_image_font_in_use(font->handle)) {
        illegal();
        return;
    }
    rt_font_unregister(font);
}

/* Without a handle: the destination's font. */
static int32_t font_of_call(int64_t handle, int32_t given) {
    if (!given) return rt_font_handle_of(rt_gfx_dest());
    return font_exists((int32_t)handle) ? (int32_t)handle : illegal();
}

int32_t rt_fontwidth(int64_t handle, int32_t given) {
    int32_t font = font_of_call(handle, given);
    return font ? rt_font_fixed_width(font) : 0;
}

int32_t rt_fontheight(int64_t handle, int32_t given) {
    int32_t font = font_of_call(handle, given);
    return font ? rt_font_line_height(font) : 0;
}

/* The pixels the text takes in the image's font; in SCREEN 0, 8 to a character. */
int32_t rt_printwidth(const char *text, int64_t image, int32_t given) {
    int32_t length = rt_str_length(text);
    if (!given && !rt_gfx_dest()) return length * RT_CELL_WIDTH;
    rt_image *img = target_image(image, given);
    if (!img) return 0;
    const unsigned char *bytes = (const unsigned char *)rt_str_text(text);
    int32_t width = 0;
    for (int32_t i = 0; i < length; ++i) width += rt_font_advance(img, bytes[i]);
    return width;
}

void rt_printmode(int64_t mode, int64_t image, int32_t given) {
    rt_image *img = target_image(image, given);
    if (!img) return;
    if (mode < RT_PRINT_KEEP_BACKGROUND || mode > RT_PRINT_FILL_BACKGROUND) {
        illegal();
        return;
    }
    img->state->print_mode = (int32_t)mode;
}

/* The text screen of SCREEN 0 always fills the background. */
int32_t rt_printmode_get(int64_t image, int32_t given) {
    if (!given && !rt_gfx_dest()) return RT_PRINT_FILL_BACKGROUND;
    rt_image *img = target_image(image, given);
    if (!img) return 0;
    return img->state->print_mode ? img->state->print_mode : RT_PRINT_FILL_BACKGROUND;
}
