/*
 * Loads the source text, drops a UTF-8 byte order mark and settles line ends before lines are
 * counted.
 */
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
    use_line_feeds(bytes);
    text = std::move(bytes);
    // Counting starts at 1, so "a\nb\n" gives 3 and an empty file gives 1.
    line_count = 1;
    for (char c : text)
        if (c == '\n') ++line_count;
    return true;
}
