/* The graphics page model the graphics families share.
 *
 * Every drawing surface is an image: a page of the screen in a SCREEN mode, or an image that
 * _NEWIMAGE, _LOADIMAGE or _COPYIMAGE made. Its pixels are palette indices in the indexed modes
 * and 0xAARRGGBB colours in 32-bit images, so that drawing works on plain numbers either way.
 * The pages of the screen share one palette and one drawing state (colours, the graphics
 * cursor, VIEW and WINDOW), as the classic screen did; an image has its own of each. */
#ifndef TSL6_GRAPHICS_H
#define TSL6_GRAPHICS_H

#include <stdint.h>

enum { RT_ERR_FEATURE_UNAVAILABLE = 73, RT_MAX_PAGES = 8 };

typedef struct rt_gfx_state {
    uint32_t fg, bg;                            /* drawing and text colours */
    double last_x, last_y;                      /* the graphics cursor, in world coordinates */
    int32_t clip_x1, clip_y1, clip_x2, clip_y2; /* VIEW's rectangle in pixels (the whole image without) */
    int view_relative;                          /* VIEW without SCREEN: coordinates start at its corner */
    int window_on;
    double wx1, wy1, wx2, wy2;     /* WINDOW's corners, lower left and upper right */
    int window_screen;             /* WINDOW SCREEN: y grows downward */
    double draw_scale, draw_angle; /* DRAW's S and TA */
    int32_t draw_color;
    int32_t font;       /* the font handle _FONT chose; 0 the mode's (gfx_fonts.h) */
    int32_t print_mode; /* _PRINTMODE's; 0 fills the background */
} rt_gfx_state;

typedef struct rt_image {
    int32_t width, height;
    int32_t colors; /* palette size; 0 for a 32-bit image */
    uint32_t *pixels;
    uint32_t *palette; /* 256 entries of 0x00RRGGBB; the screen's for its pages */
    rt_gfx_state *state;
    uint32_t own_palette[256];
    rt_gfx_state own_state;
    int32_t font;        /* cell height of its text: 8, 14 or 16 */
    int32_t handle;      /* 0 for the pages of the screen */
    int has_clear_color; /* _CLEARCOLOR: pixels of this value are not copied */
    uint32_t clear_color;
    /* PRINT's cursor on an image that is not the screen (the screen's is the text screen's) */
    int32_t text_row, text_col, text_x;
    int text_after_cr;
} rt_image;

/* A SCREEN mode's geometry (graphics.c). */
typedef struct rt_mode_info {
    int32_t mode, width, height, colors, pages, cell_height, text_cols;
} rt_mode_info;

const rt_mode_info *rt_mode_find(int32_t mode);

/* The screen and the image the program draws on. NULL from rt_gfx_dest while the screen is
 * text (SCREEN 0) and no image is the destination. */
int32_t rt_gfx_mode(void);
rt_image *rt_gfx_dest(void);
rt_image *rt_gfx_source(void);
rt_image *rt_gfx_visible(void);
/* The destination, or error 5 (and NULL) in SCREEN 0. */
rt_image *rt_gfx_need_dest(void);
void rt_gfx_changed(void);

rt_image *rt_gfx_screen_page(void); /* the active page; NULL in SCREEN 0 */
void rt_gfx_set_dest(rt_image *img);
void rt_gfx_set_source(rt_image *img);
int rt_gfx_is_screen(const rt_image *img);
void rt_gfx_visible_size(int32_t *width, int32_t *height);
/* Shows the drawing now unless the program displays frames itself (gfx_display.c). */
void rt_gfx_present_if_auto(void);
/* Drawing and the screen's text go to the page the window shows, from no other image. */
void rt_gfx_draw_on_visible(void);
/* A program's last words (an unhandled error's report, the end prompt) are for the user to see:
 * they go to the page the window shows, which from then on shows the page as it is drawn, not a
 * frame kept by _DISPLAY (gfx_display.c). */
void rt_gfx_end_in_view(void);

/* Images (image.c): handles are 0 for the screen and below -1 for images. */
rt_image *rt_image_new(int32_t width, int32_t height, int32_t colors);
void rt_image_free(rt_image *img);
rt_image *rt_image_of(int32_t handle);
int32_t rt_image_register(rt_image *img);
void rt_image_default_palette(rt_image *img, int32_t mode);
/* The 16 colours of the EGA and VGA as 0x00RRGGBB. */
extern const uint32_t rt_ega16[16];
void rt_image_reset_state(rt_image *img);
/* Whether the screen or an image draws with that font handle. */
int rt_image_font_in_use(int32_t font);

/* The image a routine's optional handle names: the destination when omitted (-999999);
 * Illegal function call (and NULL) for a handle naming no image (image_alpha.c). */
rt_image *rt_image_arg(int64_t handle, int given);
/* Whether a pixel value of img is its clear colour (image_alpha.c). */
int rt_image_is_clear(const rt_image *img, uint32_t value);

/* Pixels (gfx_pixels.c): coordinates already in pixels; points outside the clip are left. */
void rt_gfx_plot(rt_image *img, int32_t x, int32_t y, uint32_t color);
uint32_t rt_gfx_read(const rt_image *img, int32_t x, int32_t y);
void rt_gfx_hline(rt_image *img, int32_t x1, int32_t x2, int32_t y, uint32_t color);
void rt_gfx_fill_rect(rt_image *img, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color);
uint32_t rt_gfx_rgb(const rt_image *img, uint32_t value); /* 0x00RRGGBB of a pixel value */
/* The colour a statement gives, -1 being the drawing colour, limited to the image's colours. */
uint32_t rt_gfx_color_arg(const rt_image *img, int32_t color);

/* Coordinates (gfx_coords.c): world (WINDOW) to view to pixels. */
void rt_gfx_to_pixel(const rt_image *img, double x, double y, int32_t *px, int32_t *py);
/* Whether a point's pixel lies within -reach to reach - 1 each way. A line's points beyond the
 * classic 16-bit coordinates (RT_GFX_CLASSIC_REACH) are an Overflow, as in classic BASIC, which
 * also bounds the pixel stepping of a line; a circle's centre may lie further out. */
enum { RT_GFX_CLASSIC_REACH = 32768, RT_GFX_CENTRE_REACH = 1 << 29 };
int rt_gfx_point_within(const rt_image *img, double x, double y, double reach);
double rt_gfx_scale_x(const rt_image *img, double length);
void rt_gfx_set_last(rt_image *img, double x, double y);
/* The graphics cursor to the middle of the viewport, as VIEW, WINDOW and CLS leave it. */
void rt_gfx_centre_cursor(rt_image *img);

/* CLS and WIDTH in graphics modes (gfx_cls.c, gfx_width.c), reached through the text
 * screen's hooks. */
void rt_gfx_cls_mode(int32_t mode, int64_t color);
void rt_gfx_set_width(int32_t columns, int32_t lines);
/* The cell height of the screen's text: every page's font and the text screen's rows
 * (graphics.c); the text is cleared. */
void rt_gfx_set_cell_height(int32_t cell_height);

/* Text in graphics modes (gfx_text.c). */
void rt_gfx_text_attach(void);
/* PRINT and CLS follow the destination: an image that is not the screen takes them itself. */
void rt_gfx_text_follow_dest(void);

/* The palette as the VGA DAC ports see it (gfx_palette.c): the number of attributes (0 for a
 * 32-bit screen), an attribute's 0x00RRGGBB, and a new colour for it, shown at once. */
int32_t rt_palette_attributes(void);
uint32_t rt_palette_rgb(int32_t attr);
void rt_palette_rgb_set(int32_t attr, uint32_t rgb);

/* The drawn screen as the window and the dump see it (graphics.c). */
void rt_gfx_render(uint32_t *pixels);

#endif
