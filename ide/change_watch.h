// Per-frame housekeeping of the editor that needs no window: formatting the line the cursor
// left, and the change detection that re-runs the syntax check.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Buffer;

// 64-bit FNV-1a over every byte of every line and a line feed after each, XORed with the count
// of lines.
uint64_t text_hash(const std::vector<std::string>& lines);

// When the cursor left a line whose text changed, that line is formatted; then the cursor's
// line becomes the tracked one.
void format_line_left(Buffer& b, bool auto_case);

// Re-runs the syntax check when the text of cur, the folding option or the cursor line changed;
// a changed text (not a module switch or the first look) marks the program edited.
void analyze_buffer_if_changed();
