/*
 * Hands each SDL event to the topmost part of the screen: an open file dialog takes all but quit
 * and window events, then come the splash and the help, and after them the boxes, menus, panels
 * and editor. A key press and the text it produces are separate events, so on_key_down sets
 * drop_text and the next text event uses it up. Alt is followed through g_app over several events
 * and settled at its release. Once an event is handled, the completion list is checked again,
 * since the event may have moved the cursor or the keyboard.
 */
#include "core/events.h"

#include <algorithm>
#include <string>

#include "boxes/dialogs.h"
#include "boxes/file_dialog.h"
#include "boxes/modal_keys.h"
#include "boxes/native_box.h"
#include "core/app_state.h"
#include "core/input.h"
#include "editor/editor_mouse.h"
#include "editor/intellisense.h"
#include "editor/visible_lines.h"
#include "help_manager.h"
#include "menus/menus.h"
#include "program/modules.h"
#include "screen/panels.h"
#include "screen/screen.h"
#include "screen/window_size.h"

int translate_keypad(SDL_Keycode key, bool num_lock) {
    if (key == SDLK_KP_ENTER) return SDLK_RETURN;
    // With Num Lock on a digit keeps its keypad code, and its character comes as a text event.
    if (num_lock) return key;
    switch (key) {
    case SDLK_KP_1: return SDLK_END;
    case SDLK_KP_2: return SDLK_DOWN;
    case SDLK_KP_3: return SDLK_PAGEDOWN;
    case SDLK_KP_4: return SDLK_LEFT;
    case SDLK_KP_6: return SDLK_RIGHT;
    case SDLK_KP_7: return SDLK_HOME;
    case SDLK_KP_8: return SDLK_UP;
    case SDLK_KP_9: return SDLK_PAGEUP;
    case SDLK_KP_0: return SDLK_INSERT;
    case SDLK_KP_PERIOD: return SDLK_DELETE;
    // Keys without a second meaning, such as the keypad's 5, pass unchanged.
    default: return key;
    }
}

void drop_pending_input() {
    // Moves what the system still holds into SDL's queue first; otherwise it would arrive after
    // the flush.
    SDL_PumpEvents();
    // The range also takes in key and button releases. Quit, window and drop events lie outside it
    // and stay queued.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
}

void drop_opening_text() {
    SDL_PumpEvents();
    SDL_Event e;
    // Only text events at the head of the queue go. The first event of another kind ends the loop,
    // so text typed after a later key press is kept.
    while (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && e.type == SDL_TEXTINPUT)
        SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
}

static int keypad_digit(SDL_Keycode key) {
    if (key == SDLK_KP_0) return 0;
    // SDL numbers the keypad from 1 to 9 with 0 after them, which is why 0 is tested apart.
    // SDLK_KP_3 gives 2 + 1 = 3.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<int>(key - SDLK_KP_1) + 1;
    return -1;
}

static void on_key_down(const SDL_KeyboardEvent& k, bool& drop_text) {
    AppState& a = g_app;
    if (a.splash_on) {
        a.splash_on = false;
        // The key only ends the splash; its text event comes after splash_on is cleared and would
        // otherwise reach the editor.
        drop_text = true;
        return;
    }
    SDL_Keymod mod = static_cast<SDL_Keymod>(k.keysym.mod);
    bool ctrl = mod & KMOD_CTRL, shift = mod & KMOD_SHIFT, alt = mod & KMOD_ALT;
    if (k.keysym.sym == SDLK_LALT || k.keysym.sym == SDLK_RALT) {
        // Auto-repeat of a held Alt is passed over: after Alt with another key it would set
        // alt_alone again, and the release would open the menus.
        if (!k.repeat) a.alt_alone = !ctrl && !shift && !a.alt_from_outside;
        return;
    }
    a.alt_alone = false;
    int digit = keypad_digit(k.keysym.sym);
    if (alt && !ctrl && digit >= 0) {
        // Digits add up in decimal: 6 then 5 gives 6, then 6 * 10 + 5 = 65, and the release of Alt
        // inserts character 65, an A.
        a.alt_code = a.alt_code * 10 + digit;
        a.alt_code_active = true;
        return;
    }
    int key = translate_keypad(k.keysym.sym, mod & KMOD_NUM);
    if (g_help.IsOpen()) {
        g_help.HandleKey(key, ctrl, shift, alt);
        // The help takes the text of its own keys, so a flag left from an earlier key must not
        // swallow it.
        drop_text = false;
        return;
    }
    // The key that answers or closes a box is the box's: its text must not follow into
    // whatever has the keyboard next.
    bool was_box = box_has_keyboard();
    // Taken before handle_key, which may close the box or move to another field; the two pointers
    // are compared afterwards.
    const std::string* field = modal_text_field();
    handle_key(key, ctrl, shift, alt);
    bool types = key >= SDLK_SPACE && key < SDLK_DELETE && !ctrl;
    drop_text = was_box && types && (!box_has_keyboard() || modal_text_field() != field);
}

static void toggle_menu_mode() {
    if (g_app.menu_active) {
        close_menus();
        return;
    }
    g_app.menu_active = true;
    // Menu mode starts with the first title selected and no dropdown open.
    g_app.menu_open = -1;
    g_app.menu_title_sel = 0;
    g_app.rclick_open = false;
}

static void on_alt_up() {
    AppState& a = g_app;
    // A code outside 1 to 255, such as 300, inserts nothing, and it opens no menu either, because
    // its digits cleared alt_alone.
    if (a.alt_code_active && a.alt_code >= 1 && a.alt_code <= 255) {
        if (a.cur.has_selection()) a.cur.delete_selection();
        a.cur.insert_char(static_cast<char>(a.alt_code));
        a.edited_since_compile = true;
    } else if (a.alt_alone && !a.msg_open && !g_help.IsOpen()) {
        toggle_menu_mode();
    }
    // Cleared on every path, so that the next Alt starts a new code from 0.
    a.alt_alone = false;
    a.alt_from_outside = false;
    a.alt_code_active = false;
    a.alt_code = 0;
}

// SDL reports the modifiers held when the window gets the keyboard as if pressed there (Alt of
// an Alt+F4 that closed a program's window): such an Alt only ends.
static void on_focus(bool gained) {
    // With Alt+Tab the release may go to another window; a flag left set would let a later release
    // open the menus.
    g_app.alt_alone = false;
    g_app.alt_from_outside = gained && (SDL_GetModState() & KMOD_ALT) != 0;
}

static bool dialog_click(int x, int y, int clicks) {
    for (const DlgHit& h : g_dlg_hits) {
        // The right and bottom edges are outside: x = 10 with w = 5 covers 10 to 14, so areas side
        // by side never both match.
        if (x < h.x || x >= h.x + h.w || y < h.y || y >= h.y + h.h) continue;
        // Buttons act as Enter and Escape, so mouse and keyboard take the same path through
        // handle_key.
        if (h.id == kHitOk) handle_key(SDLK_RETURN, false, false, false);
        else if (h.id == kHitCancel) handle_key(SDLK_ESCAPE, false, false, false);
        else if (h.id == kHitStatic) {
            g_app.newsub_static = !g_app.newsub_static;
            g_app.newsub_focus = 2;
        } else if (h.id >= kHitField && h.id < kHitSubsRow) {
            // The distance from kHitField is the index of the field; only the dialog that is open
            // gets it.
            if (g_app.change_open) g_app.change_focus = h.id - kHitField;
            else if (g_app.newsub_open) g_app.newsub_focus = h.id - kHitField;
        } else if (h.id >= kHitSubsRow) {
            // Row ids count up from kHitSubsRow, so kHitSubsRow + 3 selects row 3. The row is set
            // before a double click sends Enter, which then acts on it.
            g_app.subs_sel = h.id - kHitSubsRow;
            if (clicks >= 2) handle_key(SDLK_RETURN, false, false, false);
        } else {
            continue;
        }
        return true;
    }
    return true;
}

static bool menu_click(int x, int y) {
    if (y < cell_h()) {
        int title = menu_title_at(x);
        // A click on the title that is already open closes its menu, as does a click on the bar
        // beside the titles.
        if (title >= 0 && title != g_app.menu_open) open_menu(title);
        else close_menus();
        return true;
    }
    // False lets on_left_click try the panel and then the editor; with menus active the click ends
    // here.
    if (!g_app.menu_active) return false;
    int item = dropdown_item_at(x, y);
    if (item >= 0) {
        const MenuItem& e = g_menus[g_app.menu_open].items[item];
        // A disabled entry uses up the click and leaves the menu open.
        if (e.enabled) execute_command(e.id);
    } else if (item == -2) {
        close_menus();
    }
    return true;
}

static bool panel_click(int x, int y) {
    int ch = cell_h(), ptop = panel_top();
    // The row at panel_top() itself and the window's last row do not count as panel.
    if (y >= ptop + ch && y < g_app.win_h - ch) {
        g_app.imm_focus = true;
        // With panel_rows 3, cells 8 by 16 and the panel at 400, the typing line starts at 400 + 4
        // * 16 = 464. A click there at x = 40 puts the cursor at 40 / 8 - 1 = 4, or at the end of
        // a shorter text.
        if (y >= ptop + (g_app.panel_rows + 1) * ch)
            g_app.imm_cursor = std::clamp(x / cell_w() - 1, 0, static_cast<int>(g_app.imm_text.size()));
        return true;
    }
    if (y >= ch && y < 2 * ch) {
        // The row below the menu bar gives the keyboard back to the editor without moving its
        // cursor.
        g_app.imm_focus = false;
        return true;
    }
    return false;
}

static void editor_area_click(int x, int y, int clicks, bool shift) {
    Buffer& b = g_app.cur;
    // Tested before the focus changes, so scrolling the editor leaves the keyboard with the
    // Immediate line.
    if (handle_scrollbar_click(x, y)) {
        // The flag chosen here steers on_mouse_motion until the left button is released.
        if (y >= panel_top()) b.hscroll_dragging = true;
        else b.vscroll_dragging = true;
        return;
    }
    g_app.imm_focus = false;
    handle_editor_click(x, y, shift);
    // A double click on a fold mark or a line number acts there, never on the text.
    if (clicks >= 2 && x >= text_x0()) select_word_at_cursor();
}

static void on_left_click(int x, int y, int clicks, bool shift) {
    if (any_dialog_open()) {
        dialog_click(x, y, clicks);
    } else if (g_app.chart_open) {
        g_app.chart_open = false;
    } else if (g_app.rclick_open) {
        // A click anywhere closes the right-click menu; a command runs only when a row was hit.
        g_app.rclick_open = false;
        int row = rclick_item_at(x, y);
        if (row >= 0) execute_command(g_rc[row].id);
    } else if (!menu_click(x, y) && !panel_click(x, y)) {
        editor_area_click(x, y, clicks, shift);
    }
}

static void on_mouse_down(const SDL_MouseButtonEvent& b) {
    AppState& a = g_app;
    if (a.splash_on) {
        a.splash_on = false;
        return;
    }
    if (g_help.IsOpen()) {
        g_help.MouseDown(b.x, b.y, b.button == SDL_BUTTON_RIGHT, b.clicks);
        return;
    }
    if (b.button == SDL_BUTTON_LEFT) {
        // SDL's button event carries no modifiers, so Shift is read from the current keyboard
        // state.
        on_left_click(b.x, b.y, b.clicks, SDL_GetModState() & KMOD_SHIFT);
    } else if (b.button == SDL_BUTTON_RIGHT && !any_dialog_open() && !a.chart_open) {
        // Only one kind of menu is up at a time; toggle_menu_mode does the reverse.
        close_menus();
        a.rclick_open = true;
        a.rclick_hover = -1;
        a.rclick_x = b.x;
        a.rclick_y = b.y;
    }
}

static void on_mouse_motion(const SDL_MouseMotionEvent& m) {
    AppState& a = g_app;
    bool left = m.state & SDL_BUTTON_LMASK;
    if (g_help.IsOpen()) {
        g_help.MouseMotion(m.x, m.y, left);
        return;
    }
    if (left) {
        if (a.cur.vscroll_dragging) scrollbar_drag_vertical(m.y);
        else if (a.cur.hscroll_dragging) scrollbar_drag_horizontal(m.x);
        else if (a.cur.mouse_selecting) handle_editor_drag(m.x, m.y);
    }
    if (a.menu_active) {
        if (m.y < cell_h()) {
            int title = menu_title_at(m.x);
            // Moving along the bar changes menus only while a dropdown is open; a title that is
            // merely selected does not open one.
            if (a.menu_open >= 0 && title >= 0 && title != a.menu_open) open_menu(title);
        } else {
            int item = dropdown_item_at(m.x, m.y);
            // Off the entries the last one stays marked.
            if (item >= 0) a.menu_item = item;
        }
    }
    if (a.rclick_open) a.rclick_hover = rclick_item_at(m.x, m.y);
}

static void on_wheel(const SDL_MouseWheelEvent& w) {
    AppState& a = g_app;
    int flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
    int h = w.x * flip, v = w.y * flip;
    if (g_help.IsOpen()) {
        g_help.Wheel(v);
        return;
    }
    if (!any_dialog_open() && !a.menu_active && in_status_panel(w.mouseY)) {
        scroll_status_panel(-v);
    } else if (!any_dialog_open() && !a.menu_active) {
        Buffer& b = a.cur;
        if (SDL_GetModState() & KMOD_SHIFT) {
            // Some systems already turn Shift and the wheel into sideways movement, so h is taken
            // when it is there and v otherwise.
            b.scroll_left -= 8 * (h != 0 ? h : v);
        } else {
            // One notch is three visible lines, counted from a line that is itself visible, so
            // folded lines cost no steps.
            b.scroll_top = step_visible(prev_visible_line(b.scroll_top), -3 * v);
            b.scroll_left += 8 * h;
        }
        // The sums above may leave the text's range, for instance below 0 at its start.
        clamp_scroll();
    } else if (a.msg_open) {
        scroll_box_text(-3 * v);
    } else if (a.subs_open) {
        int rows = static_cast<int>(a.subs_items.size());
        // The inner max keeps the upper bound from falling below 0: 5 rows in a view of 10 would
        // give -5, and std::clamp needs ordered bounds.
        a.subs_top = std::clamp(a.subs_top - 3 * w.y, 0, std::max(rows - g_subs_vis, 0));
    }
}

void close_completion_when_left() {
    Buffer& b = g_app.cur;
    // The frame's housekeeping calls this too, because a compile that ends can take the keyboard
    // or move the cursor without an event.
    if (!b.intellisense_open) return;
    bool editor_keyboard =
        !g_file_dlg.open && !g_native_box_state.open && !g_help.IsOpen() && !box_has_keyboard() && !g_app.imm_focus;
    if (!editor_keyboard || !cursor_in_completed_word(b)) b.intellisense_open = false;
}

static void dispatch_one(const SDL_Event& e, bool& drop_text) {
    AppState& a = g_app;
    // The file dialog takes every key, click and dropped file while it is up.
    if (g_file_dlg.open && e.type != SDL_QUIT && e.type != SDL_WINDOWEVENT) {
        file_dialog_event(e);
        return;
    }
    switch (e.type) {
    case SDL_QUIT:
        // Closing the window cancels the file dialog, then asks as it always does.
        if (g_file_dlg.open) file_dialog_cancel();
        // The loop ends only if the continuation runs; until then the IDE carries on.
        confirm_discard([] { g_app.running = false; });
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) follow_window_size();
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) on_focus(true);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) on_focus(false);
        break;
    case SDL_KEYDOWN: on_key_down(e.key, drop_text); break;
    case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_LALT || e.key.keysym.sym == SDLK_RALT) on_alt_up();
        break;
    case SDL_TEXTINPUT:
        if (a.splash_on) a.splash_on = false;
        else if (drop_text || a.alt_code_active) {
        } else if (g_help.IsOpen()) g_help.HandleTextInput(e.text.text);
        else handle_textinput(e.text.text);
        // The flag covers one text event, whether that was dropped or not.
        drop_text = false;
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
            // A release ends every drag, wherever the pointer is by then.
            a.cur.mouse_selecting = false;
            a.cur.vscroll_dragging = a.cur.hscroll_dragging = false;
        }
        break;
    case SDL_MOUSEMOTION: on_mouse_motion(e.motion); break;
    case SDL_MOUSEBUTTONDOWN: on_mouse_down(e.button); break;
    case SDL_MOUSEWHEEL: on_wheel(e.wheel); break;
    case SDL_DROPFILE: {
        std::string path = e.drop.file;
        // SDL leaves the dropped name to the receiver to free, so it is copied first. The
        // continuation holds a copy of its own and may run after this event is gone.
        SDL_free(e.drop.file);
        confirm_discard([path] { open_path(path); });
        break;
    }
    default: break;
    }
}

void dispatch_event(const SDL_Event& e, bool& drop_text) {
    dispatch_one(e, drop_text);
    close_completion_when_left();
}
