// The module compile: source text to tokens, syntax tree and analysed program, handed on to code
// generation. The phases join here as they are built; until the front end is wired in, the
// source is read and the compile stops with a clear message.
#include <iostream>
#include <string>

#include "driver/basic_compiler.h"

bool BasicCompiler::compile_source() {
    if (module_mode || !module_files.empty())
        std::cerr << "Compiling module: " << source_file << std::endl;
    std::string text;
    if (!read_source_file(text)) return false;
    std::cerr << "Error: the compiler's front end is not available yet" << std::endl;
    return false;
}
