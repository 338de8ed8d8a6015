// The status panel below the editor and the info bar on the window's last row.
#include <algorithm>
#include <cstdio>

#include "core/app_state.h"
#include "editor/keyword_hints.h"
#include "editor/visible_lines.h"
#include "help_manager.h"
#include "screen/panels.h"
#include "screen/screen.h"

// Draws the message rows, the immediate input line and the info bar from g_app, and scrolls the
// messages. panel_messages picks the list, message_rows the height left for it and first_message
// the index at the top; drawing and scrolling both go through these three, so they agree on what
// is visible. Both message lists share g_app.panel_offset, a shift from the list's own starting
// position. Lock-key state comes through the replaceable g_lock_keys, which starts out returning a
// default LockKeys.
LockKeys (*g_lock_keys)() = [] { return LockKeys(); };

static void draw_panel_frame(int n, int y) {
    uint32_t fg = g_cs->c[kFrameLines], bg = g_cs->c[kEditorBg];
    int cw = cell_w();
    draw_rule(y, 195, 180, fg, bg);
    bool focused = g_app.imm_focus;
    draw_string(std::max((n - 11) / 2, 0) * cw, y, " Immediate ", focused ? g_cs->c[kEditorBg] : fg, focused ? fg : bg);
}

static uint32_t status_line_colour(const std::string& s) {
    auto begins = [&s](const char* p) { return s.rfind(p, 0) == 0; };
    // Tested first, so a line that begins with "Running" but reports an error is still red. "rror"
    // matches both "Error" and "error".
    if (s.find("rror") != std::string::npos || s.find("FAIL") != std::string::npos) return 0xFFFF5555;
    if (begins("Compiling") || begins("Making") || begins("Running")) return 0xFF55FFFF;
    if (s.find("successful") != std::string::npos || s.find("created") != std::string::npos) return 0xFF55FF55;
    return g_cs->c[kEditorText];
}

// The messages the panel shows: the compile's lines, else the live check's.
static const std::vector<std::string>* panel_messages() {
    // Callers compare the returned address with &g_app.status_lines to tell which list they got,
    // so return the list itself, not a copy.
    if (!g_app.status_lines.empty()) return &g_app.status_lines;
    if (g_app.opt_syntax_check) return &g_app.syntax_errors;
    return nullptr;
}

// The input line takes the last panel row while it has focus or holds text. The floor of 0 covers
// a panel without rows.
static int message_rows() {
    bool imm_shown = g_app.imm_focus || !g_app.imm_text.empty();
    return std::max(imm_shown ? g_app.panel_rows - 1 : g_app.panel_rows, 0);
}

// The first message shown: compile lines start at the newest, syntax messages at the first.
static int first_message(const std::vector<std::string>& list, int rows) {
    // The highest index that still fills the rows: 20 messages in 4 rows give 16. With
    // panel_offset -3 compile lines then start at 13, syntax messages at 0.
    int last_first = std::max(static_cast<int>(list.size()) - rows, 0);
    int start = &list == &g_app.status_lines ? last_first : 0;
    return std::clamp(start + g_app.panel_offset, 0, last_first);
}

// Positive rows move towards later messages. The offset is stored relative to the list's start, as
// first_message expects: from index 13 of 20 compile lines in 4 rows, one row down stores 13 + 1 -
// 16 = -2.
void scroll_status_panel(int rows) {
    const std::vector<std::string>* list = panel_messages();
    if (!list) return;
    int visible = message_rows();
    int start = list == &g_app.status_lines ? std::max(static_cast<int>(list->size()) - visible, 0) : 0;
    // From where the messages are now, so that scrolling past an end is not stored up.
    g_app.panel_offset = first_message(*list, visible) + rows - start;
}

bool in_status_panel(int y) {
    // Skips the row at panel_top() and the frame row, matching body_y in render_status_panel.
    int body_y = panel_top() + 2 * cell_h();
    return y >= body_y && y < body_y + g_app.panel_rows * cell_h();
}

// "3-4 of 20" on the frame row when not every message fits.
static void draw_message_count(int first, int rows, int total, int n, int y) {
    if (total <= rows) return;
    std::string count = " " + std::to_string(first + 1) + "-" + std::to_string(std::min(first + rows, total)) + " of " +
                        std::to_string(total) + " ";
    int col = n - 2 - static_cast<int>(count.size());
    // Drawn only when clear of the centred 11-column title. With 80 columns the title covers 34 to
    // 44, and a 13-character count starts at 65, past the limit of 45.
    if (col > (n + 11) / 2) draw_string(col * cell_w(), y, count.c_str(), g_cs->c[kFrameLines], g_cs->c[kEditorBg]);
}

static void draw_panel_messages(int body_y, int rows, int n) {
    int ch = cell_h(), cw = cell_w();
    const std::vector<std::string>* list = panel_messages();
    if (!list) return;
    int first = first_message(*list, rows);
    int shown = std::min(static_cast<int>(list->size()) - first, rows);
    bool status = list == &g_app.status_lines;
    for (int i = 0; i < shown; ++i) {
        const std::string& m = (*list)[first + i];
        draw_string(cw, body_y + i * ch, m.c_str(), status ? status_line_colour(m) : 0xFFFFFF55, g_cs->c[kEditorBg],
                    n - 2);
    }
    draw_message_count(first, rows, static_cast<int>(list->size()), n, body_y - ch);
}

static void draw_immediate_line(int y, int n) {
    int cw = cell_w(), ch = cell_h();
    // Scrolls the text so that the caret stays inside the n - 2 columns between the frame lines:
    // with 80 columns and the cursor at 100, first is 23 and the caret lands in column 78.
    int first = std::max(g_app.imm_cursor - (n - 2) + 1, 0);
    if (first < static_cast<int>(g_app.imm_text.size()))
        draw_string(cw, y, g_app.imm_text.c_str() + first, g_cs->c[kEditorText], g_cs->c[kEditorBg], n - 2);
    if (!g_app.imm_focus || !g_app.caret_on) return;
    int x = (g_app.imm_cursor - first + 1) * cw;
    int t = ch >= 24 ? ch / 8 : 2;
    // Insert mode shows a bar at the foot of the cell, overwrite mode a full block.
    if (g_app.insert_mode) fill_rect(x, y + ch - t, cw, t, g_cs->c[kEditorText]);
    else fill_rect(x, y, cw, ch, g_cs->c[kEditorText]);
}

void render_status_panel() {
    int cw = cell_w(), ch = cell_h(), n = screen_cols();
    int frame_y = panel_top() + ch, body_y = frame_y + ch;
    draw_panel_frame(n, frame_y);
    // Clears the rows and draws their side lines before any text, since each fill covers its whole
    // row.
    for (int r = 0; r < g_app.panel_rows; ++r) {
        int y = body_y + r * ch;
        fill_rect(0, y, g_app.win_w, ch, g_cs->c[kEditorBg]);
        draw_char(0, y, 179, g_cs->c[kFrameLines], g_cs->c[kEditorBg]);
        draw_char(g_app.win_w - cw, y, 179, g_cs->c[kFrameLines], g_cs->c[kEditorBg]);
    }
    bool imm_shown = g_app.imm_focus || !g_app.imm_text.empty();
    draw_panel_messages(body_y, message_rows(), n);
    if (imm_shown) draw_immediate_line(body_y + (g_app.panel_rows - 1) * ch, n);
}

// The keyword around the cursor, over letters, digits, '$' and '_'.
static std::string hint_word() {
    const Buffer& b = g_app.cur;
    if (!b.valid_line(b.cursor_line)) return {};
    const std::string& s = b.lines[b.cursor_line];
    auto part = [](char c) { return ascii_alnum(c) || c == '$' || c == '_'; };
    // The cursor may stand past the line's end, so it is clamped before indexing. Scanning both
    // ways from it also finds a word the cursor has just passed: column 5 of "PRINT x" gives
    // "PRINT".
    size_t p = std::min(static_cast<size_t>(std::max(b.cursor_col, 0)), s.size());
    size_t start = p, end = p;
    while (start > 0 && part(s[start - 1])) --start;
    while (end < s.size() && part(s[end])) ++end;
    return s.substr(start, end - start);
}

static std::string info_left_part() {
    // The first state that applies wins: job, menu, help, immediate line, then the editor. Only
    // the editor case updates g_app.info_hint; the earlier returns leave its old value.
    if (g_app.job_running) return " " + g_app.job_label;
    if (g_app.menu_active)
        return " F1=Help \xB3 Enter=Execute \xB3 Esc=Cancel \xB3 \x1B\x1A=Next Menu \xB3 \x18\x19=Next Item";
    if (g_help.IsOpen()) return " <Esc=Close> <Tab=Next Link> <Enter=Show Topic> <Alt+F1=Back> <Shift+F1=Index>";
    if (g_app.imm_focus) return " <Shift+F1=Help> <F6=Window> <Enter=Execute Line> <Esc=Editor>";
    std::string word = hint_word();
    const char* hint = word.empty() ? nullptr : keyword_hint(word.c_str());
    g_app.info_hint = hint ? hint : "";
    if (!g_app.info_hint.empty()) return " " + g_app.info_hint;
    return " <Shift+F1=Help> <F6=Window> <F2=Subs> <F5=Run> <F1=Topic>";
}

void render_info_bar() {
    int n = screen_cols(), y = g_app.win_h - cell_h();
    fill_rect(0, y, g_app.win_w, cell_h(), g_cs->c[kInfoBarBg]);
    LockKeys locks = g_lock_keys();
    char right[64];
    // Line and column are stored from 0 and shown from 1. Three blanks stand in for "OVR" so that
    // the fields keep their places when the mode changes.
    std::snprintf(right, sizeof right, "%c%c %s \xB3 %05d:%03d ", locks.caps ? 'C' : ' ', locks.num ? 'N' : ' ',
                  g_app.insert_mode ? "   " : "OVR", g_app.cur.cursor_line + 1, g_app.cur.cursor_col + 1);
    int right_len = static_cast<int>(std::string(right).size());
    draw_string((n - right_len) * cell_w(), y, right, g_cs->c[kInfoBarText], g_cs->c[kInfoBarBg]);
    std::string left = info_left_part();
    // The left text gets what the right part leaves, less one blank column: 80 columns and a
    // 19-character right part leave 60.
    draw_string(0, y, left.c_str(), g_cs->c[kInfoBarText], g_cs->c[kInfoBarBg], std::max(n - right_len - 1, 0));
}
