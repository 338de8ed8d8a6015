// The $EXEICON icon as resource 1 of the program: a one-line resource script compiled by
// windres into an object that stays next to the product. No icon never stops a build.
//
// windres starts the C preprocessor through a shell with the script's name on its command line,
// so no name from the user (source, output or icon path) may reach it. The icon is copied into a
// private temporary folder and windres is given only names made here: tsl6icon.ico, tsl6icon.rc
// and tsl6icon.o in that folder. The finished object is then copied next to the product.
#include <fstream>
#include <iostream>

#include "driver/basic_compiler.h"
#include "driver/file_util.h"
#include "driver/generate_code.h"
#include "driver/host/host.h"
#include "driver/link_parts.h"
#include "driver/tool_command.h"

namespace fs = std::filesystem;

namespace {

ToolCommand find_windres(const fs::path& compiler_dir) {
    const auto files = ts::host::windres_files();
    std::vector<std::string> places;
    for (const auto& f : files) places.push_back((compiler_dir / "c_compiler" / "bin" / f).string());
    places.push_back((compiler_dir / files.front()).string());
    return find_tool(places, ts::host::windres_program());
}

// Characters that mean nothing to a shell or a command interpreter, inside double quotes or not.
bool is_plain_path(const std::string& path) {
    for (unsigned char c : path) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '\\' || c == '.' || c == '_' || c == '-' || c == ':' || c == ' ';
        if (!plain) return false;
    }
    return true;
}

// The script's one line; backslashes are doubled for the resource compiler's string syntax.
std::string icon_script(const std::string& icon_path) {
    std::string quoted;
    for (char c : icon_path) {
        if (c == '\\') quoted += '\\';
        quoted += c;
    }
    return "1 ICON \"" + quoted + "\"\n";
}

bool write_text(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// windres's messages speak of the copy it was given: they name the user's icon instead.
void echo_windres_lines(const std::string& log, const std::string& icon_copy, const std::string& icon) {
    for (std::string line : take_log_lines(log)) {
        for (size_t at = line.find(icon_copy); at != std::string::npos; at = line.find(icon_copy, at + icon.size()))
            line.replace(at, icon_copy.size(), icon);
        std::cerr << line << "\n";
    }
}

// Runs windres in the private folder over a copy of the icon; true when folder/tsl6icon.o was made.
bool run_windres(ToolCommand cmd, const fs::path& folder, const std::string& icon) {
    std::error_code ec;
    const fs::path icon_copy = folder / "tsl6icon.ico", script = folder / "tsl6icon.rc";
    if (!fs::copy_file(icon, icon_copy, ec) || !write_text(script, icon_script(icon_copy.string()))) return false;
    const std::string log = (folder / "windres.txt").string();
    int code =
        cmd.path(script.string()).arg("-O").arg("coff").arg("-o").path((folder / "tsl6icon.o").string()).run(log);
    echo_windres_lines(log, icon_copy.string(), icon);
    return code == 0;
}

}  // namespace

bool BasicCompiler::compile_icon(const std::string& out_path, std::string& icon_obj) {
    std::error_code ec;
    if (!fs::is_regular_file(exe_icon, ec)) {
        std::cerr << "Warning: $EXEICON file not found: " << exe_icon << std::endl;
        return false;
    }
    icon_obj = icon_object_path(out_path);
    const std::string folder = ts::host::make_private_folder();
    bool made = !folder.empty() && is_plain_path(folder) && run_windres(find_windres(compiler_dir), folder, exe_icon) &&
                fs::copy_file(fs::path(folder) / "tsl6icon.o", icon_obj, fs::copy_options::overwrite_existing, ec);
    if (!folder.empty()) ts::host::remove_private_folder(folder);
    if (made) {
        std::cerr << "  Icon: " << exe_icon << std::endl;
        return true;
    }
    std::cerr << "Warning: windres failed; building without the $EXEICON icon" << std::endl;
    return false;
}
