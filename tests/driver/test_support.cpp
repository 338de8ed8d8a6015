#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "driver/host/host.h"

namespace test {

fs::path scratch_dir(const std::string& name) {
    fs::path dir = fs::path(TSL6_TEST_WORK) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

int run(const std::vector<std::string>& argv, std::string& output) {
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
    // The wine-run script sends standard error elsewhere so that Wine's own noise stays out.
    int code = ts::host::run_program({"/bin/sh", "-c", "\"$0\" \"$1\" >\"$2\" 2>\"$3\" </dev/null", kWineRun,
                                      exe.string(), out.string(), err.string()});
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
    for (auto& w : storage) ptrs.push_back(w.data());
    ptrs.push_back(nullptr);
}

}  // namespace test
