/* The text screen both output modes keep, its pixels and the hooks graphics modes set. */
#ifndef TSL6_RT_SCREEN_H
#define TSL6_RT_SCREEN_H

#include <stdint.h>

/* ---- The text screen both output modes keep (screen.c) ----
 *
 * The window shows it; redirected output keeps it too (LOCATE, CLS and the screen dump work
 * alike), though only the bytes written reach the file. Rows and columns are 0-based here. */

/* Text mode has at most 80 x 50 cells; the larger maximum is for text on large graphics screens. */
enum { RT_SCREEN_MAX_COLS = 160, RT_SCREEN_MAX_ROWS = 100, RT_CELL_WIDTH = 8, RT_CELL_HEIGHT = 16 };

typedef struct rt_screen {
    int32_t cols, rows;
    int32_t row, col;              /* col equals cols while a wrap is pending */
    int32_t view_top, view_bottom; /* VIEW PRINT's rows, inclusive */
    uint8_t attr;                  /* blink << 7 | background << 4 | foreground */
    int32_t cursor_visible;        /* LOCATE's cursor operand */
    int32_t cursor_start, cursor_stop;
    uint32_t changes; /* counts changes, so the window redraws only after one */
    uint32_t scrolls; /* counts scrolls of the viewport */
    int after_cr;     /* the LF of a CR LF pair is not a second line end */
    uint8_t chars[RT_SCREEN_MAX_ROWS * RT_SCREEN_MAX_COLS];
    uint8_t attrs[RT_SCREEN_MAX_ROWS * RT_SCREEN_MAX_COLS];
} rt_screen;

rt_screen *rt_screen_state(void);
/* 80 x 25, light grey on black, cleared, the cursor home. */
void rt_screen_reset(void);
void rt_screen_write(const char *bytes, int64_t count);
void rt_screen_newline(void);
void rt_screen_move(int32_t row, int32_t col);
/* Clears the viewport in the given attribute and homes the cursor to its top. */
void rt_screen_clear_view(uint8_t attr);
/* Every row cleared, VIEW PRINT kept; the cursor goes to the viewport's first row. */
void rt_screen_clear_all(uint8_t attr);
/* The console's column follows the screen's cursor in window mode, where they are one. */
void rt_screen_sync_console(void);
uint8_t rt_screen_attr_byte(int32_t foreground, int32_t background);
/* A screen of another size, cleared in the current attribute, the viewport whole, the cursor home. */
void rt_screen_set_size(int32_t cols, int32_t rows);
/* "Press any key to continue" on the last row, for a program that has ended. */
void rt_screen_end_prompt(void);

/* Graphics modes (graphics.c) draw the text screen into their page and show their own pixels;
 * without hooks (text mode, the native tests) the text screen stands alone. */
typedef struct rt_screen_hooks {
    void (*cell)(int32_t row, int32_t col);
    void (*scroll)(int32_t top, int32_t bottom);
    void (*clear)(int32_t first_row, int32_t last_row);
    void (*size)(int32_t *width, int32_t *height);
    void (*render)(uint32_t *pixels);
    /* CLS and WIDTH in a graphics mode: mode -1 for CLS without one, colour -1 for none. */
    void (*cls)(int32_t mode, int64_t color);
    void (*width)(int32_t columns, int32_t lines);
} rt_screen_hooks;
void rt_screen_set_hooks(const rt_screen_hooks *hooks);
const rt_screen_hooks *rt_screen_hooks_get(void);
/* The shown screen's size in pixels, and its pixels (the text screen's, or the graphics page's). */
void rt_screen_pixel_size(int32_t *width, int32_t *height);
void rt_screen_show_pixels(uint32_t *pixels, int blink_on, int cursor_on);

/* The screen as pixels, 8 x 16 per cell, 0x00RRGGBB (screen_pixels.c). Blinking cells show
 * their text while `blink_on`; `cursor_on` draws the cursor. */
void rt_screen_render(uint32_t *pixels, int blink_on, int cursor_on);
/* PALETTE in SCREEN 0: an attribute's colour as 0x00RRGGBB, and the default colours back. */
void rt_screen_palette_set(int32_t attr, uint32_t rgb);
uint32_t rt_screen_palette_get(int32_t attr);
void rt_screen_palette_reset(void);
/* The VGA pixel mask (port &H3C6) that every shown colour number passes through. */
void rt_pixel_mask_set(uint8_t mask);
uint8_t rt_pixel_mask(void);
/* Both generated at build time from Debian's console font (see runtime/CMakeLists.txt). */
extern const unsigned char g_font8x16[4096];
/* The Unicode character each byte of code page 437 shows. */
extern const uint16_t cp437_unicode[256];

/* TSL6_SCREEN_DUMP and TSL6_SCREEN_DUMP_TEXT (screen_dump.c): 0 when the file cannot be
 * written. */
int rt_screen_dump_bmp(const char *path);
int rt_screen_dump_text(const char *path);

#endif
