// Assembling: one NASM file to one x86-64 COFF object. NASM's own messages pass through.
#include <filesystem>
#include <iostream>

#include "driver/basic_compiler.h"
#include "driver/host/host.h"
#include "driver/tool_command.h"

bool BasicCompiler::run_nasm(const std::string& asm_path, const std::string& obj_path) {
    const std::string nasm_file = ts::host::program_file("nasm");
    const std::vector<std::string> places{
        (compiler_dir / "nasm" / nasm_file).string(),
        (compiler_dir / "c_compiler" / "bin" / nasm_file).string(),
        (compiler_dir / nasm_file).string(),
    };
    ToolCommand cmd = find_tool(places, ts::host::nasm_program());
    cmd.arg("-O1").arg("-f").arg("win64").path(asm_path).arg("-o").path(obj_path);
    if (verbose) std::cerr << "  $ " << cmd.text() << std::endl;
    std::cout.flush();
    int code = cmd.run();
    if (code == 0) return true;
    std::cerr << "Error: nasm failed (exit " << code << ").\n"
              << "       Looked for " << nasm_file << " under:\n"
              << "         " << places[0] << "\n"
              << "         " << places[1] << "\n"
              << "       Install from https://www.nasm.us/." << std::endl;
    return false;
}
