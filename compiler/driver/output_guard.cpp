// An output name that is also one of the build's input files would destroy that file
// (tsl6 -o p.bas p.bas writes the program over its own source): such a build is refused before
// anything is written. The same goes for an output name that cannot be a product at all: a
// folder, the SDL2.dll that the program loads, or the object file that the build links from.
#include <filesystem>
#include <iostream>

#include "driver/basic_compiler.h"
#include "driver/generate_code.h"
#include "driver/preprocessor.h"

namespace fs = std::filesystem;

namespace {

// Another spelling, a link or the same name: what counts is whether both name one existing file.
bool same_file(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

bool names_folder(const std::string& path) {
    if (path.empty()) return false;
    const char last = path.back();
    if (last == '/' || last == '\\') return true;
    const std::string name = fs::path(path).filename().string();
    std::error_code ec;
    return name == "." || name == ".." || fs::is_directory(path, ec);
}

bool is_sdl2_dll(const std::string& path) {
    std::string name = fs::path(path).filename().string();
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name == "SDL2.DLL";
}

// Two outputs of one build under one name: the later write destroys the earlier file, which
// may be one the link still reads (-o prog.obj names the program after its own object file).
bool outputs_collide(const std::vector<std::string>& outputs) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            if (fs::path(outputs[i]).lexically_normal() != fs::path(outputs[j]).lexically_normal()) continue;
            std::cerr << "Error: the output " << outputs[j] << " is also the build's own intermediate file "
                      << outputs[i] << "; name the output differently" << std::endl;
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> BasicCompiler::input_files() const {
    std::vector<std::string> inputs = {source_file};
    for (const auto* list : {&module_files, &objects, &archives, &lib_files})
        inputs.insert(inputs.end(), list->begin(), list->end());
    inputs.insert(inputs.end(), g_pp_included_files.begin(), g_pp_included_files.end());
    if (!exe_icon.empty()) inputs.push_back(exe_icon);
    return inputs;
}

bool BasicCompiler::output_name_usable() const {
    const bool named = !output_file.empty() && output_file != "a.out";
    if (named && names_folder(output_file)) {
        std::cerr << "Error: the output " << output_file << " is a folder; -o names the file to write" << std::endl;
        return false;
    }
    const bool links = dll_build || (!module_mode && !emit_ir && !emit_asm);
    const std::string product = linked_file_name(product_path(*this, output_base_name(source_file, output_file)));
    if (named && links && is_sdl2_dll(product)) {
        std::cerr << "Error: the output " << output_file << " would replace SDL2.dll, which every program needs"
                  << std::endl;
        return false;
    }
    return !outputs_collide(build_outputs(*this));
}

bool BasicCompiler::outputs_spare_inputs() const {
    const std::vector<std::string> inputs = input_files();
    for (const auto& output : build_outputs(*this)) {
        for (const auto& input : inputs) {
            if (!same_file(output, input)) continue;
            std::cerr << "Error: the output " << output << " would overwrite the input file " << input << std::endl;
            return false;
        }
    }
    return true;
}
