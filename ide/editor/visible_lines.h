// The editor's visible-line model: lines inside collapsed folds are skipped, the view starts at
// cur.scroll_top / cur.scroll_left, and g_row_line maps each text row to the line drawn there.
#pragma once

#include <vector>

// The 0-based line on each text row of the last drawn frame, -1 below the text.
extern std::vector<int> g_row_line;

// Geometry of the editor area in pixels (see the editor drawing).
int panel_top();
int ed_vis_rows();
int ed_vis_cols();
// x of the first text column.
int text_x0();

bool line_hidden(int line);
int next_visible_line(int line);
int prev_visible_line(int line);
int step_visible(int line, int n);
// The lines on up to rows rows from the line first on, the lines hidden in collapsed folds left out.
std::vector<int> shown_lines(int first, int rows);
int row_to_line(int row);
int longest_line_length();
void clamp_scroll();
void scroll_to_cursor();
