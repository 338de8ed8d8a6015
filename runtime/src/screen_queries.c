/* CSRLIN, POS and LPOS: where the console's and the printer's cursors stand, counted from 1.
 * A line filled to its last column reads as the start of the next one, where the next
 * character will go. */
#include "rt_internal.h"

static int32_t column_of(const rt_cursor *c) {
    return c->width > 0 && c->column >= c->width ? 1 : c->column + 1;
}

int32_t rt_csrlin(void) {
    const rt_cursor *c = rt_console();
    int pending_wrap = c->width > 0 && c->column >= c->width && c->row < 24;
    return c->row + 1 + pending_wrap;
}

int32_t rt_pos(int32_t unused) {
    (void)unused;
    return column_of(rt_console());
}

int32_t rt_lpos(int32_t unused) {
    (void)unused;
    return column_of(rt_printer());
}
