/*
 * Takes paths apart and builds comparison keys from the text alone, so a path need not exist.
 */
#include "program/paths.h"

std::string path_key(const std::string& path) {
    std::string key = path;
    for (char& c : key) {
        // Only the letters A to Z are folded; other bytes stay as they are.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        else if (c == '/') c = '\\';
    }
    return key;
}

std::string dir_of(const std::string& path) {
    size_t sep = path.find_last_of("\\/");
    return sep == std::string::npos ? std::string() : path.substr(0, sep);
}

std::string file_name_of(const std::string& path) {
    size_t sep = path.find_last_of("\\/");
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string with_extension(const std::string& path, const char* ext) {
    std::string base = path;
    size_t dot = base.rfind('.');
    size_t sep = base.find_last_of("\\/");
    // A dot in a folder name starts no extension: "v1.2\main" with ".MAK" becomes "v1.2\main.MAK".
    if (dot != std::string::npos && (sep == std::string::npos || dot > sep)) base.erase(dot);
    return base + ext;
}
