/*
 * Draws the modal boxes from the state in g_app, computing their layout anew on each call. A
 * render function first has dlg_frame place the box, directly or through dlg_message, and then
 * positions fields, text and buttons from the pixel corner that comes back. Sizes are counted in
 * cells and multiplied by cell_w and cell_h on the way to the screen. Fields, buttons, list rows
 * and the check box also append their pixel rectangle and id to g_dlg_hits. Scrolling depends on
 * an earlier draw, since dlg_message stores the line counts that limit it.
 */
#include "boxes/dialogs.h"

#include <algorithm>
#include <cstdio>

#include <SDL.h>

#include "boxes/native_box.h"
#include "core/app_state.h"
#include "screen/screen.h"

// Drawing only appends, so rectangles of an earlier draw remain until the list is emptied.
std::vector<DlgHit> g_dlg_hits;
int g_subs_vis = 16;

static uint32_t dlg_fg() { return g_cs->c[kMenuText]; }
static uint32_t dlg_bg() { return g_cs->c[kMenuBg]; }

// What stands out in a dialog (the default button, the focused check box): white where white
// reads on the dialog, else the highlight colours, so that it never looks greyed out.
static void stand_out(uint32_t& fg, uint32_t& bg) {
    bool white_reads = legible(kWhite, dlg_bg()) == kWhite;
    fg = white_reads ? kWhite : g_cs->c[kHighlightText];
    bg = white_reads ? dlg_bg() : g_cs->c[kHighlightBg];
}

bool any_dialog_open() {
    const AppState& a = g_app;
    return a.msg_open || a.find_open || a.goto_open || a.change_open || a.cmdline_open || a.subs_open || a.newsub_open;
}

void dlg_frame(int w, int h, const std::string& title, int& x, int& y) {
    int cw = cell_w(), ch = cell_h(), n = screen_cols(), m = screen_rows();
    if (w < n - 1) {
        // Half the spare columns go on each side: a 64-cell box on an 80-column screen starts at
        // cell 8.
        x = ((n - w) / 2) * cw;
    } else {
        w = n - 2;
        x = cw;
    }
    y = m - h > 3 ? ((m - h) / 2) * ch : ch;
    fill_rect(x + w * cw, y + ch, 2 * cw, h * ch, kBlack);
    fill_rect(x + 2 * cw, y + h * ch, w * cw, ch, kBlack);
    draw_box(x, y, w, h, dlg_fg(), dlg_bg());
    std::string text = " " + title + " ";
    draw_string(x + ((w - static_cast<int>(text.size())) / 2) * cw, y, text.c_str(), dlg_fg(), dlg_bg());
}

void dlg_field(int x, int y, int w, const std::string& text, bool focused, int id, bool selected) {
    int cw = cell_w(), ch = cell_h();
    draw_box(x, y, w, 3, dlg_fg(), dlg_bg());
    int len = static_cast<int>(text.size());
    // Drops characters from the left so that the end of the text and the caret stay visible. With
    // w = 49 and 60 characters, first is 14: 46 characters are drawn and the caret takes the 47th
    // and last inner cell.
    int first = std::max(len - w + 3, 0);
    bool marked = focused && selected;
    draw_string(x + cw, y + ch, text.c_str() + first, marked ? g_cs->c[kHighlightText] : dlg_fg(),
                marked ? g_cs->c[kHighlightBg] : dlg_bg(), std::max(w - 2, 0));
    if (focused && g_app.caret_on) {
        int t = ch >= 24 ? ch / 8 : 2;
        fill_rect(x + cw + (len - first) * cw, y + 2 * ch - t, cw, t, dlg_fg());
    }
    g_dlg_hits.push_back({x, y, w * cw, 3 * ch, id});
}

void dlg_separator(int x, int y, int w, int h) {
    int cw = cell_w(), sep_y = y + (h - 3) * cell_h();
    draw_char(x, sep_y, 195, dlg_fg(), dlg_bg());
    for (int i = 1; i < w - 1; ++i) draw_char(x + i * cw, sep_y, 196, dlg_fg(), dlg_bg());
    draw_char(x + (w - 1) * cw, sep_y, 180, dlg_fg(), dlg_bg());
}

void dlg_buttons(int x, int y, int w, int h, const char* const* labels, const int* ids, int count) {
    int cw = cell_w(), ch = cell_h();
    dlg_separator(x, y, w, h);
    // Room for two labels, so count must not exceed 2.
    std::string text[2];
    int total = 0;
    for (int i = 0; i < count; ++i) {
        text[i] = std::string("< ") + labels[i] + " >";
        total += static_cast<int>(text[i].size()) + (i ? 2 : 0);
    }
    // OK and Cancel with their brackets and the gap take 6 + 10 + 2 = 18 cells, so in a 40-cell
    // box the row starts at cell 11.
    int col = w - total < 4 ? 1 : (w - total) / 2;
    int by = y + (h - 2) * ch;
    for (int i = 0; i < count; ++i) {
        int bx = x + col * cw, len = static_cast<int>(text[i].size());
        uint32_t fg = dlg_fg(), bg = dlg_bg();
        if (i == 0) stand_out(fg, bg);
        draw_string(bx, by, text[i].c_str(), fg, bg);
        g_dlg_hits.push_back({bx, by, len * cw, ch, ids[i]});
        col += len + 2;
    }
}

// Breaks at the last space that leaves at most width characters in the row and drops that space; a
// word longer than the row is cut at width. "hello world" at width 5 gives "hello" and "world",
// and an empty line gives one empty row. The width must be at least 1, or the loop would not
// advance.
static void wrap_into(const std::string& line, size_t width, std::vector<std::string>& out) {
    size_t p = 0;
    while (line.size() - p > width) {
        size_t cut = line.rfind(' ', p + width);
        if (cut == std::string::npos || cut <= p) cut = p + width;
        out.push_back(line.substr(p, cut - p));
        p = cut < line.size() && line[cut] == ' ' ? cut + 1 : cut;
    }
    out.push_back(line.substr(p));
}

void dlg_message(const std::string& title, const std::vector<std::string>& text, int min_w, TextScroll& scroll, int& x,
                 int& y, int& w, int& h) {
    int cw = cell_w(), ch = cell_h(), n = screen_cols();
    size_t longest = 0;
    for (const std::string& l : text) longest = std::max(longest, l.size());
    // The screen limit wins over min_w: on 80 columns a 100-character line asks for 106 cells,
    // gets 76 and wraps at 72.
    w = std::min(std::max(static_cast<int>(longest) + 6, min_w), n - 4);
    // A line wider than the box goes on in the rows below rather than past its edge.
    std::vector<std::string> lines;
    for (const std::string& l : text) wrap_into(l, static_cast<size_t>(std::max(w - 4, 1)), lines);
    // A box taller than the window keeps a row free above and below it, and shows one text line
    // at least.
    int total = static_cast<int>(lines.size());
    // Six rows surround the text: two borders, two blank rows, the separator and the buttons. With
    // 25 screen rows and 40 lines, h is 23 and 17 lines show.
    h = std::min(total + 6, std::max(screen_rows() - 2, 7));
    scroll.total = total;
    scroll.shown = std::min(total, h - 6);
    // Clamped on each draw because a resize or new wrapping can leave the old top beyond the last
    // full page.
    scroll.top = std::clamp(scroll.top, 0, total - scroll.shown);
    dlg_frame(w, h, title, x, y);
    for (int i = 0; i < scroll.shown; ++i) {
        const std::string& l = lines[static_cast<size_t>(scroll.top + i)];
        int len = static_cast<int>(l.size());
        int col = w - len < 6 ? 2 : (w - len) / 2;
        draw_string(x + col * cw, y + (2 + i) * ch, l.c_str(), dlg_fg(), dlg_bg(), std::max(w - 4, 0));
    }
    if (scroll.top > 0) draw_char(x + (w - 1) * cw, y + 2 * ch, 24, dlg_fg(), dlg_bg());
    if (scroll.top + scroll.shown < total)
        draw_char(x + (w - 1) * cw, y + (1 + scroll.shown) * ch, 25, dlg_fg(), dlg_bg());
}

void scroll_text_by(TextScroll& scroll, int lines) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    scroll.top = std::clamp(scroll.top + lines, 0, std::max(scroll.total - scroll.shown, 0));
}

bool scroll_text_key(TextScroll& scroll, int key) {
    // One line less than a full page, so a line of the old view stays in sight; with one line
    // shown the step is still 1.
    int page = std::max(scroll.shown - 1, 1);
    switch (key) {
    case SDLK_UP: scroll_text_by(scroll, -1); return true;
    case SDLK_DOWN: scroll_text_by(scroll, 1); return true;
    case SDLK_PAGEUP: scroll_text_by(scroll, -page); return true;
    case SDLK_PAGEDOWN: scroll_text_by(scroll, page); return true;
    case SDLK_HOME: scroll.top = 0; return true;
    // Moving by the full line count overshoots, and the clamp stops it at the last page.
    case SDLK_END: scroll_text_by(scroll, scroll.total); return true;
    default: return false;
    }
}

void scroll_box_text(int lines) {
    if (g_native_box_state.open) scroll_text_by(g_native_box_state.scroll, lines);
    else if (g_app.msg_open) scroll_text_by(g_app.msg_scroll, lines);
}

void render_msg_box() {
    if (!g_app.msg_open) return;
    int x, y, w, h;
    dlg_message(g_app.msg_title, g_app.msg_lines, 20, g_app.msg_scroll, x, y, w, h);
    static const char* const labels[] = {"OK"};
    static const int ids[] = {kHitOk};
    dlg_buttons(x, y, w, h, labels, ids, 1);
}

// A label and a field inside a dialog box at (x, y), positions in the box's cells.
static void labelled_field(int x, int y, const char* label, int label_row, int field_col, int field_row, int width,
                           const std::string& text, bool focused, int id) {
    int cw = cell_w(), ch = cell_h();
    draw_string(x + 2 * cw, y + label_row * ch, label, dlg_fg(), dlg_bg());
    dlg_field(x + field_col * cw, y + field_row * ch, width, text, focused, id);
}

// The ok label goes first because dlg_buttons makes index 0 stand out as the default.
static void ok_cancel(int x, int y, int w, int h, const char* ok) {
    const char* labels[] = {ok, "Cancel"};
    static const int ids[] = {kHitOk, kHitCancel};
    dlg_buttons(x, y, w, h, labels, ids, 2);
}

void render_dialog() {
    const AppState& a = g_app;
    int x, y;
    // One box is drawn per call; if several flags are set, the first in this order wins.
    if (a.change_open) {
        dlg_frame(64, 11, "Change", x, y);
        labelled_field(x, y, "Find What:", 2, 15, 1, 47, a.dlg_text, a.change_focus == 0, kHitField);
        labelled_field(x, y, "Change To:", 5, 15, 4, 47, a.change_to, a.change_focus == 1, kHitField + 1);
        ok_cancel(x, y, 64, 11, "Change All");
    } else if (a.cmdline_open) {
        dlg_frame(64, 9, "Modify COMMAND$", x, y);
        draw_string(x + 2 * cell_w(), y + cell_h(), "Enter new COMMAND$:", dlg_fg(), dlg_bg());
        dlg_field(x + 2 * cell_w(), y + 2 * cell_h(), 60, a.dlg_text, true, kHitField);
        ok_cancel(x, y, 64, 9, "OK");
    } else if (a.find_open) {
        dlg_frame(64, 8, "Find", x, y);
        labelled_field(x, y, "Find What:", 2, 13, 1, 49, a.dlg_text, true, kHitField);
        ok_cancel(x, y, 64, 8, "OK");
    } else if (a.goto_open) {
        dlg_frame(40, 8, "Go To Line", x, y);
        labelled_field(x, y, "Line:", 2, 8, 1, 30, a.dlg_text, true, kHitField);
        ok_cancel(x, y, 40, 8, "OK");
    }
}

static void draw_subs_row(int x, int y, int index) {
    int cw = cell_w();
    const SubsItem& item = g_app.subs_items[index];
    bool sel = index == g_app.subs_sel;
    uint32_t bg = sel ? g_cs->c[kHighlightBg] : dlg_bg(), fg = sel ? g_cs->c[kHighlightText] : dlg_fg();
    fill_rect(x + 3 * cw, y, 46 * cw, cell_h(), bg);
    // A negative line means the item gets no number and no indent; other lines count from 0 and
    // are shown from 1.
    std::string label = (item.line >= 0 ? "  " : "") + item.label;
    draw_string(x + 3 * cw, y, label.c_str(), fg, bg, 39);
    if (item.line >= 0) {
        char num[16];
        std::snprintf(num, sizeof num, "%6d", item.line + 1);
        draw_string(x + 43 * cw, y, num, fg, bg);
    }
    // The id carries the item's index in the whole list, so it stays right when the list is
    // scrolled: item 20 gives 120.
    g_dlg_hits.push_back({x + 3 * cw, y, 46 * cw, cell_h(), kHitSubsRow + index});
}

void render_sub_func_dialog() {
    if (!g_app.subs_open) return;
    int cw = cell_w(), ch = cell_h();
    // The box needs 8 rows besides the list: 25 screen rows give 13 list rows and h = 21. Below 17
    // screen rows the list stays at 4 rows.
    int v = std::min(screen_rows() - 12, 16), h = v + 8;
    if (v < 5) {
        v = 4;
        h = 12;
    }
    g_subs_vis = v;
    int x, y;
    dlg_frame(52, h, "SUBs", x, y);
    draw_string(x + 2 * cw, y + ch, "Choose program item to edit", dlg_fg(), dlg_bg());
    draw_box(x + 2 * cw, y + 2 * ch, 48, v + 2, dlg_fg(), dlg_bg());
    int count = static_cast<int>(g_app.subs_items.size());
    for (int i = 0; i < v && g_app.subs_top + i < count; ++i)
        if (g_app.subs_top + i >= 0) draw_subs_row(x, y + (3 + i) * ch, g_app.subs_top + i);
    ok_cancel(x, y, 52, h, "Edit in Active");
}

// For a SUB named Draw with parameters x, y and STATIC ticked, the line reads SUB Draw (x, y)
// STATIC; without parameters the parentheses go too.
static std::string new_sub_preview() {
    const AppState& a = g_app;
    std::string p = a.newsub_is_sub ? "SUB " : "FUNCTION ";
    p += a.newsub_name.empty() ? "<name>" : a.newsub_name;
    if (!a.newsub_params.empty()) p += " (" + a.newsub_params + ")";
    if (a.newsub_static) p += " STATIC";
    return p;
}

void render_new_sub_func_dialog() {
    const AppState& a = g_app;
    if (!a.newsub_open) return;
    int cw = cell_w(), ch = cell_h(), x, y;
    dlg_frame(64, 13, a.newsub_is_sub ? "New SUB" : "New FUNCTION", x, y);
    labelled_field(x, y, "Name:", 2, 12, 1, 50, a.newsub_name, a.newsub_focus == 0, kHitField);
    labelled_field(x, y, "Params:", 5, 12, 4, 50, a.newsub_params, a.newsub_focus == 1, kHitField + 1);
    char box[16];
    std::snprintf(box, sizeof box, "[%c] STATIC", a.newsub_static ? 'X' : ' ');
    uint32_t fg = dlg_fg(), bg = dlg_bg();
    if (a.newsub_focus == 2) stand_out(fg, bg);
    draw_string(x + 12 * cw, y + 7 * ch, box, fg, bg);
    g_dlg_hits.push_back({x + 12 * cw, y + 7 * ch, 10 * cw, ch, kHitStatic});
    draw_string(x + 2 * cw, y + 8 * ch, new_sub_preview().c_str(), dlg_fg(), dlg_bg(), 60);
    ok_cancel(x, y, 64, 13, "OK");
}
