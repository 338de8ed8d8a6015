// Per-frame housekeeping of the editor that needs no window: formatting the line the cursor
// left, and the change detection that re-runs the syntax check.
#pragma once

class Buffer;

// When the cursor left a line whose text changed, that line is formatted; then the cursor's
// line becomes the tracked one.
void format_line_left(Buffer& b, bool auto_case);

// Re-runs the syntax check when cur was edited (its revision moved) or swapped for another
// module, or the folding option or the cursor line changed; an edit (not a module switch or the
// first look) marks the program edited.
void analyze_buffer_if_changed();
