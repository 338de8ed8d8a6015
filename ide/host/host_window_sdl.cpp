// Window services where SDL draws the native boxes itself (X11 and other POSIX desktops).
#include <SDL.h>

#include <cstdio>

#include "host/host_window.h"

namespace host {

// Shows message boxes through SDL and turns the pressed button into a BoxReply. set_box_parent
// stores the window that later boxes are attached to; until then they have no parent. The pointer
// is borrowed, so it has to be replaced or cleared before that window is destroyed.
static SDL_Window* g_box_parent = nullptr;

bool ide_draws_boxes() { return true; }

void set_box_parent(SDL_Window* window) { g_box_parent = window; }

static Uint32 box_flags(BoxKind kind) {
    switch (kind) {
    case BoxKind::error: return SDL_MESSAGEBOX_ERROR;
    case BoxKind::warning: return SDL_MESSAGEBOX_WARNING;
    // SDL has no icon flag for a question or a plain box, so both share the information one.
    default: return SDL_MESSAGEBOX_INFORMATION;
    }
}

BoxReply message_box(const std::string& title, const std::string& text, BoxKind kind, BoxButtons buttons) {
    // The button ids are the numeric values of BoxReply (yes 0, no 1, cancel 2, ok 3), which the
    // cast at the end relies on; reordering that enum means changing the ids here.
    static const SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 3, "OK"}};
    static const SDL_MessageBoxButtonData yes_no[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, "Yes"},
                                                      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "No"}};
    static const SDL_MessageBoxButtonData yes_no_cancel[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, "Yes"},
                                                             {0, 1, "No"},
                                                             {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 2, "Cancel"}};
    SDL_MessageBoxData data{};
    data.flags = box_flags(kind);
    data.window = g_box_parent;
    data.title = title.c_str();
    data.message = text.c_str();
    data.buttons = buttons == BoxButtons::yes_no_cancel ? yes_no_cancel : buttons == BoxButtons::yes_no ? yes_no : ok;
    data.numbuttons = buttons == BoxButtons::yes_no_cancel ? 3 : buttons == BoxButtons::yes_no ? 2 : 1;
    int pressed = -1;
    int shown = SDL_ShowMessageBox(&data, &pressed);
    // Without a display (the start-up failures) the box can only be told on standard error.
    if (shown != 0) std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    // A box that could not be shown, or was closed without a button, gives the most cautious reply
    // its buttons offer: cancel, else no, else ok.
    if (shown != 0 || pressed < 0)
        return buttons == BoxButtons::yes_no_cancel ? BoxReply::cancel
               : buttons == BoxButtons::yes_no      ? BoxReply::no
                                                    : BoxReply::ok;
    return static_cast<BoxReply>(pressed);
}

void window_frame_size(int& w, int& h) {
    w = 0;
    h = 0;
}

}  // namespace host
