// Helpers of the driver tests: scratch folders, files, processes and the installation tree.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test {

namespace fs = std::filesystem;

inline const fs::path kDist = TSL6_TEST_DIST;
inline const std::string kTsl6 = TSL6_TEST_EXE;
inline const std::string kWineRun = TSL6_TEST_WINE_RUN;
inline const fs::path kSourceRoot = TSL6_TEST_SOURCE_ROOT;

// A fresh, empty folder for one test, below the build tree.
fs::path scratch_dir(const std::string& name);

std::string read_file(const fs::path& p);
void write_file(const fs::path& p, const std::string& text);

// Runs a program with standard output and error captured together; returns its exit code.
int run(const std::vector<std::string>& argv, std::string& output);

// Runs a Windows program under Wine; its standard output alone is captured.
int run_under_wine(const fs::path& exe, std::string& output);

// Assembles NASM text into a COFF object with nasm; the object's path is returned.
fs::path assemble(const fs::path& dir, const std::string& name, const std::string& text);

// Builds argc/argv for parse_options and compile from a list of words.
struct Args {
    explicit Args(std::vector<std::string> words);
    int argc() const { return static_cast<int>(ptrs.size()) - 1; }
    char** argv() { return ptrs.data(); }
    std::vector<std::string> storage;
    std::vector<char*> ptrs;
};

}  // namespace test
