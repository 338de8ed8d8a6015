// The start-up splash and the ASCII chart: both drawn in pixels of their own, whatever the
// font scale.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "screen/panels.h"
#include "screen/screen.h"

const char* const kDeveloperCredit = "Written by the TarselBASIC developers";

// Centres by pixel width: 16 characters at scale 3 take 384 pixels, so in a 640-pixel window they
// start at x 128. The background of 0 lets the splash gradient show between the glyphs' strokes.
// Text wider than the window starts at a negative x.
static void draw_centred(int y, const char* text, int scale, uint32_t colour) {
    int len = static_cast<int>(std::strlen(text));
    int x = (g_app.win_w - 8 * scale * len) / 2;
    for (int i = 0; i < len; ++i)
        draw_char(x + i * 8 * scale, y, static_cast<unsigned char>(text[i]), colour, 0, scale);
}

void render_splash() {
    if (!g_app.splash_on) return;
    int w = g_app.win_w, h = std::max(g_app.win_h, 1);
    // One fill per pixel row makes a vertical gradient in the blue byte alone: in a window 480
    // high it runs from 40 at the top through 80 at row 240 to 119 at the bottom.
    for (int y = 0; y < g_app.win_h; ++y) fill_rect(0, y, w, 1, 0xFF000000u | static_cast<uint32_t>(40 + 80 * y / h));
    int iw = 0, ih = 0, y_t, y_3;
    if (g_app.splash_tex && g_screen->image_size(g_app.splash_tex, iw, ih) && iw > 0 && ih > 0) {
        // The smaller ratio keeps the whole image inside the window with its proportions: a
        // 320x120 image in a 640x480 window has ratios 4 and 2, so k is about 1.4.
        double k = 0.7 * std::min(static_cast<double>(g_app.win_h) / ih, static_cast<double>(w) / iw);
        int dw = static_cast<int>(iw * k), dh = static_cast<int>(ih * k);
        g_screen->image(g_app.splash_tex, (w - dw) / 2, (g_app.win_h - dh) / 2 - 30, dw, dh);
        // With an image the text keeps a fixed distance from the window's bottom; without one it
        // sits around the middle. Both branches keep y_3 96 pixels below y_t, which the spacing of
        // the lines and rules below relies on.
        y_t = g_app.win_h - 192;
        y_3 = g_app.win_h - 96;
    } else {
        y_3 = g_app.win_h / 2;
        y_t = y_3 - 96;
    }
    draw_centred(y_t, "Tarsel Basic 7.1", 3, 0xFF55FFFF);
    draw_centred(y_t + 56, "Vexil", 2, kWhite);
    draw_centred(y_3, kDeveloperCredit, 2, 0xFF80FF80);
    int lw = static_cast<int>(w * 0.6);
    fill_rect((w - lw) / 2, y_t - 8, lw, 2, 0xFF55FFFF);
    // The credit starts 96 pixels below y_t and is 32 high, so this rule lies 8 pixels under it,
    // as the upper one lies 8 above the title.
    fill_rect((w - lw) / 2, y_t + 136, lw, 2, 0xFF55FFFF);
}

void chart_str(int x, int y, const char* text, uint32_t fg, uint32_t bg) {
    for (int i = 0; text[i]; ++i) draw_char(x + 8 * i, y, static_cast<unsigned char>(text[i]), fg, bg, 1);
}

static const char* const g_ctrl_names[32] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT", "LF",  "VT",  "FF", "CR", "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};
// Entry i is a caret and the character with code 64 + i, so 1 gives ^A and 27 gives ^[. Both
// tables are indexed directly by the code and hold only 0 to 31.
static const char* const g_ctrl_keys[32] = {"^@", "^A", "^B", "^C", "^D", "^E", "^F",  "^G", "^H", "^I", "^J",
                                            "^K", "^L", "^M", "^N", "^O", "^P", "^Q",  "^R", "^S", "^T", "^U",
                                            "^V", "^W", "^X", "^Y", "^Z", "^[", "^\\", "^]", "^^", "^_"};

static void chart_header(int x0, int y0, int page) {
    fill_rect(x0 + 4, y0 + 20, 496, 16, 0xFF4040A0);
    for (int g = 0; g < 2; ++g) {
        // b is the left edge of the name column in each half; the offsets from it must match those
        // in chart_code, or the headings no longer stand over their values.
        int b = x0 + 76 + 256 * g;
        chart_str(b - 64, y0 + 20, "Dec", kWhite, 0xFF4040A0);
        chart_str(b - 32, y0 + 20, "Hex", kWhite, 0xFF4040A0);
        // Pages 0 and 1 hold codes 0 to 127, which have a name column; the later pages show just
        // the glyph.
        if (page < 2) {
            chart_str(b, y0 + 20, "Name", kWhite, 0xFF4040A0);
            chart_str(b + 56, y0 + 20, "Chr", kWhite, 0xFF4040A0);
            chart_str(b + 88, y0 + 20, "Ctrl", kWhite, 0xFF4040A0);
        } else {
            chart_str(b, y0 + 20, "Char", kWhite, 0xFF4040A0);
        }
    }
    fill_rect(x0 + 252, y0 + 20, 1, 528, 0xFF606090);
}

// Draws one code's entry in a single 16-pixel row, with b as in chart_header. The numbers go to
// the left of b, and the rest depends on the range: control codes get name, glyph and key, codes
// from 128 the glyph alone.
static void chart_code(int b, int y, int code, uint32_t bg) {
    char text[8];
    std::snprintf(text, sizeof text, "%3d", code);
    chart_str(b - 64, y, text, kWhite, bg);
    std::snprintf(text, sizeof text, "%02X", code);
    chart_str(b - 32, y, text, 0xFF80FFFF, bg);
    unsigned char ch = static_cast<unsigned char>(code);
    if (code >= 128) {
        draw_char(b + 8, y, ch, 0xFFFFFF00, bg, 1);
    } else if (code < 32) {
        chart_str(b, y, g_ctrl_names[code], 0xFFCCCCFF, bg);
        draw_char(b + 64, y, ch, 0xFFFFFF00, bg, 1);
        chart_str(b + 88, y, g_ctrl_keys[code], 0xFF80FF80, bg);
    } else {
        // The other codes from 33 to 126 leave the name column empty, as their glyph says enough.
        if (code == 32 || code == 127) chart_str(b, y, code == 32 ? "Space" : "DEL", 0xFFCCCCFF, bg);
        draw_char(b + 64, y, ch, 0xFFFFFF00, bg, 1);
    }
}

static void chart_footer(int x0, int y0, int page) {
    char text[64];
    fill_rect(x0 + 4, y0 + 548, 496, 16, 0xFF303060);
    std::snprintf(text, sizeof text, " Chars %d-%d  |  Page:", 64 * page, 64 * page + 63);
    chart_str(x0 + 12, y0 + 548, text, 0xFFAAAAAA, 0xFF303060);
    for (int p = 0; p < 4; ++p) {
        std::snprintf(text, sizeof text, " %d", p + 1);
        // Each entry is a space and one digit, two 8-pixel cells, hence the step of 16.
        chart_str(x0 + 196 + 16 * p, y0 + 548, text, p == page ? 0xFFFFFF00 : 0xFF888888, 0xFF303060);
    }
}

void render_ascii_chart() {
    if (!g_app.chart_open) return;
    int page = std::clamp(g_app.chart_page, 0, 3);
    // Centred, but never starting left of or above the window, so in a small window the title
    // stays visible and the right and bottom parts are cut off.
    int x0 = std::max(0, (g_app.win_w - 504) / 2), y0 = std::max(0, (g_app.win_h - 568) / 2);
    fill_rect(x0, y0, 504, 568, 0xFF00CCCC);
    // The 4-pixel rim of the outer fill remains as the border. Inside it the heights add up to
    // 560: title 16, header 16, 32 rows of 16, and footer 16.
    fill_rect(x0 + 4, y0 + 4, 496, 560, 0xFF000080);
    fill_rect(x0 + 4, y0 + 4, 496, 16, 0xFF008080);
    char title[80];
    std::snprintf(title, sizeof title, " ASCII (%d-%d)  Page %d/4  Tab=Next  Esc=Close", 64 * page, 64 * page + 63,
                  page + 1);
    chart_str(x0 + 12, y0 + 4, title, kWhite, 0xFF008080);
    chart_header(x0, y0, page);
    for (int r = 0; r < 32; ++r) {
        int y = y0 + 36 + 16 * r;
        uint32_t bg = r % 2 ? 0xFF101060 : 0xFF000080;
        fill_rect(x0 + 4, y, 496, 16, bg);
        // The two halves of a row are 32 codes apart: on page 1, row 1 shows 65 on the left and 97
        // on the right.
        chart_code(x0 + 76, y, 64 * page + r, bg);
        chart_code(x0 + 76 + 256, y, 64 * page + 32 + r, bg);
    }
    chart_footer(x0, y0, page);
}
