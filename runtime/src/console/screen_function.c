/* SCREEN(row, column[, flag]): what the text screen holds at a cell, counted from 1: its
 * character code, or with a non-zero flag its colour attribute. A cell outside the screen is an
 * Illegal function call. */
#include "console/screen.h"
#include "program/program.h"
#include "rt_public.h"

int32_t rt_screen_attr(int32_t row, int32_t column, int32_t flag) {
    rt_screen *s = rt_screen_state();
    if (row < 1 || row > s->rows || column < 1 || column > s->cols) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return 0;
    }
    size_t cell = (size_t)(row - 1) * (size_t)s->cols + (size_t)(column - 1);
    return flag ? s->attrs[cell] : s->chars[cell];
}
