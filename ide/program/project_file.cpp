// The project file <main>.MAK: the modules of a multi-module program, the main module first,
// those in the main module's folder by file name. Written through a temporary file beside it.
#include "core/app_state.h"
#include "host/host.h"
#include "program/modules.h"
#include "program/settings.h"
#include "core/shell_hooks.h"
#include "program/paths.h"

std::string mak_path(const std::string& main) { return with_extension(main, ".MAK"); }

bool write_mak() {
    const std::vector<std::string>& mods = g_app.modules;
    if (mods.size() < 2) return true;
    std::string main_dir = path_key(dir_of(mods[0]));
    std::string data;
    for (const std::string& m : mods) {
        data += path_key(dir_of(m)) == main_dir ? file_name_of(m) : m;
        data += "\r\n";
    }
    std::string path = mak_path(mods[0]);
    if (host::replace_file(path, data) == host::WriteResult::ok) return true;
    shell_message_box("Cannot write the project file " + path, BoxIcon::error);
    return false;
}

static bool is_blank(char c) { return c == ' ' || c == '\t'; }

void read_mak(const std::string& main_name) {
    // The main module as load_file holds it, so that a name given relative to the working
    // folder still names the module on screen.
    const std::string main = host::full_path(main_name);
    g_app.modules.clear();
    g_app.module_bufs.clear();
    std::string data;
    if (!host::read_file(mak_path(main), data)) return;
    g_app.modules.push_back(main);
    std::string failed;
    std::string main_dir = dir_of(main);
    for (std::string& entry : split_lines(data)) {
        while (!entry.empty() && (is_blank(entry.back()) || entry.back() == '\r')) entry.pop_back();
        size_t b = 0;
        while (b < entry.size() && is_blank(entry[b])) ++b;
        entry.erase(0, b);
        if (entry.empty()) continue;
        bool relative =
            entry.find(':') == std::string::npos && entry[0] != '\\' && entry[0] != '/' && !main_dir.empty();
        std::string path = relative ? main_dir + host::kPathSep + entry : entry;
        if (path_key(path) == path_key(main) || prog_has(path)) continue;
        Buffer buf;
        if (!read_file_buffer(path, buf)) {
            failed += "\n  " + path;
            continue;
        }
        g_app.module_bufs[path_key(path)] = std::move(buf);
        g_app.modules.push_back(path);
    }
    if (g_app.modules.size() < 2) g_app.modules.clear();
    if (!failed.empty())
        shell_message_box("These modules listed in " + mak_path(main) + " could not be loaded:" + failed,
                          BoxIcon::warning);
}
