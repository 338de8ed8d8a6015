/* CSRLIN, POS and LPOS: where the screen's, the console's and the printer's cursors stand,
 * counted from 1. A line filled to its last column reads as the start of the next one, where
 * the next character will go. */
#include "console/console.h"
#include "console/screen.h"
#include "rt_public.h"

static int32_t column_of(const rt_cursor *c) { return rt_cursor_wraps(c) && c->column >= c->width ? 1 : c->column + 1; }

/* The text screen's row, which LOCATE, CLS and VIEW PRINT move as well as output. */
int32_t rt_csrlin(void) {
    const rt_screen *s = rt_screen_state();
    int pending_wrap = s->col >= s->cols && s->row < s->view_bottom;
    return s->row + 1 + pending_wrap;
}

int32_t rt_pos(int32_t unused) {
    (void)unused;
    return column_of(rt_console());
}

int32_t rt_lpos(int32_t unused) {
    (void)unused;
    return column_of(rt_printer());
}
