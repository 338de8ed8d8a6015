// Where SDL2's MinGW development files are found, and the SDL2.dll that every program needs
// next to it.
#include <cstdlib>
#include <iostream>

#include "driver/file_util.h"
#include "driver/host/host.h"
#include "driver/link_parts.h"

namespace fs = std::filesystem;

static std::string env_value(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::vector<std::string> sdl2_candidates(const fs::path& compiler_dir) {
    std::vector<std::string> c{
        (compiler_dir / "SDL2" / "x86_64-w64-mingw32").string(),
        (compiler_dir / "SDL2").string(),
        (compiler_dir / "SDL2-2.28.5" / "x86_64-w64-mingw32").string(),
        (compiler_dir / "c_compiler" / "x86_64-w64-mingw32").string(),
    };
    if (std::string dir = env_value("SDL2_DIR"); !dir.empty()) c.push_back(dir);
    if (ts::host::has_windows_drives()) c.push_back("C:\\SDL2\\x86_64-w64-mingw32");
    if (std::string home = env_value("USERPROFILE"); !home.empty())
        c.push_back((fs::path(home) / "Desktop" / "SDL2-2.28.5" / "x86_64-w64-mingw32").string());
    if (ts::host::has_windows_drives()) c.push_back("C:\\MinGW\\SDL2\\x86_64-w64-mingw32");
    return c;
}

bool find_sdl2(const std::vector<std::string>& candidates, std::string& lib_dir, bool& is_static) {
    for (const auto& c : candidates) {
        fs::path lib = fs::path(c) / "lib";
        if (path_exists(lib / "libSDL2.a") || path_exists(lib / "libSDL2.dll.a")) {
            lib_dir = lib.string();
            is_static = path_exists(lib / "libSDL2.a");
            return true;
        }
    }
    return false;
}

void report_sdl2_missing(const fs::path& compiler_dir, const std::vector<std::string>& candidates) {
    std::cerr << "Error: the SDL2 library (libSDL2.a) was not found. TarselBASIC links every "
                 "program with SDL2. Put SDL2's x86_64-w64-mingw32 folder (from "
                 "SDL2-devel-2.28.5-mingw.zip) in "
              << (compiler_dir / "SDL2").string() << ", or set SDL2_DIR to it.\n"
              << "  Looked in:\n";
    for (const auto& c : candidates) std::cerr << "    " << (fs::path(c) / "lib").string() << "\n";
    std::cerr.flush();
}

// A copy that a full disk cut short has another size than its source: a build after that one
// replaces it instead of leaving a program that cannot start.
static bool same_size(const fs::path& a, const fs::path& b) {
    std::error_code ea, eb;
    const auto size_a = fs::file_size(a, ea), size_b = fs::file_size(b, eb);
    return !ea && !eb && size_a == size_b;
}

// Copies into a fresh file beside the target and renames it over the target only when the copy
// is whole, so that a failed copy never leaves a truncated file under the target's name.
bool copy_whole(const fs::path& source, const fs::path& target, std::error_code& ec) {
    const std::string part = claim_temp_file(target.string() + ".part");
    if (part.empty()) {
        ec = std::make_error_code(std::errc::permission_denied);
        return false;
    }
    if (fs::copy_file(source, part, fs::copy_options::overwrite_existing, ec) && same_size(source, part)) {
        fs::rename(part, target, ec);
        if (!ec) return true;
    } else if (!ec) {
        ec = std::make_error_code(std::errc::no_space_on_device);
    }
    remove_quietly(part);
    return false;
}

void place_sdl2_dll(const std::string& lib_dir, const fs::path& compiler_dir, const fs::path& out_dir) {
    const fs::path sources[] = {fs::path(lib_dir).parent_path() / "bin" / "SDL2.dll", fs::path(lib_dir) / "SDL2.dll",
                                compiler_dir / "SDL2.dll"};
    fs::path source;
    for (const auto& s : sources) {
        if (path_exists(s)) {
            source = s;
            break;
        }
    }
    if (source.empty()) {
        std::cerr << "  Warning: SDL2.dll not found \u2014 copy it next to your .exe" << std::endl;
        return;
    }
    const fs::path dest = out_dir / "SDL2.dll";
    if (path_exists(dest) && same_size(source, dest)) return;
    std::error_code ec;
    if (!copy_whole(source, dest, ec)) {
        std::cerr << "  Warning: could not copy SDL2.dll: " << ec.message() << "\n"
                  << "  Make sure SDL2.dll is next to your .exe" << std::endl;
        return;
    }
    std::cerr << "  Copied SDL2.dll \u2192 " << dest.string() << std::endl;
}
