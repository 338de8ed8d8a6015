/*
 * Offers keyword completions for the identifier being typed, and finds SUB and FUNCTION
 * definitions for moving between them. update_intellisense rebuilds the list in the current
 * buffer, cursor_in_completed_word tells whether the cursor is still in the identifier it was
 * built for, and accept_intellisense replaces the typed part with the chosen entry. The
 * definitions come from a plain scan of the line texts, which serves both goto_adjacent_sub and
 * the dialog's list.
 */
#include "editor/intellisense.h"

#include <algorithm>

#include "program/modules.h"
#include "program/paths.h"

bool is_word_char(char c) {
    return ascii_alnum(c) || c == '_' || c == '$' || c == '%' || c == '&' || c == '!' || c == '#';
}

std::string word_at_cursor() {
    const Buffer& b = g_app.cur;
    if (!b.valid_line(b.cursor_line)) return {};
    const std::string& s = b.lines[b.cursor_line];
    // The cursor may stand outside the line's text, so it is limited at both ends. In LEN(a$) with
    // the cursor at 5 the walks below stop at 4 and 6 and give a$.
    size_t p = std::min(static_cast<size_t>(std::max(b.cursor_col, 0)), s.size());
    size_t start = p, end = p;
    while (start > 0 && is_word_char(s[start - 1])) --start;
    while (end < s.size() && is_word_char(s[end])) ++end;
    return s.substr(start, end - start);
}

static bool prefix_char(char c) { return ascii_alnum(c) || c == '$' || c == '_'; }

// The identifier before the cursor: [start, end).
static void prefix_bounds(const Buffer& b, size_t& start, size_t& end) {
    // The caller must have checked that cursor_line is valid.
    const std::string& s = b.lines[b.cursor_line];
    end = std::min(static_cast<size_t>(std::max(b.cursor_col, 0)), s.size());
    start = end;
    while (start > 0 && prefix_char(s[start - 1])) --start;
}

// Whether the text before start lies in code (not in a string, comment, DATA or REM line).
static bool completion_allowed(const std::string& s, size_t start) {
    bool quoted = false;
    for (size_t i = 0; i < start; ++i) {
        // An apostrophe inside quotes is text and starts no comment.
        if (s[i] == '"') quoted = !quoted;
        else if (s[i] == '\'' && !quoted) return false;
    }
    if (quoted) return false;
    std::string before = s.substr(0, start);
    before.erase(
        0, before.find_first_not_of(" \t") == std::string::npos ? before.size() : before.find_first_not_of(" \t"));
    for (char& c : before) c = static_cast<char>(ascii_upper(static_cast<unsigned char>(c)));
    // The blank is part of the test, so a name that merely begins with DATA or REM still gets
    // completions.
    return before.compare(0, 5, "DATA ") != 0 && before.compare(0, 4, "REM ") != 0;
}

void update_intellisense() {
    Buffer& b = g_app.cur;
    // Closed and emptied first, so that each early return below leaves no old list behind.
    b.intellisense_open = false;
    b.intellisense_items.clear();
    if (!g_app.opt_intellisense || !b.valid_line(b.cursor_line)) return;
    size_t start, end;
    prefix_bounds(b, start, end);
    // One character would match too much: P opens nothing, PR does.
    if (end - start < 2) return;
    const std::string& s = b.lines[b.cursor_line];
    if (!completion_allowed(s, start)) return;
    std::string prefix = s.substr(start, end - start);
    for (char& c : prefix) c = static_cast<char>(ascii_upper(static_cast<unsigned char>(c)));
    // The keyword table ends with a null pointer. The prefix was put in upper case, so pri finds
    // PRINT.
    for (const char* const* k = g_kw_list; *k; ++k)
        if (std::string(*k).compare(0, prefix.size(), prefix) == 0) b.intellisense_items.push_back({*k, "keyword"});
    if (b.intellisense_items.empty()) return;
    b.intellisense_open = true;
    b.intellisense_sel = 0;
    b.intellisense_top = 0;
    b.intellisense_line = b.cursor_line;
    b.intellisense_start = static_cast<int>(start);
    int cw = 8 * g_app.font_scale, ch = 16 * g_app.font_scale;
    int gutter = g_app.opt_line_numbers ? 7 * cw : cw;
    b.intellisense_x = (b.cursor_col - b.scroll_left) * cw + gutter;
    b.intellisense_y = (b.cursor_line - b.scroll_top + 3) * ch;
}

bool cursor_in_completed_word(const Buffer& b) {
    if (b.cursor_line != b.intellisense_line || !b.valid_line(b.cursor_line) ||
        b.cursor_col > static_cast<int>(b.lines[b.cursor_line].size()))
        return false;
    size_t start, end;
    prefix_bounds(b, start, end);
    // Typing on moves the end but not the start, so an equal start means the same identifier.
    return end > start && static_cast<int>(start) == b.intellisense_start;
}

void accept_intellisense() {
    Buffer& b = g_app.cur;
    if (!b.valid_line(b.cursor_line)) return;
    size_t start, end;
    prefix_bounds(b, start, end);
    // Without a chosen entry the typed prefix stays as it is.
    if (b.intellisense_sel < 0 || b.intellisense_sel >= static_cast<int>(b.intellisense_items.size())) return;
    const std::string text = b.intellisense_items[b.intellisense_sel].text;
    b.begin_group();
    b.cursor_col = static_cast<int>(start);
    // Deletes from start up to where the cursor was; text after the cursor stays. Choosing PRINT
    // with the cursor after PRI in PRIfoo gives PRINTfoo.
    for (size_t i = start; i < end; ++i) b.delete_forward();
    for (char c : text) b.insert_char(c);
    b.end_group();
    b.intellisense_open = false;
    g_app.edited_since_compile = true;
}

static std::string trim_left(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    return b == std::string::npos ? std::string() : s.substr(b);
}

// A definition's name: cut at '(', trailing blanks and one trailing '_' removed.
static std::string definition_name(const std::string& rest) {
    std::string r = trim_left(rest);
    // Without a parenthesis find returns npos, and substr then keeps the whole text.
    r = r.substr(0, r.find('('));
    while (!r.empty() && r.back() == ' ') r.pop_back();
    if (!r.empty() && r.back() == '_') r.pop_back();
    return r;
}

std::vector<SubsItem> scan_subs_functions(const Buffer& b) {
    std::vector<SubsItem> out;
    for (int i = 0; i < static_cast<int>(b.lines.size()); ++i) {
        std::string t = trim_left(b.lines[i]);
        if (t.empty()) continue;
        // The upper-case copy is for the tests; names are cut from t to keep their spelling.
        std::string u = t;
        for (char& c : u) c = static_cast<char>(ascii_upper(static_cast<unsigned char>(c)));
        // The blank keeps SUBTOTAL out, and END SUB fails because the line has to begin with the
        // keyword. A bare SUB yields an empty name and is dropped.
        if (u.compare(0, 4, "SUB ") == 0 || u == "SUB") {
            std::string name = definition_name(t.substr(3));
            if (!name.empty()) out.push_back({"SUB " + name, i});
        } else if (u.compare(0, 9, "FUNCTION ") == 0 || u == "FUNCTION") {
            std::string name = definition_name(t.substr(8));
            // Removes a return type that follows without parentheses: Area AS SINGLE becomes Area.
            // The next step takes off one type suffix, as in Area!.
            name = name.substr(0, name.find(" AS "));
            if (!name.empty() && std::string("#$%&!").find(name.back()) != std::string::npos) name.pop_back();
            if (!name.empty()) out.push_back({"FUNCTION " + name, i});
        }
    }
    return out;
}

void goto_adjacent_sub(int dir) {
    std::vector<SubsItem> list = scan_subs_functions(g_app.cur);
    if (list.empty()) return;
    Buffer& b = g_app.cur;
    int c = b.cursor_line, target;
    if (dir == 1) {
        auto it = std::find_if(list.begin(), list.end(), [c](const SubsItem& s) { return s.line > c; });
        // Past the last definition the jump goes to the top of the text; backwards from before the
        // first it wraps to the last. The strict comparisons make a cursor on a definition move
        // on.
        target = it == list.end() ? 0 : it->line;
    } else {
        auto it = std::find_if(list.rbegin(), list.rend(), [c](const SubsItem& s) { return s.line < c; });
        target = it == list.rend() ? list.back().line : it->line;
    }
    b.cursor_line = target;
    b.cursor_col = 0;
    b.clear_selection();
    b.mouse_selecting = false;
    b.scroll_top = target;
}

static std::string upper_copy(std::string s) {
    for (char& c : s) c = static_cast<char>(ascii_upper(static_cast<unsigned char>(c)));
    return s;
}

void open_subs_dialog() {
    AppState& a = g_app;
    a.subs_items.clear();
    a.subs_files.clear();
    a.subs_sel = 0;
    std::vector<std::string> mods = a.modules.empty() ? std::vector<std::string>{a.cur.path} : a.modules;
    std::string cur_key = path_key(a.cur.path);
    for (const std::string& m : mods) {
        const Buffer* b = nullptr;
        // The displayed module is read from a.cur rather than module_bufs. A module with no buffer
        // in either place is left out.
        if (path_key(m) == cur_key) b = &a.cur;
        else if (auto it = a.module_bufs.find(path_key(m)); it != a.module_bufs.end()) b = &it->second;
        if (!b) continue;
        bool on_screen = b == &a.cur;
        if (on_screen) a.subs_sel = static_cast<int>(a.subs_items.size());
        // Line -1 marks a module's heading row. subs_items and subs_files must grow together, as
        // equal indexes belong to one row.
        a.subs_items.push_back({upper_copy(b->filename.empty() ? "Untitled" : b->filename), -1});
        a.subs_files.push_back(m);
        for (const SubsItem& s : scan_subs_functions(*b)) {
            // Later definitions up to the cursor overwrite the choice, so the nearest one above
            // wins: with definitions at 10 and 40 and the cursor on 25, the one at 10 is selected.
            if (on_screen && s.line <= a.cur.cursor_line) a.subs_sel = static_cast<int>(a.subs_items.size());
            a.subs_items.push_back(s);
            a.subs_files.push_back(m);
        }
    }
    a.subs_open = true;
    // Keeps up to three rows visible above the selected one: selection 10 gives top 7, selection 2
    // gives 0.
    a.subs_top = std::max(a.subs_sel - 3, 0);
}
