// The mouse in the editor and its scrollbars (handle_editor_click is in input.h).
#pragma once

void handle_editor_drag(int x, int y);
// A left click on either scrollbar; true when the click was on one.
bool handle_scrollbar_click(int x, int y);
void scrollbar_drag_vertical(int y);
void scrollbar_drag_horizontal(int x);
// Selects the word around the cursor (a double click), ending the mouse selection.
void select_word_at_cursor();
