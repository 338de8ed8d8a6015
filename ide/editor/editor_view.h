// Drawing of the editor window: frame and title, line numbers and bookmarks, syntax-coloured
// text with the cursor's line, the selection and the caret, both scrollbars and the fold marks.
#pragma once

#include <string>
#include <vector>

// Syntax classes of the characters of one line.
enum SyntaxClass : unsigned char { kPlain = 0, kKeyword = 1, kString = 2, kComment = 3, kNumber = 4 };
std::vector<unsigned char> classify_line(const std::string& line);

void render_editor();
void render_scrollbars();
void render_fold_marks();
