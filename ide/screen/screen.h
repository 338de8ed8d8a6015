// The character-cell screen: every visible thing the IDE draws is a glyph of the built-in 8x16
// code page 437 font, scaled by a whole factor, or a filled rectangle, in the colours of the
// current scheme. The drawing functions go to one ScreenTarget: the SDL renderer in the program,
// a recording grid in the tests, so every screen can be checked cell by cell.
#pragma once

#include <cstdint>
#include <string>

struct SDL_Texture;

// What the drawing functions draw on. Glyph rectangles are in pixels; a glyph is its 8x16 font
// bitmap stretched to the rectangle and drawn in fg where its bits are set.
class ScreenTarget {
public:
    virtual ~ScreenTarget() = default;
    virtual void fill(int x, int y, int w, int h, uint32_t argb) = 0;
    // Blends a fill of the colour's alpha over what lies below (the overtype caret).
    virtual void blend_fill(int x, int y, int w, int h, uint32_t argb) = 0;
    // smooth: the linearly scaled atlas (reduced-size text).
    virtual void glyph(int x, int y, int w, int h, unsigned char ch, uint32_t fg, bool smooth) = 0;
    virtual void image(SDL_Texture* tex, int x, int y, int w, int h) = 0;
    // Size of an image in pixels; false when it has none.
    virtual bool image_size(SDL_Texture* tex, int& w, int& h) = 0;
    virtual void clear() = 0;
};

// The target every drawing function uses; set by the program and by the tests.
extern ScreenTarget* g_screen;

// The scheme's colour slots, by what takes them (the unused ones are carried in every scheme).
enum ColorSlot : int {
    kEditorBg = 0,  // editor, status panel, fold summary and help backgrounds
    kEditorText,    // plain editor and status text, the selected completion row's text
    kKeywordText,
    kStringText,
    kCommentText,
    kNumberText,
    kUnusedSlot6,
    kCursorLineBg,  // the cursor's line, the selected completion row
    kSelectionBg,
    kLineNumbers,  // line numbers, their separator, the fold marks' background
    kMenuBg,       // menus, menu bar, dialogs, message box, scrollbar arrows and thumbs
    kMenuText,
    kHighlightBg,  // the highlighted menu entry, the selected SUBs-list row
    kHighlightText,
    kUnusedSlot14,
    kUnusedSlot15,
    kFoldSummaryText,
    kInfoBarBg,  // info bar, completion popup
    kInfoBarText,
    kScrollTrack,  // scrollbar tracks and their corner
    kUnusedSlot20,
    kFrameLines,  // frames, track shading, fold marks, the completion popup's top line
    kColorSlots
};

struct ColorScheme {
    const char* name;
    uint32_t c[kColorSlots];
};

extern const ColorScheme g_schemes[12];
extern int g_scheme_idx;
extern const ColorScheme* g_cs;
// Points g_cs at entry g_scheme_idx.
void select_scheme(int index);
// Text colour on bg: preferred when it reads at a contrast of 3:1 or more, else whichever of
// preferred and fallback reads better.
uint32_t readable_on(uint32_t bg, uint32_t preferred, uint32_t fallback);
// fg where it reads on bg at a contrast of 4.5:1 or more, else the colour nearest it that does
// (white for black, black for white).
uint32_t legible(uint32_t fg, uint32_t bg);
// The caret on a cell of bg, drawn at alpha (255 opaque): white where it stands out there at
// 3:1, else black, and blended no fainter than it must be to stand out as well. The alpha byte
// of the result is the alpha to draw with.
uint32_t caret_paint(uint32_t bg, int alpha);

// The 8x16 font, 16 bytes per glyph (generated at build time).
extern "C" const unsigned char g_font8x16[4096];
// Code page 437 bytes 0x80-0xFF as UTF-16 code units.
extern const uint16_t* const cp437_to_unicode;

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;

// Cell size in pixels at the current font scale.
int cell_w();
int cell_h();
// Window size in cells.
int screen_cols();
int screen_rows();

void draw_char(int x, int y, unsigned char ch, uint32_t fg, uint32_t bg, int scale = 0);
void draw_string(int x, int y, const char* text, uint32_t fg, uint32_t bg, int max = -1);
void draw_hotkey_label(int x, int y, const std::string& label, uint32_t fg, uint32_t hot, uint32_t bg);
void fill_rect(int x, int y, int w, int h, uint32_t colour);
void draw_box(int x, int y, int w, int h, uint32_t fg, uint32_t bg);
// A row across the whole window at y: glyph left in the first cell, glyph 196 on, and glyph
// right in the window's last cell, which may lie over half a cell when the width is no whole
// number of cells.
void draw_rule(int y, unsigned char left, unsigned char right, uint32_t fg, uint32_t bg);

// The help viewer's drawing entry points.
void help_draw_char(int x, int y, unsigned char ch, uint32_t fg, uint32_t bg, int scale);
void help_draw_string(int x, int y, const char* text, uint32_t fg, uint32_t bg, int max);
void help_fill_rect(int x, int y, int w, int h, uint32_t colour);
void help_get_colors(uint32_t& bg, uint32_t& text, uint32_t& frame, uint32_t& keyword, uint32_t& select,
                     uint32_t& white);
