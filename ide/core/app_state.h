// The IDE's whole state: one record, g_app, read and written on the UI thread only. The shell
// (window, drawing, menus, keys) and the model operations of this library share it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "editor/buffer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

// How a box's text scrolls when it has more lines than the window holds: the first line shown,
// kept in range by the drawing, and how many lines the last drawing showed of how many.
struct TextScroll {
    int top = 0, shown = 0, total = 0;
};

// One row of the SUBs list: a label and a 0-based line (-1 for a row standing for a module).
struct SubsItem {
    std::string label;
    int line = -1;
};

struct AppState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* font_tex = nullptr;
    SDL_Texture* font_tex_smooth = nullptr;
    int win_w = 0, win_h = 0;
    int font_scale = 1;
    int saved_win_w = 0, saved_win_h = 0;
    Buffer cur;
    bool running = true;
    bool opt_line_numbers = true;
    std::vector<std::string> status_lines;
    int menu_open = -1;
    int menu_item = -1;
    bool menu_active = false;
    int menu_title_sel = -1;
    bool alt_alone = false;
    // Alt was already held when the window got the keyboard: its release belongs to another window.
    bool alt_from_outside = false;
    bool imm_focus = false;
    std::string imm_text;
    int imm_cursor = 0;
    bool msg_open = false;
    std::string msg_title;
    std::vector<std::string> msg_lines;
    TextScroll msg_scroll;
    bool opt_syntax_check = true;
    bool job_running = false;
    std::string job_label;
    bool rclick_open = false;
    int rclick_x = 0, rclick_y = 0;
    int rclick_hover = -1;
    bool chart_open = false;
    int chart_page = 0;
    std::string find_text;
    std::string change_to;
    std::string dlg_text;
    bool find_open = false, goto_open = false, change_open = false, cmdline_open = false;
    int change_focus = 0;
    bool subs_open = false;
    bool newsub_open = false;
    bool newsub_is_sub = true;
    std::string newsub_name, newsub_params;
    bool newsub_static = false;
    int newsub_focus = 0;
    int subs_sel = 0;
    int subs_top = 0;
    std::vector<SubsItem> subs_items;
    std::vector<std::string> subs_files;
    std::vector<std::string> modules;
    std::map<std::string, Buffer> module_bufs;
    uint32_t blink_tick = 0;
    bool caret_on = true;
    bool insert_mode = true;
    bool splash_on = false;
    uint32_t splash_tick = 0;
    SDL_Texture* splash_tex = nullptr;
    bool opt_auto_case = true, opt_syntax_hl = true, opt_auto_load = true, opt_auto_indent = true,
         opt_auto_space = true, opt_intellisense = true, opt_folding = true;
    std::vector<std::string> recent;
    std::string compiler_setting;
    std::string command_params;
    std::string info_hint;
    std::string last_exe;
    bool edited_since_compile = true;
    std::string note_box;
    uint32_t status_clear_tick = 0;
    int drag_origin_line = 0, drag_origin_col = 0;
    bool drag_started = false;
    bool alt_code_active = false;
    int alt_code = 0;
    std::vector<std::string> syntax_errors;
    int panel_rows = 3;
    // How far the panel's messages were scrolled from where they start (the newest compile
    // lines, or the first syntax message); kept within the list when drawn.
    int panel_offset = 0;
};

extern AppState g_app;
// Set when another Buffer was moved onto the screen, so the next change check is no edit.
extern bool g_buffer_swapped;
// Index of the colour scheme, 0 to 11 (the shell points g_cs at that entry).
extern int g_scheme_idx;

// Title of the IDE's native message boxes.
extern const char* const kAppTitle;
// The window's base title.
extern const char* const kBaseTitle;

// Opens the IDE's own message box with text split at line feeds; closes the menus.
void show_msg(const std::string& title, const std::string& text);

// Runs the live syntax check on the module on screen (syntax_errors and cur.folds).
void run_syntax_check();
