#include <fstream>
#include <iostream>
#include <iterator>

#include "driver/basic_compiler.h"

bool BasicCompiler::read_source_file(std::string& text) {
    std::ifstream in(source_file);
    if (!in) {
        std::cerr << "Error: Cannot open file: " << source_file << std::endl;
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    line_count = 1;
    for (char c : text)
        if (c == '\n') ++line_count;
    return true;
}
