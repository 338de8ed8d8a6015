// The main loop's event dispatch: each SDL event goes to whichever of the splash, menus,
// dialogs, right-click menu, editor and Immediate window holds the focus.
#pragma once

#include <SDL.h>

// Handles one event; drop_text carries over to the next text-input event.
void dispatch_event(const SDL_Event& e, bool& drop_text);
// Closes the completion list once the editor no longer has the keyboard (a dialog, the menus,
// the help, the Immediate line) or its cursor has left the identifier the list was opened for (a
// jump, a search, a compile error placed): the next Enter or Tab must never put an entry there.
void close_completion_when_left();
// Drops every key, text and mouse event waiting in the queue: what the user typed or clicked
// while a native box or a dialog held the screen must not act on the editor afterwards.
void drop_pending_input();
// Drops the text input that a dialog-opening key carries behind it, so that the key's letter
// never lands in the dialog's field.
void drop_opening_text();
// Key codes of the keypad translated the way the editor reads them.
int translate_keypad(SDL_Keycode key, bool num_lock);
