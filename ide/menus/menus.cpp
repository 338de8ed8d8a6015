/*
 * Holds the menu tables, the state changes for opening and closing, and the geometry shared by
 * drawing and mouse hit tests. init_menus has to fill g_menus before the rest is useful. Two menus
 * then change in place: open_menu has the recent files rebuilt through prepare_menu, and
 * refresh_options_menu sets the ticks from the current options. The rectangle functions turn the
 * tables into pixels, and the hit tests call those same functions, so a click lands on the row
 * that was drawn. Which menu and item are current is kept in g_app.
 */
#include "menus/menus.h"

#include <algorithm>

#include "core/app_state.h"
#include "screen/screen.h"

std::vector<Menu> g_menus;
// Used in place of a shortcut text, it marks an entry as ticked; dropdown_entry draws it left of
// the label instead of in the shortcut column.
const char* const kCheckMark = "\x07";

// The null label ends the table and rclick_count stops only there, so it must stay last. Key names
// are part of the label, padded to start at column 12. The ids match those of the same commands in
// the menu bar.
const RclickItem g_rc[] = {{"Undo        Alt+Bksp", 21},
                           {"Redo        Ctrl+Shift+Z", 22},
                           {"", 0},
                           {"Cut         Shift+Del", 23},
                           {"Copy        Ctrl+Ins", 24},
                           {"Paste       Shift+Ins", 25},
                           {"Clear       Del", 26},
                           {"", 0},
                           {"Select All  Ctrl+A", 27},
                           {"", 0},
                           {"Find...     Ctrl+F", 34},
                           {"Go to Line  Ctrl+G", 37},
                           {"", 0},
                           {"Bookmark    Ctrl+M", 41},
                           {nullptr, 0}};

MenuItem::MenuItem(const char* label, const char* shortcut, int id, bool separator)
    : label(label), shortcut(shortcut), id(id), separator(separator) {}

static MenuItem entry(const char* label, const char* shortcut, int id) { return MenuItem(label, shortcut, id, false); }
// Fixed separators carry id 0, which keeps them apart from the one with id -1 that
// refresh_file_menu adds and removes.
static MenuItem separator(const char* caption = "") { return MenuItem(caption, "", 0, true); }

static Menu file_menu() {
    Menu m{"File",
           'F',
           {entry("&New Program", "Ctrl+N", 1), entry("&Open Program...", "Ctrl+O", 2), entry("&Save", "Ctrl+S", 3),
            entry("Save &As...", "", 4), separator("Module options"), entry("Create &File...", "", 9),
            entry("&Load File...", "", 10), entry("&Unload File...", "", 11), entry("Sa&ve All", "", 12), separator(),
            entry("&Print...", "", 7), separator(), entry("E&xit", "Alt+F4", 8)}};
    // The help texts are attached by position, and the separator counts: index 5 is Create File.
    // An entry inserted above these moves the indexes.
    m.items[5].help = "new, empty module";
    m.items[6].help = "add a .BAS to the program";
    m.items[7].help = "take the module on screen out";
    m.items[8].help = "save main + all changed modules";
    return m;
}

static Menu edit_menu() {
    return {"Edit",
            'E',
            {entry("&Undo", "Alt+Backspace", 21), entry("&Redo", "Ctrl+Shift+Z", 22), separator(),
             entry("Cu&t", "Shift+Del", 23), entry("&Copy", "Ctrl+Ins", 24), entry("&Paste", "Shift+Ins", 25),
             entry("Cl&ear", "Del", 26), entry("&Delete Line", "Ctrl+Y", 29), entry("Select &All", "Ctrl+A", 27),
             separator(), entry("New &SUB...", "", 42), entry("New &FUNCTION...", "", 43), separator(),
             entry("&Beautify Code", "Ctrl+B", 28)}};
}

static Menu view_menu() {
    return {"View",
            'V',
            {entry("&SUBs...", "F2", 30), entry("&Next SUB", "Shift+F2", 31), entry("&Previous SUB", "Ctrl+F2", 32),
             separator(), entry("&Immediate Window", "F6", 33), entry("&ASCII Chart...", "", 66)}};
}

static Menu search_menu() {
    return {"Search",
            'S',
            {entry("&Find...", "Ctrl+F", 34), entry("&Repeat Last Find", "F3", 36), entry("&Change...", "Ctrl+H", 35),
             separator(), entry("&Go to Line...", "Ctrl+G", 37), entry("Set/Clear &Bookmark", "Ctrl+M", 41),
             entry("&Jump to Bookmark", "Ctrl+J", 40)}};
}

static Menu run_menu() {
    return {"Run",
            'R',
            {entry("&Start", "Shift+F5", 44), entry("&Run Last Compiled", "Ctrl+L", 46),
             entry("Modify &COMMAND$...", "", 47), separator(), entry("Make &EXE File...", "F11", 45), separator(),
             entry("Cance&l Compile", "Esc", kCancelCompile)}};
}

static Menu options_menu() {
    // These ticks are only initial values; refresh_options_menu overwrites them for ids 49 to 60.
    // An entry outside that range would keep its tick for good.
    const char* c = kCheckMark;
    return {"Options",
            'O',
            {entry("&Syntax Checking", c, 57),
             entry("Syntax &Highlighting", c, 50),
             entry("Auto&Case Keywords", c, 49),
             entry("Auto &Indent", c, 53),
             entry("Auto S&pacing", c, 54),
             entry("Show &Line Numbers", c, 51),
             entry("IntelliSense &Dropdown", c, 55),
             entry("Code &Folding", c, 56),
             entry("&Autoload Last File", c, 52),
             separator(),
             entry("Font &1: 8x16", c, 58),
             entry("Font &2: 16x32", c, 59),
             entry("Font &3: 24x48", c, 60),
             separator(),
             entry("&Next Color Scheme", "Ctrl+T", 61),
             entry("Pre&v Color Scheme", "", 62),
             separator(),
             entry("N&otepad", "", 63),
             entry("Calc&ulator", "", 64),
             entry("Co&mmand Prompt", "", 65)}};
}

static Menu help_menu() {
    return {"Help",
            'H',
            {entry("&Index", "Shift+F1", 68), entry("&Topic", "F1", 67), entry("&Keyboard Shortcuts", "", 69),
             entry("&Note Box", "", 70), separator(), entry("&About...", "", 71)}};
}

// The order sets the indexes used by menu_open and menu_title_sel. Help comes last because
// menu_title_x puts the last title at the right edge.
void init_menus() {
    g_menus = {file_menu(), edit_menu(), view_menu(), search_menu(), run_menu(), options_menu(), help_menu()};
}

// Long paths keep their end, where the file name is: 50 characters become "..." plus the last 41,
// which is 44 again.
static std::string recent_label(int n, const std::string& path) {
    std::string shown = path.size() > 44 ? "..." + path.substr(path.size() - 41) : path;
    return "&" + std::to_string(n) + " " + shown;
}

// The File menu gets the recent files anew each time it opens.
static void refresh_file_menu(Menu& m) {
    // The entries of the previous opening go first, otherwise each opening would add another set.
    // This also clears the list when no recent files are left.
    auto& items = m.items;
    items.erase(
        std::remove_if(items.begin(), items.end(),
                       [](const MenuItem& e) { return (e.id >= 13 && e.id <= 20) || (e.separator && e.id == -1); }),
        items.end());
    if (g_app.recent.empty()) return;
    auto print = std::find_if(items.begin(), items.end(), [](const MenuItem& e) { return e.id == 7; });
    // Aims at the separator above Print, so the new block lands between Save All and that
    // separator. Without recent files Print is at index 10 and the block goes in at 9. If Print is
    // not found, the block goes to the top.
    long at = print == items.end() ? 0 : std::max<long>(print - items.begin() - 1, 0);
    std::vector<MenuItem> run{MenuItem("", "", -1, true)};
    // Eight files at most give ids 13 to 20, exactly the range erased above; a ninth would take id
    // 21, which is Undo.
    for (size_t i = 0; i < g_app.recent.size() && i < 8; ++i) {
        int n = static_cast<int>(i) + 1;
        run.emplace_back(recent_label(n, g_app.recent[i]).c_str(), "", 12 + n, false);
    }
    items.insert(items.begin() + at, run.begin(), run.end());
}

void prepare_menu(int menu) {
    if (menu < 0 || menu >= static_cast<int>(g_menus.size())) return;
    if (g_menus[menu].title == "File") refresh_file_menu(g_menus[menu]);
}

// The default branch is meant for the font entries alone, so callers must pass ids from 49 to 60.
// Id 59 compares the scale with 2.
static bool option_on(int id) {
    const AppState& a = g_app;
    switch (id) {
    case 49: return a.opt_auto_case;
    case 50: return a.opt_syntax_hl;
    case 51: return a.opt_line_numbers;
    case 52: return a.opt_auto_load;
    case 53: return a.opt_auto_indent;
    case 54: return a.opt_auto_space;
    case 55: return a.opt_intellisense;
    case 56: return a.opt_folding;
    case 57: return a.opt_syntax_check;
    default: return a.font_scale == id - 57;  // 58, 59, 60: scale 1, 2, 3
    }
}

void refresh_options_menu() {
    for (Menu& m : g_menus) {
        if (m.title != "Options") continue;
        for (MenuItem& e : m.items)
            if (e.id >= 49 && e.id <= 60) {
                e.enabled = true;
                e.shortcut = option_on(e.id) ? kCheckMark : "";
            }
    }
}

// Skips leading separators but stops at the last entry whatever it is; an empty list gives 0.
static int first_selectable(const std::vector<MenuItem>& items) {
    if (items.size() < 2) return 0;
    size_t i = 0;
    while (i + 1 < items.size() && items[i].separator) ++i;
    return static_cast<int>(i);
}

// The items are rebuilt before one is selected, so the index refers to the list that will be
// shown. An index out of range still activates the bar, but with item -1. The right-click menu is
// closed, as the two are not open together.
void open_menu(int menu) {
    prepare_menu(menu);
    g_app.menu_open = menu;
    g_app.menu_title_sel = menu;
    g_app.menu_active = true;
    g_app.menu_item = menu >= 0 && menu < static_cast<int>(g_menus.size()) ? first_selectable(g_menus[menu].items) : -1;
    g_app.rclick_open = false;
}

void close_menus() {
    g_app.menu_active = false;
    g_app.menu_title_sel = -1;
    g_app.menu_open = -1;
    g_app.menu_item = -1;
}

// One blank cell on each side of the title, so "File" takes 6 cells.
static int title_slot_width(int menu) { return (static_cast<int>(g_menus[menu].title.size()) + 2) * cell_w(); }

// The last title ignores the others and leaves one free cell at the right edge: "Help" starts 7
// cells before it and takes 6. The rest follow one another from cell 1, so File is at 1, Edit at 7
// and View at 13.
int menu_title_x(int menu) {
    int last = static_cast<int>(g_menus.size()) - 1;
    if (menu == last) return g_app.win_w - (static_cast<int>(g_menus[menu].title.size()) + 3) * cell_w();
    int x = cell_w();
    for (int i = 0; i < menu; ++i) x += title_slot_width(i);
    return x;
}

// Only x is tested, so the caller has to make sure the pointer is on the bar's row.
int menu_title_at(int x) {
    for (int i = 0; i < static_cast<int>(g_menus.size()); ++i) {
        int start = menu_title_x(i);
        if (start <= x && x < start + title_slot_width(i)) return i;
    }
    return -1;
}

// The & only marks the hotkey and takes no cell: "&New Program" counts 11.
static int plain_length(const std::string& label) {
    return static_cast<int>(label.size() - std::count(label.begin(), label.end(), '&'));
}

// Cells that a help text of n characters takes at three-quarter size.
static int help_cells(size_t n) {
    // Rounds up to whole cells: 17 characters of 6 pixels are 102 pixels, which need 13 cells of
    // 8. The scale cancels out, so the result is the same for each font size.
    int s = g_app.font_scale;
    return (8 * s + 6 * s * static_cast<int>(n) - 1) / (8 * s);
}

// The longest label among the entries with a help text, and the widest help text in cells.
void help_widths(const Menu& m, int& label, int& help) {
    label = help = 0;
    for (const MenuItem& e : m.items)
        if (!e.separator && !e.help.empty()) {
            label = std::max(label, plain_length(e.label));
            help = std::max(help, help_cells(e.help.size()));
        }
}

static int dropdown_width(const Menu& m) {
    int L = 0, S = 0;
    for (const MenuItem& e : m.items)
        if (!e.separator) {
            L = std::max(L, plain_length(e.label));
            S = std::max(S, static_cast<int>(e.shortcut.size()));
        }
    // The 7 is two frame cells, a blank cell inside each, and a gap of 3 between label and
    // shortcut. The Edit menu has L = 15 and S = 13, so w = 35.
    int w = S > 0 ? L + S + 7 : L + 4;
    for (const MenuItem& e : m.items)
        if (e.separator && !e.label.empty()) w = std::max(w, static_cast<int>(e.label.size()) + 8);
    int HL, HW;
    help_widths(m, HL, HW);
    // Help starts at column HL + 4 and leaves a blank cell and the frame after it. For File
    // without recent files, HL = 14 and HW = 24 give 44, more than the 28 its shortcuts need.
    if (HW > 0) w = std::max(w, HL + HW + 6);
    return w;
}

void dropdown_rect(int menu, int& x, int& y, int& w, int& h) {
    const Menu& m = g_menus[menu];
    w = m.items.empty() ? 4 : dropdown_width(m);
    h = m.items.empty() ? 2 : static_cast<int>(m.items.size()) + 2;
    int cw = cell_w();
    // One cell left of the title slot puts the labels, which start two cells into the box, right
    // under the title's text.
    x = menu_title_x(menu) - cw;
    y = cell_h();
    // The two extra cells are the shadow. The clamp to 0 comes afterwards, so in a window that is
    // too narrow the left side stays visible.
    if (x + (w + 2) * cw > g_app.win_w) x = g_app.win_w - (w + 2) * cw;
    x = std::max(x, 0);
}

// Returns -2 outside the box and -1 on the frame or a separator, so a caller can tell a click
// beside the menu from one on a dead row. Disabled entries still return their index.
int dropdown_item_at(int px, int py) {
    int menu = g_app.menu_open;
    if (menu < 0 || menu >= static_cast<int>(g_menus.size())) return -2;
    int x, y, w, h;
    dropdown_rect(menu, x, y, w, h);
    if (px < x || px >= x + w * cell_w() || py < y || py >= y + h * cell_h()) return -2;
    // With 16-pixel cells y is 16, so py = 50 gives 34 / 16 - 1 = 1, the second item. The top
    // frame gives -1 and the bottom frame gives the item count, both rejected below.
    int k = (py - y) / cell_h() - 1;
    const auto& items = g_menus[menu].items;
    if (k < 0 || k >= static_cast<int>(items.size()) || items[k].separator) return -1;
    return k;
}

static int rclick_count() {
    int n = 0;
    while (g_rc[n].label) ++n;
    return n;
}

// Starts at the stored click position and moves left or up just enough for box and shadow to fit.
// The longest label has 24 characters, so w is 28; with 8-pixel cells in a 640-pixel window, x is
// at most 640 - 240 = 400.
void rclick_rect(int& x, int& y, int& w, int& h, int& n) {
    n = rclick_count();
    size_t longest = 0;
    for (int i = 0; i < n; ++i) longest = std::max(longest, std::string(g_rc[i].label).size());
    w = static_cast<int>(longest) + 4;
    h = n + 2;
    x = g_app.rclick_x;
    y = g_app.rclick_y;
    if (x + (w + 2) * cell_w() > g_app.win_w) x = g_app.win_w - (w + 2) * cell_w();
    if (y + (h + 1) * cell_h() > g_app.win_h) y = g_app.win_h - (h + 1) * cell_h();
    x = std::max(x, 0);
    y = std::max(y, 0);
}

// Unlike dropdown_item_at, it gives -1 for outside, frame and separator alike. It does not look at
// rclick_open, so the caller has to check that the menu is showing.
int rclick_item_at(int px, int py) {
    int x, y, w, h, n;
    rclick_rect(x, y, w, h, n);
    if (px < x || px >= x + w * cell_w() || py < y || py >= y + h * cell_h()) return -1;
    int k = (py - y) / cell_h() - 1;
    if (k < 0 || k >= n || g_rc[k].label[0] == '\0') return -1;
    return k;
}
