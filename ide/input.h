// What the main loop hands the keyboard, text input, clicks and commands to. The full key
// handling, mouse editing and command set build on these entry points; until then they do the
// basics: commands that open or toggle what the screen shows, Escape and Enter to leave boxes,
// plain typing, and a click that places the cursor.
#pragma once

#include <string>

void execute_command(int id);
void handle_key(int key, bool ctrl, bool shift, bool alt);
void handle_textinput(const std::string& utf8);
void handle_editor_click(int x, int y, bool shift);
