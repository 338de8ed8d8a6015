// handle_key and handle_textinput: the modal stages first, then the editor's shortcuts, cursor
// movement with and without selection, the completion popup, Backspace, Delete, Enter and Tab,
// and typed text with overtype, auto-spacing and auto-case.
#include <SDL.h>

#include <algorithm>

#include "boxes/modal_keys.h"
#include "compile/compile_job.h"
#include "core/app_state.h"
#include "core/input.h"
#include "core/shell_hooks.h"
#include "editor/change_watch.h"
#include "editor/clipboard.h"
#include "editor/format.h"
#include "editor/intellisense.h"
#include "editor/visible_lines.h"

// A line outside the buffer counts as empty, so callers can do column arithmetic without a check
// of their own.
static int line_length(const Buffer& b, int line) {
    return b.valid_line(line) ? static_cast<int>(b.lines[line].size()) : 0;
}

static void escape_in_editor() {
    g_app.cur.intellisense_open = false;
    g_app.rclick_open = false;
    // A compile that hangs must not keep Start and Make EXE blocked.
    if (g_app.job_running) cancel_compile();
}

// Returns 0 for a letter without a command. Shift matters for Z alone, which gives 22 with it and
// 21, the command of Alt+Backspace, without.
static int ctrl_letter_command(int key, bool shift) {
    switch (key) {
    case SDLK_a: return 27;
    case SDLK_b: return 28;
    case SDLK_c: return 24;
    case SDLK_f: return 34;
    case SDLK_g: return 37;
    case SDLK_h: return 35;
    case SDLK_j: return 40;
    case SDLK_l: return 46;
    case SDLK_m: return 41;
    case SDLK_n: return 1;
    case SDLK_o: return 2;
    case SDLK_s: return 3;
    case SDLK_t: return 61;
    case SDLK_v: return 25;
    case SDLK_x: return 23;
    case SDLK_y: return 29;
    case SDLK_z: return shift ? 22 : 21;
    default: return 0;
    }
}

// Step a: true when the key was a shortcut or Escape and ends here.
static bool editor_shortcut(int key, bool ctrl, bool shift, bool alt) {
    Buffer& b = g_app.cur;
    // Tested ahead of the rest, since the key would otherwise reach backspace() and delete a
    // character.
    if (key == SDLK_BACKSPACE && alt) {
        execute_command(21);
        return true;
    }
    if (key == SDLK_ESCAPE) {
        escape_in_editor();
        return true;
    }
    if (!ctrl) {
        if (shift && key == SDLK_DELETE) execute_command(23);
        else if (shift && key == SDLK_INSERT) execute_command(25);
        else return false;
        return true;
    }
    if (key == SDLK_INSERT && !shift) {
        execute_command(24);
        return true;
    }
    if (key == SDLK_DOWN || key == SDLK_UP) {
        // Moves the view and leaves the cursor on its line, unlike Page Up and Page Down in
        // move_cursor.
        b.scroll_top = std::max(b.scroll_top + (key == SDLK_DOWN ? 1 : -1), 0);
        clamp_scroll();
        return true;
    }
    if (key >= SDLK_a && key <= SDLK_z) {
        int id = ctrl_letter_command(key, shift);
        if (id) execute_command(id);
        // A Ctrl+letter ends here even when it has no command, so it does not reach the editing
        // keys.
        return true;
    }
    // Other Ctrl combinations, such as Ctrl+Home or Ctrl+Left, go on to navigate, which gets the
    // ctrl flag.
    return false;
}

static bool word_char(const std::string& s, int i) { return is_word_char(s[i]); }

// Skips the gap before the cursor, then the word before that: in "PRINT foo" column 9 goes to 6,
// then to 0. At column 0 it first hops to the end of the line above. A cursor beyond the text
// starts from the end of the text.
static void word_left(Buffer& b) {
    int line = b.cursor_line;
    int col = std::min(b.cursor_col, line_length(b, line));
    if (col == 0 && line > 0) {
        --line;
        col = line_length(b, line);
    }
    const std::string& s = b.lines[line];
    while (col > 0 && !word_char(s, col - 1)) --col;
    while (col > 0 && word_char(s, col - 1)) --col;
    b.cursor_line = line;
    b.cursor_col = col;
}

static void word_right(Buffer& b) {
    if (b.cursor_col >= line_length(b, b.cursor_line) && b.valid_line(b.cursor_line + 1)) {
        ++b.cursor_line;
        b.cursor_col = 0;
    }
    const std::string& s = b.lines[b.cursor_line];
    int n = static_cast<int>(s.size()), col = std::min(b.cursor_col, n);
    while (col < n && word_char(s, col)) ++col;
    while (col < n && !word_char(s, col)) ++col;
    // A cursor standing beyond the text of the last line stays there; without the max it would
    // jump backwards to the end of the text.
    b.cursor_col = std::max(col, b.cursor_col);
}

// Toggles between the first non-blank and column 0: with an indent of 4, column 9 goes to 4, then
// 0, then 4 again. On a blank line the target is 0.
static void smart_home(Buffer& b) {
    const std::string& s = b.valid_line(b.cursor_line) ? b.lines[b.cursor_line] : std::string();
    size_t first = s.find_first_not_of(' ');
    int target = first == std::string::npos ? 0 : static_cast<int>(first);
    b.cursor_col = b.cursor_col == target ? 0 : target;
}

// Moves up the open list until its first entry; from there, or with nothing selected, the list
// closes and the cursor itself moves.
static void popup_up(Buffer& b) {
    if (b.intellisense_open && b.intellisense_sel > 0) {
        --b.intellisense_sel;
        b.intellisense_top = std::min(b.intellisense_top, b.intellisense_sel);
        return;
    }
    b.intellisense_open = false;
    b.cursor_line = step_visible(b.cursor_line, -1);
}

static void popup_down(Buffer& b) {
    int last = static_cast<int>(b.intellisense_items.size()) - 1;
    if (b.intellisense_open && b.intellisense_sel < last) {
        ++b.intellisense_sel;
        // The list scrolls in a window of 8 entries: with top at 0, selecting entry 8 moves top to
        // 1, so the selected entry is the last one in the window.
        if (b.intellisense_sel >= b.intellisense_top + 8) b.intellisense_top = b.intellisense_sel - 7;
        return;
    }
    b.intellisense_open = false;
    b.cursor_line = step_visible(b.cursor_line, +1);
}

static bool is_navigation(int key) {
    switch (key) {
    case SDLK_HOME:
    case SDLK_END:
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN: return true;
    default: return false;
    }
}

static void move_cursor(int key, bool ctrl) {
    Buffer& b = g_app.cur;
    // One row less than the view shows, so a row of context remains after paging; a tiny view
    // still moves by 1.
    int page = std::max(ed_vis_rows() - 1, 1);
    switch (key) {
    case SDLK_HOME:
        if (ctrl) b.cursor_line = b.cursor_col = 0;
        else smart_home(b);
        break;
    case SDLK_END:
        if (ctrl) b.cursor_line = static_cast<int>(b.lines.size()) - 1;
        b.cursor_col = line_length(b, b.cursor_line);
        break;
    case SDLK_LEFT:
        if (ctrl) word_left(b);
        else b.cursor_col = std::max(b.cursor_col - 1, 0);
        break;
    case SDLK_RIGHT:
        // Right may go past the end of the text, up to column_limit, and does not wrap to the next
        // line.
        if (ctrl) word_right(b);
        else b.cursor_col = std::min(b.cursor_col + 1, b.column_limit(b.cursor_line));
        break;
    case SDLK_UP: popup_up(b); break;
    case SDLK_DOWN: popup_down(b); break;
    case SDLK_PAGEUP:
        b.scroll_top = std::max(b.scroll_top - page, 0);
        b.cursor_line = step_visible(b.cursor_line, -page);
        break;
    case SDLK_PAGEDOWN:
        b.scroll_top += page;
        b.cursor_line = step_visible(b.cursor_line, page);
        clamp_scroll();
        break;
    default: break;
    }
}

static void navigate(int key, bool ctrl, bool shift) {
    Buffer& b = g_app.cur;
    // Taken before the move, because popup_up and popup_down may close the list. While Up or Down
    // starts out in an open list, the text selection is neither cleared nor anchored.
    bool popup_move = (key == SDLK_UP || key == SDLK_DOWN) && b.intellisense_open;
    if (!popup_move) {
        if (!shift) {
            b.clear_selection();
            b.mouse_selecting = false;
        } else if (!b.has_selection()) {
            // The anchor must be set before move_cursor runs, as it marks where the cursor stood
            // when Shift selection began.
            b.sel_anchor_line = b.cursor_line;
            b.sel_anchor_col = b.cursor_col;
        }
    }
    int line = b.cursor_line, col = b.cursor_col, sel = b.intellisense_sel;
    move_cursor(key, ctrl);
    // True when the key only changed the selected entry. If the list closed and the cursor moved
    // instead, a Shift selection has to follow the cursor.
    bool moved_in_popup =
        popup_move && b.intellisense_open && b.intellisense_sel != sel && line == b.cursor_line && col == b.cursor_col;
    if (shift && !moved_in_popup) {
        b.sel_end_line = b.cursor_line;
        b.sel_end_col = b.cursor_col;
    }
}

static void backspace() {
    Buffer& b = g_app.cur;
    if (b.has_selection()) {
        b.delete_selection();
    } else if (b.cursor_col >= 1) {
        b.checkpoint(2);
        // The cursor may stand beyond the text, where there is no byte to erase: on a line of 5
        // bytes, column 8 just goes to 7, while column 5 erases the last byte.
        if (b.valid_line(b.cursor_line) && b.cursor_col <= line_length(b, b.cursor_line)) {
            b.lines[b.cursor_line].erase(b.cursor_col - 1, 1);
            b.touch(b.cursor_line, 1, 1);
        }
        --b.cursor_col;
    } else if (b.cursor_line > 0 && b.valid_line(b.cursor_line)) {
        b.checkpoint(0);
        // Measured before the lines are joined, because the cursor belongs at the seam: "AB"
        // joined with "CD" leaves it at column 2.
        int join = line_length(b, b.cursor_line - 1);
        b.lines[b.cursor_line - 1] += b.lines[b.cursor_line];
        b.lines.erase(b.lines.begin() + b.cursor_line);
        --b.cursor_line;
        b.cursor_col = join;
        b.last_edit_kind = 0;
        // cursor_line already names the upper line here, so the edit reads as two lines from there
        // becoming one.
        b.touch(b.cursor_line, 2, 1);
    }
    if (!b.has_selection()) {
        b.last_edit_line = b.cursor_line;
        b.last_edit_col = b.cursor_col;
    }
    g_app.edited_since_compile = true;
    update_intellisense();
}

// Auto-case while typing judges the line against what has been seen of it since the cursor came
// to it: a key that moved the cursor in this same frame is caught up with first, and the line as
// it stands is looked at.
static void take_up_cursor_line() { format_line_left(g_app.cur, g_app.opt_auto_case); }

static bool popup_entry_valid(const Buffer& b) {
    return b.intellisense_open && b.intellisense_sel >= 0 &&
           b.intellisense_sel < static_cast<int>(b.intellisense_items.size());
}

// The part of an identifier left of the cursor, with $ and _ counted in: after "x = LEFT$" at
// column 9 it is "LEFT$". A column beyond the text is cut back to its end.
static std::string word_before_cursor(const Buffer& b) {
    if (!b.valid_line(b.cursor_line)) return {};
    const std::string& s = b.lines[b.cursor_line];
    size_t end = std::min(static_cast<size_t>(std::max(b.cursor_col, 0)), s.size()), start = end;
    while (start > 0 && (ascii_alnum(s[start - 1]) || s[start - 1] == '$' || s[start - 1] == '_')) --start;
    return s.substr(start, end - start);
}

static void enter() {
    AppState& a = g_app;
    Buffer& b = a.cur;
    take_up_cursor_line();
    if (popup_entry_valid(b)) {
        // Enter takes the selected entry only if that differs from the typed word, case aside.
        // With the word already complete, the list closes and the same key goes on to break the
        // line.
        if (!CIEqual()(word_before_cursor(b), b.intellisense_items[b.intellisense_sel].text)) {
            accept_intellisense();
            return;
        }
        b.intellisense_open = false;
    }
    // The checkpoint comes before the depth is raised, so the step starts from the text ahead of
    // the whole edit; the deletion, auto-case and newline then belong to that one step.
    b.checkpoint(0);
    ++b.undo_group_depth;
    if (b.has_selection()) b.delete_selection();
    // Must run before the newline goes in, while cursor_line still names the line being finished.
    if (a.opt_auto_case && b.valid_line(b.cursor_line)) b.autocase_line(b.cursor_line);
    b.insert_newline(a.opt_auto_indent);
    b.end_group();
    a.edited_since_compile = true;
}

static void shift_lines(bool outdent) {
    Buffer& b = g_app.cur;
    int first = std::min(b.sel_anchor_line, b.sel_end_line), last = std::max(b.sel_anchor_line, b.sel_end_line);
    int end_col_on_last = b.sel_anchor_line == last ? b.sel_anchor_col : b.sel_end_col;
    if (end_col_on_last == 0) --last;
    last = std::min(last, static_cast<int>(b.lines.size()) - 1);
    b.checkpoint(0);
    for (int l = first; l <= last; ++l) {
        std::string& s = b.lines[l];
        if (!outdent) {
            // Empty lines stay empty instead of gaining trailing blanks.
            if (!s.empty()) s.insert(0, "    ");
        } else {
            // Takes off up to four leading spaces, so a line indented by 2 loses just those 2.
            size_t n = 0;
            while (n < 4 && n < s.size() && s[n] == ' ') ++n;
            s.erase(0, n);
        }
    }
    b.sel_anchor_line = first;
    b.sel_anchor_col = 0;
    // The new selection covers whole lines and ends at column 0 of the line after the block, so
    // pressing Tab again shifts the same lines. A block at the end of the module ends at its last
    // line's end.
    if (b.valid_line(last + 1)) {
        b.sel_end_line = last + 1;
        b.sel_end_col = 0;
    } else {
        b.sel_end_line = last;
        b.sel_end_col = line_length(b, last);
    }
    b.cursor_line = b.sel_end_line;
    b.cursor_col = b.sel_end_col;
    // Reported without a place, so those who follow the text treat all of it as possibly changed.
    b.touch();
    g_app.edited_since_compile = true;
}

static void tab(bool shift) {
    Buffer& b = g_app.cur;
    if (!shift && popup_entry_valid(b)) {
        accept_intellisense();
    } else if (b.has_selection() && b.sel_anchor_line != b.sel_end_line) {
        shift_lines(shift);
    } else if (shift) {
        b.clear_selection();
        b.mouse_selecting = false;
        int c = b.cursor_col;
        // Moves the cursor back to the previous multiple of 4 and leaves the text alone: 8 and 5
        // both give 4 and 0... 4 gives 0, and 0 stays 0.
        b.cursor_col = std::max(c - 1 - (c - 1) % 4, 0);
    } else {
        b.checkpoint(0);
        ++b.undo_group_depth;
        if (b.has_selection()) b.delete_selection();
        // Puts in at least one space, then goes on to the next multiple of 4: column 5 takes three
        // spaces, column 4 takes four. The loop relies on insert_char advancing the cursor.
        do b.insert_char(' ');
        while (b.cursor_col % 4 != 0);
        b.end_group();
        g_app.edited_since_compile = true;
    }
}

static void editing_key(int key, bool shift) {
    Buffer& b = g_app.cur;
    switch (key) {
    case SDLK_INSERT: g_app.insert_mode = !g_app.insert_mode; break;
    case SDLK_BACKSPACE: backspace(); break;
    case SDLK_DELETE:
        if (b.has_selection()) b.delete_selection();
        else b.delete_forward();
        g_app.edited_since_compile = true;
        update_intellisense();
        break;
    case SDLK_RETURN: enter(); break;
    case SDLK_TAB: tab(shift); break;
    default: break;
    }
}

static void editor_key(int key, bool ctrl, bool shift, bool alt) {
    if (editor_shortcut(key, ctrl, shift, alt)) return;
    Buffer& b = g_app.cur;
    if (is_navigation(key)) navigate(key, ctrl, shift);
    else editing_key(key, shift);
    // The last guard for cursor moves that overshoot. std::clamp needs its upper bound not below
    // the lower, so lines must hold at least one line. Shortcuts return before this point.
    b.cursor_line = std::clamp(b.cursor_line, 0, static_cast<int>(b.lines.size()) - 1);
    b.cursor_col = std::clamp(b.cursor_col, 0, b.column_limit(b.cursor_line));
    g_app.caret_on = true;
    g_app.blink_tick = shell_ticks();
}

void handle_key(int key, bool ctrl, bool shift, bool alt) {
    if (handle_modal_key(key, ctrl, shift, alt)) return;
    editor_key(key, ctrl, shift, alt);
}

// ---- Typed text

static void immediate_text(const std::string& bytes) {
    AppState& a = g_app;
    a.imm_cursor = std::clamp(a.imm_cursor, 0, static_cast<int>(a.imm_text.size()));
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) < 32) continue;
        // Overtype replaces only inside the text; at its end the character is inserted, so the
        // text can still grow.
        if (!a.insert_mode && a.imm_cursor < static_cast<int>(a.imm_text.size())) a.imm_text[a.imm_cursor] = c;
        else a.imm_text.insert(a.imm_text.begin() + a.imm_cursor, c);
        ++a.imm_cursor;
    }
    a.caret_on = true;
    a.blink_tick = shell_ticks();
}

static void overtype_char(Buffer& b, char c) {
    b.ensure_line(b.cursor_line);
    std::string& s = b.lines[b.cursor_line];
    // Past the last byte there is nothing to replace, so overtype acts as insertion, with
    // insert_char doing its own bookkeeping.
    if (b.cursor_col >= static_cast<int>(s.size())) {
        b.insert_char(c);
        return;
    }
    b.checkpoint(1);
    s[b.cursor_col] = c;
    b.touch(b.cursor_line, 1, 1);
    ++b.cursor_col;
    b.last_edit_line = b.cursor_line;
    b.last_edit_col = b.cursor_col;
}

// Characters that end a word: auto-case waits for one, so a half-typed name is not recased.
static bool recases_line(char c) { return c == ' ' || c == '(' || c == ')' || c == ',' || c == ':' || c == '='; }

static void editor_text(const std::string& bytes) {
    AppState& a = g_app;
    Buffer& b = a.cur;
    take_up_cursor_line();
    if (b.has_selection()) b.delete_selection();
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) < 32) continue;
        b.look_at_tracked_line();  // a literal the bytes before closed is kept as one
        // Asked before c is in the line, while the check below is asked once it is there.
        // Auto-case comes last and so sees the line with its added spaces.
        if (a.opt_auto_space && auto_space_before(b, c)) b.insert_char(' ');
        if (a.insert_mode) b.insert_char(c);
        else overtype_char(b, c);
        if (a.opt_auto_space && auto_space_after(b, c)) b.insert_char(' ');
        if (a.opt_auto_case && recases_line(c)) b.autocase_line(b.cursor_line);
    }
    a.edited_since_compile = true;
    a.caret_on = true;
    a.blink_tick = shell_ticks();
    update_intellisense();
}

void handle_textinput(const std::string& utf8) {
    // Converted once up front, so the modal stage, the immediate text and the editor all work on
    // code page 437 bytes, one per character.
    std::string bytes = utf8_to_cp437(utf8);
    if (modal_text_input(bytes)) return;
    if (g_app.imm_focus) immediate_text(bytes);
    else editor_text(bytes);
}
