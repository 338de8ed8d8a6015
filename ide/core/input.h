// What the main loop hands the keyboard, text input, clicks and commands to.
#pragma once

#include <string>

// Performs the command with the given id (the menus' ids 1 to 71, and kCancelCompile).
void execute_command(int id);
// Told every command id before it runs (the key-table tests listen here).
extern void (*g_command_seen)(int id);
// One key press outside the help window: dialogs, menus, function keys, Immediate line, editor.
void handle_key(int key, bool ctrl, bool shift, bool alt);
// Typed UTF-8 text for the dialog field, the Immediate line or the editor that has the keyboard.
void handle_textinput(const std::string& utf8);
// A dialog field holding a selected suggestion: Backspace and Delete clear it (true: the key is
// used up), a paste replaces it, the arrows, Home and End keep the text and end the selection;
// the typed text that follows other keys replaces it.
bool selected_suggestion_key(int key, bool ctrl, std::string& field, bool& selected);
// A left click that the main loop gives to the editor.
void handle_editor_click(int x, int y, bool shift);
