// Host services that are the same on every host.
#include "host/host.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace host {

// Gives the services that need no system calls of their own: reading a file, scratch folders,
// absolute paths, the check of Windows file names and the splitting of parameters. They rest on
// std::filesystem with error codes, so a failure there comes back as false, an empty string or the
// unchanged path. The scratch folder builds on private_temp_dir, and the name check on kPathSep,
// both supplied by the host.
bool read_file(const std::string& path, std::string& bytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Replaced once the file is open, so the caller's string is unchanged when the result is
    // false.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

std::string make_scratch_folder() {
    std::string base = private_temp_dir();
    if (base.empty()) return {};
    // Seeded once per run. The number need not be unique, because creating the folder decides
    // whether the name is free.
    static std::mt19937 pick{std::random_device{}()};
    for (int tries = 0; tries < 100; ++tries) {
        std::string path = base + "job-" + std::to_string(pick() % 100000000u);
        std::error_code ec;
        if (std::filesystem::create_directory(path, ec)) return path;
        // create_directory returns false without an error when the folder already exists, and then
        // another number is tried. A real error would repeat, so it ends the search.
        if (ec) return {};
    }
    return {};
}

void remove_tree(const std::string& path) {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}

std::string full_path(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(path, ec);
    // Cleans the text of the path alone: "/a/./b/../c" becomes "/a/c", links are not followed and
    // the file need not exist.
    return ec ? path : abs.lexically_normal().string();
}

std::string windows_name_fault(const std::string& path) {
    const bool windows = kPathSep == '\\';
    const char* separators = windows ? "\\/" : "/";
    size_t i = 0;
    // Skips a device prefix or a drive such as "C:", whose question mark or colon is allowed there
    // and would be reported otherwise.
    if (windows && (path.rfind("\\\\?\\", 0) == 0 || path.rfind("\\\\.\\", 0) == 0)) i = 4;
    else if (windows && path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') i = 2;
    for (size_t name = i; i < path.size(); ++i) {
        const char c = path[i];
        const unsigned char u = static_cast<unsigned char>(c);
        // strchr also finds the terminating zero, so a zero byte has to be excluded to reach the
        // control character test.
        if (c != '\0' && std::strchr(separators, c)) {
            name = i + 1;
            continue;
        }
        if (u >= 32 && !std::strchr("<>:\"|?*\\", c)) continue;
        // Reports the whole name around the character: "/tmp/a?b/c.exe" gives '?' in "a?b".
        std::string shown = path.substr(name, path.find_first_of(separators, i) - name);
        for (char& s : shown)
            if (static_cast<unsigned char>(s) < 32) s = '?';
        std::string what = u < 32 ? "control character " + std::to_string(u) : "'" + std::string(1, c) + "'";
        return "Windows names cannot hold " + what + " (in " + shown + ")";
    }
    return {};
}

std::vector<std::string> split_params(const std::string& params) {
    std::vector<std::string> args;
    std::string arg;
    bool in_arg = false, quoted = false;
    for (char c : params) {
        if (c == '"') {
            quoted = !quoted;
            // A quote alone starts an argument, so a pair with nothing between it gives an empty
            // one. Quotes may also stand inside a word: x"y z" is the single argument xy z.
            in_arg = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (in_arg) args.push_back(arg);
            arg.clear();
            in_arg = false;
        } else {
            arg += c;
            in_arg = true;
        }
    }
    if (in_arg) args.push_back(arg);
    return args;
}

}  // namespace host
