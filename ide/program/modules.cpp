// Program modules and source files. Source text is read and written byte for byte; saving goes
// through a temporary file beside the target, so a failed save leaves the old file whole.
#include "program/modules.h"

#include "core/app_state.h"
#include "host/host.h"
#include "program/settings.h"
#include "core/shell_hooks.h"
#include "program/paths.h"

// Compares keys, not spellings, so "SRC/Main.bas" finds a module listed as "src\main.bas".
bool prog_has(const std::string& path) {
    std::string key = path_key(path);
    for (const std::string& m : g_app.modules)
        if (path_key(m) == key) return true;
    return false;
}

// Tabs of the leading indentation become blanks up to the next multiple of 8; later tabs stay,
// since inside a string or DATA they are part of what the program prints or reads.
static std::string expand_leading_tabs(const std::string& line) {
    std::string out;
    size_t i = 0;
    // out holds nothing but blanks in this loop, so its size is the current column. Two blanks and
    // a tab give 8 blanks; a tab at column 8 gives 16, as the do loop adds at least one.
    for (; i < line.size() && (line[i] == ' ' || line[i] == '\t'); ++i) {
        if (line[i] == ' ') {
            out += ' ';
            continue;
        }
        do out += ' ';
        while (out.size() % 8 != 0);
    }
    return out + line.substr(i);
}

std::vector<std::string> split_lines(const std::string& data) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < data.size()) {
        size_t nl = data.find('\n', start);
        size_t end = nl == std::string::npos ? data.size() : nl;
        out.push_back(data.substr(start, end - start));
        // Without a line feed, end is the data size, so start passes it and the loop ends.
        // "a\n\nb" gives "a", "" and "b"; empty data gives no lines.
        start = end + 1;
    }
    return out;
}

bool read_file_buffer(const std::string& path, Buffer& b) {
    std::string data;
    if (!host::read_file(path, data)) return false;
    // b is reset only after the read succeeded, so a failed read leaves the caller's buffer as it
    // was.
    b = Buffer();
    b.lines = split_lines(data);
    for (size_t i = 0; i < b.lines.size(); ++i) {
        std::string& line = b.lines[i];
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The byte order mark goes before tabs are expanded; its bytes would otherwise end the
        // leading run at once.
        if (i == 0 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        if (line.find('\t') != std::string::npos) line = expand_leading_tabs(line);
    }
    // An empty file still yields one line, so a loaded buffer has a line for the cursor.
    if (b.lines.empty()) b.lines.emplace_back();
    b.settle_undo_base();
    b.path = path;
    b.filename = file_name_of(path);
    return true;
}

bool write_buffer(Buffer& b) {
    std::string data;
    size_t n = b.lines.size();
    // One trailing empty line is not written: {"a", ""} and {"a"} both give "a\r\n", and a lone
    // empty line gives an empty file.
    if (n > 0 && b.lines.back().empty()) --n;
    for (size_t i = 0; i < n; ++i) {
        data += b.lines[i];
        data += "\r\n";
    }
    std::string reason;
    if (host::replace_file(b.path, data, &reason) == host::WriteResult::ok) {
        b.dirty = false;
        return true;
    }
    // Whatever step failed, the user needs the file and the system's reason to act on it.
    shell_message_box("Cannot write " + b.path + (reason.empty() ? "" : "\n" + reason), BoxIcon::error);
    return false;
}

// The file is kept under its full path: a later start from another folder, the recent list and
// the compile all mean this same file.
bool load_file(const std::string& name, bool add_recent) {
    std::string path = host::full_path(name);
    Buffer b;
    if (!read_file_buffer(path, b)) return false;
    g_app.cur = std::move(b);
    g_app.edited_since_compile = true;
    if (add_recent) add_recent_impl(path);
    return true;
}

void open_path(const std::string& path) {
    if (!load_file(path, true)) {
        shell_message_box("Cannot open " + path, BoxIcon::error);
        return;
    }
    // Must follow load_file: read_mak drops the previous program's module list and buffers, then
    // loads the modules besides the one on screen.
    read_mak(path);
    update_title();
}

void do_new() {
    g_app.cur = Buffer();
    g_app.modules.clear();
    g_app.module_bufs.clear();
    g_app.edited_since_compile = true;
    update_title();
}

static bool same_path_ignoring_case(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CIEqual()(a, b);
}

void do_save(Then then) {
    Buffer& cur = g_app.cur;
    // An untitled buffer gets its path from the dialog, then do_save runs again and goes on to the
    // writing below. An empty choice ends the save, and then is not run.
    if (cur.path.empty()) {
        shell_save_as([then](const std::string& chosen) {
            if (chosen.empty()) return;
            g_app.cur.path = chosen;
            g_app.cur.filename = file_name_of(chosen);
            do_save(then);
        });
        return;
    }
    if (!write_buffer(cur)) return;
    // A further module is not entered in the recent list, only the main module or a file that
    // stands alone.
    if (g_app.modules.empty() || same_path_ignoring_case(cur.path, g_app.modules[0])) add_recent_impl(cur.path);
    if (g_app.modules.size() >= 2) write_mak();
    update_title();
    go_on(then);
}

void save_all(Then then) {
    do_save([then] {
        for (auto& [key, b] : g_app.module_bufs)
            if (b.dirty && !write_buffer(b)) return;
        go_on(then);
    });
}

static BoxAnswer ask_save_changes(const Buffer& b) {
    return shell_ask("Save changes to " + (b.filename.empty() ? std::string("Untitled") : b.filename) + "?");
}

// The modules off screen, asked about one by one; false when the user cancels or a save fails.
static bool confirm_discard_others() {
    for (auto& [key, b] : g_app.module_bufs) {
        if (!b.dirty) continue;
        switch (ask_save_changes(b)) {
        case BoxAnswer::cancel: return false;
        case BoxAnswer::yes:
            if (!write_buffer(b)) return false;
            break;
        case BoxAnswer::no: break;
        }
    }
    return true;
}

void confirm_discard(Then then) {
    // Passed on as a continuation because do_save may wait in the Save As dialog; the other
    // modules are asked about only once the module on screen is settled.
    Then others = [then] {
        if (confirm_discard_others()) go_on(then);
    };
    if (!g_app.cur.dirty) return others();
    switch (ask_save_changes(g_app.cur)) {
    case BoxAnswer::cancel: return;
    case BoxAnswer::yes: return do_save(others);
    case BoxAnswer::no: return others();
    }
}

static void make_main_module(const Then& then) {
    // A file opened alone has an empty module list; its path becomes modules[0], the main module.
    if (g_app.modules.empty()) g_app.modules.push_back(g_app.cur.path);
    go_on(then);
}

void prog_ready_for_modules(Then then) {
    if (!g_app.cur.path.empty()) return make_main_module(then);
    if (!g_app.modules.empty()) return go_on(then);
    shell_message_box("Save the main module first.", BoxIcon::information);
    do_save([then] { make_main_module(then); });
}

void add_module(Buffer&& b) {
    // Copied first because b is moved from on the next line. The buffer must be in the map before
    // switch_to_file looks it up.
    std::string path = b.path;
    g_app.module_bufs[path_key(path)] = std::move(b);
    g_app.modules.push_back(path);
    write_mak();
    g_app.edited_since_compile = true;
    switch_to_file(path);
}

void switch_to_file(const std::string& path) {
    std::string key = path_key(path);
    if (key == path_key(g_app.cur.path)) return;
    auto it = g_app.module_bufs.find(key);
    if (it == g_app.module_bufs.end()) return;
    // The two buffers change places: the module to show leaves the map and the former one enters
    // it. old_key is taken before old is moved away.
    Buffer old = std::move(g_app.cur);
    g_app.cur = std::move(it->second);
    g_app.module_bufs.erase(it);
    std::string old_key = path_key(old.path);
    g_app.module_bufs[old_key] = std::move(old);
    g_buffer_swapped = true;
    shell_clamp_scroll();
    update_title();
}

void add_recent_impl(const std::string& path) {
    if (path.empty()) return;
    std::vector<std::string>& r = g_app.recent;
    // Removing the same text first moves a reopened file to the front instead of listing it twice.
    std::erase(r, path);
    r.insert(r.begin(), path);
    if (r.size() > 8) r.resize(8);
}

std::string window_title() {
    std::string t = kBaseTitle;
    if (!g_app.cur.filename.empty()) t += " - " + g_app.cur.filename;
    if (g_app.cur.dirty) t += " *";
    if (g_app.modules.size() >= 2)
        t +=
            "   [program " + file_name_of(g_app.modules[0]) + ", " + std::to_string(g_app.modules.size()) + " modules]";
    return t;
}

void update_title() { shell_set_title(window_title()); }
