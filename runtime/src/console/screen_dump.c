/* The final screen written to files at exit, so that screens are testable without looking:
 * TSL6_SCREEN_DUMP as a 24-bit BMP of its pixels (blinking text shown, no cursor), and
 * TSL6_SCREEN_DUMP_TEXT as text: the characters of every row in UTF-8, then after an empty
 * line every cell's foreground as COLOR gives it (0-9 then a-v for 10-31, so 16-31 blink),
 * then after another empty line every cell's background (0-7). */
#include <stdio.h>
#include <stdlib.h>

#include "console/screen.h"

static void put_u16(unsigned char *p, uint32_t v) {
    p[0] = (unsigned char)v;
    p[1] = (unsigned char)(v >> 8);
}

static void put_u32(unsigned char *p, uint32_t v) {
    put_u16(p, v & 0xFFFF);
    put_u16(p + 2, v >> 16);
}

static void bmp_header(unsigned char h[54], uint32_t width, uint32_t height, uint32_t image_size) {
    for (int i = 0; i < 54; ++i) h[i] = 0;
    h[0] = 'B';
    h[1] = 'M';
    put_u32(h + 2, 54 + image_size);
    put_u32(h + 10, 54);
    put_u32(h + 14, 40);
    put_u32(h + 18, width);
    put_u32(h + 22, height);
    put_u16(h + 26, 1);
    put_u16(h + 28, 24);
    put_u32(h + 34, image_size);
    put_u32(h + 38, 2835); /* 72 dpi */
    put_u32(h + 42, 2835);
}

/* BMP rows go bottom up, 3 bytes a pixel in B G R order, each row padded to 4 bytes. */
static int write_bmp(FILE *f, const uint32_t *pixels, uint32_t width, uint32_t height) {
    uint32_t row_size = (width * 3 + 3) & ~3u;
    unsigned char header[54];
    bmp_header(header, width, height, row_size * height);
    unsigned char *row = calloc(1, row_size);
    int ok = row != NULL && fwrite(header, 1, sizeof header, f) == sizeof header;
    for (uint32_t y = height; ok && y-- > 0;) {
        const uint32_t *src = pixels + (size_t)y * width;
        for (uint32_t x = 0; x < width; ++x) {
            row[x * 3] = (unsigned char)src[x];
            row[x * 3 + 1] = (unsigned char)(src[x] >> 8);
            row[x * 3 + 2] = (unsigned char)(src[x] >> 16);
        }
        ok = fwrite(row, 1, row_size, f) == row_size;
    }
    free(row);
    return ok;
}

int rt_screen_dump_bmp(const char *path) {
    int32_t w, h;
    rt_screen_pixel_size(&w, &h);
    uint32_t width = (uint32_t)w, height = (uint32_t)h;
    uint32_t *pixels = malloc((size_t)width * height * sizeof *pixels);
    FILE *f = pixels ? fopen(path, "wb") : NULL;
    int ok = f != NULL;
    if (ok) {
        rt_screen_show_pixels(pixels, 1, 0);
        ok = write_bmp(f, pixels, width, height);
        ok = fclose(f) == 0 && ok;
    }
    free(pixels);
    return ok;
}

static void put_utf8(FILE *f, uint16_t u) {
    if (u == 0) u = ' ';
    if (u < 0x80) {
        fputc(u, f);
    } else if (u < 0x800) {
        fputc(0xC0 | (u >> 6), f);
        fputc(0x80 | (u & 0x3F), f);
    } else {
        fputc(0xE0 | (u >> 12), f);
        fputc(0x80 | ((u >> 6) & 0x3F), f);
        fputc(0x80 | (u & 0x3F), f);
    }
}

static char foreground_digit(uint8_t attr) {
    static const char digits[] = "0123456789abcdefghijklmnopqrstuv";
    return digits[((attr & 0x80) >> 3) | (attr & 15)];
}

int rt_screen_dump_text(const char *path) {
    const rt_screen *s = rt_screen_state();
    FILE *f = fopen(path, "wb");
    if (f == NULL) return 0;
    size_t cells = (size_t)s->rows * (size_t)s->cols;
    for (size_t i = 0; i < cells; ++i) {
        put_utf8(f, cp437_unicode[s->chars[i]]);
        if ((i + 1) % (size_t)s->cols == 0) fputc('\n', f);
    }
    for (int block = 0; block < 2; ++block) {
        fputc('\n', f);
        for (size_t i = 0; i < cells; ++i) {
            fputc(block == 0 ? foreground_digit(s->attrs[i]) : '0' + ((s->attrs[i] >> 4) & 7), f);
            if ((i + 1) % (size_t)s->cols == 0) fputc('\n', f);
        }
    }
    return fclose(f) == 0;
}
