// Fuzz target for the whole build: an input that the front end accepts (front_end.h) is also
// compiled by the installed compiler, which assembles and links it. NASM or the linker failing
// after the front end passed is a finding: the compiler let through a program it could not
// build. A link that fails only because the program calls a procedure that nothing defines, or
// names a library that is not there, is the program's own fault and no finding.
//
// The compiler is $TSL6_FUZZ_COMPILER, else the one this target was configured with. A finding
// aborts (libFuzzer keeps the input), unless $TSL6_FUZZ_FINDINGS names a folder: the input and
// the compiler's output are then written there and the run goes on, so that a long run can
// count what it found.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "driver/host/host.h"
#include "front_end.h"

namespace fs = std::filesystem;

namespace {

std::string compiler_path;
fs::path work;

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool write_all(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

bool runtime_symbol(const std::string& symbol) {
    for (const char* prefix : {"rt_", "TSL6", "SDL_", "__"})
        if (symbol.rfind(prefix, 0) == 0) return true;
    return false;
}

// What went wrong with a build that the front end accepted, or "" when nothing did.
std::string finding(int code, const std::string& log) {
    if (code == 0) return "";
    if (code != 1) return "the compiler ended with exit code " + std::to_string(code);
    if (log.find("Error: nasm failed") != std::string::npos) return "NASM failed";
    if (log.find("Error: linker failed") == std::string::npos) return "";
    static const std::string undefined = "undefined reference to `";
    bool own_fault = false;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // only the linker's lines count, and in them not the quoted symbol: a program may call
        // an undefined SUB named "relocation5", which the compiler's explanation names too
        if (line.find("ld: ") == std::string::npos) continue;
        if (auto at = line.find(undefined); at != std::string::npos) {
            const std::string symbol = line.substr(at + undefined.size(), line.find('\'', at) - at - undefined.size());
            // a procedure the compiler reports as undefined is the program's, whatever its name
            const bool explained = log.find("Error: " + symbol + " is called but not defined") != std::string::npos;
            if (runtime_symbol(symbol) && !explained) return "the link failed";
            own_fault = true;
            continue;
        }
        if (line.find("multiple definition") != std::string::npos || line.find("relocation") != std::string::npos)
            return "the link failed";
        if (line.find("cannot find -l") != std::string::npos) own_fault = true;
    }
    return own_fault ? "" : "the link failed";
}

void report(const std::string& what, const std::string& text, const std::string& log) {
    const char* folder = std::getenv("TSL6_FUZZ_FINDINGS");
    if (folder == nullptr || *folder == '\0') {
        std::fprintf(stderr, "fuzz_build: %s after the front end passed:\n%s\n", what.c_str(), log.c_str());
        std::abort();
    }
    char name[32];
    std::snprintf(name, sizeof name, "finding-%016zx", std::hash<std::string>{}(text));
    write_all(fs::path(folder) / (std::string(name) + ".bas"), text);
    write_all(fs::path(folder) / (std::string(name) + ".log"), what + "\n" + log);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* chosen = std::getenv("TSL6_FUZZ_COMPILER");
    compiler_path = chosen != nullptr && *chosen != '\0' ? chosen : TSL6_FUZZ_COMPILER_DEFAULT;
    std::error_code ec;
    if (!fs::is_regular_file(compiler_path, ec)) {
        std::fprintf(stderr, "fuzz_build: no compiler at %s (build the native tree first, or set TSL6_FUZZ_COMPILER)\n",
                     compiler_path.c_str());
        std::exit(1);
    }
    work = ts::host::make_private_folder();
    if (work.empty()) {
        std::fprintf(stderr, "fuzz_build: cannot make a work folder\n");
        std::exit(1);
    }
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(work, ignored);
    });
    fuzz::silence_streams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!fuzz::front_end_accepts(text)) return 0;
    const fs::path source = work / "fuzz.bas", log = work / "fuzz.log";
    if (!write_all(source, text)) return 0;
    const int code = ts::host::run_program({compiler_path, source.string()}, log.string());
    const std::string output = read_all(log);
    if (const std::string what = finding(code, output); !what.empty()) report(what, text, output);
    return 0;
}
