// tsl6: the compiler's entry. Everything happens in one BasicCompiler; a standard exception that
// escapes it is reported once and ends the run with exit code 1.
#include <exception>
#include <iostream>

#include "driver/basic_compiler.h"

int main(int argc, char** argv) {
    try {
        BasicCompiler compiler;
        compiler.leave_memory_to_exit = true;
        return compiler.compile(argc, argv) ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "Fatal error: " << e.what() << std::endl;
        return 1;
    }
}
