// The text search behind Find and Repeat Last Find, Replace All of the Change dialog, and the
// number of the Go To Line dialog.
#include <algorithm>

#include "core/app_state.h"
#include "menus/commands.h"

// Folds only A to Z and keeps one byte per byte, so a position found in the copy is also valid in
// the original line. The search and replace_all both depend on that. The needle must be folded the
// same way before it is compared.
static std::string lower_copy(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

// The first match in line l at or after column from; npos when none.
static size_t find_in_line(const Buffer& b, int l, const std::string& needle, int from) {
    const std::string& s = b.lines[l];
    if (from < 0) from = 0;
    if (from > static_cast<int>(s.size())) return std::string::npos;
    return lower_copy(s).find(needle, static_cast<size_t>(from));
}

// The cursor goes to the start of the match, not its end; do_find_next relies on this when it
// resumes one column further on.
static void select_match(Buffer& b, int line, size_t col, size_t len) {
    b.cursor_line = b.sel_anchor_line = b.sel_end_line = line;
    b.cursor_col = b.sel_anchor_col = static_cast<int>(col);
    b.sel_end_col = static_cast<int>(col + len);
}

void do_find_next() {
    const std::string& text = g_app.find_text;
    if (text.empty()) return;
    Buffer& b = g_app.cur;
    std::string needle = lower_copy(text);
    int n = static_cast<int>(b.lines.size());
    for (int l = std::max(b.cursor_line, 0); l < n; ++l) {
        // Starting at cursor_col + 1 steps off the current match. With "aa" in "aaa", a cursor at
        // 0 finds the match at column 1, so overlapping matches are visited too.
        size_t at = find_in_line(b, l, needle, l == b.cursor_line ? b.cursor_col + 1 : 0);
        if (at != std::string::npos) return select_match(b, l, at, text.size());
    }
    // The wrap searches the cursor line again from column 0, so a match at or before the cursor is
    // still found, even when it is the only one.
    for (int l = 0; l < n; ++l) {
        size_t at = find_in_line(b, l, needle, 0);
        if (at != std::string::npos) return select_match(b, l, at, text.size());
    }
}

int replace_all() {
    AppState& a = g_app;
    Buffer& b = a.cur;
    if (a.find_text.empty()) return 0;
    std::string needle = lower_copy(a.find_text);
    int count = 0;
    for (std::string& line : b.lines) {
        std::string low = lower_copy(line), out;
        size_t from = 0, at;
        while ((at = low.find(needle, from)) != std::string::npos) {
            // The line is assigned only after its inner loop, so the checkpoint is taken before
            // any text changes, and a search without matches leaves no undo step.
            if (count++ == 0) b.checkpoint(0);
            out += line.substr(from, at - from) + a.change_to;
            // Resuming behind the match in the old text keeps inserted text out of the search:
            // replacing "a" by "aa" in "aa" gives "aaaa" and ends.
            from = at + needle.size();
        }
        if (from > 0) line = out + line.substr(from);
    }
    if (count == 0) return 0;
    b.touch();
    a.edited_since_compile = true;
    b.clear_selection();
    b.mouse_selecting = false;
    // The cursor's line may have become shorter, so its column is pulled back to the line end.
    if (b.valid_line(b.cursor_line))
        b.cursor_col = std::min(b.cursor_col, static_cast<int>(b.lines[b.cursor_line].size()));
    return count;
}

int parse_line_number(const std::string& text) {
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    long long n = 0;
    // Beyond any line count the value only needs to stay too large.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) n = std::min(n * 10 + (text[i] - '0'), 1LL << 31);
    // The cap of 2147483648 comes down by one to fit an int, and its negative fits as well:
    // "99999999999" gives 2147483647.
    int value = static_cast<int>(std::min(n, (1LL << 31) - 1));
    return negative ? -value : value;
}
