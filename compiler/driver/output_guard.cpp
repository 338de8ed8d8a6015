// An output name that is also one of the build's input files would destroy that file
// (tsl6 -o p.bas p.bas writes the program over its own source): such a build is refused before
// anything is written.
#include <filesystem>
#include <iostream>

#include "driver/basic_compiler.h"
#include "driver/generate_code.h"

namespace fs = std::filesystem;

namespace {

// Another spelling, a link or the same name: what counts is whether both name one existing file.
bool same_file(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

}  // namespace

std::vector<std::string> BasicCompiler::input_files() const {
    std::vector<std::string> inputs = {source_file};
    for (const auto* list : {&module_files, &objects, &archives, &lib_files})
        inputs.insert(inputs.end(), list->begin(), list->end());
    return inputs;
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
