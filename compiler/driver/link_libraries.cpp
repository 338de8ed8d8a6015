// Libraries that source text names ($LIB, DECLARE LIBRARY, module markers) and the DLLs that
// go with them, and the captured link log.
#include <fstream>
#include <iostream>

#include "driver/file_util.h"
#include "driver/link_parts.h"
#include "driver/tool_command.h"

namespace fs = std::filesystem;

// The last slash of either kind splits the entry: libs/foo gives folder libs and base foo. A
// library file in that folder is preferred over linking the DLL directly. When neither exists, the
// entry still goes out as -L and -l, so the linker's "cannot find -l" line reaches
// explain_link_failure.
void add_link_library(ToolCommand& cmd, const std::string& entry, std::vector<std::string>& copy_list) {
    auto slash = entry.find_last_of("/\\");
    if (slash == std::string::npos) {
        if (!entry.empty()) cmd.arg("-l" + entry);
        return;
    }
    const std::string folder = entry.substr(0, slash), base = entry.substr(slash + 1);
    const fs::path dir(folder);
    const fs::path dll = dir / (base + ".dll");
    bool has_lib = path_exists(dir / ("lib" + base + ".a")) || path_exists(dir / ("lib" + base + ".dll.a")) ||
                   path_exists(dir / (base + ".a")) || path_exists(dir / (base + ".lib"));
    // With no library file to link, the DLL itself is handed to the linker, which can read its
    // exports.
    if (!has_lib && path_exists(dll)) {
        cmd.path(dll.string());
        copy_list.push_back(dll.string());
        return;
    }
    // The program linked through an import library still loads the DLL at run time, so it is
    // copied here too.
    if (path_exists(dll)) copy_list.push_back(dll.string());
    // -l<base> finds lib<base>.a but never a plain <base>.a, which goes by its path.
    const fs::path plain_archive = dir / (base + ".a");
    if (!path_exists(dir / ("lib" + base + ".a")) && !path_exists(dir / ("lib" + base + ".dll.a")) &&
        path_exists(plain_archive)) {
        cmd.path(plain_archive.string());
        return;
    }
    cmd.joined("-L", folder).arg("-l" + base);
}

void copy_dlls(const std::vector<std::string>& copy_list, const std::string& out_path) {
    std::error_code ec;
    fs::path out_abs = fs::absolute(out_path, ec);
    for (const auto& dll : copy_list) {
        fs::path target = out_abs.parent_path() / fs::path(dll).filename();
        std::error_code same_ec;
        // Copying a file onto itself would fail. A target that does not exist yet also gives false
        // here, and the copy goes ahead.
        if (fs::equivalent(dll, target, same_ec)) continue;
        std::error_code copy_ec;
        // A failed copy only warns: the product is already linked, and the remaining DLLs still
        // get their turn.
        fs::copy_file(dll, target, fs::copy_options::overwrite_existing, copy_ec);
        if (!copy_ec) {
            std::cerr << "  Copied " << fs::path(dll).filename().string() << " next to "
                      << fs::path(out_path).filename().string() << std::endl;
        } else {
            std::cerr << "  Warning: could not copy " << dll << " next to " << out_path << ": " << copy_ec.message()
                      << std::endl;
        }
    }
}

std::vector<std::string> take_log_lines(const std::string& log_path) {
    std::vector<std::string> lines;
    {
        // The inner block closes the stream before the removal below, since Windows refuses to
        // delete an open file. A log that cannot be opened yields no lines.
        std::ifstream in(log_path, std::ios::binary);
        std::string line;
        while (in && std::getline(in, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
            if (!line.empty()) lines.push_back(line);
        }
    }
    remove_quietly(log_path);
    return lines;
}
