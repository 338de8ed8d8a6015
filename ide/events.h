// The main loop's event dispatch: each SDL event goes to whichever of the splash, menus,
// dialogs, right-click menu, editor and Immediate window holds the focus.
#pragma once

#include <SDL.h>

// Handles one event; drop_text carries over to the next text-input event.
void dispatch_event(const SDL_Event& e, bool& drop_text);
// Key codes of the keypad translated the way the editor reads them.
int translate_keypad(SDL_Keycode key, bool num_lock);
