/* _LOADFONT: a TrueType file rasterised by stb_truetype at a pixel height. The file, and each
 * glyph before it is first drawn, pass the checks of gfx_font_check.c first, so a damaged or
 * foreign file gives -1 (or a glyph draws nothing) instead of reads beyond its end. Bytes are
 * characters of code page 437, drawn with the font's glyph for their Unicode character. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#define STBTT_assert(x) ((void)0) /* its inputs are checked before; never abort the program */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include "console/screen.h"
#include "gfx_font_check.h"
#include "gfx_fonts.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

enum { MAX_FONT_BYTES = 64 << 20, MAX_FONT_SIZE = 2048 };

typedef struct truetype_font {
    rt_font base; /* first, so that the table's pointer is this font's */
    stbtt_fontinfo info;
    rt_truetype_layout layout;
    unsigned char *data;
    float scale;
    int bold, italic;
} truetype_font;

static unsigned char *read_whole_file(const char *path, long *size) {
    FILE *f = fopen(path, "rb");
    if (!f) return NULL;
    unsigned char *data = NULL;
    if (fseek(f, 0, SEEK_END) == 0 && (*size = ftell(f)) > 12 && *size <= MAX_FONT_BYTES &&
        fseek(f, 0, SEEK_SET) == 0) {
        data = malloc((size_t)*size);
        if (data && fread(data, 1, (size_t)*size, f) != (size_t)*size) {
            free(data);
            data = NULL;
        }
    }
    fclose(f);
    return data;
}

static void widen_for_bold(rt_font_glyph *g) {
    for (int32_t y = 0; y < g->height; ++y) {
        unsigned char *row = g->coverage + (size_t)y * g->width;
        for (int32_t x = g->width - 1; x > 0; --x)
            if (row[x - 1] > row[x]) row[x] = row[x - 1];
    }
}

/* Slants rows above the baseline right, in a bitmap one quarter of its height wider. */
static void slant(rt_font_glyph *g) {
    int32_t extra = g->height / 4 + 1, width = g->width + extra;
    unsigned char *out = calloc((size_t)width * (size_t)(g->height > 0 ? g->height : 1), 1);
    if (!out) return;
    for (int32_t y = 0; y < g->height; ++y) {
        int32_t shift = -(g->yoff + y) / 4;
        if (shift < 0) shift = 0;
        if (shift > extra) shift = extra;
        memcpy(out + (size_t)y * width + shift, g->coverage + (size_t)y * g->width, (size_t)g->width);
    }
    free(g->coverage);
    g->coverage = out;
    g->width = width;
}

/* The glyph of a character; 0, the missing-character glyph, for one the map gives wrongly. */
static int glyph_of(truetype_font *font, int codepoint) {
    int glyph = stbtt_FindGlyphIndex(&font->info, codepoint);
    return glyph >= 0 && (uint32_t)glyph < font->layout.glyphs ? glyph : 0;
}

static int32_t advance_of(truetype_font *font, int glyph) {
    int advance, bearing;
    stbtt_GetGlyphHMetrics(&font->info, glyph, &advance, &bearing);
    return (int32_t)(advance * font->scale + 0.5f);
}

static void rasterise(rt_font *base, uint8_t code, rt_font_glyph *out) {
    truetype_font *font = (truetype_font *)base;
    int glyph = glyph_of(font, code < 32 || code > 126 ? cp437_unicode[code] : code);
    int w = 0, h = 0, xoff = 0, yoff = 0;
    out->advance = advance_of(font, glyph);
    if (!rt_truetype_check_glyph(font->data, &font->layout, (uint32_t)glyph)) return; /* damaged: nothing drawn */
    int x0, y0, x1, y1, limit = 4 * font->base.height + 16;
    stbtt_GetGlyphBitmapBox(&font->info, glyph, font->scale, font->scale, &x0, &y0, &x1, &y1);
    if (x1 < x0 || y1 < y0 || x1 - x0 > limit || y1 - y0 > limit) return;
    unsigned char *bits = stbtt_GetGlyphBitmap(&font->info, font->scale, font->scale, glyph, &w, &h, &xoff, &yoff);
    if (bits && w > 0 && h > 0) {
        out->coverage = malloc((size_t)w * (size_t)h);
        if (out->coverage) memcpy(out->coverage, bits, (size_t)w * (size_t)h);
    }
    stbtt_FreeBitmap(bits, NULL);
    if (!out->coverage) return;
    out->width = w + (font->bold ? 1 : 0);
    out->height = h;
    out->xoff = xoff;
    out->yoff = yoff;
    if (font->bold) {
        unsigned char *wide = calloc((size_t)out->width * (size_t)h, 1);
        if (!wide) {
            out->width = w;
        } else {
            for (int y = 0; y < h; ++y) memcpy(wide + (size_t)y * out->width, out->coverage + (size_t)y * w, (size_t)w);
            free(out->coverage);
            out->coverage = wide;
            widen_for_bold(out);
        }
    }
    if (font->italic) slant(out);
}

static void release(rt_font *base) {
    truetype_font *font = (truetype_font *)base;
    free(font->data);
    free(font);
}

static int style_word(truetype_font *font, const char *word, size_t length) {
    static const char *const kWords[] = {"MONOSPACE", "DONTBLEND", "BOLD", "ITALIC", "UNDERLINE"};
    for (int i = 0; i < 5; ++i) {
        if (strlen(kWords[i]) != length) continue;
        size_t k = 0;
        while (k < length && (word[k] & ~0x20) == kWords[i][k]) ++k;
        if (k < length) continue;
        int *flags[] = {&font->base.fixed_width, &font->base.dont_blend, &font->bold, &font->italic,
                        &font->base.underline};
        *flags[i] = 1;
        return 1;
    }
    return 0;
}

/* Words of the style text, separated by commas or blanks; 0 for a word that is none of them. */
static int read_style(truetype_font *font, const char *style, size_t length) {
    size_t i = 0;
    while (i < length) {
        while (i < length && (style[i] == ',' || style[i] == ' ')) ++i;
        size_t start = i;
        while (i < length && style[i] != ',' && style[i] != ' ') ++i;
        if (i > start && !style_word(font, style + start, i - start)) return 0;
    }
    return 1;
}

/* A font whose printable ASCII characters all advance alike is monospaced; MONOSPACE makes any
 * font so at its widest character. */
static void measure(truetype_font *font, int32_t size) {
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&font->info, &ascent, &descent, &gap);
    font->base.height = size;
    font->base.baseline = (int32_t)(ascent * font->scale + 0.5f);
    int32_t widest = 0, narrowest = 1 << 30;
    for (int code = 32; code < 127; ++code) {
        int32_t px = advance_of(font, glyph_of(font, code));
        if (px > widest) widest = px;
        if (px < narrowest) narrowest = px;
    }
    if (widest < 1) widest = 1;
    if (font->base.fixed_width || widest == narrowest) font->base.fixed_width = widest;
}

int64_t rt_loadfont(const char *file, int32_t size, const char *style) {
    const char *name = rt_file_name(file);
    if (!name) {
        rt_raise_error(RT_ERR_BAD_FILE_NAME);
        return -1;
    }
    if (size < 1 || size > MAX_FONT_SIZE) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return -1;
    }
    truetype_font *font = calloc(1, sizeof *font);
    if (!font) return -1;
    if (!read_style(font, rt_str_text(style), (size_t)rt_str_length(style))) {
        free(font);
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return -1;
    }
    long bytes = 0;
    font->data = read_whole_file(name, &bytes);
    if (!font->data || !rt_truetype_check_file(font->data, bytes, &font->layout) ||
        !stbtt_InitFont(&font->info, font->data, 0)) {
        free(font->data);
        free(font);
        return -1;
    }
    font->scale = stbtt_ScaleForPixelHeight(&font->info, (float)size);
    measure(font, size);
    font->base.rasterise = rasterise;
    font->base.release = release;
    int32_t handle = rt_font_register(&font->base);
    if (handle < 0) release(&font->base);
    return handle;
}
