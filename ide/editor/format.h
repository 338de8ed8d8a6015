// The indentation rule shared by Enter, the formatting of a left line and Beautify.
#pragma once

#include <string>
#include <vector>

#include "editor/block_events.h"

class Buffer;

constexpr int kIndentUnit = 4;

struct LineRule {
    int outdent = 0;  // 1 when the line starts with a middle or closing keyword
    int delta = 0;    // change of level for the lines below
};

LineRule line_rule(const std::vector<BlockEv>& events);
// The line without its leading spaces and tabs.
std::string stripped_text(const std::string& line);
// Levels of lines 0..last (inclusive) of the text, by the rule above.
std::vector<int> indent_levels(const std::vector<std::string>& lines, int last);

// Auto-spacing around < = > while typing: whether a space goes in before the character c
// is entered at the cursor, and whether one goes in after it.
bool auto_space_before(const Buffer& b, char c);
// Whether column col of a line lies in code (outside strings, comments, REM and DATA text).
bool in_code_at(const std::string& line, int col);
bool auto_space_after(const Buffer& b, char c);
