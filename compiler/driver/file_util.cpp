/*
 * Claims and removes temporary files, tests paths, and reads and normalises source text. The
 * functions share no state and report failure through their results or not at all, without
 * printing or, for file system tests, throwing.
 */
#include "driver/file_util.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/host/host.h"

namespace fs = std::filesystem;

std::string claim_temp_file(const std::string& wanted) {
    if (ts::host::create_new_file(wanted)) return wanted;
    fs::path p(wanted);
    std::error_code ec;
    // Creation failed though nothing is there, so the place itself is unusable and other names
    // would not help.
    if (!fs::exists(p, ec)) return "";
    for (int n = 2; n < 1000; ++n) {
        // link.log is followed by link-2.log, up to link-999.log.
        fs::path alt = p.parent_path() / (p.stem().string() + "-" + std::to_string(n) + p.extension().string());
        if (ts::host::create_new_file(alt.string())) return alt.string();
        std::error_code ec;
        if (!fs::exists(alt, ec)) break;  // not taken, just not creatable
    }
    return "";
}

void remove_quietly(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

bool path_exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

void drop_utf8_bom(std::string& text) {
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
}

// Works in place: out never passes i, so the character looked ahead at is still unchanged.
// "a\r\nb\rc" becomes "a\nb\nc".
void use_line_feeds(std::string& text) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            text[out++] = text[i];
        } else if (i + 1 == text.size() || text[i + 1] != '\n') {
            text[out++] = '\n';
        }
    }
    text.resize(out);
}

bool read_whole_file(const fs::path& path, std::string& bytes) {
    // A folder, a device or a pipe is no file to read: /dev/zero never ends and a FIFO blocks.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    // bytes is replaced only on success; an empty file gives an empty string and true.
    bytes = std::move(buffer).str();
    return true;
}
