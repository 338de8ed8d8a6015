// The menu bar's seven drop-down menus and the editor's right-click menu: their entries, the
// refresh of the File (recent files) and Options (check marks) menus, geometry, hit tests and
// drawing. Choosing an entry runs execute_command with its id.
#pragma once

#include <string>
#include <vector>

struct MenuItem {
    std::string label;
    std::string shortcut;
    int id = 0;
    bool separator = false;
    bool enabled = true;
    std::string help;

    MenuItem(const char* label, const char* shortcut, int id, bool separator);
};

struct Menu {
    std::string title;
    char hotkey = 0;
    std::vector<MenuItem> items;
};

struct RclickItem {
    const char* label;
    int id;
};

// The command that stops a running compile (after the 71 commands of the menus).
constexpr int kCancelCompile = 72;

extern std::vector<Menu> g_menus;
extern const RclickItem g_rc[];
// The check mark of the Options entries: the one character 7.
extern const char* const kCheckMark;

void init_menus();
void prepare_menu(int menu);
void refresh_options_menu();
void open_menu(int menu);
void close_menus();
int menu_title_x(int menu);
int menu_title_at(int x);
void dropdown_rect(int menu, int& x, int& y, int& w, int& h);
int dropdown_item_at(int x, int y);
void rclick_rect(int& x, int& y, int& w, int& h, int& n);
int rclick_item_at(int x, int y);

// The longest label among the entries with a help text, and the widest help text in cells.
void help_widths(const Menu& m, int& label, int& help);

void render_menu_bar();
void render_dropdown(int menu);
void render_rclick_menu();
