// The boxes that confirm or report outside the IDE's own message box ("Save changes to ...?",
// file problems), drawn by the IDE over its own window where the host's boxes would be separate
// processes: such a box then answers from the keyboard as boxes do on the target system and ends
// with the IDE.
#pragma once

#include <string>
#include <vector>

#include "core/app_state.h"
#include "host/host_window.h"

struct NativeBoxState {
    bool open = false;
    std::string title;
    std::vector<std::string> lines;
    std::vector<host::BoxReply> buttons;
    int focus = 0;
    int answer = -1;  // index into buttons once answered
    TextScroll scroll;
};

extern NativeBoxState g_native_box_state;

// Runs the box over the IDE's window until it is answered: Tab, Shift+Tab and the arrows move
// between the buttons, Enter and Space press the focused one, Y, N, C and O press Yes, No,
// Cancel and OK, Esc answers Cancel (OK in a box without Cancel, No in a Yes/No box), a click
// presses a button. A text taller than the window scrolls with Up and Down (Left and Right still
// move between the buttons), Page Up, Page Down, Home, End and the wheel. The box follows the
// window's size.
host::BoxReply ide_message_box(const std::string& title, const std::string& text, host::BoxKind kind,
                               host::BoxButtons buttons);

// The parts of that loop, for the tests: one key; a click at a pixel.
void native_box_key(int key, bool shift);
void native_box_click(int x, int y);
void render_native_box();
