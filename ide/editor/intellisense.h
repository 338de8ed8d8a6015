// The word under the cursor, the keyword completion popup, and the list of SUB and FUNCTION
// definitions with the jumps between them.
#pragma once

#include <string>
#include <vector>

#include "core/app_state.h"

// Word characters: ASCII letters and digits, '_', '$', '%', '&', '!' and '#'.
bool is_word_char(char c);
std::string word_at_cursor();
void update_intellisense();
void accept_intellisense();
// Whether the cursor of b still stands in the identifier its list was opened for, after at least
// one of its characters.
bool cursor_in_completed_word(const Buffer& b);
std::vector<SubsItem> scan_subs_functions(const Buffer& b);
void goto_adjacent_sub(int dir);
// Fills the SUBs dialog with every module's definitions and opens it.
void open_subs_dialog();
