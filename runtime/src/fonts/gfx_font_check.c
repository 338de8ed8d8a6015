/* Checks of a TrueType file before stb_truetype reads it, which trusts every offset and count it
 * finds: the table directory, the sizes of the tables it reads, the Unicode character maps it
 * may choose (their binary-search fields and every glyph-array range), the glyph locations and,
 * glyph by glyph as they are first drawn, each outline's points and a composite's parts. */
#include <string.h>

#include "gfx_font_check.h"
#include "rt_public.h"

enum { MAX_COMPOSITE_DEPTH = 8, MAX_COMPOSITE_PARTS = 256 };

static uint32_t be32(const unsigned char *p) {
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}
static uint32_t be16(const unsigned char *p) { return (uint32_t)p[0] << 8 | p[1]; }

static int tables_inside(const unsigned char *data, long size) {
    uint32_t tables = be16(data + 4);
    if (12 + 16 * (long)tables > size) return 0;
    for (uint32_t i = 0; i < tables; ++i) {
        const unsigned char *entry = data + 12 + 16 * i;
        if ((uint64_t)be32(entry + 8) + be32(entry + 12) > (uint64_t)size) return 0;
    }
    return 1;
}

/* The offset of the table of that tag, 0 when there is none. */
static uint32_t table_at(const unsigned char *data, const char *tag, uint32_t *length) {
    uint32_t tables = be16(data + 4);
    for (uint32_t i = 0; i < tables; ++i) {
        const unsigned char *entry = data + 12 + 16 * i;
        if (memcmp(entry, tag, 4) == 0) {
            *length = be32(entry + 12);
            return be32(entry + 8);
        }
    }
    return 0;
}

/* Segment mapping: the search fields as the format defines them from the segment count, and the
 * glyph-array range of every segment inside the subtable. */
static int format4_sound(const unsigned char *map, uint32_t room) {
    if (room < 16) return 0;
    uint32_t length = be16(map + 2), seg_x2 = be16(map + 6), segs = seg_x2 / 2;
    if (length > room || segs == 0 || seg_x2 % 2 || 16 + 4 * seg_x2 > length) return 0;
    uint32_t power = 1, log = 0;
    while (power * 2 <= segs) {
        power *= 2;
        ++log;
    }
    if (be16(map + 8) != 2 * power || be16(map + 10) != log || be16(map + 12) != seg_x2 - 2 * power) return 0;
    for (uint32_t i = 0; i < segs; ++i) {
        uint32_t end = be16(map + 14 + 2 * i), start = be16(map + 16 + seg_x2 + 2 * i);
        uint32_t range_at = 16 + 3 * seg_x2 + 2 * i, range = be16(map + range_at);
        if (range != 0 && start <= end && range_at + range + 2 * (end - start) + 2 > length) return 0;
    }
    return 1;
}

static int subtable_sound(const unsigned char *map, uint32_t room) {
    if (room < 4) return 0;
    switch (be16(map)) {
    case 0: return room >= 262 && be16(map + 2) <= room;
    case 4: return format4_sound(map, room);
    case 6: return room >= 10 && 10 + 2 * (uint64_t)be16(map + 8) <= room;
    case 12:
    case 13: return room >= 16 && 16 + 12 * (uint64_t)be32(map + 12) <= room;
    default: return 0;
    }
}

/* The records the rasteriser may choose: Unicode, and Windows' Unicode BMP and full. */
static int cmap_sound(const unsigned char *cmap, uint32_t length) {
    if (length < 4) return 0;
    uint32_t records = be16(cmap + 2);
    if (4 + 8 * (uint64_t)records > length) return 0;
    for (uint32_t i = 0; i < records; ++i) {
        const unsigned char *record = cmap + 4 + 8 * i;
        uint32_t platform = be16(record), encoding = be16(record + 2), offset = be32(record + 4);
        if (platform != 0 && !(platform == 3 && (encoding == 1 || encoding == 10))) continue;
        if (offset >= length || !subtable_sound(cmap + offset, length - offset)) return 0;
    }
    return 1;
}

static uint32_t location(const unsigned char *data, const rt_truetype_layout *layout, uint32_t glyph) {
    const unsigned char *p = data + layout->loca + glyph * (layout->long_loca ? 4 : 2);
    return layout->long_loca ? be32(p) : 2 * be16(p);
}

int rt_truetype_check_file(const unsigned char *data, long size, rt_truetype_layout *layout) {
    if (size < 12) return 0;
    uint32_t version = be32(data);
    if ((version != 0x00010000 && version != 0x74727565) || !tables_inside(data, size)) return 0;
    static const char *const kTags[] = {"cmap", "head", "hhea", "hmtx", "loca", "glyf", "maxp"};
    uint32_t at[7], len[7];
    for (int i = 0; i < 7; ++i)
        if (!(at[i] = table_at(data, kTags[i], &len[i]))) return 0;
    if (len[1] < 54 || len[2] < 36 || len[6] < 6 || !cmap_sound(data + at[0], len[0])) return 0;
    layout->glyphs = be16(data + at[6] + 4);
    layout->long_loca = be16(data + at[1] + 50);
    layout->loca = at[4];
    layout->glyf = at[5];
    layout->glyf_length = len[5];
    uint32_t metrics = be16(data + at[2] + 34);
    if (layout->long_loca > 1 || metrics == 0 || metrics > layout->glyphs) return 0;
    if (4 * (uint64_t)metrics + 2 * (uint64_t)(layout->glyphs - metrics) > len[3]) return 0;
    if ((uint64_t)(layout->glyphs + 1) * (layout->long_loca ? 4 : 2) > len[4]) return 0;
    for (uint32_t g = 0; g <= layout->glyphs; ++g)
        if (location(data, layout, g) > layout->glyf_length) return 0;
    return 1;
}

/* A simple outline: contour ends rising, then instructions, flags and coordinates inside it. */
static int simple_sound(const unsigned char *p, uint32_t length, uint32_t contours) {
    uint64_t at = 10 + 2 * (uint64_t)contours + 2;
    if (at > length) return 0;
    uint32_t points = 0;
    for (uint32_t c = 0; c < contours; ++c) {
        uint32_t end = be16(p + 10 + 2 * c) + 1;
        if (end < points) return 0;
        points = end;
    }
    at += be16(p + at - 2);
    uint64_t coordinate_bytes = 0;
    for (uint32_t i = 0; i < points;) {
        if (at >= length) return 0;
        uint32_t flag = p[at++], times = 1;
        if (flag & 8) {
            if (at >= length) return 0;
            times += p[at++];
        }
        uint32_t x = flag & 2 ? 1 : flag & 16 ? 0 : 2, y = flag & 4 ? 1 : flag & 32 ? 0 : 2;
        coordinate_bytes += (uint64_t)(x + y) * times;
        i += times;
    }
    return at + coordinate_bytes <= length;
}

static int glyph_sound(const unsigned char *data, const rt_truetype_layout *layout, uint32_t glyph, int depth,
                       int *parts);

/* A composite outline: each part's fields inside it, and each part a sound glyph. */
static int composite_sound(const unsigned char *data, const rt_truetype_layout *layout, const unsigned char *p,
                           uint32_t length, int depth, int *parts) {
    uint32_t at = 10, flags;
    do {
        if (at + 4 > length || ++*parts > MAX_COMPOSITE_PARTS) return 0;
        flags = be16(p + at);
        uint32_t part = be16(p + at + 2);
        if (!(flags & 2)) return 0; /* parts placed by matching points: the rasteriser has none */
        at += 4 + (flags & 1 ? 4 : 2) + (flags & 8 ? 2 : flags & 64 ? 4 : flags & 128 ? 8 : 0);
        if (at > length || !glyph_sound(data, layout, part, depth + 1, parts)) return 0;
    } while (flags & 32);
    return 1;
}

static int glyph_sound(const unsigned char *data, const rt_truetype_layout *layout, uint32_t glyph, int depth,
                       int *parts) {
    if (glyph >= layout->glyphs || depth > MAX_COMPOSITE_DEPTH) return 0;
    uint32_t start = location(data, layout, glyph), end = location(data, layout, glyph + 1);
    if (start == end) return 1; /* no outline */
    if (end < start || end - start < 10) return 0;
    const unsigned char *p = data + layout->glyf + start;
    uint32_t contours = be16(p);
    if (contours & 0x8000) return composite_sound(data, layout, p, end - start, depth, parts);
    return simple_sound(p, end - start, contours);
}

int rt_truetype_check_glyph(const unsigned char *data, const rt_truetype_layout *layout, uint32_t glyph) {
    int parts = 0;
    return glyph_sound(data, layout, glyph, 0, &parts);
}
