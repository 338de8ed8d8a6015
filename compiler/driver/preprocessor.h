// The source preprocessor: the conditional pass ($IF family, $LET, $ERROR, $WARNING) and the
// include pass ($INCLUDE and $LIB), run over a module's text before it is lexed.
//
// Both passes keep the line structure so that positions stay meaningful: dropped lines become empty
// lines, and an expanded $INCLUDE takes its line's place with the included lines and one empty line.
// The include pass also records, for the main file, which source line each expanded line came from
// (g_pp_line_map), so that diagnostics can name lines of the file the user edits.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/preprocessor_symbols.h"

// Symbol table of the conditions: the ten predefined symbols, then the $LET symbols.
extern PreprocessorSymbols g_pp_defs;
// Errors of the conditional pass, each "<message> in line <n>"; the driver prints and fails on them.
extern std::vector<std::string> g_pp_errors;

// Maps lines of the expanded main text back to the source: to lines of the main file, where lines
// that an $INCLUDE brought in (and the built-in QB.BI text) stand for the $INCLUDE line itself,
// column 1; and to the file that holds each line and its line and column there, for diagnostics
// and run-time line numbers.
class SourceLineMap {
public:
    // Where an expanded line stands in the source: file 0 is the main file.
    struct FileLine {
        uint32_t file;
        uint32_t line;
    };
    void clear();
    // Appends count expanded lines that stand for source_line of the main file, exact when the text
    // is that line's, and that come from line file_line of file.
    void add(uint32_t source_line, uint32_t count, bool exact, FileLine from);
    // The main file's line and column for a line and column of the expanded text.
    std::pair<uint32_t, uint32_t> to_source(uint32_t line, uint32_t column) const;
    // The file, line and column a position of the expanded text stands for: an included file's
    // own line (the column where the text is the line's own), else the main file's.
    struct Place {
        std::string file;  // as the included file is shown; empty for the main file
        uint32_t line;
        uint32_t column;
        // "<line>:<column>", or "<file>:<line>:<column>" in an included file.
        std::string text() const;
    };
    Place place(uint32_t line, uint32_t column) const;
    FileLine to_file_line(uint32_t line) const;
    // The index of an included file by the name it is shown under (registered once).
    uint32_t file_index(const std::string& name);
    // The name an included file is shown under; empty for the main file.
    const std::string& file_name(uint32_t file) const { return files_[file]; }
    std::size_t size() const { return lines_.size(); }

private:
    struct Origin {
        uint32_t line;
        uint32_t file_line;
        uint32_t file : 31;
        uint32_t exact : 1;
    };
    std::vector<Origin> lines_;
    std::vector<std::string> files_{std::string()};
};

// Filled by the top-level call of preprocess_includes.
extern SourceLineMap g_pp_line_map;
// The files that the include pass of the module read, as found.
extern std::vector<std::string> g_pp_included_files;

// "<line>:<column>" of the main source file for a position in the expanded text, or
// "<file>:<line>:<column>" of an included file; every reporter of " at <line>:<column>"
// diagnostics formats positions with it.
std::string source_position(uint32_t line, uint32_t column);
// The message with the positions it shows ("line N: ...", "at L:C", "<main_file>:L:C") mapped the
// same way (message_positions.cpp).
std::string map_message_positions(const std::string& message, const std::string& main_file);

// Include pass (runs the conditional pass first). depth is 0 for the main file; chain holds the
// names of the files whose expansion is in progress.
std::string preprocess_includes(const std::string& text, const std::string& base_folder, int depth,
                                std::set<std::string> chain);
// True when a comment starts before pos on the line and only spaces and tabs stand between.
bool meta_starts_comment(std::string_view line, std::size_t pos);

// Conditional pass over one file's text.
std::string preprocess_conditionals(const std::string& text);

// Condition evaluation. The result is meaningful only while error stays empty.
int pp_eval(const std::string& condition, std::string& error);
// The truth of one comparison "name op literal" (op one of = < > <= >= <>).
bool pp_compare(const std::string& name, const std::string& op, const std::string& literal);
int pp_compare_versions(std::string a, std::string b);
bool pp_truth_of_name(const std::string& name);
bool pp_is_number(const std::string& text);
double pp_val(const std::string& text);
std::string pp_ltrim(const std::string& text);
std::string pp_rtrim(const std::string& text);
std::string pp_trim(const std::string& text);
