// The settings file: read once at start-up, written once at a normal exit, each time as a
// whole through a temporary file beside the old one.
#include "program/settings.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/app_state.h"
#include "host/host.h"
#include "program/modules.h"
#include "program/paths.h"

// The name is appended as it is, so settings_dir must end in a separator.
std::string get_ini_path() { return host::settings_dir() + "tsl6ide.ini"; }

void load_ini() { read_ini_file(get_ini_path()); }

void save_ini() { write_ini_file(get_ini_path()); }

// The value's leading decimal integer (0 when there is none), kept within int.
static int leading_int(const std::string& v) {
    // strtoll stops at the limits of long long and the clamp at those of int, so "99999999999"
    // gives INT_MAX instead of wrapping in the cast.
    long long n = std::strtoll(v.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

// Anything but exactly "1" reads as off, "true" and "1 " included.
static bool flag(const std::string& v) { return v == "1"; }

static std::string replaced(std::string s, char from, char to) {
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

// LastFile and LastLine wait here until the whole file has been read, because AutoLoad, which
// decides whether they are used, may stand on a later line.
struct IniProgram {
    std::string last_file;
    int last_line = 0;
};

static void apply_ini_key(const std::string& key, const std::string& v, IniProgram& prog) {
    AppState& a = g_app;
    struct FlagKey {
        const char* name;
        bool AppState::*field;
    };
    // Each name is paired with the member it sets, so a new on/off option needs a row here and a
    // flag_line in ini_text.
    static const FlagKey flags[] = {
        {"LineNumbers", &AppState::opt_line_numbers},  {"AutoCase", &AppState::opt_auto_case},
        {"SyntaxHL", &AppState::opt_syntax_hl},        {"AutoLoad", &AppState::opt_auto_load},
        {"AutoIndent", &AppState::opt_auto_indent},    {"AutoSpace", &AppState::opt_auto_space},
        {"IntelliSense", &AppState::opt_intellisense}, {"CodeFolding", &AppState::opt_folding},
        {"SyntaxCheck", &AppState::opt_syntax_check},  {"InsertMode", &AppState::insert_mode}};
    for (const FlagKey& f : flags)
        if (key == f.name) {
            a.*f.field = flag(v);
            return;
        }
    // FontScale is clamped to 1 to 3, while Scheme wraps into 0 to 11: 14 gives 2, and -1 gives
    // (-1 + 12) % 12 = 11.
    if (key == "FontScale") a.font_scale = std::clamp(leading_int(v), 1, 3);
    else if (key == "Scheme") g_scheme_idx = ((leading_int(v) % 12) + 12) % 12;
    else if (key == "WinW") {
        // A width below 400 is ignored and the former value stays.
        if (leading_int(v) > 399) a.saved_win_w = leading_int(v);
    } else if (key == "WinH") {
        if (leading_int(v) > 299) a.saved_win_h = leading_int(v);
    } else if (key == "Compiler") a.compiler_setting = v;
    else if (key == "LastFile") prog.last_file = v;
    else if (key == "LastLine") prog.last_line = leading_int(v);
    else if (key == "CommandParams") a.command_params = v;
    else if (key == "NoteBox") a.note_box = replaced(v, '|', '\n');
    else if (key.compare(0, 6, "Recent") == 0) a.recent.push_back(v);
}

void read_ini_file(const std::string& path) {
    std::string data;
    if (!host::read_file(path, data)) return;
    IniProgram prog;
    for (std::string& line : split_lines(data)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#' || line[0] == '[') continue;
        // The first '=' splits the line, so a value may itself contain '='.
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        apply_ini_key(line.substr(0, eq), line.substr(eq + 1), prog);
    }
    // add_recent is false so that reopening the last file leaves the order of the saved recent
    // list alone.
    if (g_app.opt_auto_load && !prog.last_file.empty() && load_file(prog.last_file, false)) {
        int last = static_cast<int>(g_app.cur.lines.size()) - 1;
        g_app.cur.cursor_line = std::max(std::min(prog.last_line, last), 0);
        read_mak(prog.last_file);
    }
}

// The main module's Buffer: cur, unless the main module waits in the module map.
static const Buffer& main_buffer() {
    if (!g_app.modules.empty()) {
        auto it = g_app.module_bufs.find(path_key(g_app.modules[0]));
        if (it != g_app.module_bufs.end()) return it->second;
    }
    return g_app.cur;
}

std::string ini_text() {
    const AppState& a = g_app;
    std::string t;
    auto line = [&t](const std::string& key, const std::string& value) { t += key + "=" + value + "\r\n"; };
    auto flag_line = [&](const char* key, bool v) { line(key, v ? "1" : "0"); };
    t += "[TSL6IDE]\r\n";
    line("FontScale", std::to_string(a.font_scale));
    line("Scheme", std::to_string(g_scheme_idx));
    flag_line("LineNumbers", a.opt_line_numbers);
    flag_line("AutoCase", a.opt_auto_case);
    flag_line("SyntaxHL", a.opt_syntax_hl);
    flag_line("AutoLoad", a.opt_auto_load);
    flag_line("AutoIndent", a.opt_auto_indent);
    flag_line("AutoSpace", a.opt_auto_space);
    flag_line("IntelliSense", a.opt_intellisense);
    flag_line("CodeFolding", a.opt_folding);
    flag_line("SyntaxCheck", a.opt_syntax_check);
    line("WinW", std::to_string(a.win_w));
    line("WinH", std::to_string(a.win_h));
    flag_line("InsertMode", a.insert_mode);
    if (!a.compiler_setting.empty()) line("Compiler", a.compiler_setting);
    // The main module is saved as LastFile, not whichever module is on screen, because read_mak
    // finds the project file from the main module's name.
    const Buffer& main = main_buffer();
    if (!main.path.empty()) line("LastFile", main.path);
    line("LastLine", std::to_string(main.cursor_line));
    if (!a.command_params.empty()) line("CommandParams", a.command_params);
    // The reader ignores the digit and appends in file order, so writing from index 0 keeps the
    // newest first.
    for (size_t i = 0; i < 8 && i < a.recent.size(); ++i) line("Recent" + std::to_string(i), a.recent[i]);
    // A value must fit on one line, so line feeds become '|' and apply_ini_key turns them back.
    if (!a.note_box.empty()) line("NoteBox", replaced(a.note_box, '\n', '|'));
    return t;
}

bool write_ini_file(const std::string& path) { return host::replace_file(path, ini_text()) == host::WriteResult::ok; }
