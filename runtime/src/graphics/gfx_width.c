/* WIDTH in a graphics mode: the columns are the page's width in 8-pixel cells; only the modes
 * that come in pairs change them, by changing the mode (WIDTH 80 turns SCREEN 1 into SCREEN 2
 * and SCREEN 7 into SCREEN 8, WIDTH 40 the other way round). The lines can change where the
 * mode has a second font (80 x 60 with 8 x 8 cells in SCREEN 11 and 12, 80 x 43 in SCREEN 9
 * and 10; an image screen has the 8 x 16, 8 x 14 and 8 x 8 fonts). Any other size is an
 * Illegal function call. Like a new mode, WIDTH clears the screen. */
#include <stddef.h>

#include "console/screen.h"
#include "graphics.h"
#include "program/program.h"
#include "rt_public.h"

/* Whether a mode draws text in cells of that height: its own, and 8 x 8 where its own cells
 * are taller. An image that is the screen can take each of the three fonts. */
static int mode_has_cell(const rt_mode_info *m, int32_t cell) {
    return !m || cell == m->cell_height || (cell == 8 && m->cell_height > 8);
}

/* The cell height that gives the page that many lines; 0 when the mode has none. */
static int32_t cell_for_lines(const rt_image *page, int32_t lines) {
    static const int32_t kCells[] = {16, 14, 8};
    const rt_mode_info *m = rt_mode_find(rt_gfx_mode());
    for (size_t i = 0; i < sizeof kCells / sizeof kCells[0]; ++i)
        if (mode_has_cell(m, kCells[i]) && page->height / kCells[i] == lines) return kCells[i];
    return 0;
}

/* The mode of the same pair with that many columns; 0 when there is none. */
static int32_t paired_mode(int32_t columns) {
    static const int32_t kPairs[][2] = {{1, 2}, {7, 8}}; /* 40 columns, 80 columns */
    for (size_t i = 0; i < sizeof kPairs / sizeof kPairs[0]; ++i) {
        if (rt_gfx_mode() == kPairs[i][0] && columns == 80) return kPairs[i][1];
        if (rt_gfx_mode() == kPairs[i][1] && columns == 40) return kPairs[i][0];
    }
    return 0;
}

void rt_gfx_set_width(int32_t columns, int32_t lines) {
    int32_t other = paired_mode(columns);
    if (other) {
        rt_screen_safe(other, 0, -1, -1);
        if (!lines) return;
        columns = 0;
    }
    rt_image *page = rt_gfx_screen_page();
    int32_t columns_now = page ? page->width / RT_CELL_WIDTH : 0;
    if (columns_now > RT_SCREEN_MAX_COLS) columns_now = RT_SCREEN_MAX_COLS;
    int32_t cell = page && lines ? cell_for_lines(page, lines) : page ? page->font : 0;
    if (!page || (columns && columns != columns_now) || !cell || page->height / cell > RT_SCREEN_MAX_ROWS) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    rt_gfx_set_cell_height(cell);
    rt_gfx_cls_mode(0, -1);
}
