/*
 * Gives the driver tests their folders, files and child processes. A test works in a folder below
 * TSL6_TEST_WORK that scratch_dir empties first, and files are handled as raw bytes, so damaged
 * objects and line ends stay exact. Programs are started through ts::host::run_program; where a
 * test needs their output it goes to a file that is read back once the program has ended.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "driver/host/host.h"

namespace test {

// Deletes what an earlier run left there, so two tests that use the same name would erase each
// other's files.
fs::path scratch_dir(const std::string& name) {
    fs::path dir = fs::path(TSL6_TEST_WORK) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A file that can't be opened gives an empty string, not an error.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

int run(const std::vector<std::string>& argv, std::string& output) {
    // There is a current test only while one is running, so run can't be called from outside a
    // test. A second call in the same test uses the same log file.
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fs::path log = fs::path(TSL6_TEST_WORK) / (std::string(info->test_suite_name()) + "." + info->name() + ".log");
    fs::create_directories(log.parent_path());
    int code = ts::host::run_program(argv, log.string());
    output = read_file(log);
    return code;
}

int run_under_wine(const fs::path& exe, std::string& output) {
    fs::path out = exe;
    out += ".stdout";
    fs::path err = exe;
    err += ".stderr";
    // Standard error goes elsewhere so that Wine's own noise stays out. A run that Wine itself
    // failed around (scripts/wine-host-fault) says nothing about the program: it runs once more.
    const std::string fault = (fs::path(kWineRun).parent_path() / "wine-host-fault").string();
    int code = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The paths are passed as arguments $0 to $3 and not pasted into the command, so blanks
        // and quotes in them need no escaping.
        code = ts::host::run_program({"/bin/sh", "-c", "\"$0\" \"$1\" >\"$2\" 2>\"$3\" </dev/null", kWineRun,
                                      exe.string(), out.string(), err.string()});
        // Exit code 0 from the fault script means that Wine failed, and the loop goes round once
        // more. Another code ends it, and the second result stands whatever it is.
        if (ts::host::run_program({fault, err.string()}, "/dev/null") != 0) break;
    }
    output = read_file(out);
    return code;
}

fs::path assemble(const fs::path& dir, const std::string& name, const std::string& text) {
    fs::path src = dir / (name + ".asm"), obj = dir / (name + ".obj");
    write_file(src, text);
    int code = ts::host::run_program({"nasm", "-O1", "-f", "win64", src.string(), "-o", obj.string()});
    EXPECT_EQ(code, 0) << "nasm failed on " << src;
    return obj;
}

Args::Args(std::vector<std::string> words) : storage(std::move(words)) {
    // The pointers lead into storage, so it must not change afterwards, and a copy of an Args
    // would still point at the first one's strings. The closing null pointer is what argc() leaves
    // out of its count.
    for (auto& w : storage) ptrs.push_back(w.data());
    ptrs.push_back(nullptr);
}

}  // namespace test
