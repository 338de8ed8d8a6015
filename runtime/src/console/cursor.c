/* The output column of a text device (the console, the printer).
 *
 * Wrapping is lazy: after the last column is filled the column equals the width, and the line
 * break is written only when more text follows, so an 80-character line ends with one CR LF,
 * not two. CR and LF in the text itself return the column to the start. */
#include "console/console.h"
#include "rt_public.h"

enum { NO_WRAP_WIDTH = 255, ZONE_WIDTH = 14 };

int rt_cursor_wraps(const rt_cursor *c) { return c->width > 0 && c->width < NO_WRAP_WIDTH; }

void rt_cursor_newline(rt_cursor *c) {
    c->write("\r\n", 2);
    c->column = 0;
}

void rt_cursor_text(rt_cursor *c, const char *bytes, int64_t count) {
    int64_t start = 0;
    for (int64_t i = 0; i < count; ++i) {
        char ch = bytes[i];
        if (ch == '\r' || ch == '\n') {
            c->column = 0;
            continue;
        }
        if (rt_cursor_wraps(c) && c->column >= c->width) {
            c->write(bytes + start, i - start);
            start = i;
            rt_cursor_newline(c);
        }
        c->column++;
    }
    c->write(bytes + start, count - start);
}

/* A number never starts on one line and ends on the next. */
void rt_cursor_number(rt_cursor *c, const char *text, int count) {
    if (rt_cursor_wraps(c) && c->column > 0 && c->column + count > c->width) rt_cursor_newline(c);
    rt_cursor_text(c, text, count);
}

void rt_cursor_next_zone(rt_cursor *c) {
    int32_t next = (c->column / ZONE_WIDTH + 1) * ZONE_WIDTH;
    if (rt_cursor_wraps(c) && next >= c->width) {
        rt_cursor_newline(c);
        return;
    }
    static const char blanks[ZONE_WIDTH] = "              ";
    rt_cursor_text(c, blanks, next - c->column);
}

/* TAB(n)'s column (1-based): columns beyond the width wrap around it and columns below 1
 * count as 1, as in classic BASIC. */
int32_t rt_tab_column(const rt_cursor *c, int32_t column) {
    if (column < 1) column = 1;
    if (c->width > 0 && column > c->width) column = (column - 1) % c->width + 1;
    return column;
}

/* Blanks up to that column, on the next line when the cursor is already past it. */
void rt_cursor_tab(rt_cursor *c, int32_t column) {
    column = rt_tab_column(c, column);
    if (c->column + 1 > column) rt_cursor_newline(c);
    static const char blanks[32] = "                                ";
    for (int32_t left = column - 1 - c->column; left > 0; left -= 32) rt_cursor_text(c, blanks, left < 32 ? left : 32);
}
