// driver_link_smoke DIST ASM EXE: assembles ASM and links it into EXE through the compiler's own
// assembling and linking steps, with the installation tree DIST as the compiler's folder. The
// demo uses it to show the tool chain at work before the compiler can compile BASIC source.
#include <filesystem>
#include <iostream>

#include "driver/basic_compiler.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: driver_link_smoke DIST ASM EXE" << std::endl;
        return 2;
    }
    BasicCompiler c;
    c.compiler_dir = argv[1];
    c.uses_graphics = true;
    std::string obj = std::filesystem::path(argv[3]).replace_extension(".obj").string();
    return c.run_nasm(argv[2], obj) && c.run_linker(obj, argv[3], false) ? 0 : 1;
}
