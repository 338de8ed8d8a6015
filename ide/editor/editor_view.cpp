// The editor window is redrawn whole every frame; only the visible lines are classified, so the
// cost follows the window, not the program.
#include "editor/editor_view.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "boxes/file_dialog.h"
#include "core/app_state.h"
#include "editor/keywords.h"
#include "editor/visible_lines.h"
#include "screen/screen.h"

// Draws the current buffer cell by cell and sorts the characters of a line into syntax classes.
// render_editor settles the scroll position first, then asks for the lines to show, notes in
// g_row_line which line each row holds, and draws the rows with the caret on top.
// render_fold_marks finds its rows through g_row_line, so it has to run after render_editor;
// render_scrollbars reads the scroll offsets that render_editor may have changed. The classes
// serve as offsets from kEditorText in the palette.
static bool word_start(char c) { return ascii_alpha(c) || c == '_'; }
// The suffix characters belong to the word, so LEFT$ reaches is_keyword in one piece.
static bool word_char(char c) {
    return ascii_alnum(c) || c == '!' || c == '#' || c == '$' || c == '%' || c == '&' || c == '_';
}
static bool number_char(char c) { return ascii_digit(c) || c == '.' || c == '!' || c == '#' || c == '%' || c == '&'; }

// DATA items up to the first colon outside quotes: plain, but for the quoted strings.
static size_t classify_data_items(const std::string& s, size_t i, std::vector<unsigned char>& cls) {
    bool quoted = false;
    // A colon inside quotes does not end the items: in DATA "a:b",c:PRINT the scan stops at the
    // second colon, and classify_line goes on from there with ordinary code.
    for (; i < s.size() && (quoted || s[i] != ':'); ++i) {
        if (s[i] == '"') quoted = !quoted;
        // The quote is tested as well as the flag, because the closing quote has just cleared the
        // flag and would otherwise stay plain.
        if (s[i] == '"' || quoted) cls[i] = kString;
    }
    return i;
}

// The range is half open: the character at to keeps its class.
static void fill_class(std::vector<unsigned char>& cls, size_t from, size_t to, unsigned char c) {
    std::fill(cls.begin() + static_cast<long>(from), cls.begin() + static_cast<long>(to), c);
}

// One pass from left to right, in which each branch either moves i forward or ends the loop. No
// state passes to the next line, so an unclosed string is coloured to the end of its own line.
// Characters that no branch marks keep kPlain.
std::vector<unsigned char> classify_line(const std::string& s) {
    std::vector<unsigned char> cls(s.size(), kPlain);
    bool in_string = false;
    size_t i = 0, n = s.size();
    while (i < n) {
        char c = s[i];
        if (in_string) {
            cls[i++] = kString;
            if (c == '"') in_string = false;
        } else if (c == '\'') {
            fill_class(cls, i, n, kComment);
            break;
        } else if (c == '"') {
            cls[i++] = kString;
            in_string = true;
        } else if (ascii_digit(c) || (c == '.' && i + 1 < n && ascii_digit(s[i + 1]))) {
            // A dot counts as a number's start just when a digit follows, as in .5. The digits of
            // a name such as X1 do not get here, since the word branch takes them with the name.
            size_t start = i;
            while (i < n && number_char(s[i])) ++i;
            fill_class(cls, start, i, kNumber);
        } else if (word_start(c)) {
            size_t start = i;
            while (i < n && word_char(s[i])) ++i;
            std::string word = s.substr(start, i - start);
            // The complete word is compared, so a name such as REMARK is not taken for a comment.
            if ((word == "REM" || word == "rem" || word == "Rem") && (i == n || s[i] == ' ')) {
                fill_class(cls, start, n, kComment);
                break;
            }
            if (CIEqual()(word, "DATA")) {
                fill_class(cls, start, i, kKeyword);
                // Items are text to the program, so a keyword or an apostrophe among them must not
                // be coloured as code.
                i = classify_data_items(s, i, cls);
            } else if (is_keyword(word)) {
                fill_class(cls, start, i, kKeyword);
            }
        } else {
            ++i;
        }
    }
    return cls;
}

static void draw_editor_frame(int ptop) {
    int ch = cell_h();
    uint32_t fg = g_cs->c[kFrameLines], bg = g_cs->c[kEditorBg];
    draw_rule(ch, 218, 191, fg, bg);
    // Column 0 belongs to the frame; the line numbers and the horizontal scrollbar both start one
    // cell further right.
    for (int y = 2 * ch; y <= ptop; y += ch) draw_char(0, y, 179, fg, bg);
}

static void draw_editor_title(int n) {
    const Buffer& b = g_app.cur;
    std::string title = " " + (b.filename.empty() ? std::string("Untitled") : b.filename) + " ";
    int len = static_cast<int>(title.size());
    // A title that fits is centred: 7 characters in 80 columns start at column 36. A longer one
    // starts right after the corner.
    int col = n - len > 3 ? (n - len) / 2 : 1;
    bool focused = !g_app.imm_focus;
    uint32_t bg = focused ? g_cs->c[kFrameLines] : g_cs->c[kEditorBg];
    uint32_t fg = readable_on(bg, focused ? g_cs->c[kEditorBg] : g_cs->c[kFrameLines], g_cs->c[kEditorText]);
    draw_string(col * cell_w(), cell_h(), title.c_str(), fg, bg, std::max(n - 2, 0));
}

static bool position_selected(int line, int p) {
    const Buffer& b = g_app.cur;
    if (b.sel_anchor_line < 0) return false;
    int sl = b.sel_anchor_line, sc = b.sel_anchor_col, el = b.sel_end_line, ec = b.sel_end_col;
    // Dragging backwards leaves the end before the anchor, so line and column are swapped together
    // to get the ends in text order.
    if (el < sl || (el == sl && ec < sc)) {
        std::swap(sl, el);
        std::swap(sc, ec);
    }
    if (line < sl || line > el) return false;
    if (line == sl && p < sc) return false;
    // The end column is not part of the selection: from column 3 to column 6 of one line, columns
    // 3, 4 and 5 are selected.
    if (line == el && p >= ec) return false;
    return true;
}

static void draw_line_number(int line, int y) {
    char num[16];
    // Five digits fill columns 1 to 5 and leave column 6 for the bookmark. Lines are counted from
    // 0 inside and from 1 on screen.
    std::snprintf(num, sizeof num, "%5d", line + 1);
    draw_string(cell_w(), y, num, g_cs->c[kLineNumbers], g_cs->c[kEditorBg]);
    if (g_app.cur.bookmarks.count(line)) draw_char(6 * cell_w(), y, 254, 0xFF00FF00, g_cs->c[kEditorBg]);
    fill_rect(text_x0() - 1, y, 1, cell_h(), g_cs->c[kLineNumbers]);
}

static void draw_text_row(int line, int y, int cols) {
    const Buffer& b = g_app.cur;
    const std::string& s = b.lines[line];
    // The whole line is classified even when scrolled sideways, since a string or comment may
    // begin left of the window.
    std::vector<unsigned char> cls = classify_line(s);
    bool cursor_line = line == b.cursor_line;
    int x0 = text_x0();
    // Filled up to the scrollbar, because a last strip narrower than a cell is not reached by the
    // loop below.
    if (cursor_line) fill_rect(x0, y, g_app.win_w - cell_w() - x0, cell_h(), g_cs->c[kCursorLineBg]);
    for (int i = 0; i < cols; ++i) {
        size_t p = static_cast<size_t>(b.scroll_left + i);
        bool inside = p < s.size();
        unsigned char ch = inside ? static_cast<unsigned char>(s[p]) : ' ';
        // The inside test must come first, as cls has no entry past the line's end. The palette
        // entries after kEditorText have to keep the order of SyntaxClass.
        uint32_t fg = g_cs->c[kEditorText + (inside && g_app.opt_syntax_hl ? cls[p] : 0)];
        uint32_t bg = cursor_line ? g_cs->c[kCursorLineBg] : g_cs->c[kEditorBg];
        if (position_selected(line, static_cast<int>(p))) {
            bg = g_cs->c[kSelectionBg];
            fg = kWhite;
        }
        draw_char(x0 + i * cell_w(), y, ch, fg, bg);
    }
}

static bool dialog_or_box_open() {
    const AppState& a = g_app;
    return a.msg_open || a.find_open || a.goto_open || a.change_open || a.cmdline_open || a.subs_open ||
           a.newsub_open || g_file_dlg.open;
}

static void draw_caret(int cursor_row, int ptop) {
    const Buffer& b = g_app.cur;
    // cursor_row is -1 when the cursor's line is not among the rows drawn.
    if (!g_app.caret_on || g_app.imm_focus || g_app.menu_active || dialog_or_box_open() || cursor_row < 0) return;
    int cw = cell_w(), ch = cell_h();
    int x = (b.cursor_col - b.scroll_left) * cw + text_x0();
    int y = 2 * ch + cursor_row * ch;
    if (x < text_x0() || x >= g_app.win_w - cw || y < 2 * ch || y >= ptop) return;
    int t = ch >= 24 ? ch / 8 : 2;
    uint32_t under = position_selected(b.cursor_line, b.cursor_col) ? g_cs->c[kSelectionBg] : g_cs->c[kCursorLineBg];
    // Insert mode gets a bar along the bottom of the cell; overwrite mode blends over the full
    // cell, so the character stays readable.
    if (g_app.insert_mode) fill_rect(x, y + ch - t, cw, t, caret_paint(under, 255));
    else g_screen->blend_fill(x, y, cw, ch, caret_paint(under, 0x8C));
}

// Follows the cursor only when it moved, so wheel and scrollbar scrolling stay where they are.
static void follow_cursor() {
    static int last_cl = -1, last_cc = -1;
    const Buffer& b = g_app.cur;
    if (b.cursor_line != last_cl || b.cursor_col != last_cc) {
        last_cl = b.cursor_line;
        last_cc = b.cursor_col;
        scroll_to_cursor();
    } else {
        // The text or the window may have become smaller without a cursor move, so the offsets
        // still need limiting.
        clamp_scroll();
    }
}

void render_editor() {
    int cw = cell_w(), ch = cell_h(), n = screen_cols(), ptop = panel_top();
    fill_rect(0, ch, g_app.win_w, ptop - ch, g_cs->c[kEditorBg]);
    draw_editor_frame(ptop);
    draw_editor_title(n);
    // Must come before scroll_top and scroll_left are read for the rows below.
    follow_cursor();
    int rows = std::max((ptop - 2 * ch) / ch, 0);
    int cols = std::max((g_app.win_w - cw - text_x0()) / cw, 1);
    // Rows past the end of the text keep -1, which render_fold_marks skips.
    g_row_line.assign(static_cast<size_t>(rows), -1);
    const Buffer& b = g_app.cur;
    std::vector<int> shown = shown_lines(prev_visible_line(b.scroll_top), rows);
    int cursor_row = -1;
    for (int r = 0; r < static_cast<int>(shown.size()); ++r) {
        int line = shown[r], y = 2 * ch + r * ch;
        g_row_line[r] = line;
        if (line == b.cursor_line) cursor_row = r;
        if (g_app.opt_line_numbers) draw_line_number(line, y);
        draw_text_row(line, y, cols);
    }
    draw_caret(cursor_row, ptop);
}

static void draw_vertical_scrollbar(int ptop) {
    int cw = cell_w(), ch = cell_h(), x = g_app.win_w - cw;
    fill_rect(x, 2 * ch, cw, ptop - 2 * ch, g_cs->c[kScrollTrack]);
    for (int y = 3 * ch; y < ptop - ch; y += ch) draw_char(x, y, 176, g_cs->c[kFrameLines], g_cs->c[kScrollTrack]);
    draw_char(x, 2 * ch, 24, g_cs->c[kMenuText], g_cs->c[kMenuBg]);
    draw_char(x, ptop - ch, 25, g_cs->c[kMenuText], g_cs->c[kMenuBg]);
    int track = ptop - 4 * ch;
    int total = std::max(static_cast<int>(g_app.cur.lines.size()), 1);
    int visible = std::max((ptop - 2 * ch) / ch, 1);
    if (ch < track && total > visible) {
        int h = std::max(track * visible / total, ch);
        // Multiplying before dividing keeps the precision. With track 368, h 92, 100 lines and 25
        // visible, scroll_top 75 gives an offset of 276, where the thumb touches the track's end.
        int top = 3 * ch + (track - h) * g_app.cur.scroll_top / (total - visible);
        fill_rect(x, top, cw, h, g_cs->c[kMenuBg]);
    }
}

static void draw_horizontal_scrollbar(int ptop) {
    int cw = cell_w(), s = g_app.font_scale, right = g_app.win_w - cw;
    fill_rect(cw, ptop, right - cw, cell_h(), g_cs->c[kScrollTrack]);
    for (int x = 2 * cw; x < g_app.win_w - 2 * cw; x += cw)
        draw_char(x, ptop, 176, g_cs->c[kFrameLines], g_cs->c[kScrollTrack]);
    draw_char(cw, ptop, 27, g_cs->c[kMenuText], g_cs->c[kMenuBg]);
    draw_char(g_app.win_w - 16 * s, ptop, 26, g_cs->c[kMenuText], g_cs->c[kMenuBg]);
    int maxlen = std::max(longest_line_length(), 1);
    int track = g_app.win_w - 32 * s;
    int visible = std::max((g_app.win_w - cw - text_x0()) / cw, 1);
    if (cw < track && maxlen > visible) {
        int w = std::max(track * visible / maxlen, cw);
        int left = 2 * cw + (track - w) * g_app.cur.scroll_left / (maxlen - visible);
        fill_rect(left, ptop, w, cell_h(), g_cs->c[kMenuBg]);
    }
}

void render_scrollbars() {
    int ptop = panel_top();
    draw_vertical_scrollbar(ptop);
    draw_horizontal_scrollbar(ptop);
    // The corner cell lies below the vertical bar and right of the horizontal one, so neither of
    // them paints it.
    fill_rect(g_app.win_w - cell_w(), ptop, cell_w(), cell_h(), g_cs->c[kScrollTrack]);
}

static void draw_fold_summary(const Buffer::FoldRegion& f, int y) {
    const Buffer& b = g_app.cur;
    int cw = cell_w(), right = g_app.win_w - cw;
    int len = b.valid_line(f.start) ? static_cast<int>(b.lines[f.start].size()) : 0;
    // Placed after the line's last character, or at the text's left edge once that character is
    // scrolled out.
    int x = std::max(text_x0() + (len - b.scroll_left) * cw, text_x0());
    if (x >= right) return;
    // The first and last lines of the fold are not counted: a fold from 10 to 14 reads [+3 lines].
    std::string text = " [+" + std::to_string(f.end - f.start - 1) + " lines]";
    draw_string(x, y, text.c_str(), g_cs->c[kFoldSummaryText], g_cs->c[kEditorBg], (right - x) / cw);
}

void render_fold_marks() {
    if (!g_app.opt_folding) return;
    int x = g_app.opt_line_numbers ? 6 * cell_w() : 0;
    // With no line on screen these values make the search below start at the end, so nothing is
    // drawn.
    int first = INT_MAX, last = -1;
    for (int line : g_row_line)
        if (line >= 0) first = std::min(first, line), last = std::max(last, line);
    // The folds are in the order of their first lines: only those that start on screen.
    const std::vector<Buffer::FoldRegion>& folds = g_app.cur.folds;
    auto from = std::lower_bound(folds.begin(), folds.end(), first,
                                 [](const Buffer::FoldRegion& f, int line) { return f.start < line; });
    for (auto fold = from; fold != folds.end() && fold->start <= last; ++fold) {
        const Buffer::FoldRegion& f = *fold;
        auto it = std::find(g_row_line.begin(), g_row_line.end(), f.start);
        // A fold can start between the first and last shown lines and still have no row, when it
        // lies inside another collapsed fold.
        if (it == g_row_line.end()) continue;
        int y = 2 * cell_h() + static_cast<int>(it - g_row_line.begin()) * cell_h();
        draw_char(x, y, f.collapsed ? '+' : '-', g_cs->c[kFrameLines], g_cs->c[kLineNumbers]);
        if (f.collapsed) draw_fold_summary(f, y);
    }
}
