// The command set behind the menus, the right-click menu and the command keys, and the text
// operations the commands and the dialog keys share.
#pragma once

#include <string>

// Copies the selection of the module on screen to the clipboard (nothing when it is empty).
void clip_copy();
// Inserts text at the cursor of the module on screen as one undo step, replacing the selection.
void paste_text(const std::string& text);
// Selects the next match of find_text after the cursor, wrapping once; silent when none.
void do_find_next();
// Replaces every occurrence of find_text by change_to (one undo step); the count of replacements.
int replace_all();
// The line number a Go To Line field holds: blanks, an optional sign, digits; 0 without digits.
int parse_line_number(const std::string& text);
