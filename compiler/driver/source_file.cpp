#include <iostream>

#include "driver/basic_compiler.h"
#include "driver/file_util.h"

bool BasicCompiler::read_source_file(std::string& text) {
    std::string bytes;
    if (!read_whole_file(source_file, bytes)) {
        std::cerr << "Error: Cannot open file: " << source_file << std::endl;
        return false;
    }
    drop_utf8_bom(bytes);
    // The text-mode reading of a Windows host: a CR LF pair arrives as one line feed.
    text.clear();
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += bytes[i];
    }
    line_count = 1;
    for (char c : text)
        if (c == '\n') ++line_count;
    return true;
}
