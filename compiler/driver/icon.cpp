// The $EXEICON icon as resource 1 of the program: a one-line resource script compiled by
// windres into an object that stays next to the product. No icon never stops a build.
#include <fstream>
#include <iostream>

#include "driver/basic_compiler.h"
#include "driver/file_util.h"
#include "driver/host/host.h"
#include "driver/tool_command.h"

namespace fs = std::filesystem;

static ToolCommand find_windres(const fs::path& compiler_dir) {
    const auto files = ts::host::windres_files();
    std::vector<std::string> places;
    for (const auto& f : files) places.push_back((compiler_dir / "c_compiler" / "bin" / f).string());
    places.push_back((compiler_dir / files.front()).string());
    return find_tool(places, ts::host::windres_program());
}

// The script's one line; backslashes are doubled for the resource compiler's string syntax.
static std::string icon_script(const std::string& icon_path) {
    std::error_code ec;
    std::string abs = fs::absolute(icon_path, ec).string(), quoted;
    for (char c : abs) {
        if (c == '\\') quoted += '\\';
        quoted += c;
    }
    return "1 ICON \"" + quoted + "\"\n";
}

bool BasicCompiler::compile_icon(const std::string& out_path, std::string& icon_obj) {
    if (!path_exists(exe_icon)) {
        std::cerr << "Warning: $EXEICON file not found: " << exe_icon << std::endl;
        return false;
    }
    ToolCommand cmd = find_windres(compiler_dir);
    const std::string base = fs::path(out_path).replace_extension().string();
    icon_obj = base + "_icon.o";
    const std::string script = claim_temp_file(base + "_icon.rc");
    bool written = false;
    if (!script.empty()) {
        std::ofstream rc(script, std::ios::binary);
        rc << icon_script(exe_icon);
        written = static_cast<bool>(rc);
    }
    int code = ts::host::kNotStarted;
    if (written) code = cmd.path(script).arg("-O").arg("coff").arg("-o").path(icon_obj).run();
    if (!script.empty()) remove_quietly(script);
    if (code == 0) {
        std::cerr << "  Icon: " << exe_icon << std::endl;
        return true;
    }
    std::cerr << "Warning: windres failed; building without the $EXEICON icon" << std::endl;
    return false;
}
