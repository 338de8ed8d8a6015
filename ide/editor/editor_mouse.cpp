// The mouse in the editor: cursor placement, click, Shift+click and drag selection, bookmarks
// and folds in the left-hand columns, picking a completion, and both scrollbars.
#include <algorithm>

#include "core/app_state.h"
#include "core/input.h"
#include "editor/editor_mouse.h"
#include "editor/intellisense.h"
#include "editor/visible_lines.h"
#include "screen/frame.h"
#include "screen/screen.h"

// Pixel positions are turned into lines and columns of g_app.cur, and into its scroll offsets. A
// press goes to the completion list first, then by its x to the gutter, the fold column or the
// text. A plain press in the text stores the drag origin and sets mouse_selecting;
// handle_editor_drag does nothing until that flag is set, and sets the anchor once the pointer
// reaches another position. Both scrollbars share track_fraction for presses and drags.
static int gutter_w() { return g_app.opt_line_numbers ? 6 * cell_w() : 0; }
static int text_h() { return panel_top() - 2 * cell_h(); }
static int line_count() { return static_cast<int>(g_app.cur.lines.size()); }
static int clamp_line(int line) { return std::clamp(line, 0, line_count() - 1); }
// The text starts two cell rows down. With cells 16 high, y = 50 gives (50 - 32) / 16 = 1, the
// second text row.
static int row_line(int y) { return row_to_line((y - 2 * cell_h()) / cell_h()); }

// True means the click is used up, even on an empty row below the last entry; false lets
// handle_editor_click go on to the columns and the text.
static bool pick_completion(int x, int y) {
    Buffer& b = g_app.cur;
    if (!b.intellisense_open || b.intellisense_items.empty()) return false;
    int px, py;
    intellisense_origin(px, py);
    if (x < px || x >= px + 20 * cell_w() || y < py || y >= py + 8 * cell_h()) return false;
    int entry = (y - py) / cell_h() + b.intellisense_top;
    if (entry >= static_cast<int>(b.intellisense_items.size()) || !b.valid_line(b.cursor_line)) return true;
    const std::string& s = b.lines[b.cursor_line];
    int start = std::min(b.cursor_col, static_cast<int>(s.size()));
    while (start > 0 && (ascii_alnum(s[start - 1]) || s[start - 1] == '_' || s[start - 1] == '$')) --start;
    std::string word = b.intellisense_items[entry].text;
    // Measured before the edits, because s refers to the line they change and the cursor moves to
    // start. With "PRI" and the cursor at 3, start is 0 and three characters are deleted.
    int length = std::min(b.cursor_col, static_cast<int>(s.size())) - start;
    b.checkpoint(0);
    b.cursor_col = start;
    ++b.undo_group_depth;
    for (int i = 0; i < length; ++i) b.delete_forward();
    for (char c : word) b.insert_char(c);
    b.end_group();
    b.intellisense_open = false;
    return true;
}

static void toggle_bookmark_at(int line) {
    Buffer& b = g_app.cur;
    if (!b.valid_line(line)) return;
    // erase returns how many entries it removed, so 0 means there was no bookmark and one is
    // added.
    if (!b.bookmarks.erase(line)) b.bookmarks.insert(line);
}

static void fold_column_click(int line) {
    Buffer& b = g_app.cur;
    if (!b.valid_line(line)) return;
    for (Buffer::FoldRegion& f : b.folds) {
        if (f.start != line) continue;
        f.collapsed = !f.collapsed;
        // Collapsing hides the lines strictly between start and end. A cursor there would be out
        // of sight, so it moves to the fold's first line, and the selection and any drag end with
        // it.
        if (f.collapsed && f.start < b.cursor_line && b.cursor_line < f.end) {
            b.cursor_line = f.start;
            b.cursor_col = 0;
            b.clear_selection();
            b.mouse_selecting = false;
        }
        return;
    }
    toggle_bookmark_at(line);
}

static void text_click(int x, int y, bool shift) {
    AppState& a = g_app;
    Buffer& b = a.cur;
    if (x >= a.win_w - cell_w() || y < 2 * cell_h() || y >= panel_top()) return;
    int line = clamp_line(row_line(y));
    int col = std::clamp((x - text_x0()) / cell_w() + b.scroll_left, 0, b.column_limit(line));
    // No selection exists yet after a plain press; the origin is kept so that a drag can anchor
    // there later.
    if (!shift) {
        b.mouse_selecting = true;
        b.clear_selection();
        a.drag_started = false;
        a.drag_origin_line = line;
        a.drag_origin_col = col;
    } else {
        // The anchor must be taken before the cursor moves below. With a selection already present
        // its anchor stays and just the end moves.
        if (!b.has_selection()) {
            b.sel_anchor_line = b.cursor_line;
            b.sel_anchor_col = b.cursor_col;
        }
        b.sel_end_line = line;
        b.sel_end_col = col;
    }
    b.cursor_line = line;
    b.cursor_col = col;
}

void handle_editor_click(int x, int y, bool shift) {
    if (pick_completion(x, y)) return;
    g_app.cur.intellisense_open = false;
    if (x < gutter_w()) toggle_bookmark_at(row_line(y));
    else if (x < text_x0()) fold_column_click(row_line(y));
    else text_click(x, y, shift);
}

void handle_editor_drag(int x, int y) {
    AppState& a = g_app;
    Buffer& b = a.cur;
    if (!b.mouse_selecting) return;
    // Above the text there is no row to look up, so the line is found by stepping up from the top
    // visible one, which lets the selection grow beyond the window.
    int line = y < 2 * cell_h() ? step_visible(prev_visible_line(b.scroll_top), -1) : row_line(y);
    line = clamp_line(line);
    int col = std::clamp((x - text_x0()) / cell_w() + b.scroll_left, 0, b.column_limit(line));
    if (!a.drag_started) {
        // Movement within the pressed character cell leaves the click a plain click.
        if (line == a.drag_origin_line && col == a.drag_origin_col) return;
        a.drag_started = true;
        b.sel_anchor_line = a.drag_origin_line;
        b.sel_anchor_col = a.drag_origin_col;
    }
    b.cursor_line = b.sel_end_line = line;
    b.cursor_col = b.sel_end_col = col;
}

// Position along a track from a pointer offset p, 0 to 1.
static double track_fraction(int p, int track, int thumb) {
    // The pointer is taken as the middle of the thumb: p = 50, track = 100, thumb = 20 gives (50 -
    // 10) / 80 = 0.5. A thumb that fills the track leaves no travel to divide by, so the whole
    // track is used instead.
    double f =
        track - thumb >= 1 ? static_cast<double>(p - thumb / 2) / (track - thumb) : static_cast<double>(p) / track;
    return std::clamp(f, 0.0, 1.0);
}

static bool vertical_click(int y) {
    Buffer& b = g_app.cur;
    int ch = cell_h(), n = line_count(), visible = ed_vis_rows();
    int range = n < 2 ? 0 : std::max(n - visible, 0);
    if (y < 3 * ch) {
        b.scroll_top = std::max(b.scroll_top - 2, 0);
    } else if (y >= panel_top() - ch) {
        b.scroll_top = std::min(b.scroll_top + 2, range);
    } else {
        int track = text_h() - 2 * ch;
        if (track <= 0) return true;
        // The thumb's share of the track is the visible share of the text, but at least one cell:
        // 25 of 100 lines on a track of 368 give 92.
        int thumb = std::max(visible * track / std::max(n, 1), ch);
        b.scroll_top = static_cast<int>(range * track_fraction(y - 3 * ch, track, thumb));
    }
    return true;
}

static bool horizontal_click(int x) {
    Buffer& b = g_app.cur;
    int cw = cell_w(), maxlen = std::max(longest_line_length(), 1), cols = ed_vis_cols();
    int range = std::max(maxlen - cols, 0);
    if (x < 2 * cw) {
        b.scroll_left = std::max(b.scroll_left - 4, 0);
    } else if (x >= g_app.win_w - 2 * cw) {
        b.scroll_left = std::min(b.scroll_left + 4, range);
    } else {
        int track = g_app.win_w - 4 * cw;
        int thumb = std::max(cols * track / maxlen, cw);
        b.scroll_left = static_cast<int>(range * track_fraction(x - 2 * cw, track, thumb));
    }
    return true;
}

bool handle_scrollbar_click(int x, int y) {
    int cw = cell_w(), ch = cell_h(), top = panel_top();
    bool done = false;
    if (x >= g_app.win_w - cw && y >= 2 * ch && y < top) done = vertical_click(y);
    else if (y >= top && y < top + ch && x >= cw && x < g_app.win_w - cw) done = horizontal_click(x);
    if (done) clamp_scroll();
    return done;
}

void scrollbar_drag_vertical(int y) {
    Buffer& b = g_app.cur;
    int ch = cell_h(), n = line_count(), visible = ed_vis_rows();
    if (n < 2 || n - visible < 1) {
        b.scroll_top = 0;
        return;
    }
    int track = text_h() - 2 * ch;
    if (track <= 0) return;
    int thumb = std::max(visible * track / n, ch);
    // Adding 0.5 rounds to the nearest line, where a click cuts the fraction off: 75 * 0.5 becomes
    // 38 here and 37 there.
    b.scroll_top = static_cast<int>((n - visible) * track_fraction(y - 3 * ch, track, thumb) + 0.5);
    clamp_scroll();
}

void scrollbar_drag_horizontal(int x) {
    Buffer& b = g_app.cur;
    int s = g_app.font_scale, maxlen = std::max(longest_line_length(), 1), cols = ed_vis_cols();
    int range = maxlen - cols;
    if (range <= 0) {
        b.scroll_left = 0;
        return;
    }
    int track = g_app.win_w - 32 * s;
    if (track <= 0) return;
    int thumb = std::max(cols * track / maxlen, 8 * s);
    b.scroll_left = static_cast<int>(range * track_fraction(x - 16 * s, track, thumb) + 0.5);
    clamp_scroll();
}

void select_word_at_cursor() {
    Buffer& b = g_app.cur;
    if (!b.valid_line(b.cursor_line)) return;
    const std::string& s = b.lines[b.cursor_line];
    int start = std::min(b.cursor_col, static_cast<int>(s.size())), end = start;
    while (start > 0 && is_word_char(s[start - 1])) --start;
    while (end < static_cast<int>(s.size()) && is_word_char(s[end])) ++end;
    // No word character touches the cursor, so the present selection is left alone.
    if (start == end) return;
    b.sel_anchor_line = b.sel_end_line = b.cursor_line;
    b.sel_anchor_col = start;
    b.sel_end_col = b.cursor_col = end;
    b.mouse_selecting = false;
}
