// The IDE's own modal boxes, drawn in cells: the message box, Find, Change, Go To Line, Modify
// COMMAND$, the SUBs list and New SUB / New FUNCTION. They only draw and record where a click
// acts (g_dlg_hits); opening them and their keys belong to the commands and the key handling.
#pragma once

#include <string>
#include <vector>

#include "core/app_state.h"

struct DlgHit {
    int x, y, w, h, id;
};

// Hit ids of the dialog widgets.
constexpr int kHitOk = 1, kHitCancel = 2, kHitField = 10, kHitStatic = 20, kHitSubsRow = 100;

extern std::vector<DlgHit> g_dlg_hits;
extern int g_subs_vis;

bool any_dialog_open();
void dlg_frame(int w, int h, const std::string& title, int& x, int& y);
// selected: a focused field's text is drawn in the highlight colours (a suggestion typing replaces).
void dlg_field(int x, int y, int w, const std::string& text, bool focused, int id, bool selected = false);
void dlg_buttons(int x, int y, int w, int h, const char* const* labels, const int* ids, int count);

// A message box's frame and text, lines wrapped within it: at least min_w columns wide, with room
// for a separator and a button row below the text. A text taller than the window holds shows
// the lines from scroll.top on, with arrows on the box's edge where more lies above or below.
// Gives its place and size in cells.
void dlg_message(const std::string& title, const std::vector<std::string>& text, int min_w, TextScroll& scroll, int& x,
                 int& y, int& w, int& h);
// Up, Down, Page Up, Page Down, Home and End move a box's text; false for any other key.
bool scroll_text_key(TextScroll& scroll, int key);
void scroll_text_by(TextScroll& scroll, int lines);
// The wheel over a box: the text of the box that is up (the one the IDE draws for the system
// first) moves by lines.
void scroll_box_text(int lines);
// The separator above the button row of a box of w by h cells.
void dlg_separator(int x, int y, int w, int h);

void render_msg_box();
void render_dialog();
void render_sub_func_dialog();
void render_new_sub_func_dialog();
