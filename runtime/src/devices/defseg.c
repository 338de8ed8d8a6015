/* DEF SEG, PEEK and POKE. A Windows program has no real-mode memory, so each
 * segment is an area the runtime keeps: the text screen at &HB800 (and &HB000), a character
 * and its attribute per cell as the video card held them; the BIOS data area at &H40 with the
 * keyboard flags at offset &H17; the 256-colour screen at &HA000 in SCREEN 13 (64 KiB as on
 * the card: the bytes past the 64,000 pixels are kept aside); the arrays whose elements VARSEG
 * named; and for any other segment (and the default one) a zeroed 64 KiB area. An offset
 * outside the area is an Illegal function call, so no address outside the program's own data
 * is ever read or written. The VGA ports of OUT, WAIT and INP are in vga_ports.c. */
#include <string.h>

#include "console/screen.h"
#include "data/data.h"
#include "devices/devices.h"
#include "graphics/graphics.h"
#include "program/program.h"
#include "rt_public.h"
#include "window/window.h"

enum { AREA_BYTES = 65536, BIOS_BYTES = 256, KEY_FLAGS = 0x17, VGA_PIXELS = 320 * 200 };
/* The segments VARSEG gives array elements: ARRAY_SEGMENT and up, one per element named. */
enum { ARRAY_SEGMENT = 0x8000, MAX_ARRAY_SEGMENTS = 256 };
enum segment_kind { SEG_PLAIN, SEG_TEXT, SEG_BIOS, SEG_VGA, SEG_ARRAY };

/* An element VARSEG named: its address, and the block that holds it (0 for an array of fixed
 * place, whose slot bytes up to its end are `room`). A block's room is asked again at each use,
 * since REDIM and ERASE free blocks. */
typedef struct array_segment {
    int64_t element, block, room;
    int32_t view;
} array_segment;

static struct {
    int32_t segment;
    int defined;
    unsigned char plain[AREA_BYTES];
    unsigned char bios[BIOS_BYTES];
    unsigned char vga_rest[AREA_BYTES - VGA_PIXELS];
    unsigned char staged[AREA_BYTES];
    array_segment arrays[MAX_ARRAY_SEGMENTS];
    int32_t array_count;
} g_seg;

static const array_segment *current_array(void) {
    int32_t index = (int32_t)(uint16_t)g_seg.segment - ARRAY_SEGMENT;
    return index >= 0 && index < g_seg.array_count ? &g_seg.arrays[index] : NULL;
}

static enum segment_kind kind_of(void) {
    if (!g_seg.defined) return SEG_PLAIN;
    uint16_t seg = (uint16_t)g_seg.segment;
    if (seg == 0xB800 || seg == 0xB000) return SEG_TEXT;
    if (seg == 0x40) return SEG_BIOS;
    if (seg == 0xA000 && rt_gfx_mode() == 13) return SEG_VGA;
    if (current_array()) return SEG_ARRAY;
    return SEG_PLAIN;
}

int32_t rt_varseg_array(int64_t element, int64_t block, int64_t room, int32_t view) {
    for (int32_t i = 0; i < g_seg.array_count; ++i) {
        const array_segment *a = &g_seg.arrays[i];
        if (a->element == element && a->block == block) return ARRAY_SEGMENT + i;
    }
    if (element == 0 || !rt_view_valid(view) || g_seg.array_count == MAX_ARRAY_SEGMENTS) return 0;
    g_seg.arrays[g_seg.array_count] = (array_segment){element, block, room, view};
    return ARRAY_SEGMENT + g_seg.array_count++;
}

int rt_defseg_array(int64_t *element, int64_t *room, int32_t *view) {
    if (kind_of() != SEG_ARRAY) return 0;
    const array_segment *a = current_array();
    *element = a->element;
    *room = a->block ? rt_array_room(a->block, a->element) : a->room;
    *view = a->view;
    return 1;
}

int32_t rt_defseg_segment(void) { return g_seg.defined ? (int32_t)(uint16_t)g_seg.segment : 0; }

void rt_def_seg(int32_t segment) {
    g_seg.segment = segment;
    g_seg.defined = 1;
}

void rt_def_seg_reset(void) { g_seg.defined = 0; }

int32_t rt_defseg_current(void) { return g_seg.defined ? (int32_t)(uint16_t)g_seg.segment : -1; }

void rt_defseg_restore(int32_t current) {
    if (current < 0) rt_def_seg_reset();
    else rt_def_seg(current);
}

static int64_t area_length(enum segment_kind kind) {
    const rt_screen *s = rt_screen_state();
    switch (kind) {
    case SEG_TEXT: return (int64_t)s->rows * s->cols * 2;
    case SEG_BIOS: return BIOS_BYTES;
    case SEG_VGA: return AREA_BYTES;
    case SEG_ARRAY: {
        int64_t element, room;
        int32_t view;
        rt_defseg_array(&element, &room, &view);
        return room / 8 * rt_view_width(view);
    }
    default: return AREA_BYTES;
    }
}

static int in_area(int64_t address) {
    if (address >= 0 && address < area_length(kind_of())) return 1;
    rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
    return 0;
}

int32_t rt_keyboard_flags(void);

/* A byte of an array segment, in the elements' classic widths; `write` stores value there. */
static int32_t array_byte(int64_t address, int write, uint8_t value) {
    int64_t element, room;
    int32_t view;
    rt_defseg_array(&element, &room, &view);
    int64_t width = rt_view_width(view);
    void *slot = (void *)(intptr_t)(element + address / width * 8);
    unsigned char bytes[8];
    rt_view_pack(slot, view, 1, bytes);
    if (!write) return bytes[address % width];
    bytes[address % width] = value;
    rt_view_unpack(bytes, view, 1, slot);
    return 0;
}

int32_t rt_peek(int64_t address) {
    if (!in_area(address)) return 0;
    const rt_screen *s = rt_screen_state();
    switch (kind_of()) {
    case SEG_TEXT: return address & 1 ? s->attrs[address / 2] : s->chars[address / 2];
    case SEG_BIOS: return address == KEY_FLAGS ? rt_keyboard_flags() : g_seg.bios[address];
    case SEG_ARRAY: return array_byte(address, 0, 0);
    case SEG_VGA:
        if (address >= VGA_PIXELS) return g_seg.vga_rest[address - VGA_PIXELS];
        return (int32_t)(rt_gfx_screen_page()->pixels[address] & 255);
    default: return g_seg.plain[address];
    }
}

/* A cell written through the text screen's memory is drawn like printed text. */
static void poke_text(int64_t address, uint8_t value) {
    rt_screen *s = rt_screen_state();
    if (address & 1) s->attrs[address / 2] = value;
    else s->chars[address / 2] = value;
    s->changes++;
}

void rt_poke(int64_t address, int32_t value) {
    if (!in_area(address)) return;
    uint8_t byte = (uint8_t)value;
    switch (kind_of()) {
    case SEG_TEXT: poke_text(address, byte); break;
    case SEG_BIOS: g_seg.bios[address] = byte; break;
    case SEG_ARRAY: array_byte(address, 1, byte); break;
    case SEG_VGA:
        if (address >= VGA_PIXELS) g_seg.vga_rest[address - VGA_PIXELS] = byte;
        else rt_gfx_screen_page()->pixels[address] = byte;
        break;
    default: g_seg.plain[address] = byte; break;
    }
    rt_gfx_changed();
    rt_show_screen(0);
}

/* The current segment's area for BLOAD and BSAVE: its bytes and length; NULL for a segment
 * that holds nothing here (segment 0, which VARSEG gives what it cannot place). The text
 * screen and the VGA page are copied into a staging area; rt_defseg_commit writes a loaded
 * area back. Arrays are rt_defseg_array's. */
unsigned char *rt_defseg_area(size_t *len) {
    enum segment_kind kind = kind_of();
    int64_t length = area_length(kind);
    *len = (size_t)length;
    if (kind == SEG_ARRAY || (g_seg.defined && (uint16_t)g_seg.segment == 0)) return NULL;
    if (kind == SEG_BIOS) return g_seg.bios;
    if (kind == SEG_PLAIN) return g_seg.plain;
    for (int64_t i = 0; i < length; ++i) g_seg.staged[i] = (unsigned char)rt_peek(i);
    return g_seg.staged;
}

void rt_defseg_commit(void) {
    enum segment_kind kind = kind_of();
    if (kind != SEG_TEXT && kind != SEG_VGA) return;
    int64_t length = area_length(kind);
    for (int64_t i = 0; i < length; ++i) rt_poke(i, g_seg.staged[i]);
}
