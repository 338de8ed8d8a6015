/*
 * Maps between buffer lines and editor rows when collapsed folds hide some lines, and keeps the
 * scroll position in step with the cursor. Everything works on the current buffer in g_app, with
 * sizes derived from the window and cell size. The stepping functions rest on line_hidden, and
 * scroll_to_cursor uses them to place the cursor line before clamp_scroll limits the result.
 */
#include "visible_lines.h"

#include <algorithm>

#include "app_state.h"
#include "screen.h"

std::vector<int> g_row_line;

static int line_count() { return static_cast<int>(g_app.cur.lines.size()); }

int panel_top() { return g_app.win_h - (g_app.panel_rows + 3) * cell_h(); }

// Never below 1, even in a tiny window. With panel_top() at 500 and cells 20 high, (500 - 40) / 20
// gives 23 rows.
int ed_vis_rows() { return std::max((panel_top() - 2 * cell_h()) / cell_h(), 1); }

int text_x0() { return g_app.opt_line_numbers ? 7 * cell_w() : cell_w(); }

int ed_vis_cols() { return std::max((g_app.win_w - text_x0() - cell_w()) / cell_w(), 1); }

// The live check keeps the folds in the order of their first lines: none after the line can
// hide it.
bool line_hidden(int line) {
    // A collapsed fold hides the lines strictly between start and end; both of those stay visible.
    for (const Buffer::FoldRegion& f : g_app.cur.folds) {
        if (f.start >= line) break;
        if (f.collapsed && line < f.end) return true;
    }
    return false;
}

int next_visible_line(int line) {
    int n = line_count();
    while (line < n && line_hidden(line)) ++line;
    return line;
}

int prev_visible_line(int line) {
    if (line < 0) return 0;
    while (line > 0 && line_hidden(line)) --line;
    return line;
}

int step_visible(int line, int n) {
    if (n <= 0) {
        for (int i = 0; i < -n && line >= 1; ++i) line = prev_visible_line(line - 1);
        return line;
    }
    int m = line;
    for (;;) {
        m = next_visible_line(m + 1);
        if (m >= line_count()) return line;
        line = m;
        if (--n == 0) return line;
    }
}

// A negative entry in g_row_line, or a row past its end, falls back to the last line.
int row_to_line(int row) {
    if (row < 0) return prev_visible_line(g_app.cur.scroll_top);
    if (row < static_cast<int>(g_row_line.size()) && g_row_line[row] >= 0) return g_row_line[row];
    return line_count() - 1;
}

// Looked at several times a frame: measured once for each text.
int longest_line_length() {
    static uint64_t measured = 0;
    static size_t longest = 0;
    const Buffer& b = g_app.cur;
    // Revision 0 doubles as "not measured", so such a buffer is scanned again at each call.
    if (measured == b.revision && measured != 0) return static_cast<int>(longest);
    longest = 0;
    for (const std::string& l : b.lines) longest = std::max(longest, l.size());
    measured = b.revision;
    return static_cast<int>(longest);
}

void clamp_scroll() {
    Buffer& b = g_app.cur;
    if (b.scroll_top < 0) b.scroll_top = 0;
    else b.scroll_top = std::min(b.scroll_top, std::max(line_count() - ed_vis_rows(), 0));
    if (b.scroll_left < 0) b.scroll_left = 0;
    b.scroll_left = std::min(b.scroll_left, std::max(longest_line_length() - ed_vis_cols(), 0));
}

// Whether the cursor line lies on one of the rows shown from scroll_top.
static bool cursor_row_visible() {
    const Buffer& b = g_app.cur;
    int line = b.scroll_top;
    for (int row = 0; row < ed_vis_rows() && line < line_count(); ++row) {
        if (line == b.cursor_line) return true;
        line = next_visible_line(line + 1);
    }
    return false;
}

void scroll_to_cursor() {
    Buffer& b = g_app.cur;
    // Unfold first: a hidden cursor line would never match in cursor_row_visible.
    for (Buffer::FoldRegion& f : b.folds)
        if (f.collapsed && f.start < b.cursor_line && b.cursor_line < f.end) f.collapsed = false;
    if (b.cursor_line < b.scroll_top) b.scroll_top = b.cursor_line;
    else if (!cursor_row_visible()) b.scroll_top = step_visible(b.cursor_line, 1 - ed_vis_rows());
    int cols = ed_vis_cols();
    if (b.cursor_col < b.scroll_left) b.scroll_left = std::max(b.cursor_col - 4, 0);
    else if (b.cursor_col >= b.scroll_left + cols - 1) b.scroll_left = b.cursor_col - cols + 5;
    clamp_scroll();
}
