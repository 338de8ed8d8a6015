/*
 * Turns menu commands, keys, typed text and mouse clicks into changes of the global g_app and its
 * current buffer. A command closes the menus, is tried as an option toggle, and reaches the view
 * command switch only when no toggle matches. Keys are offered to the menu, then the right-click
 * popup, then the open box, and the first that takes one ends the search.
 */
#include <SDL.h>

#include <algorithm>

#include "app_state.h"
#include "clipboard.h"
#include "dialogs.h"
#include "input.h"
#include "intellisense.h"
#include "menus.h"
#include "modules.h"
#include "panels.h"
#include "screen.h"
#include "visible_lines.h"

static void open_text_dialog(bool AppState::*flag) {
  // dlg_text is the input line these dialogs share, so it is emptied before opening; Find and
  // COMMAND$ fill it with their current value instead.
  g_app.dlg_text.clear();
  g_app.change_focus = 0;
  g_app.*flag = true;
}

static void open_new_sub(bool is_sub) {
  g_app.newsub_open = true;
  g_app.newsub_is_sub = is_sub;
  g_app.newsub_name.clear();
  g_app.newsub_params.clear();
  g_app.newsub_static = false;
  g_app.newsub_focus = 0;
}

static bool toggle_option(int id) {
  struct Option { int id; bool AppState::*flag; };
  static const Option options[] = {{49, &AppState::opt_auto_case},    {50, &AppState::opt_syntax_hl},
                                   {51, &AppState::opt_line_numbers}, {52, &AppState::opt_auto_load},
                                   {53, &AppState::opt_auto_indent},  {54, &AppState::opt_auto_space},
                                   {55, &AppState::opt_intellisense}, {56, &AppState::opt_folding},
                                   {57, &AppState::opt_syntax_check}};
  for (const Option& o : options)
    if (o.id == id) {
      g_app.*o.flag = !(g_app.*o.flag);
      return true;
    }
  return false;
}

static void show_about() {
  show_msg("About", std::string("Tarsel Basic 7.1\nVexil\n\n") + kDeveloperCredit + "\nCompiler: tsl6.exe   IDE v7.1.0");
}

static void run_view_command(int id) {
  switch (id) {
    case 8: if (confirm_discard()) g_app.running = false; break;
    case 30: open_subs_dialog(); break;
    case 33: g_app.imm_focus = !g_app.imm_focus; break;
    case 34: g_app.dlg_text = g_app.find_text; g_app.find_open = true; break;
    case 35: open_text_dialog(&AppState::change_open); break;
    case 37: open_text_dialog(&AppState::goto_open); break;
    case 42: case 43: open_new_sub(id == 42); break;
    case 47: g_app.dlg_text = g_app.command_params; g_app.cmdline_open = true; break;
    // Subtracting 57 makes 58, 59 and 60 the scales 1, 2 and 3.
    case 58: case 59: case 60: g_app.font_scale = id - 57; break;
    case 61: case 62: select_scheme(g_scheme_idx + (id == 61 ? 1 : 11)); break;
    case 66: g_app.chart_open = !g_app.chart_open; g_app.chart_page = 0; break;
    case 70: show_msg("Note Box", g_app.note_box.empty() ? "(Note Box is empty)\n\nYou can add notes via the INI file." : g_app.note_box); break;
    case 71: show_about(); break;
    default: break;
  }
}

void execute_command(int id) {
  close_menus();
  g_app.rclick_open = false;
  if (!toggle_option(id)) run_view_command(id);
  update_title();
}

// Escape leaves the box on top; Enter confirms the message box.
static bool close_top_box(int key) {
  AppState& a = g_app;
  if (a.msg_open) {
    if (key == SDLK_ESCAPE || key == SDLK_RETURN) a.msg_open = false;
    return true;
  }
  // With a box or the chart open, other keys count as handled and go no further; with neither open
  // the result is false and handle_key carries on.
  if (key != SDLK_ESCAPE) return a.chart_open || any_dialog_open();
  if (a.chart_open) a.chart_open = false;
  a.find_open = a.goto_open = a.change_open = a.cmdline_open = a.subs_open = a.newsub_open = false;
  return true;
}

void handle_key(int key, bool ctrl, bool shift, bool alt) {
  if (g_app.menu_active) {
    if (key == SDLK_ESCAPE) close_menus();
    return;
  }
  if (g_app.rclick_open && key == SDLK_ESCAPE) {
    g_app.rclick_open = false;
    return;
  }
  if (close_top_box(key)) return;
  if (key == SDLK_INSERT) g_app.insert_mode = !g_app.insert_mode;
}

void handle_textinput(const std::string& utf8) {
  if (any_dialog_open() || g_app.chart_open || g_app.imm_focus) return;
  Buffer& b = g_app.cur;
  for (char c : utf8_to_cp437(utf8)) b.insert_char(c);
  g_app.edited_since_compile = true;
}

void handle_editor_click(int x, int y, bool shift) {
  Buffer& b = g_app.cur;
  int row = (y - 2 * cell_h()) / cell_h();
  // Tested in pixels because integer division rounds toward zero: with 16-pixel cells, y = 20
  // gives (20 - 32) / 16 = 0, which would pass for the first text row.
  if (y < 2 * cell_h()) return;
  b.cursor_line = std::max(row_to_line(row), 0);
  // The horizontal scroll is added to turn a screen column into a text column: with scroll_left at
  // 10, a click three cells into the text gives 13.
  int col = (x - text_x0()) / cell_w() + b.scroll_left;
  b.cursor_col = std::max(col, 0);
  b.clear_selection();
}
