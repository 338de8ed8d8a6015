/* DEF SEG, PEEK and POKE. A Windows program has no real-mode memory, so each
 * segment is an area the runtime keeps: the text screen at &HB800 (and &HB000), a character
 * and its attribute per cell as the video card held them; the BIOS data area at &H40 with the
 * keyboard flags at offset &H17; the 256-colour screen at &HA000 in SCREEN 13; and for any
 * other segment (and the default one) a zeroed 64 KiB area. An offset outside the area is an
 * Illegal function call, so no address outside the program's own data is ever read or written.
 * The VGA ports of OUT, WAIT and INP are in vga_ports.c. */
#include <string.h>

#include "console/screen.h"
#include "devices/devices.h"
#include "graphics/graphics.h"
#include "program/program.h"
#include "rt_public.h"
#include "window/window.h"

enum { AREA_BYTES = 65536, BIOS_BYTES = 256, KEY_FLAGS = 0x17 };
enum segment_kind { SEG_PLAIN, SEG_TEXT, SEG_BIOS, SEG_VGA };

static struct {
    int32_t segment;
    int defined;
    unsigned char plain[AREA_BYTES];
    unsigned char bios[BIOS_BYTES];
    unsigned char staged[RT_SCREEN_MAX_ROWS * RT_SCREEN_MAX_COLS * 2];
} g_seg;

static enum segment_kind kind_of(void) {
    if (!g_seg.defined) return SEG_PLAIN;
    uint16_t seg = (uint16_t)g_seg.segment;
    if (seg == 0xB800 || seg == 0xB000) return SEG_TEXT;
    if (seg == 0x40) return SEG_BIOS;
    if (seg == 0xA000 && rt_gfx_mode() == 13) return SEG_VGA;
    return SEG_PLAIN;
}

void rt_def_seg(int32_t segment) {
    g_seg.segment = segment;
    g_seg.defined = 1;
}

void rt_def_seg_reset(void) { g_seg.defined = 0; }

static int64_t area_length(enum segment_kind kind) {
    const rt_screen *s = rt_screen_state();
    switch (kind) {
    case SEG_TEXT: return (int64_t)s->rows * s->cols * 2;
    case SEG_BIOS: return BIOS_BYTES;
    case SEG_VGA: return 320 * 200;
    default: return AREA_BYTES;
    }
}

static int in_area(int64_t address) {
    if (address >= 0 && address < area_length(kind_of())) return 1;
    rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
    return 0;
}

int32_t rt_keyboard_flags(void);

int32_t rt_peek(int64_t address) {
    if (!in_area(address)) return 0;
    const rt_screen *s = rt_screen_state();
    switch (kind_of()) {
    case SEG_TEXT: return address & 1 ? s->attrs[address / 2] : s->chars[address / 2];
    case SEG_BIOS: return address == KEY_FLAGS ? rt_keyboard_flags() : g_seg.bios[address];
    case SEG_VGA: return (int32_t)(rt_gfx_screen_page()->pixels[address] & 255);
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
    case SEG_VGA: rt_gfx_screen_page()->pixels[address] = byte; break;
    default: g_seg.plain[address] = byte; break;
    }
    rt_gfx_changed();
    rt_show_screen(0);
}

/* The current segment's area for BLOAD and BSAVE: its bytes and length. The text screen and
 * the VGA page are copied into a staging area; rt_defseg_commit writes a loaded area back. */
unsigned char *rt_defseg_area(size_t *len) {
    enum segment_kind kind = kind_of();
    int64_t length = area_length(kind);
    *len = (size_t)length;
    if (kind == SEG_BIOS) return g_seg.bios;
    if (kind == SEG_PLAIN) return g_seg.plain;
    unsigned char *stage = kind == SEG_TEXT ? g_seg.staged : g_seg.plain;
    for (int64_t i = 0; i < length; ++i) stage[i] = (unsigned char)rt_peek(i);
    return stage;
}

void rt_defseg_commit(void) {
    enum segment_kind kind = kind_of();
    if (kind != SEG_TEXT && kind != SEG_VGA) return;
    const unsigned char *stage = kind == SEG_TEXT ? g_seg.staged : g_seg.plain;
    int64_t length = area_length(kind);
    for (int64_t i = 0; i < length; ++i) rt_poke(i, stage[i]);
}
