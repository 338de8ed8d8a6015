#include "editor/visible_lines.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "core/app_state.h"
#include "screen/screen.h"

std::vector<int> g_row_line;

static int line_count() { return static_cast<int>(g_app.cur.lines.size()); }

int panel_top() { return g_app.win_h - (g_app.panel_rows + 3) * cell_h(); }

int ed_vis_rows() { return std::max((panel_top() - 2 * cell_h()) / cell_h(), 1); }

int text_x0() { return g_app.opt_line_numbers ? 7 * cell_w() : cell_w(); }

int ed_vis_cols() { return std::max((g_app.win_w - text_x0() - cell_w()) / cell_w(), 1); }

// The live check keeps the folds in the order of their first lines: none after the line can
// hide it.
bool line_hidden(int line) {
    for (const Buffer::FoldRegion& f : g_app.cur.folds) {
        if (f.start >= line) break;
        if (f.collapsed && line < f.end) return true;
    }
    return false;
}

namespace {

// The first line of the outermost collapsed fold that hides the line, -1 when none does: the
// lines between are hidden too.
int hiding_start(int line) {
    int start = -1;
    for (const Buffer::FoldRegion& f : g_app.cur.folds) {
        if (f.start >= line) break;
        if (f.collapsed && line < f.end && (start < 0 || f.start < start)) start = f.start;
    }
    return start;
}

// Goes down the lines in one pass over the folds: a line is hidden when it lies above the
// furthest end of the collapsed folds that start above it, and all lines up to that end are.
class DownWalk {
public:
    // The first visible line from line on, at most the line count; line never goes back.
    int visible_from(int line) {
        const std::vector<Buffer::FoldRegion>& folds = g_app.cur.folds;
        int n = line_count();
        while (line < n) {
            for (; next_ < folds.size() && folds[next_].start < line; ++next_)
                if (folds[next_].collapsed) hidden_to_ = std::max(hidden_to_, folds[next_].end);
            if (line >= hidden_to_) return line;
            line = hidden_to_;
        }
        return std::min(line, n);
    }

private:
    size_t next_ = 0;
    int hidden_to_ = INT_MIN;
};

}  // namespace

int next_visible_line(int line) { return line < line_count() ? DownWalk().visible_from(line) : line; }

int prev_visible_line(int line) {
    if (line < 0) return 0;
    for (int start; line > 0 && (start = hiding_start(line)) >= 0;) line = start;
    return line;
}

std::vector<int> shown_lines(int first, int rows) {
    std::vector<int> lines;
    DownWalk walk;
    for (int line = first; static_cast<int>(lines.size()) < rows && line < line_count();
         line = walk.visible_from(line + 1))
        lines.push_back(line);
    return lines;
}

int step_visible(int line, int n) {
    if (n <= 0) {
        for (int i = 0; i < -n && line >= 1; ++i) line = prev_visible_line(line - 1);
        return line;
    }
    DownWalk walk;
    for (int m = walk.visible_from(line + 1); m < line_count() && n > 0; m = walk.visible_from(m + 1), --n) line = m;
    return line;
}

int row_to_line(int row) {
    if (row < 0) return prev_visible_line(g_app.cur.scroll_top);
    if (row < static_cast<int>(g_row_line.size()) && g_row_line[row] >= 0) return g_row_line[row];
    return line_count() - 1;
}

namespace {

// Each line's length, and how many lines there are of each length: an edit costs the lines it
// touched (and, when it shortens the longest line, the lengths between).
class LineLengths {
public:
    int longest(const Buffer& b) {
        size_t head = 0, tail = 0;
        if (of_ != b.identity() || !b.unchanged_ends_since(mark_, lengths_.size(), head, tail)) measure(b);
        else if (mark_ != b.edit_mark()) replace(b, head, tail);
        of_ = b.identity();
        mark_ = b.edit_mark();
        return static_cast<int>(longest_);
    }

private:
    void measure(const Buffer& b) {
        lengths_.clear();
        with_length_.clear();
        longest_ = 0;
        for (const std::string& l : b.lines) {
            lengths_.push_back(l.size());
            add(l.size());
        }
    }

    void add(size_t n) {
        if (n >= with_length_.size()) with_length_.resize(n + 1);
        ++with_length_[n];
        longest_ = std::max(longest_, n);
    }

    void replace(const Buffer& b, size_t head, size_t tail) {
        size_t old_n = lengths_.size(), new_n = b.lines.size();
        auto from = lengths_.begin() + static_cast<std::ptrdiff_t>(head);
        auto to = lengths_.begin() + static_cast<std::ptrdiff_t>(old_n - tail);
        for (auto it = from; it != to; ++it) --with_length_[*it];
        if (old_n == new_n) {
            // Lines changed in place: the others stay where they are.
            for (auto it = from; it != to; ++it) *it = b.lines[static_cast<size_t>(it - lengths_.begin())].size();
        } else {
            std::vector<size_t> now;
            for (size_t i = head; i < new_n - tail; ++i) now.push_back(b.lines[i].size());
            from = lengths_.insert(lengths_.erase(from, to), now.begin(), now.end());
            to = from + static_cast<std::ptrdiff_t>(now.size());
        }
        for (auto it = from; it != to; ++it) add(*it);
        while (longest_ > 0 && with_length_[longest_] == 0) --longest_;
    }

    uint64_t of_ = 0, mark_ = 0;
    std::vector<size_t> lengths_;
    std::vector<size_t> with_length_;  // lines by length
    size_t longest_ = 0;
};

}  // namespace

// Looked at several times a frame.
int longest_line_length() {
    static LineLengths lengths;
    return lengths.longest(g_app.cur);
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
    std::vector<int> shown = shown_lines(b.scroll_top, ed_vis_rows());
    return std::find(shown.begin(), shown.end(), b.cursor_line) != shown.end();
}

void scroll_to_cursor() {
    Buffer& b = g_app.cur;
    for (Buffer::FoldRegion& f : b.folds) {
        if (f.start >= b.cursor_line) break;
        if (f.collapsed && b.cursor_line < f.end) f.collapsed = false;
    }
    if (b.cursor_line < b.scroll_top) b.scroll_top = b.cursor_line;
    else if (!cursor_row_visible()) b.scroll_top = step_visible(b.cursor_line, 1 - ed_vis_rows());
    int cols = ed_vis_cols();
    if (b.cursor_col < b.scroll_left) b.scroll_left = std::max(b.cursor_col - 4, 0);
    else if (b.cursor_col >= b.scroll_left + cols - 1) b.scroll_left = b.cursor_col - cols + 5;
    clamp_scroll();
}
