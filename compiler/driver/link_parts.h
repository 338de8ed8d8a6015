// Pieces of the link step: the SDL2 search, the libraries named by source text, the DLLs placed
// next to the product and the captured link log.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class BasicCompiler;
class ToolCommand;

// The gcc driver: installed below the compiler, else the bare name for the search path.
ToolCommand find_gcc(const std::filesystem::path& compiler_dir);

// The temporary files of a DLL link.
struct DllLinkFiles {
    std::string stub_asm, stub_obj, def, wrap_c, wrap_o;
    void remove_all() const;
};

// Writes and builds the export stub, the module definition file and the C wrappers of a DLL
// build; false after its message (what was written so far stays).
bool prepare_dll_link(BasicCompiler& c, const std::string& out_path, DllLinkFiles& files);

// SDL2 development folders, searched in this order.
std::vector<std::string> sdl2_candidates(const std::filesystem::path& compiler_dir);

// The first candidate whose lib folder holds libSDL2.a (static) or libSDL2.dll.a.
bool find_sdl2(const std::vector<std::string>& candidates, std::string& lib_dir, bool& is_static);

// The message for a build without SDL2 development files.
void report_sdl2_missing(const std::filesystem::path& compiler_dir, const std::vector<std::string>& candidates);

// Copies SDL2.dll into out_dir unless a file of the same size is there already.
void place_sdl2_dll(const std::string& lib_dir, const std::filesystem::path& compiler_dir,
                    const std::filesystem::path& out_dir);

// Adds one library of the link list to the command: a bare name as -l, a folder-and-base-name
// entry as its import library or its DLL; DLLs to place next to the product go to copy_list.
void add_link_library(ToolCommand& cmd, const std::string& entry, std::vector<std::string>& copy_list);

// Copies each DLL of the list next to the product.
void copy_dlls(const std::vector<std::string>& copy_list, const std::string& out_path);

// Copies source to target through a file beside the target that is renamed over it only when
// whole; false, with the reason in ec, after removing what was written.
bool copy_whole(const std::filesystem::path& source, const std::filesystem::path& target, std::error_code& ec);

// The non-empty lines of the link log, without line ends; the log is deleted.
std::vector<std::string> take_log_lines(const std::string& log_path);
