// Linking: the main object, the other objects and libraries, the runtime library and SDL2 into
// an EXE. gcc's messages are captured in a log in a private temporary folder, echoed, and on
// failure explained in BASIC terms first. The log is kept away from the product's folder: a full
// disk there would swallow the linker's own report of it, and a long product name would leave no
// room for the log's name.
#include <iostream>

#include "driver/basic_compiler.h"
#include "driver/file_util.h"
#include "driver/generate_code.h"
#include "driver/host/host.h"
#include "driver/link_parts.h"
#include "driver/tool_command.h"

namespace fs = std::filesystem;

namespace {

const char* const kSystemLibraries[] = {"-static-libgcc", "-static-libstdc++", "-lmingwex",  "-lmsvcrt",   "-lgcc",
                                        "-lkernel32",     "-luser32",          "-lgdi32",    "-lcomdlg32", "-lwinmm",
                                        "-limm32",        "-lversion",         "-lole32",    "-loleaut32", "-lshell32",
                                        "-lsetupapi",     "-lwinspool",        "-lcfgmgr32", "-lhid"};

// The linker's messages speak of the file the user asked for.
void name_product(std::string& line, const std::string& temp, const std::string& product) {
    for (size_t at = line.find(temp); at != std::string::npos; at = line.find(temp, at + product.size()))
        line.replace(at, temp.size(), product);
}

// Nothing stays under the temporary name of a link that failed.
void discard_temporary(const std::string& temp) {
    if (temp.empty()) return;
    std::error_code ignored;
    fs::remove(temp, ignored);
    ts::host::forget_temporary_name(temp);
}

// The linked file takes the product's place; false when it cannot.
bool put_in_place(const std::string& temp, const std::string& product) {
    std::error_code ec;
    fs::rename(temp, product, ec);
    if (ec) {
        std::cerr << "Error: cannot write " << product << ": " << ec.message() << std::endl;
        discard_temporary(temp);
        return false;
    }
    ts::host::forget_temporary_name(temp);
    return true;
}

}  // namespace

ToolCommand find_gcc(const fs::path& compiler_dir) {
    std::vector<std::string> places;
    for (const auto& f : ts::host::gcc_files()) places.push_back((compiler_dir / "c_compiler" / "bin" / f).string());
    return find_tool(places, ts::host::gcc_program());
}

bool BasicCompiler::run_linker(const std::string& obj_path, const std::string& out_path, bool dll) {
    const fs::path runtime_lib = compiler_dir / "runtime" / "lib" / "librt.a";
    if (!path_exists(runtime_lib)) {
        std::cerr << "Error: runtime library not found at: " << runtime_lib.string() << "\n"
                  << "       Rebuild with:  mingw32-make runtime" << std::endl;
        return false;
    }
    ToolCommand cmd = find_gcc(compiler_dir);
    const auto candidates = sdl2_candidates(compiler_dir);
    std::string sdl2_lib;
    bool sdl2_static = false;
    if (!find_sdl2(candidates, sdl2_lib, sdl2_static)) {
        report_sdl2_missing(compiler_dir, candidates);
        return false;
    }
    const fs::path out_dir = fs::path(out_path).parent_path();
    DllLinkFiles dll_files;
    if (dll) {
        if (!prepare_dll_link(*this, out_path, dll_files)) return false;
        cmd.arg("-shared").arg("-s").arg("-static").path(obj_path).path(dll_files.stub_obj);
        cmd.path(dll_files.wrap_o).path(dll_files.def);
        cmd.joined("-Wl,--out-implib,", dll_import_library(out_path));
    } else {
        cmd.arg("-nostartfiles").arg("-e").arg("_start").arg("-static");
        cmd.arg("-Wl,--subsystem,windows").arg("-Wl,--stack,536870912").path(obj_path);
    }

    std::string icon_obj;
    if (!exe_icon.empty() && compile_icon(out_path, icon_obj)) cmd.path(icon_obj);
    for (const auto* list : {&objects, &archives, &lib_files})
        for (const auto& f : *list) cmd.path(f);
    // An EXE is written under a name of its own and takes its place only when the link succeeded:
    // a failed or interrupted link leaves the last good program as it was.
    const std::string product = linked_file_name(out_path);
    const std::string temp = dll ? std::string() : ts::host::temporary_name_beside(product);
    cmd.path(runtime_lib.string()).arg("-o").path_shown_as(temp.empty() ? out_path : temp, out_path);
    // A program loads SDL2 and user32 on its first call into them, so one that opens no window
    // starts without either; a DLL keeps the plain imports.
    const fs::path delay_sdl2 = compiler_dir / "runtime" / "lib" / "libSDL2.delay.a";
    const fs::path delay_user32 = compiler_dir / "runtime" / "lib" / "libuser32.delay.a";
    if (!dll && !sdl2_static && path_exists(delay_sdl2) && path_exists(delay_user32))
        cmd.path(delay_sdl2.string()).path(delay_user32.string()).arg("-ldelayimp");
    else cmd.joined("-L", sdl2_lib).arg(sdl2_static ? "-lSDL2" : "-l:libSDL2.dll.a");
    for (const char* lib : kSystemLibraries) cmd.arg(lib);
    for (const auto& d : lib_dirs) cmd.joined("-L", d);
    std::vector<std::string> copy_list;
    for (const auto& lib : link_libs) add_link_library(cmd, lib, copy_list);

    if (dll) std::cerr << "  Linking: DLL\n";
    else std::cerr << "  Linking: " << (uses_graphics ? "SDL2 graphics" : "console") << " mode\n";
    std::cerr << "  $ " << cmd.text() << std::endl;

    const std::string folder = ts::host::make_private_folder();
    std::cout.flush();
    int code = 0;
    std::vector<std::string> lines;
    if (folder.empty()) {
        // Without a place for the log gcc speaks for itself; only the explanation is lost.
        code = cmd.run();
    } else {
        const std::string log = (fs::path(folder) / "link.txt").string();
        code = cmd.run(log);
        lines = take_log_lines(log);
        ts::host::remove_private_folder(folder);
    }
    if (!temp.empty())
        for (auto& l : lines) name_product(l, temp, product);
    if (code != 0) {
        discard_temporary(temp);
        explain_link_failure(lines);
        for (const auto& l : lines) std::cerr << "  " << l << "\n";
        dll_files.remove_all();
        std::cerr << "Error: linker failed (exit " << code << ")." << std::endl;
        return false;
    }
    for (const auto& l : lines) std::cerr << "  " << l << "\n";
    std::cerr.flush();
    if (!temp.empty() && !put_in_place(temp, product)) return false;
    copy_dlls(copy_list, out_path);
    dll_files.remove_all();
    if (dll || uses_graphics) place_sdl2_dll(sdl2_lib, compiler_dir, out_dir);
    return true;
}
