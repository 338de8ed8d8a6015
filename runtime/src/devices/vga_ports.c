/* The VGA ports that classic programs program directly, emulated on the program's own palette
 * and frame clock, as the DEF SEG areas emulate the video memory:
 *   &H3C8 (write index) and &H3C9 (data): three writes of 6-bit red, green and blue set the
 *     palette entry, and the index moves on after blue, so a whole palette is one OUT &H3C8
 *     and 768 OUT &H3C9;
 *   &H3C7 (read index) and &H3C9: three reads give an entry back the same way; INP(&H3C7) tells
 *     whether the DAC was last set for reading (3) or writing (0), INP(&H3C8) the write index;
 *   &H3C6: the pixel mask, and-ed with every colour number before the palette;
 *   &H3DA (input status): bit 3 (with bit 0) is set in the first reading after each new frame of
 *     the program's frame clock (the window's redraw rate), so that WAIT &H3DA, 8 and the
 *     loops that poll for retrace pace a program at one pass a frame. A new frame also shows
 *     what was drawn since the last.
 * DAC entries past the screen's colours are kept for reading back. Any other port is an
 * unavailable feature. */
#include <windows.h>

#include "console/screen.h"
#include "graphics/graphics.h"
#include "rt_public.h"
#include "window/ext_window.h"
#include "window/window.h"

enum { PORT_MASK = 0x3C6, PORT_READ_INDEX = 0x3C7, PORT_WRITE_INDEX = 0x3C8, PORT_DATA = 0x3C9, PORT_STATUS = 0x3DA };
enum { RETRACE = 8 | 1 };

static struct {
    int32_t write_index, read_index;
    int32_t write_part, read_part; /* 0 red, 1 green, 2 blue */
    uint8_t written[3];
    int reading;
    uint8_t spare[256][3]; /* 6-bit colours of entries the screen has no attribute for */
    ULONGLONG start_ms, seen_frame;
} g_vga;

static int unavailable(void) {
    rt_raise_error(RT_ERR_FEATURE_UNAVAILABLE);
    return 0;
}

static int32_t six_bits(uint32_t rgb, int32_t part) { return (int32_t)((rgb >> (16 - 8 * part)) & 255) >> 2; }
static uint32_t eight_bits(uint8_t v) { return (uint32_t)((v << 2) | (v >> 4)); }

static void finish_entry(void) {
    int32_t entry = g_vga.write_index;
    if (entry < rt_palette_attributes()) {
        uint32_t rgb =
            eight_bits(g_vga.written[0]) << 16 | eight_bits(g_vga.written[1]) << 8 | eight_bits(g_vga.written[2]);
        rt_palette_rgb_set(entry, rgb);
    }
    for (int i = 0; i < 3; ++i) g_vga.spare[entry][i] = g_vga.written[i];
    g_vga.write_index = (entry + 1) & 255;
}

static int32_t read_component(void) {
    int32_t entry = g_vga.read_index, part = g_vga.read_part;
    int32_t value = entry < rt_palette_attributes() ? six_bits(rt_palette_rgb(entry), part) : g_vga.spare[entry][part];
    if (++g_vga.read_part == 3) {
        g_vga.read_part = 0;
        g_vga.read_index = (entry + 1) & 255;
    }
    return value;
}

static ULONGLONG frame_now(void) {
    ULONGLONG now = GetTickCount64();
    if (g_vga.start_ms == 0) g_vga.start_ms = now;
    uint32_t period = rt_window_frame_ms();
    return (now - g_vga.start_ms) / (period ? period : 1) + 1;
}

/* Retrace in the first reading of each new frame; the frame is shown then. */
static int32_t input_status(void) {
    ULONGLONG frame = frame_now();
    if (frame == g_vga.seen_frame) return 0;
    g_vga.seen_frame = frame;
    rt_show_screen(1);
    return RETRACE;
}

void rt_out(int32_t port, int32_t value) {
    uint8_t byte = (uint8_t)value;
    switch (port) {
    case PORT_MASK:
        rt_pixel_mask_set(byte);
        rt_gfx_changed();
        break;
    case PORT_READ_INDEX:
        g_vga.read_index = byte;
        g_vga.read_part = 0;
        g_vga.reading = 1;
        break;
    case PORT_WRITE_INDEX:
        g_vga.write_index = byte;
        g_vga.write_part = 0;
        g_vga.reading = 0;
        break;
    case PORT_DATA:
        g_vga.written[g_vga.write_part] = byte & 63;
        if (++g_vga.write_part == 3) {
            g_vga.write_part = 0;
            finish_entry();
        }
        break;
    default: unavailable(); break;
    }
}

int32_t rt_inp(int32_t port) {
    switch (port) {
    case PORT_MASK: return rt_pixel_mask();
    case PORT_READ_INDEX: return g_vga.reading ? 3 : 0;
    case PORT_WRITE_INDEX: return g_vga.write_index;
    case PORT_DATA: return read_component();
    case PORT_STATUS: return input_status();
    default: return unavailable();
    }
}

static int emulated(int32_t port) { return (port >= PORT_MASK && port <= PORT_DATA) || port == PORT_STATUS; }

/* WAIT port, and, xor: until (INP(port) XOR xor) AND and is not 0. The status port changes
 * once a frame, so the wait sleeps to the next frame between readings; the others change only
 * when the program writes them, as on the hardware. */
void rt_wait(int32_t port, int32_t and_mask, int32_t xor_mask) {
    if (!emulated(port)) {
        unavailable();
        return;
    }
    while (((rt_inp(port) ^ xor_mask) & and_mask) == 0) {
        rt_show_screen(0);
        uint32_t period = rt_window_frame_ms() ? rt_window_frame_ms() : 1;
        Sleep(port == PORT_STATUS ? (DWORD)(period - (GetTickCount64() - g_vga.start_ms) % period) : 10);
    }
}
