/*
 * Shows a message box inside the IDE's own window and blocks until it is answered. ide_message_box
 * fills the shared g_native_box_state, then runs an event loop of its own that draws a frame,
 * waits and hands events to the key and click handlers. Those report a choice only by setting the
 * answer to a button index, and a non-negative answer ends the loop. Drawing records the button
 * rectangles in g_dlg_hits, so clicks depend on the latest frame.
 */
#include "boxes/native_box.h"

#include <SDL.h>

#include <algorithm>

#include "boxes/dialogs.h"
#include "core/app_state.h"
#include "core/ide_main.h"
#include "screen/frame.h"
#include "screen/screen.h"
#include "screen/sdl_screen.h"
#include "screen/window_size.h"

NativeBoxState g_native_box_state;

static const char* label_of(host::BoxReply r) {
    switch (r) {
    case host::BoxReply::yes: return "Yes";
    case host::BoxReply::no: return "No";
    case host::BoxReply::cancel: return "Cancel";
    default: return "OK";
    }
}

// Gives -1 when this box does not have the button, which press ignores. The letter keys can
// therefore be tried without checking which buttons are shown.
static int button_index(host::BoxReply r) {
    const std::vector<host::BoxReply>& b = g_native_box_state.buttons;
    auto it = std::find(b.begin(), b.end(), r);
    return it == b.end() ? -1 : static_cast<int>(it - b.begin());
}

static void press(int index) {
    if (index >= 0) g_native_box_state.answer = index;
}

void native_box_key(int key, bool shift) {
    NativeBoxState& s = g_native_box_state;
    int n = static_cast<int>(s.buttons.size());
    if (n == 0) return;
    bool scrolls = s.scroll.total > s.scroll.shown;
    // Up and Down scroll only when the text is longer than its visible part. Otherwise they skip
    // the scrolling and move the focus between buttons below.
    if ((scrolls || (key != SDLK_UP && key != SDLK_DOWN)) && scroll_text_key(s.scroll, key)) return;
    switch (key) {
    // Adding n - 1 modulo n steps back by one. With a single button both directions stay on it.
    case SDLK_TAB: s.focus = (s.focus + (shift ? n - 1 : 1)) % n; break;
    case SDLK_RIGHT:
    case SDLK_DOWN: s.focus = (s.focus + 1) % n; break;
    case SDLK_LEFT:
    case SDLK_UP: s.focus = (s.focus + n - 1) % n; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE: press(s.focus); break;
    case SDLK_ESCAPE: {
        // The way out that changes nothing: Cancel, else OK, else No.
        int out = button_index(host::BoxReply::cancel);
        if (out < 0) out = button_index(host::BoxReply::ok);
        // A Yes/No box has neither Cancel nor OK, so Escape answers No there.
        press(out >= 0 ? out : button_index(host::BoxReply::no));
        break;
    }
    case SDLK_y: press(button_index(host::BoxReply::yes)); break;
    case SDLK_n: press(button_index(host::BoxReply::no)); break;
    case SDLK_c: press(button_index(host::BoxReply::cancel)); break;
    case SDLK_o: press(button_index(host::BoxReply::ok)); break;
    default: break;
    }
}

void native_box_click(int x, int y) {
    for (const DlgHit& h : g_dlg_hits)
        if (h.id >= kHitOk && h.id < kHitOk + static_cast<int>(g_native_box_state.buttons.size()) && x >= h.x &&
            x < h.x + h.w && y >= h.y && y < h.y + h.h) {
            press(h.id - kHitOk);
            return;
        }
}

void render_native_box() {
    NativeBoxState& s = g_native_box_state;
    if (!s.open) return;
    int cw = cell_w(), ch = cell_h();
    std::string row;
    // The row is built here only for its width. "< Yes >  < No >" takes 15 characters, so the box
    // is asked for at least 21.
    for (host::BoxReply r : s.buttons) row += std::string(row.empty() ? "" : "  ") + "< " + label_of(r) + " >";
    int x, y, w, h;
    dlg_message(s.title, s.lines, static_cast<int>(row.size()) + 6, g_native_box_state.scroll, x, y, w, h);
    dlg_separator(x, y, w, h);
    uint32_t fg = g_cs->c[kMenuText], bg = g_cs->c[kMenuBg];
    // Centres the row: in a box 41 wide, 15 characters start at column 13. It never starts left of
    // column 1.
    int col = std::max((w - static_cast<int>(row.size())) / 2, 1), by = y + (h - 2) * ch;
    for (size_t i = 0; i < s.buttons.size(); ++i) {
        std::string text = std::string("< ") + label_of(s.buttons[i]) + " >";
        bool focused = static_cast<int>(i) == s.focus;
        int bx = x + col * cw, len = static_cast<int>(text.size());
        draw_string(bx, by, text.c_str(), focused ? g_cs->c[kHighlightText] : fg, focused ? g_cs->c[kHighlightBg] : bg);
        g_dlg_hits.push_back({bx, by, len * cw, ch, kHitOk + static_cast<int>(i)});
        // The step of 2 has to match the two spaces counted between buttons in the row above.
        col += len + 2;
    }
}

static void box_event(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN: native_box_key(e.key.keysym.sym, (e.key.keysym.mod & KMOD_SHIFT) != 0); break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) native_box_click(e.button.x, e.button.y);
        break;
    case SDL_MOUSEWHEEL:
        // SDL reports a turn away from the user as positive, which should move towards the start
        // of the text, hence the minus. A flipped wheel reverses the sign again. Each notch moves
        // three lines.
        scroll_box_text(-3 * e.wheel.y * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1));
        break;
    // The window's close button while the box is up answers as Esc does.
    case SDL_QUIT: native_box_key(SDLK_ESCAPE, false); break;
    default: break;
    }
}

host::BoxReply ide_message_box(const std::string& title, const std::string& text, host::BoxKind kind,
                               host::BoxButtons buttons) {
    // Without a window or screen there is nothing to draw on, so the host shows the box.
    if (!g_app.window || !g_screen) return host::message_box(title, text, kind, buttons);
    NativeBoxState& s = g_native_box_state;
    // The loop below runs only while the answer is negative, so the reply to an earlier box must
    // be gone first.
    s = NativeBoxState{};
    s.open = true;
    s.title = title;
    g_app.splash_on = false;
    // Empty lines are kept: text ending in a line feed gets a blank last line, and an empty text
    // gives one empty line.
    for (size_t p = 0;;) {
        size_t lf = text.find('\n', p);
        s.lines.push_back(text.substr(p, lf == std::string::npos ? std::string::npos : lf - p));
        if (lf == std::string::npos) break;
        p = lf + 1;
    }
    switch (buttons) {
    case host::BoxButtons::yes_no_cancel:
        s.buttons = {host::BoxReply::yes, host::BoxReply::no, host::BoxReply::cancel};
        break;
    case host::BoxButtons::yes_no: s.buttons = {host::BoxReply::yes, host::BoxReply::no}; break;
    default: s.buttons = {host::BoxReply::ok}; break;
    }
    while (s.answer < 0) {
        // A window resized or maximised meanwhile gets the box drawn anew at its size, and the
        // clicks go where the buttons now are.
        follow_window_size();
        render_frame();
        present_frame();
        uint32_t wait = 500;
        // The frame hook can shorten the wait but not lengthen it, so the box is redrawn at least
        // about twice a second.
        if (g_frame_hook) wait = std::min(wait, g_frame_hook());
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(wait))) {
            // Events already queued are handled before the next drawing. This stops at the answer,
            // so later ones stay in the queue for whoever reads it next.
            do box_event(e);
            while (s.answer < 0 && SDL_PollEvent(&e));
        }
        // When the IDE is shutting down, the box is answered as if by Escape, so the loop cannot
        // hold up the exit.
        if (!g_app.running && s.answer < 0) native_box_key(SDLK_ESCAPE, false);
    }
    host::BoxReply reply = s.buttons[static_cast<size_t>(s.answer)];
    s.open = false;
    return reply;
}
