/* SCREEN and its pages: the modes with their classic geometry, the active page that drawing
 * goes to, the visual page the window shows, and PCOPY.
 *
 * A graphics mode keeps the text screen as well (PRINT, LOCATE, CSRLIN and SCREEN() work on it)
 * and draws each character into the active page in the mode's font. SCREEN 0 is the text screen
 * alone; a program may also make a 32-bit image its screen (SCREEN _NEWIMAGE(...)). */
#include <stdlib.h>
#include <string.h>

#include "console/console.h"
#include "console/screen.h"
#include "fonts/gfx_fonts.h"
#include "graphics/graphics.h"
#include "program/program.h"
#include "rt_public.h"

static const rt_mode_info kModes[] = {
    {1, 320, 200, 4, 1, 8, 40},   {2, 640, 200, 2, 1, 8, 80},    {7, 320, 200, 16, 8, 8, 40},
    {8, 640, 200, 16, 4, 8, 80},  {9, 640, 350, 16, 2, 14, 80},  {10, 640, 350, 4, 2, 14, 80},
    {11, 640, 480, 2, 1, 16, 80}, {12, 640, 480, 16, 1, 16, 80}, {13, 320, 200, 256, 1, 8, 40},
};

static struct {
    int32_t mode; /* 0 text; -1 an image is the screen */
    rt_image *pages[RT_MAX_PAGES];
    int32_t page_count;
    int32_t active, visual;
    rt_image *screen_image; /* SCREEN handle: the image that is the screen */
    uint32_t palette[256];
    rt_gfx_state state;
    rt_image *dest, *source; /* NULL: the screen's active page */
} g_gfx;

const rt_mode_info *rt_mode_find(int32_t mode) {
    for (size_t i = 0; i < sizeof kModes / sizeof kModes[0]; ++i)
        if (kModes[i].mode == mode) return &kModes[i];
    return NULL;
}

int32_t rt_gfx_mode(void) { return g_gfx.mode; }

static rt_image *screen_page(int32_t page) {
    if (g_gfx.screen_image) return g_gfx.screen_image;
    return g_gfx.mode > 0 ? g_gfx.pages[page] : NULL;
}

rt_image *rt_gfx_screen_page(void) { return screen_page(g_gfx.active); }
rt_image *rt_gfx_dest(void) { return g_gfx.dest ? g_gfx.dest : screen_page(g_gfx.active); }
rt_image *rt_gfx_source(void) { return g_gfx.source ? g_gfx.source : screen_page(g_gfx.active); }
rt_image *rt_gfx_visible(void) { return screen_page(g_gfx.visual); }

rt_image *rt_gfx_need_dest(void) {
    rt_image *img = rt_gfx_dest();
    if (!img) rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
    return img;
}

void rt_gfx_set_dest(rt_image *img) {
    g_gfx.dest = img;
    rt_gfx_text_follow_dest();
}
void rt_gfx_set_source(rt_image *img) { g_gfx.source = img; }

void rt_gfx_draw_on_visible(void) {
    g_gfx.active = g_gfx.visual;
    g_gfx.source = NULL;
    rt_gfx_set_dest(NULL);
}
int rt_gfx_is_screen(const rt_image *img) { return img && img == screen_page(g_gfx.active); }

void rt_gfx_changed(void) { rt_screen_state()->changes++; }

static void free_pages(void) {
    for (int i = 0; i < RT_MAX_PAGES; ++i) {
        rt_image_free(g_gfx.pages[i]);
        g_gfx.pages[i] = NULL;
    }
    g_gfx.page_count = 0;
}

/* The pages of a mode share the screen's palette and drawing state. */
static int make_pages(const rt_mode_info *m) {
    for (int i = 0; i < m->pages; ++i) {
        rt_image *page = rt_image_new(m->width, m->height, m->colors);
        if (!page) return 0;
        page->palette = g_gfx.palette;
        page->state = &g_gfx.state;
        page->font = m->cell_height;
        g_gfx.pages[i] = page;
        g_gfx.page_count = i + 1;
    }
    return 1;
}

static void size_text(const rt_image *img) {
    rt_screen *s = rt_screen_state();
    int32_t cell_width, cell_height;
    rt_font_text_cell(img, &cell_width, &cell_height);
    int32_t cols = img->width / cell_width, rows = img->height / cell_height;
    if (cols < 1) cols = 1;
    if (rows < 1) rows = 1;
    if (cols > RT_SCREEN_MAX_COLS) cols = RT_SCREEN_MAX_COLS;
    if (rows > RT_SCREEN_MAX_ROWS) rows = RT_SCREEN_MAX_ROWS;
    s->attr = 0x07;
    rt_screen_set_size(cols, rows);
    rt_screen_cursor()->width = cols;
}

static void text_mode(void) {
    free_pages();
    g_gfx.mode = 0;
    g_gfx.screen_image = NULL;
    g_gfx.dest = g_gfx.source = NULL;
    rt_screen_set_hooks(NULL);
    rt_screen_state()->attr = 0x07;
    rt_screen_set_size(80, 25);
    rt_screen_cursor()->width = 80;
    rt_gfx_text_follow_dest();
}

static void graphics_mode(const rt_mode_info *m) {
    free_pages();
    g_gfx.screen_image = NULL;
    g_gfx.dest = g_gfx.source = NULL;
    g_gfx.mode = m->mode;
    rt_image probe;
    probe.palette = g_gfx.palette;
    probe.colors = m->colors;
    rt_image_default_palette(&probe, m->mode);
    if (!make_pages(m)) {
        text_mode();
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return;
    }
    rt_image_reset_state(g_gfx.pages[0]);
    rt_gfx_text_attach();
    size_text(g_gfx.pages[0]);
    rt_gfx_text_follow_dest();
}

/* SCREEN handle: the image itself is the screen from now on, drawn and shown. */
static void image_screen(rt_image *img) {
    free_pages();
    g_gfx.mode = -1;
    g_gfx.screen_image = img;
    g_gfx.dest = g_gfx.source = NULL;
    rt_gfx_text_attach();
    size_text(img);
    rt_gfx_text_follow_dest();
}

void rt_gfx_set_cell_height(int32_t cell_height) {
    for (int32_t i = 0; i < g_gfx.page_count; ++i) g_gfx.pages[i]->font = cell_height;
    rt_image *screen = screen_page(g_gfx.active);
    if (!screen) return;
    screen->font = cell_height;
    /* WIDTH picks a cell font: a font chosen with _FONT gives way to it */
    if (screen->state) screen->state->font = 0;
    size_text(screen);
}

static int page_ok(int32_t page) { return page == -1 || (page >= 0 && page < g_gfx.page_count); }

/* SCREEN mode, colour switch, active page, visual page; -1 keeps a page. The same mode again
 * only changes pages; the start-up call SCREEN 0 leaves the text screen as it is. */
void rt_screen_safe(int32_t mode, int32_t color_switch, int32_t active, int32_t visual) {
    (void)color_switch;
    if (mode < -1) {
        rt_image *img = rt_image_of(mode);
        if (!img) {
            rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
            return;
        }
        if (img == g_gfx.screen_image) return;
        image_screen(img);
    } else if (mode != g_gfx.mode) {
        const rt_mode_info *m = rt_mode_find(mode);
        if (mode != 0 && !m) {
            rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
            return;
        }
        if (mode == 0) text_mode();
        else graphics_mode(m);
        g_gfx.active = g_gfx.visual = 0;
    } else {
        return; /* the mode it already has: nothing to redraw (start-up sets SCREEN 0 this way) */
    }
    rt_gfx_changed();
    rt_console_show(0);
}

/* A page operand of SCREEN: -1 keeps the page; SCREEN 0 has only page 0. */
static int page_usable(int32_t page) {
    if (g_gfx.mode == 0 && page == 0) return 0;
    if (!page_ok(page) || g_gfx.mode <= 0) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return 0;
    }
    return page >= 0;
}

void rt_set_active_page(int32_t page) {
    if (page_usable(page)) g_gfx.active = page;
}

void rt_set_visual_page(int32_t page) {
    if (!page_usable(page)) return;
    g_gfx.visual = page;
    rt_gfx_changed();
    rt_console_show(0);
}

void rt_pcopy_gfx(int32_t source, int32_t destination) {
    if (g_gfx.mode == 0 && source == 0 && destination == 0) return;
    if (g_gfx.mode <= 0 || source < 0 || destination < 0 || source >= g_gfx.page_count ||
        destination >= g_gfx.page_count) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    const rt_image *from = g_gfx.pages[source];
    memcpy(g_gfx.pages[destination]->pixels, from->pixels, (size_t)from->width * from->height * 4);
    rt_gfx_changed();
}

/* The visual page in 0x00RRGGBB; the screen the window shows while a graphics mode is on. */
void rt_gfx_render(uint32_t *pixels) {
    const rt_image *img = rt_gfx_visible();
    size_t count = (size_t)img->width * (size_t)img->height;
    if (img->colors == 0) {
        for (size_t i = 0; i < count; ++i) pixels[i] = img->pixels[i] & 0xFFFFFF;
        return;
    }
    uint32_t mask = rt_pixel_mask();
    for (size_t i = 0; i < count; ++i) pixels[i] = img->palette[img->pixels[i] & mask];
}

void rt_gfx_visible_size(int32_t *width, int32_t *height) {
    const rt_image *img = rt_gfx_visible();
    *width = img->width;
    *height = img->height;
}

void rt_set_gfx_dirty(void) { rt_gfx_changed(); }
void rt_gfx_refresh(void) { rt_gfx_present_if_auto(); }
