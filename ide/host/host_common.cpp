// Host services that are the same on every host.
#include "host/host.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace host {

bool read_file(const std::string& path, std::string& bytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

std::vector<std::string> split_params(const std::string& params) {
    std::vector<std::string> args;
    std::string arg;
    bool in_arg = false, quoted = false;
    for (char c : params) {
        if (c == '"') {
            quoted = !quoted;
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
