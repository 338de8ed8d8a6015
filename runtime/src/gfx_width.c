/* WIDTH in a graphics mode: the columns are the page's width in 8-pixel cells and cannot
 * change; the lines can where the mode has a second font (80 x 60 with 8 x 8 cells in SCREEN 11
 * and 12, 80 x 43 in SCREEN 9 and 10). Any other size is an Illegal function call. Like a new
 * mode, WIDTH clears the screen. */
#include "graphics.h"

/* The cell height that gives the page that many lines; 0 when the mode has none. */
static int32_t cell_for_lines(const rt_image *page, int32_t lines) {
    const rt_mode_info *m = rt_mode_find(rt_gfx_mode());
    int32_t own = m ? m->cell_height : page->font;
    int32_t second = own == 16 || own == 14 ? 8 : own;
    if (page->height / own == lines) return own;
    if (page->height / second == lines) return second;
    return 0;
}

void rt_gfx_set_width(int32_t columns, int32_t lines) {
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
