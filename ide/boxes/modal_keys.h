// Stages 1 to 10 of handle_key: message box, ASCII chart, dialogs, menus and function keys, and
// the Immediate line; and the typed text those take.
#pragma once

#include <string>

// True when one of those stages took the key; false when it goes on to the editor.
bool handle_modal_key(int key, bool ctrl, bool shift, bool alt);
// True when a dialog field took the bytes or an open box drops them.
bool modal_text_input(const std::string& bytes);
// While a box, dialog or menu has the keyboard: the field its typed text goes to (null when it
// takes none); nullptr also when nothing modal is open. box_has_keyboard tells the two apart.
bool box_has_keyboard();
const std::string* modal_text_field();
