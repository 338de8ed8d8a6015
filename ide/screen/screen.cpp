/*
 * Turns text, frames and labels into glyphs and filled rectangles in window pixels and passes them
 * to the current target. Strings, labels, boxes and rules all go through draw_char, which paints
 * the cell's background, adjusts the colour for contrast and hands over one glyph. Cell size
 * follows the font scale in g_app, so positions are pixels while box sizes count cells. g_screen
 * must point to a target before anything is drawn. The help_ functions forward to the same code.
 */
#include "screen/screen.h"

#include "core/app_state.h"
#include "font/cp437_unicode.h"

ScreenTarget* g_screen = nullptr;
const ColorScheme* g_cs = &g_schemes[0];
const uint16_t* const cp437_to_unicode = cp437_unicode + 128;

void select_scheme(int index) {
    // The second modulo brings negative indices into range too: -1 gives 11, and 12 gives 0.
    g_scheme_idx = ((index % 12) + 12) % 12;
    g_cs = &g_schemes[g_scheme_idx];
}

int cell_w() { return 8 * g_app.font_scale; }
int cell_h() { return 16 * g_app.font_scale; }
int screen_cols() { return g_app.win_w / cell_w(); }
int screen_rows() { return g_app.win_h / cell_h(); }

void fill_rect(int x, int y, int w, int h, uint32_t colour) {
    if (w > 0 && h > 0) g_screen->fill(x, y, w, h, colour | 0xFF000000u);
}

// Glyphs that are read: all but the lines, shades and blocks (0xB0-0xDF) of frames and tracks,
// which keep the scheme's colour.
static bool read_glyph(unsigned char ch) { return ch != ' ' && ch != 0 && ch != 255 && (ch < 0xB0 || ch > 0xDF); }

// A glyph that is read stands out from its cell at 4.5:1 at least in every scheme: a colour
// that reads less on this background gives way to the nearest one that reads.
void draw_char(int x, int y, unsigned char ch, uint32_t fg, uint32_t bg, int scale) {
    int k = scale > 0 ? scale : g_app.font_scale;
    // A bg with alpha 0 means no background: what lies below stays, and fg is used unadjusted
    // because there is no known colour to compare it with.
    if (bg >> 24) {
        fill_rect(x, y, 8 * k, 16 * k, bg);
        if (read_glyph(ch)) fg = legible(fg | 0xFF000000u, bg | 0xFF000000u);
    }
    g_screen->glyph(x, y, 8 * k, 16 * k, ch, fg | 0xFF000000u, false);
}

void draw_string(int x, int y, const char* text, uint32_t fg, uint32_t bg, int max) {
    // The default -1 becomes the largest unsigned value, so only the terminating zero ends the
    // string.
    size_t limit = static_cast<size_t>(static_cast<unsigned>(max));
    for (size_t i = 0; i < limit && text[i]; ++i)
        draw_char(x + static_cast<int>(i) * cell_w(), y, static_cast<unsigned char>(text[i]), fg, bg);
}

// The hotkey letter stays visible on light bars, where white would not (dark red reads there).
constexpr uint32_t kHotkeyOnLight = 0xFFAA0000;

void draw_hotkey_label(int x, int y, const std::string& label, uint32_t fg, uint32_t hot, uint32_t bg) {
    if (hot != fg) hot = readable_on(bg, hot, kHotkeyOnLight);
    bool marked = false;
    for (char c : label) {
        // The marker takes no cell and colours the next character only. A second & right after it
        // is drawn as text, so "A&&B" shows A&B with the & in the hot colour.
        if (c == '&' && !marked) {
            marked = true;
            continue;
        }
        draw_char(x, y, static_cast<unsigned char>(c), marked ? hot : fg, bg);
        marked = false;
        x += cell_w();
    }
}

void draw_box(int x, int y, int w, int h, uint32_t fg, uint32_t bg) {
    int cw = cell_w(), ch = cell_h();
    fill_rect(x, y, w * cw, h * ch, bg);
    // Both loops leave out the corner cells, which get their own glyphs below.
    for (int i = 1; i < w - 1; ++i) {
        draw_char(x + i * cw, y, 196, fg, bg);
        draw_char(x + i * cw, y + (h - 1) * ch, 196, fg, bg);
    }
    for (int j = 1; j < h - 1; ++j) {
        draw_char(x, y + j * ch, 179, fg, bg);
        draw_char(x + (w - 1) * cw, y + j * ch, 179, fg, bg);
    }
    draw_char(x, y, 218, fg, bg);
    draw_char(x + (w - 1) * cw, y, 191, fg, bg);
    draw_char(x, y + (h - 1) * ch, 192, fg, bg);
    draw_char(x + (w - 1) * cw, y + (h - 1) * ch, 217, fg, bg);
}

void draw_rule(int y, unsigned char left, unsigned char right, uint32_t fg, uint32_t bg) {
    int cw = cell_w(), n = screen_cols();
    draw_char(0, y, left, fg, bg);
    for (int i = 1; i < n; ++i) draw_char(i * cw, y, 196, fg, bg);
    // Placed from the window's right edge: at width 100 with 8-pixel cells the line's last cell
    // starts at 88 and this one at 92.
    draw_char(g_app.win_w - cw, y, right, fg, bg);
}

void help_draw_char(int x, int y, unsigned char ch, uint32_t fg, uint32_t bg, int scale) {
    draw_char(x, y, ch, fg, bg, scale);
}

void help_draw_string(int x, int y, const char* text, uint32_t fg, uint32_t bg, int max) {
    draw_string(x, y, text, fg, bg, max);
}

void help_fill_rect(int x, int y, int w, int h, uint32_t colour) { fill_rect(x, y, w, h, colour); }

void help_get_colors(uint32_t& bg, uint32_t& text, uint32_t& frame, uint32_t& keyword, uint32_t& select,
                     uint32_t& white) {
    bg = g_cs->c[kEditorBg];
    text = g_cs->c[kEditorText];
    frame = g_cs->c[kFrameLines];
    keyword = g_cs->c[kKeywordText];
    select = g_cs->c[kSelectionBg];
    white = 0xFFFFFFFF;
}
