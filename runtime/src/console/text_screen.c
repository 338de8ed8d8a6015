/* LOCATE, COLOR, CLS, WIDTH and VIEW PRINT on the text screen.
 *
 * Operands arrive 1-based as the program wrote them; RT_LEFT_OUT for a row, a column or a WIDTH
 * size, and -1 for a cursor operand, mean "left out": that setting stays. A value the screen cannot take is an
 * Illegal function call and changes nothing. In redirected mode the screen is kept all the same
 * (for the screen dump), but the output's own column is not moved: the file holds only what was
 * written. */
#include <string.h>

#include "console/console.h"
#include "console/screen.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

enum { MAX_FOREGROUND = 31, MAX_BACKGROUND = 15, MAX_SCAN_LINE = 31 };

static int illegal(void) {
    rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
    return 0;
}

static void changed(void) {
    rt_screen_sync_console();
    rt_console_show(0);
}

static int in_range(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

void rt_locate(int32_t row, int32_t column) {
    rt_screen *s = rt_screen_state();
    int keep_row = row == RT_LEFT_OUT, keep_column = column == RT_LEFT_OUT;
    if ((!keep_row && !in_range(row, 1, s->rows)) || (!keep_column && !in_range(column, 1, s->cols))) {
        illegal();
        return;
    }
    rt_screen_move(keep_row ? s->row : row - 1, keep_column ? (s->col < s->cols ? s->col : s->cols - 1) : column - 1);
    changed();
}

void rt_locate_cursor3(int32_t cursor, int32_t start, int32_t stop) {
    rt_screen *s = rt_screen_state();
    if (!in_range(cursor, -1, 1) || !in_range(start, -1, MAX_SCAN_LINE) || !in_range(stop, -1, MAX_SCAN_LINE)) {
        illegal();
        return;
    }
    if (cursor >= 0) s->cursor_visible = cursor;
    if (start >= 0) s->cursor_start = start;
    if (stop >= 0) s->cursor_stop = stop;
    s->changes++;
    changed();
}

/* Foreground 0-15, or 16-31 for the same colours blinking; background 0-7 (8-15 show as 0-7:
 * the text screen has eight background colours). */
static void set_colors(int32_t foreground, int32_t background) {
    if (rt_screen_hooks_get()) return; /* a graphics mode: its own COLOR follows */
    rt_screen *s = rt_screen_state();
    int32_t fg = foreground >= 0 ? foreground : ((s->attr >> 3) & 16) | (s->attr & 15);
    int32_t bg = background >= 0 ? background : (s->attr >> 4) & 7;
    if (!in_range(fg, 0, MAX_FOREGROUND) || !in_range(bg, 0, MAX_BACKGROUND)) {
        illegal();
        return;
    }
    s->attr = rt_screen_attr_byte(fg, bg);
}

void rt_color(int32_t foreground, int32_t background) { set_colors(foreground, background); }

/* The border of a CGA screen has no counterpart in a window; it is checked and otherwise left. */
void rt_color_border(int32_t foreground, int32_t background, int32_t border) {
    if (!rt_screen_hooks_get() && !in_range(border, 0, 15)) {
        illegal();
        return;
    }
    set_colors(foreground, background);
}

void rt_color_border_only(int32_t border) {
    if (!rt_screen_hooks_get() && !in_range(border, 0, 15)) illegal();
}

void rt_color_fg_only(int32_t foreground) {
    if (foreground < 0 && !rt_screen_hooks_get()) illegal();
    else set_colors(foreground, -1);
}

void rt_color_bg_only(int32_t background) {
    if (background < 0 && !rt_screen_hooks_get()) illegal();
    else set_colors(-1, background);
}

/* A graphics mode clears its page as well; it decides what the viewports leave. */
static const rt_screen_hooks *graphics_hooks(void) {
    const rt_screen_hooks *hooks = rt_screen_hooks_get();
    return hooks && hooks->cls ? hooks : NULL;
}

static int background_ok(int64_t color) { return color >= -1 && color <= MAX_BACKGROUND; }

static uint8_t attr_with_background(int64_t color) {
    uint8_t attr = rt_screen_state()->attr;
    return color < 0 ? attr : (uint8_t)((attr & 0x8F) | ((color & 7) << 4));
}

/* CLS: the text screen has no graphics viewport, so CLS 0 and CLS 1 clear every row and CLS 2
 * and CLS without a mode (-1 here) only the VIEW PRINT rows. */
static void clear_screen(int32_t mode, int64_t color) {
    const rt_screen_hooks *hooks = graphics_hooks();
    rt_text_target *image = rt_dest_is_console() ? NULL : rt_console_text_target();
    if (image) {
        image->cls(mode, color);
    } else if (hooks) {
        hooks->cls(mode, color);
    } else if (!background_ok(color)) {
        illegal();
        return;
    } else if (mode == 0 || mode == 1) {
        rt_screen_clear_all(attr_with_background(color));
    } else {
        rt_screen_clear_view(attr_with_background(color));
    }
    changed();
}

/* CLS with a mode: 0, 1 or 2; any other, -1 too, is Illegal function call. */
void rt_cls_mode(int32_t mode, int64_t color) {
    if (mode < 0 || mode > 2) illegal();
    else clear_screen(mode, color);
}

void rt_cls(void) { clear_screen(-1, -1); }

/* CLS , colour: the viewport cleared in that background colour. */
void rt_cls_color(int64_t color) {
    if (color < 0) illegal();
    else clear_screen(-1, color);
}

/* WIDTH 40 or 80 columns and 25, 43 or 50 lines, as the text screen of a VGA offers them; a
 * change clears the screen and ends VIEW PRINT. */
void rt_width_console(int32_t columns, int32_t lines) {
    if (columns == 0 || lines == 0) {
        illegal();
        return;
    }
    if (columns == RT_LEFT_OUT) columns = 0;
    if (lines == RT_LEFT_OUT) lines = 0;
    const rt_screen_hooks *hooks = rt_screen_hooks_get();
    if (hooks && hooks->width) {
        hooks->width(columns, lines);
        changed();
        return;
    }
    rt_screen *s = rt_screen_state();
    int32_t cols = columns ? columns : s->cols;
    int32_t rows = lines ? lines : s->rows;
    if ((cols != 40 && cols != 80) || (rows != 25 && rows != 43 && rows != 50)) {
        illegal();
        return;
    }
    uint8_t attr = s->attr;
    s->cols = cols;
    s->rows = rows;
    s->view_top = 0;
    s->view_bottom = rows - 1;
    rt_screen_clear_view(attr);
    rt_screen_cursor()->width = cols;
    changed();
}

/* A device name as WIDTH takes it: "LPT1:" or "SCRN:", in any case, the colon optional. */
static int is_device(const char *name, const char *device) {
    const char *text = rt_str_text(name);
    int32_t length = rt_str_length(name);
    int32_t want = (int32_t)strlen(device);
    if (length == want + 1 && text[want] == ':') length = want;
    if (length != want) return 0;
    for (int32_t i = 0; i < want; ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z') c = (char)(c - 32);
        if (c != device[i]) return 0;
    }
    return 1;
}

/* WIDTH "LPT1:", n sets the printer's line width; WIDTH "SCRN:", n the screen's columns.
 * There are no serial ports. */
void rt_width_device(const char *device, int32_t width) {
    if (is_device(device, "LPT1")) rt_lprint_set_width(width);
    else if (is_device(device, "SCRN")) rt_width_console(width, RT_LEFT_OUT);
    else if (is_device(device, "COM1") || is_device(device, "COM2")) rt_raise_error(RT_ERR_DEVICE_UNAVAILABLE);
    else rt_raise_error(RT_ERR_BAD_FILE_NAME);
}

/* VIEW PRINT top TO bottom limits scrolling and CLS to those rows; without rows it ends. The
 * cursor goes to the viewport's first row. */
void rt_view_print(int32_t top, int32_t bottom) {
    rt_screen *s = rt_screen_state();
    if (top == 0 && bottom == 0) {
        top = 1;
        bottom = s->rows;
    }
    if (!in_range(top, 1, s->rows) || !in_range(bottom, top, s->rows)) {
        illegal();
        return;
    }
    s->view_top = top - 1;
    s->view_bottom = bottom - 1;
    rt_screen_move(s->view_top, 0);
    changed();
}
