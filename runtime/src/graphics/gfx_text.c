/* Text in graphics modes: every character the text screen receives is drawn into the page in
 * the drawing colours, in the page's font: by default the mode's 8 x 16, 8 x 14 or 8 x 8 cell
 * font. Scrolling moves the page's pixels with the text. */
#include <string.h>

#include "console/console.h"
#include "console/screen.h"
#include "fonts/gfx_fonts.h"
#include "graphics/graphics.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

/* The screen's text belongs to the screen, whatever _DEST names. */
static rt_image *text_page(void) { return rt_gfx_screen_page(); }

static int32_t line_height(const rt_image *img) { return rt_font_line_height(rt_font_handle_of(img)); }

/* Where a row's text reaches after its first columns. A proportional font places each character
 * after the ones before it; the place after the last character drawn is kept, so that text
 * written along a row costs one step a character. */
static struct {
    const rt_image *img;
    int32_t font, row, col, x;
} g_pen = {NULL, 0, -1, 0, 0};

static int32_t column_x(const rt_image *img, int32_t row, int32_t col) {
    int32_t fixed = rt_font_fixed_width(rt_font_handle_of(img));
    if (fixed) return col * fixed;
    if (g_pen.img == img && g_pen.font == rt_font_handle_of(img) && g_pen.row == row && g_pen.col == col)
        return g_pen.x;
    const rt_screen *s = rt_screen_state();
    int32_t x = 0;
    for (int32_t c = 0; c < col; ++c) x += rt_font_advance(img, s->chars[(size_t)row * s->cols + c]);
    return x;
}

static void draw_cell(int32_t row, int32_t col) {
    rt_image *img = text_page();
    if (!img) return;
    const rt_screen *s = rt_screen_state();
    uint8_t code = s->chars[(size_t)row * s->cols + col];
    int32_t x = column_x(img, row, col);
    g_pen.x = x + rt_font_draw_char(img, x, row * line_height(img), code);
    g_pen.img = img;
    g_pen.font = rt_font_handle_of(img);
    g_pen.row = row;
    g_pen.col = col + 1;
    rt_gfx_changed();
}

static void scroll_rows(int32_t top, int32_t bottom) {
    rt_image *img = text_page();
    g_pen.row = -1;
    if (!img) return;
    int32_t height = line_height(img);
    int32_t y0 = top * height, y1 = (bottom + 1) * height;
    if (y1 > img->height) y1 = img->height;
    if (y1 - y0 <= height) return;
    size_t stride = (size_t)img->width;
    memmove(img->pixels + y0 * stride, img->pixels + (y0 + height) * stride,
            (size_t)(y1 - y0 - height) * stride * sizeof *img->pixels);
}

static void clear_rows(int32_t first, int32_t last) {
    rt_image *img = text_page();
    g_pen.row = -1;
    if (!img) return;
    int32_t height = line_height(img);
    int32_t y0 = first * height, y1 = (last + 1) * height - 1;
    for (int32_t y = y0; y <= y1 && y < img->height; ++y)
        for (int32_t x = 0; x < img->width; ++x) img->pixels[(size_t)y * img->width + x] = img->state->bg;
    rt_gfx_changed();
}

void rt_gfx_render_hook(uint32_t *pixels);

static void shown_size(int32_t *width, int32_t *height) { rt_gfx_visible_size(width, height); }

static const rt_screen_hooks kHooks = {draw_cell,          scroll_rows,     clear_rows,      shown_size,
                                       rt_gfx_render_hook, rt_gfx_cls_mode, rt_gfx_set_width};

void rt_gfx_text_attach(void) { rt_screen_set_hooks(&kHooks); }

/* PRINT on an image that is not the screen: the image keeps its own cursor, in its font's
 * cells, and scrolls its own pixels; the screen's text is left alone. Redirected, the text
 * reaches standard output as well, laid out as the rest of standard output is (one line, one
 * column, 80 wide), while the image wraps at its own width. */
static struct {
    rt_text_target target;
    rt_image *img;
} g_image_text;

static void image_cells(const rt_image *img, int32_t *cols, int32_t *rows) {
    int32_t width, height;
    rt_font_text_cell(img, &width, &height);
    *cols = img->width / width > 0 ? img->width / width : 1;
    *rows = img->height / height > 0 ? img->height / height : 1;
}

static int32_t print_width(int32_t cols) {
    return rt_output_mode() == RT_OUTPUT_REDIRECTED ? rt_screen_cursor()->width : cols;
}

static void image_newline(rt_image *img) {
    int32_t cols, rows, height = line_height(img);
    image_cells(img, &cols, &rows);
    img->text_col = img->text_x = 0;
    if (img->text_row < rows - 1) {
        img->text_row++;
        return;
    }
    size_t stride = (size_t)img->width;
    int32_t kept = (rows - 1) * height;
    if (kept > 0)
        memmove(img->pixels, img->pixels + (size_t)height * stride, (size_t)kept * stride * sizeof *img->pixels);
    for (int32_t y = kept; y < kept + height && y < img->height; ++y)
        for (int32_t x = 0; x < img->width; ++x) img->pixels[(size_t)y * stride + x] = img->state->bg;
}

static void image_write(const char *bytes, int64_t count) {
    rt_image *img = g_image_text.img;
    if (rt_output_mode() == RT_OUTPUT_REDIRECTED) rt_stdout_write(bytes, count);
    if (!img) return;
    int32_t cols, rows;
    image_cells(img, &cols, &rows);
    for (int64_t i = 0; i < count; ++i) {
        uint8_t c = (uint8_t)bytes[i];
        int pair = c == '\n' && img->text_after_cr;
        img->text_after_cr = c == '\r';
        if (pair) continue;
        if (c == '\r' || c == '\n') {
            image_newline(img);
            continue;
        }
        if (img->text_col >= cols) image_newline(img);
        img->text_x += rt_font_draw_char(img, img->text_x, img->text_row * line_height(img), c);
        img->text_col++;
    }
    g_image_text.target.cursor.width = print_width(cols);
    rt_gfx_changed();
}

static void image_cls(int32_t mode, int64_t color) {
    rt_image *img = g_image_text.img;
    rt_gfx_cls_mode(mode, color);
    if (!img) return;
    img->text_row = img->text_col = img->text_x = 0;
    if (rt_output_mode() != RT_OUTPUT_REDIRECTED) g_image_text.target.cursor.column = 0;
}

void rt_gfx_text_follow_dest(void) {
    rt_image *img = rt_gfx_dest();
    if (!img || rt_gfx_is_screen(img)) {
        g_image_text.img = NULL;
        rt_console_set_text_target(NULL);
        return;
    }
    int32_t cols, rows;
    image_cells(img, &cols, &rows);
    g_image_text.img = img;
    if (rt_output_mode() != RT_OUTPUT_REDIRECTED) g_image_text.target.cursor.column = img->text_col;
    g_image_text.target.cursor.width = print_width(cols);
    g_image_text.target.cursor.write = image_write;
    g_image_text.target.cls = image_cls;
    rt_console_set_text_target(&g_image_text.target);
}

/* _PRINTSTRING (x, y), text [, image]: text at a pixel position in the drawing colours,
 * without moving the text cursor. */
void rt_printstring(double x, double y, const char *text, int64_t image) {
    rt_image *img = image == -999999 ? rt_gfx_dest() : rt_image_of((int32_t)image);
    if (!img) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    const unsigned char *bytes = (const unsigned char *)rt_str_text(text);
    int32_t length = rt_str_length(text);
    int32_t px = (int32_t)x, py = (int32_t)y;
    for (int32_t i = 0; i < length; ++i) px += rt_font_draw_char(img, px, py, bytes[i]);
    rt_gfx_changed();
    rt_gfx_present_if_auto();
}
