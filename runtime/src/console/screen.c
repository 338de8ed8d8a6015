/* The text screen: characters and attributes of every cell, the cursor and the viewport.
 *
 * Writing follows the console's cursor rules: the column after the last is a pending wrap,
 * taken only when more text follows, and a line end in the viewport's last row scrolls the
 * viewport up by one. CR, LF and CR LF each end a line, so the CR LF the console writes is one
 * line end. Every other byte is a glyph of code page 437. */
#include <string.h>

#include "console/console.h"
#include "console/screen.h"

enum { DEFAULT_ATTR = 0x07, DEFAULT_COLS = 80, DEFAULT_ROWS = 25 };

static rt_screen g_screen;
static int g_ready;
static const rt_screen_hooks *g_hooks;

void rt_screen_set_hooks(const rt_screen_hooks *hooks) { g_hooks = hooks; }
const rt_screen_hooks *rt_screen_hooks_get(void) { return g_hooks; }

static void fill(int32_t first_row, int32_t last_row, uint8_t attr) {
    rt_screen *s = &g_screen;
    size_t from = (size_t)first_row * (size_t)s->cols;
    size_t count = (size_t)(last_row - first_row + 1) * (size_t)s->cols;
    memset(s->chars + from, ' ', count);
    memset(s->attrs + from, attr, count);
    if (g_hooks) g_hooks->clear(first_row, last_row);
}

void rt_screen_reset(void) {
    rt_screen *s = &g_screen;
    memset(s, 0, sizeof *s);
    s->cols = DEFAULT_COLS;
    s->rows = DEFAULT_ROWS;
    s->view_bottom = DEFAULT_ROWS - 1;
    s->attr = DEFAULT_ATTR;
    s->cursor_start = 14;
    s->cursor_stop = 15;
    fill(0, s->rows - 1, DEFAULT_ATTR);
    g_ready = 1;
}

rt_screen *rt_screen_state(void) {
    if (!g_ready) rt_screen_reset();
    return &g_screen;
}

void rt_screen_set_size(int32_t cols, int32_t rows) {
    rt_screen *s = rt_screen_state();
    s->cols = cols;
    s->rows = rows;
    s->view_top = 0;
    s->view_bottom = rows - 1;
    rt_screen_clear_view(s->attr);
}

uint8_t rt_screen_attr_byte(int32_t foreground, int32_t background) {
    uint8_t blink = (uint8_t)((foreground & 16) << 3);
    return (uint8_t)(blink | ((background & 7) << 4) | (foreground & 15));
}

static void scroll_view(void) {
    rt_screen *s = &g_screen;
    size_t width = (size_t)s->cols;
    size_t top = (size_t)s->view_top * width;
    size_t moved = (size_t)(s->view_bottom - s->view_top) * width;
    memmove(s->chars + top, s->chars + top + width, moved);
    memmove(s->attrs + top, s->attrs + top + width, moved);
    if (g_hooks) g_hooks->scroll(s->view_top, s->view_bottom);
    fill(s->view_bottom, s->view_bottom, s->attr);
    s->scrolls++;
}

void rt_screen_newline(void) {
    rt_screen *s = rt_screen_state();
    s->col = 0;
    if (s->row == s->view_bottom) scroll_view();
    else if (s->row < s->rows - 1) s->row++;
    s->changes++;
}

static void put_glyph(uint8_t c) {
    rt_screen *s = &g_screen;
    if (s->col >= s->cols) rt_screen_newline();
    size_t at = (size_t)s->row * (size_t)s->cols + (size_t)s->col;
    s->chars[at] = c;
    s->attrs[at] = s->attr;
    if (g_hooks) g_hooks->cell(s->row, s->col);
    s->col++;
}

void rt_screen_write(const char *bytes, int64_t count) {
    rt_screen *s = rt_screen_state();
    for (int64_t i = 0; i < count; ++i) {
        uint8_t c = (uint8_t)bytes[i];
        int pair = c == '\n' && s->after_cr;
        s->after_cr = c == '\r';
        if (pair) continue;
        if (c == '\r' || c == '\n') rt_screen_newline();
        else put_glyph(c);
    }
    s->changes++;
}

void rt_screen_move(int32_t row, int32_t col) {
    rt_screen *s = rt_screen_state();
    s->row = row;
    s->col = col;
    s->after_cr = 0;
    s->changes++;
}

void rt_screen_clear_view(uint8_t attr) {
    rt_screen *s = rt_screen_state();
    fill(s->view_top, s->view_bottom, attr);
    rt_screen_move(s->view_top, 0);
}

void rt_screen_clear_all(uint8_t attr) {
    rt_screen *s = rt_screen_state();
    fill(0, s->rows - 1, attr);
    rt_screen_move(s->view_top, 0);
}

void rt_screen_sync_console(void) {
    if (rt_output_mode() != RT_OUTPUT_WINDOW) return;
    rt_screen *s = rt_screen_state();
    rt_screen_cursor()->column = s->col;
    rt_screen_cursor()->width = s->cols;
}

static int row_is_blank(int32_t row) {
    const rt_screen *s = &g_screen;
    const uint8_t *c = s->chars + (size_t)row * (size_t)s->cols;
    for (int32_t i = 0; i < s->cols; ++i)
        if (c[i] != ' ') return 0;
    return 1;
}

/* The ended program's prompt goes on the screen's last row; whatever the program left there is
 * scrolled up first, never written over. */
void rt_screen_end_prompt(void) {
    static const char prompt[] = "Press any key to continue";
    rt_screen *s = rt_screen_state();
    int32_t last = s->rows - 1;
    s->view_top = 0;
    s->view_bottom = last;
    rt_screen_move(last, 0);
    if (!row_is_blank(last)) rt_screen_newline();
    int32_t n = (int32_t)sizeof prompt - 1;
    rt_screen_write(prompt, n < s->cols ? n : s->cols - 1);
    rt_screen_sync_console();
}
