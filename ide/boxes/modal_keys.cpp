// The stages of handle_key before the editor: the message box, the ASCII chart, the six dialogs,
// the menus with Alt+letter and the function keys, and the Immediate line.
#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "boxes/dialogs.h"
#include "boxes/modal_keys.h"
#include "compile/compile_job.h"
#include "core/app_state.h"
#include "core/input.h"
#include "core/shell_hooks.h"
#include "editor/clipboard.h"
#include "editor/visible_lines.h"
#include "menus/commands.h"
#include "menus/menus.h"
#include "program/modules.h"
#include "screen/panels.h"

static void drop_last(std::string& s) {
    if (!s.empty()) s.pop_back();
}

// Clipboard text up to its first line end, appended unchanged.
static void dialog_paste(std::string& field) {
    std::string text = clipboard_get_text();
    // The explicit length 3 makes the NUL part of the set, where a plain literal would end at it.
    // Text such as "PRINT 1", CR, LF, "END" adds only "PRINT 1", and text without a line end is
    // added whole.
    field += text.substr(0, text.find_first_of(std::string("\0\n\r", 3)));
}

// Handles a key while the field holds a suggestion shown selected. Backspace and Delete empty the
// field and return true, so the caller must not delete again. Ctrl+V empties it but returns false,
// leaving the caller to paste. The arrow keys, Home and End keep the text and only end the
// selection, also returning false. Other keys leave the selection in place, so that typed text can
// still replace it.
bool selected_suggestion_key(int key, bool ctrl, std::string& field, bool& selected) {
    if (!selected) return false;
    bool clears = key == SDLK_BACKSPACE || key == SDLK_DELETE;
    if (clears || (ctrl && key == SDLK_v)) field.clear();
    if (clears || (ctrl && key == SDLK_v) || key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_HOME ||
        key == SDLK_END)
        selected = false;
    return clears;
}

// Keys that do not close the box are offered to its scrolling text. It returns true in either
// case, so nothing reaches the stages below while a message is up.
static bool message_box_key(int key) {
    if (key == SDLK_RETURN || key == SDLK_ESCAPE || key == SDLK_SPACE) g_app.msg_open = false;
    else scroll_text_key(g_app.msg_scroll, key);
    return true;
}

// Pages run from 0 to 3 and wrap. Adding 3 modulo 4 steps back by one without going negative, so
// page 0 leads to 3. Shift+Tab fails the first test and so reaches the backward branch.
static bool chart_key(int key, bool shift) {
    AppState& a = g_app;
    if (key == SDLK_ESCAPE) a.chart_open = false;
    else if ((key == SDLK_TAB && !shift) || key == SDLK_PAGEDOWN || key == SDLK_RIGHT)
        a.chart_page = (a.chart_page + 1) % 4;
    else if (key == SDLK_TAB || key == SDLK_PAGEUP || key == SDLK_LEFT) a.chart_page = (a.chart_page + 3) % 4;
    return true;
}

// Appends an empty procedure to the end of the current buffer and puts the cursor in its body.
// Name "Draw", parameters "x, y" and the static box ticked give "SUB Draw (x, y) STATIC". Without
// a name nothing happens and the dialog stays open.
static void create_procedure() {
    AppState& a = g_app;
    if (a.newsub_name.empty()) return;
    std::string header = (a.newsub_is_sub ? "SUB " : "FUNCTION ") + a.newsub_name;
    if (!a.newsub_params.empty()) header += " (" + a.newsub_params + ")";
    if (a.newsub_static) header += " STATIC";
    Buffer& b = a.cur;
    b.checkpoint(0);
    // Reading the last line requires a buffer with at least one line. The blank line is added only
    // if the text does not already end with one, so the header follows an empty line either way.
    if (!b.lines.back().empty()) b.lines.emplace_back();
    b.lines.push_back(header);
    b.lines.push_back("    ");
    // Taken while the indented body line is still the last one. After the END line is added, the
    // same expression would point at that instead. Column 4 is just past the body's four spaces.
    b.cursor_line = static_cast<int>(b.lines.size()) - 1;
    b.cursor_col = 4;
    b.lines.push_back(a.newsub_is_sub ? "END SUB" : "END FUNCTION");
    b.lines.emplace_back();
    b.touch();
    a.newsub_open = false;
    scroll_to_cursor();
}

static bool new_sub_key(int key, bool shift) {
    AppState& a = g_app;
    switch (key) {
    case SDLK_ESCAPE: a.newsub_open = false; break;
    // Focus 0 is the name, 1 the parameters and 2 the static check box. Adding 2 modulo 3 is one
    // step back, so Shift+Tab goes from 0 to 2.
    case SDLK_TAB: a.newsub_focus = (a.newsub_focus + (shift ? 2 : 1)) % 3; break;
    case SDLK_SPACE:
        // Space acts here only on the check box. For the two text fields it arrives as typed text
        // through modal_text_input.
        if (a.newsub_focus == 2) a.newsub_static = !a.newsub_static;
        break;
    case SDLK_BACKSPACE:
        // The check box has no text: Backspace there changes nothing.
        if (a.newsub_focus == 0) drop_last(a.newsub_name);
        else if (a.newsub_focus == 1) drop_last(a.newsub_params);
        break;
    case SDLK_RETURN: create_procedure(); break;
    default: break;
    }
    return true;
}

static bool change_key(int key, bool ctrl) {
    AppState& a = g_app;
    // The search text is edited in dlg_text, which other dialogs also use, and the replacement
    // directly in change_to.
    std::string& field = a.change_focus == 0 ? a.dlg_text : a.change_to;
    if (key == SDLK_ESCAPE) {
        a.change_open = false;
    } else if (key == SDLK_TAB || key == SDLK_DOWN || key == SDLK_UP) {
        // With just two fields, Tab, Up and Down all mean the other one.
        a.change_focus = 1 - a.change_focus;
    } else if (key == SDLK_BACKSPACE) {
        drop_last(field);
    } else if (ctrl && key == SDLK_v) {
        dialog_paste(field);
    } else if (key == SDLK_RETURN) {
        // replace_all takes no arguments, so the search text has to be in place before the call.
        // The dialog is closed first too, leaving the result message as the next thing to take
        // keys.
        a.find_text = a.dlg_text;
        a.change_open = false;
        int n = replace_all();
        if (n == 0) show_msg("Change", "Match not found");
        else show_msg("Change", std::to_string(n) + " occurrence(s) changed.");
    }
    return true;
}

// Return stores the text even when it is empty, which is how the parameters are cleared. Escape
// leaves the stored ones alone.
static bool command_line_key(int key) {
    AppState& a = g_app;
    if (key == SDLK_ESCAPE) a.cmdline_open = false;
    else if (key == SDLK_BACKSPACE) drop_last(a.dlg_text);
    else if (key == SDLK_RETURN) {
        a.command_params = a.dlg_text;
        a.cmdline_open = false;
    }
    return true;
}

// Runs the search from the Find dialog. Whether it succeeded is read from the selection: the old
// one is cleared first, so one that exists after do_find_next must be the match. An empty text
// closes the dialog without searching.
static void confirm_find() {
    AppState& a = g_app;
    Buffer& b = a.cur;
    a.find_text = a.dlg_text;
    a.find_open = false;
    if (a.find_text.empty()) return;
    int line = b.cursor_line, col = b.cursor_col;
    b.clear_selection();
    b.mouse_selecting = false;
    // The cursor steps back one column before the search, from column 0 to -1. If nothing is
    // found, the position saved above is put back, so the -1 does not remain.
    b.cursor_col = std::max(b.cursor_col - 1, -1);
    do_find_next();
    if (b.has_selection()) return;
    b.cursor_line = line;
    b.cursor_col = col;
    show_msg("Find", "Match not found");
}

static void confirm_goto() {
    AppState& a = g_app;
    Buffer& b = a.cur;
    int n = parse_line_number(a.dlg_text);
    // Typed line numbers start at 1 and buffer lines at 0, so 12 goes to index 11. A number
    // outside the buffer leaves the cursor where it is, and the dialog closes all the same.
    if (n >= 1 && n <= static_cast<int>(b.lines.size())) {
        b.cursor_line = n - 1;
        b.cursor_col = 0;
        b.clear_selection();
        b.mouse_selecting = false;
    }
    a.goto_open = false;
}

// Find and Go To share dlg_text and differ only in what Return does. Escape clears both flags,
// since only one of them needs to be set to get here.
static bool find_goto_key(int key, bool ctrl) {
    AppState& a = g_app;
    if (key == SDLK_ESCAPE) a.find_open = a.goto_open = false;
    else if (key == SDLK_BACKSPACE) drop_last(a.dlg_text);
    else if (ctrl && key == SDLK_v) dialog_paste(a.dlg_text);
    else if (key == SDLK_RETURN) a.find_open ? confirm_find() : confirm_goto();
    return true;
}

// Gives the letter by which typing finds a row. Rows with a line number use the character after
// the first space, so "SUB Draw" is found under D. Rows without one, and labels with nothing after
// a space, use their first character. An empty label gives 0, which matches no letter.
static char row_initial(const SubsItem& row) {
    if (row.label.empty()) return 0;
    if (row.line < 0) return row.label[0];
    size_t space = row.label.find(' ');
    return space != std::string::npos && space + 1 < row.label.size() ? row.label[space + 1] : row.label[0];
}

static void subs_type_ahead(int key) {
    AppState& a = g_app;
    int n = static_cast<int>(a.subs_items.size());
    // The search begins below the selected row and wraps, trying that row last, so repeating a
    // letter walks through its matches. With 5 rows and row 3 selected, the order is 4, 0, 1, 2,
    // 3.
    for (int k = 1; k <= n; ++k) {
        int i = (a.subs_sel + k) % n;
        if (std::toupper(static_cast<unsigned char>(row_initial(a.subs_items[i]))) == std::toupper(key)) {
            a.subs_sel = i;
            return;
        }
    }
}

static void open_subs_row() {
    AppState& a = g_app;
    if (a.subs_sel < 0 || a.subs_sel >= static_cast<int>(a.subs_items.size())) return;
    // The row is copied rather than referenced, so it stays valid even if switching files changes
    // the list.
    SubsItem row = a.subs_items[a.subs_sel];
    if (a.subs_sel < static_cast<int>(a.subs_files.size())) switch_to_file(a.subs_files[a.subs_sel]);
    Buffer& b = a.cur;
    if (row.line >= 0) {
        // The stored line is limited to the buffer's last line, in case the text is shorter than
        // the list says. A negative line means the row names no position, and the cursor then
        // stays where the buffer has it.
        b.cursor_line = std::min(row.line, static_cast<int>(b.lines.size()) - 1);
        b.cursor_col = 0;
        b.scroll_top = b.cursor_line;
    }
    b.clear_selection();
    b.mouse_selecting = false;
    a.imm_focus = false;
    a.subs_open = false;
}

static bool subs_key(int key) {
    AppState& a = g_app;
    // The visible row count is raised to at least 1, so paging still moves and the scroll sums
    // below hold when it is zero.
    int rows = static_cast<int>(a.subs_items.size()), page = std::max(g_subs_vis, 1);
    switch (key) {
    case SDLK_ESCAPE: a.subs_open = false; return true;
    case SDLK_RETURN: open_subs_row(); return true;
    case SDLK_HOME: a.subs_sel = 0; break;
    case SDLK_END: a.subs_sel = rows - 1; break;
    case SDLK_PAGEUP: a.subs_sel -= page; break;
    case SDLK_PAGEDOWN: a.subs_sel += page; break;
    case SDLK_UP: a.subs_sel -= 1; break;
    case SDLK_DOWN: a.subs_sel += 1; break;
    default:
        // The limit of 128 must be tested first: isalpha is defined only for small values, and SDL
        // codes for non-character keys are far larger.
        if (key < 128 && std::isalpha(key) && rows > 0) subs_type_ahead(key);
        break;
    }
    // The moves above may overshoot either end and are corrected here in one place. An empty list
    // ends at 0. The scroll then follows: with a page of 10 and top 0, selecting row 12 sets top
    // to 3.
    a.subs_sel = std::clamp(a.subs_sel, 0, std::max(rows - 1, 0));
    if (a.subs_sel < a.subs_top) a.subs_top = a.subs_sel;
    if (a.subs_sel >= a.subs_top + page) a.subs_top = a.subs_sel - page + 1;
    return true;
}

// ---- Menus

static int menu_with_hotkey(int key) {
    // Compares without regard to case and gives the first match, or -1 when no menu has this
    // letter.
    for (size_t i = 0; i < g_menus.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(g_menus[i].hotkey)) == std::toupper(key))
            return static_cast<int>(i);
    return -1;
}

// Handles keys while the bar is active but no menu is open. Left adds n - 1 before the modulo, so
// that it wraps from the first title to the last.
static void menu_bar_key(int key) {
    AppState& a = g_app;
    int n = static_cast<int>(g_menus.size());
    if (a.menu_title_sel < 0) a.menu_title_sel = 0;
    if (key == SDLK_RIGHT) a.menu_title_sel = (a.menu_title_sel + 1) % n;
    else if (key == SDLK_LEFT) a.menu_title_sel = (a.menu_title_sel + n - 1) % n;
    else if (key == SDLK_ESCAPE || key == SDLK_F10) close_menus();
    else if (key == SDLK_RETURN || key == SDLK_DOWN || key == SDLK_UP) open_menu(a.menu_title_sel);
    else if (key < 128 && std::isalnum(key) && menu_with_hotkey(key) >= 0) open_menu(menu_with_hotkey(key));
}

static void step_item(int dir) {
    AppState& a = g_app;
    const auto& items = g_menus[a.menu_open].items;
    int n = static_cast<int>(items.size());
    for (int k = 1; k <= n; ++k) {
        // In C++ the remainder of a negative number is negative, so n is added and the modulo
        // taken again. From item 0 of 5, one step up gives -1, then 4. Separators are passed over,
        // and a menu made up only of them keeps its selection.
        int i = ((a.menu_item + dir * k) % n + n) % n;
        if (!items[i].separator) {
            a.menu_item = i;
            return;
        }
    }
}

static void choose_item(int i) {
    const MenuItem& e = g_menus[g_app.menu_open].items[i];
    // Choosing a separator or a disabled item does nothing here, so the menu stays open.
    if (!e.separator && e.enabled) execute_command(e.id);
}

static int item_with_hotkey(int key) {
    const auto& items = g_menus[g_app.menu_open].items;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].separator) continue;
        // The hotkey is the character after "&" in the label, so "E&xit" answers to X. The length
        // test covers a label that ends in "&".
        size_t amp = items[i].label.find('&');
        if (amp != std::string::npos && amp + 1 < items[i].label.size() &&
            std::toupper(static_cast<unsigned char>(items[i].label[amp + 1])) == std::toupper(key))
            return static_cast<int>(i);
    }
    return -1;
}

static void dropdown_key(int key) {
    AppState& a = g_app;
    int n = static_cast<int>(g_menus.size());
    int items = static_cast<int>(g_menus[a.menu_open].items.size());
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_F10: close_menus(); break;
    case SDLK_RIGHT: open_menu((a.menu_open + 1) % n); break;
    case SDLK_LEFT: open_menu((a.menu_open + n - 1) % n); break;
    case SDLK_DOWN: step_item(+1); break;
    case SDLK_UP: step_item(-1); break;
    case SDLK_HOME: a.menu_item = 0; break;
    case SDLK_END: a.menu_item = items - 1; break;
    case SDLK_RETURN:
        // The highlighted index is checked because it is used directly to index the item list.
        if (a.menu_item >= 0 && a.menu_item < items) choose_item(a.menu_item);
        break;
    default:
        if (key < 128 && std::isalnum(key) && item_with_hotkey(key) >= 0) choose_item(item_with_hotkey(key));
        break;
    }
}

static void menu_key(int key) {
    // An index outside the menu list, such as the -1 that F10 sets, means that only the bar is
    // active.
    if (g_app.menu_open >= 0 && g_app.menu_open < static_cast<int>(g_menus.size())) dropdown_key(key);
    else menu_bar_key(key);
}

// Function keys outside menu mode; false for keys that go on.
static bool function_key(int key, bool ctrl, bool shift, bool alt) {
    switch (key) {
    case SDLK_F1: execute_command(shift ? 68 : 67); return true;
    // Shift is tested before Ctrl, so it decides when both are held.
    case SDLK_F2: execute_command(shift ? 31 : ctrl ? 32 : 30); return true;
    case SDLK_F3: execute_command(36); return true;
    case SDLK_F4:
        // With Alt held the key still counts as taken, but no command runs.
        if (!alt) execute_command(30);
        return true;
    case SDLK_F5: execute_command(44); return true;
    case SDLK_F6: g_app.imm_focus = !g_app.imm_focus; return true;
    case SDLK_F11: execute_command(45); return true;
    default: return false;
    }
}

static bool menus_and_function_keys(int key, bool ctrl, bool shift, bool alt) {
    AppState& a = g_app;
    // Tested before menu mode, so Alt with a menu's letter also switches directly from one open
    // menu to another.
    if (alt && !ctrl && key < 128) {
        int m = std::isalpha(key) ? menu_with_hotkey(key) : -1;
        if (m >= 0) {
            open_menu(m);
            return true;
        }
    }
    if (a.menu_active) {
        menu_key(key);
        return true;
    }
    if (key == SDLK_F10) {
        // With Shift or Ctrl, F10 is left to the later stages. This applies outside menu mode
        // only, since an active menu has already taken the key above.
        if (shift || ctrl) return false;
        a.menu_active = true;
        a.menu_open = -1;
        a.menu_title_sel = 0;
        return true;
    }
    return function_key(key, ctrl, shift, alt);
}

// ---- Immediate line

static bool immediate_key(int key, bool ctrl) {
    AppState& a = g_app;
    int len = static_cast<int>(a.imm_text.size());
    // The text can change without its cursor being updated, so the cursor is brought back into
    // range before it is used as an index. It may equal the length, which is the position after
    // the last byte.
    a.imm_cursor = std::clamp(a.imm_cursor, 0, len);
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_UP:
    case SDLK_DOWN: a.imm_focus = false; break;
    case SDLK_INSERT: a.insert_mode = !a.insert_mode; break;
    case SDLK_HOME: a.imm_cursor = 0; break;
    case SDLK_END: a.imm_cursor = len; break;
    case SDLK_LEFT: a.imm_cursor = std::max(a.imm_cursor - 1, 0); break;
    case SDLK_RIGHT: a.imm_cursor = std::min(a.imm_cursor + 1, len); break;
    case SDLK_BACKSPACE:
        // The cursor moves back first and the byte it then stands on is erased. In "abc" with the
        // cursor at 2, "b" goes and the cursor ends at 1.
        if (a.imm_cursor > 0) a.imm_text.erase(--a.imm_cursor, 1);
        break;
    case SDLK_DELETE:
        if (a.imm_cursor < len) a.imm_text.erase(a.imm_cursor, 1);
        break;
    case SDLK_RETURN: run_immediate_line(); break;
    // Pages by one row less than the panel shows, keeping a row in common for orientation, but by
    // no less than one.
    case SDLK_PAGEUP: scroll_status_panel(-std::max(a.panel_rows - 1, 1)); break;
    case SDLK_PAGEDOWN: scroll_status_panel(std::max(a.panel_rows - 1, 1)); break;
    default:
        if (ctrl && key == SDLK_y) {
            a.imm_text.clear();
            a.imm_cursor = 0;
        }
        break;
    }
    // The caret is made visible and its blink restarted on each key taken here, so it does not
    // vanish while the user is moving it.
    a.caret_on = true;
    a.blink_tick = shell_ticks();
    return true;
}

// The order of the tests is the priority of the boxes. The message comes first because another box
// may be what raised it. Menus and function keys precede the Immediate line, so F6 can also take
// the focus away from it.
bool handle_modal_key(int key, bool ctrl, bool shift, bool alt) {
    AppState& a = g_app;
    if (a.msg_open) return message_box_key(key);
    if (a.chart_open) return chart_key(key, shift);
    if (a.newsub_open) return new_sub_key(key, shift);
    if (a.change_open) return change_key(key, ctrl);
    if (a.cmdline_open) return command_line_key(key);
    if (a.find_open || a.goto_open) return find_goto_key(key, ctrl);
    if (a.subs_open) return subs_key(key);
    if (menus_and_function_keys(key, ctrl, shift, alt)) return true;
    if (a.imm_focus) return immediate_key(key, ctrl);
    return false;
}

bool box_has_keyboard() {
    const AppState& a = g_app;
    return any_dialog_open() || a.chart_open || a.menu_active || a.rclick_open;
}

// Has to name the same fields, by the same focus values, as modal_text_input fills. The check box
// of the new-procedure dialog has no text and gives null.
const std::string* modal_text_field() {
    const AppState& a = g_app;
    if (a.msg_open || a.subs_open) return nullptr;
    if (a.newsub_open) return a.newsub_focus == 0 ? &a.newsub_name : a.newsub_focus == 1 ? &a.newsub_params : nullptr;
    if (a.change_open) return a.change_focus == 0 ? &a.dlg_text : &a.change_to;
    if (a.find_open || a.goto_open || a.cmdline_open) return &a.dlg_text;
    return nullptr;
}

// Typed text arrives here separately from key presses. With the check box focused, the bytes are
// dropped but still reported as taken, so they do not end up in the editor.
bool modal_text_input(const std::string& bytes) {
    AppState& a = g_app;
    if (a.newsub_open) {
        if (a.newsub_focus == 0) a.newsub_name += bytes;
        else if (a.newsub_focus == 1) a.newsub_params += bytes;
        return true;
    }
    if (a.change_open) {
        (a.change_focus == 0 ? a.dlg_text : a.change_to) += bytes;
        return true;
    }
    if (a.find_open || a.goto_open || a.cmdline_open) {
        a.dlg_text += bytes;
        return true;
    }
    // These boxes have no text field, but the text must not pass through them to what lies behind.
    return a.subs_open || a.msg_open || a.chart_open || a.menu_active || a.rclick_open;
}
