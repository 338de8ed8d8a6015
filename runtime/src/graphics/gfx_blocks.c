/* Graphics GET and PUT: a block of pixels in the program's array, in the classic layout that
 * programs size their arrays for and build from DATA: a 2-byte width (in bits for the packed
 * modes), a 2-byte height, then each row as one run of bytes per bit plane. The array is seen
 * in its elements' classic widths (array_view.c), so t%(0) is the width and t%(1) the height.
 * The caller passes the element's view code and how many slot bytes the array holds from the
 * given element on; a block that does not fit is an Illegal function call and nothing is
 * written or read beyond the array. */
#include <string.h>

#include "data/data.h"
#include "graphics.h"
#include "program/program.h"
#include "rt_public.h"

enum { ACTION_XOR = 0, ACTION_OR, ACTION_AND, ACTION_PRESET, ACTION_PSET };

typedef struct block_format {
    int32_t bits; /* bits of a pixel in one plane */
    int32_t planes;
} block_format;

static block_format format_of(const rt_image *img) {
    switch (img->colors) {
    case 2: return (block_format){1, 1};
    case 4: return (block_format){2, 1};
    case 16: return (block_format){1, 4};
    case 256: return (block_format){8, 1};
    default: return (block_format){32, 1};
    }
}

static int64_t row_bytes(block_format f, int32_t width) { return ((int64_t)width * f.bits + 7) / 8; }

static int64_t block_bytes(block_format f, int32_t width, int32_t height) {
    return 4 + (int64_t)height * f.planes * row_bytes(f, width);
}

static void put_pixel_bits(unsigned char *row, block_format f, int32_t x, int32_t plane, uint32_t value) {
    if (f.bits == 32) {
        memcpy(row + (size_t)x * 4, &value, 4);
    } else if (f.bits == 8) {
        row[x] = (unsigned char)value;
    } else if (f.bits == 2) {
        row[x / 4] |= (unsigned char)((value & 3) << (6 - 2 * (x % 4)));
    } else if ((value >> plane) & 1) {
        row[x / 8] |= (unsigned char)(0x80u >> (x % 8));
    }
}

static uint32_t get_pixel_bits(const unsigned char *row, block_format f, int32_t x, int32_t plane) {
    if (f.bits == 32) {
        uint32_t v;
        memcpy(&v, row + (size_t)x * 4, 4);
        return v;
    }
    if (f.bits == 8) return row[x];
    if (f.bits == 2) return (uint32_t)(row[x / 4] >> (6 - 2 * (x % 4))) & 3;
    return ((row[x / 8] >> (7 - x % 8)) & 1u) << plane;
}

static int illegal(void) {
    rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
    return 0;
}

static void order(int32_t *a, int32_t *b) {
    if (*a > *b) {
        int32_t t = *a;
        *a = *b;
        *b = t;
    }
}

static int inside_image(const rt_image *img, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return x1 >= 0 && y1 >= 0 && x2 < img->width && y2 < img->height;
}

static void store_block(const rt_image *img, int32_t x1, int32_t y1, int32_t x2, int32_t y2, unsigned char *out) {
    block_format f = format_of(img);
    int32_t width = x2 - x1 + 1, height = y2 - y1 + 1;
    uint16_t head[2] = {(uint16_t)(f.bits == 32 ? width : width * f.bits), (uint16_t)height};
    memcpy(out, head, 4);
    int64_t stride = row_bytes(f, width);
    memset(out + 4, 0, (size_t)(height * f.planes * stride));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t p = 0; p < f.planes; ++p) {
            unsigned char *row = out + 4 + ((int64_t)y * f.planes + p) * stride;
            for (int32_t x = 0; x < width; ++x)
                put_pixel_bits(row, f, x, p, img->pixels[(size_t)(y1 + y) * img->width + x1 + x]);
        }
}

/* The elements (ceiling) that hold `bytes` bytes of the view. */
static int64_t elements_for(int64_t bytes, int32_t view) {
    int64_t width = rt_view_width(view);
    return (bytes + width - 1) / width;
}

static void get_block(double fx1, double fy1, double fx2, double fy2, int64_t address, int32_t view, int64_t capacity) {
    rt_image *img = rt_gfx_need_dest();
    if (!img) return;
    if (!rt_view_valid(view) || address == 0) {
        illegal();
        return;
    }
    int32_t x1, y1, x2, y2;
    rt_gfx_to_pixel(img, fx1, fy1, &x1, &y1);
    rt_gfx_to_pixel(img, fx2, fy2, &x2, &y2);
    order(&x1, &x2);
    order(&y1, &y2);
    int64_t used = inside_image(img, x1, y1, x2, y2)
                       ? elements_for(block_bytes(format_of(img), x2 - x1 + 1, y2 - y1 + 1), view)
                       : 0;
    if (used == 0 || used > capacity / 8) {
        illegal();
        return;
    }
    unsigned char *bytes = rt_view_buffer(used * rt_view_width(view));
    if (!bytes) return;
    void *slots = (void *)(intptr_t)address;
    rt_view_pack(slots, view, used, bytes); /* the last element keeps what the block leaves of it */
    store_block(img, x1, y1, x2, y2, bytes);
    rt_view_unpack(bytes, view, used, slots);
    rt_gfx_set_last(img, fx2, fy2);
}

void rt_get_gfx(double x1, double y1, double x2, double y2, int64_t address, int32_t view, int64_t capacity) {
    get_block(x1, y1, x2, y2, address, view, capacity);
}

void rt_get_gfx_step(double x1, double y1, int32_t step1, double x2, double y2, int32_t step2, int64_t address,
                     int32_t view, int64_t capacity) {
    rt_image *img = rt_gfx_need_dest();
    if (!img) return;
    if (step1) {
        x1 += img->state->last_x;
        y1 += img->state->last_y;
    }
    if (step2) {
        x2 += x1;
        y2 += y1;
    }
    get_block(x1, y1, x2, y2, address, view, capacity);
}

static int64_t g_omit_color = -1;

/* PUT ..., action, colour: pixels of that colour in the block are left out of the next PUT. */
void rt_put_omit(int32_t color) { g_omit_color = color; }

static uint32_t combine(const rt_image *img, int32_t action, uint32_t old, uint32_t value) {
    uint32_t mask = img->colors == 0 ? 0xFFFFFFu : (uint32_t)img->colors - 1;
    switch (action) {
    case ACTION_XOR: return old ^ (value & mask);
    case ACTION_OR: return old | (value & mask);
    case ACTION_AND: return old & (value | ~mask);
    case ACTION_PRESET: return (value & ~mask) | (~value & mask);
    default: return value;
    }
}

/* The packed block from the array's slots: its header first, then as much as it says. NULL
 * after an error (a block the array does not hold is an Illegal function call). */
static const unsigned char *packed_block(int64_t address, int32_t view, int64_t elements, block_format f,
                                         int32_t *width, int32_t *height) {
    const void *slots = (const void *)(intptr_t)address;
    int64_t head_elements = elements_for(4, view);
    if (head_elements > elements) return illegal(), NULL;
    unsigned char *bytes = rt_view_buffer(head_elements * rt_view_width(view));
    if (!bytes) return NULL;
    rt_view_pack(slots, view, head_elements, bytes);
    uint16_t head[2];
    memcpy(head, bytes, 4);
    *width = f.bits == 32 ? head[0] : head[0] / f.bits;
    *height = head[1];
    int64_t used = elements_for(block_bytes(f, *width, *height), view);
    if (*width == 0 || *height == 0 || used > elements) return illegal(), NULL;
    bytes = rt_view_buffer(used * rt_view_width(view));
    if (bytes) rt_view_pack(slots, view, used, bytes);
    return bytes;
}

static void put_block(double fx, double fy, int64_t address, int32_t action, int32_t view, int64_t capacity) {
    int64_t omit = g_omit_color;
    g_omit_color = -1;
    rt_image *img = rt_gfx_need_dest();
    if (!img) return;
    if (!rt_view_valid(view) || address == 0 || action < 0 || action > ACTION_PSET) {
        illegal();
        return;
    }
    block_format f = format_of(img);
    int32_t width = 0, height = 0, x, y;
    const unsigned char *block = packed_block(address, view, capacity / 8, f, &width, &height);
    if (!block) return;
    rt_gfx_to_pixel(img, fx, fy, &x, &y);
    if (!inside_image(img, x, y, x + width - 1, y + height - 1)) {
        illegal();
        return;
    }
    int64_t stride = row_bytes(f, width);
    for (int32_t row = 0; row < height; ++row)
        for (int32_t col = 0; col < width; ++col) {
            uint32_t value = 0;
            for (int32_t p = 0; p < f.planes; ++p)
                value |= get_pixel_bits(block + 4 + ((int64_t)row * f.planes + p) * stride, f, col, p);
            if ((int64_t)value == omit) continue;
            uint32_t *pixel = &img->pixels[(size_t)(y + row) * img->width + x + col];
            *pixel = combine(img, action, *pixel, value);
        }
    rt_gfx_set_last(img, fx, fy);
}

void rt_put_gfx(double x, double y, int64_t address, int32_t action, int32_t view, int64_t capacity) {
    put_block(x, y, address, action, view, capacity);
}

void rt_put_gfx_step(double x, double y, int64_t address, int32_t action, int32_t view, int64_t capacity) {
    rt_image *img = rt_gfx_need_dest();
    if (img) put_block(img->state->last_x + x, img->state->last_y + y, address, action, view, capacity);
}
