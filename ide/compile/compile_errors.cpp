// The error search over a failed compile's output: the first "<message> at <line>:<column>"
// line, in the module named by the latest "Compiling module: " line before it, or by the message
// itself ("... in <module> at <line>:<column>", the link's report of a call); "at
// <file>:<line>:<column>" is a place in a file the module includes. Without one, the
// first error line is the message, and where it names its line in words ("Error: line 3: ...",
// "... in line 5") the cursor still goes there, in the module compiled at that point. Warnings
// carry positions too, but a failed compile is about its error: a warning line is taken only
// when no line tells of an error.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "compile/compile_job.h"
#include "program/modules.h"
#include "program/paths.h"

namespace {

const char kModulePrefix[] = "Compiling module: ";

// The module a "Compiling module: " name stands for: same path, else same file name.
std::string match_module(const std::string& name, const std::vector<std::string>& files) {
    for (const std::string& f : files)
        if (path_key(f) == path_key(name)) return f;
    for (const std::string& f : files)
        if (path_key(file_name_of(f)) == path_key(file_name_of(name))) return f;
    return name;
}

// An integer with leading blanks and an optional sign; false when no digit follows.
bool read_int(const std::string& s, size_t& i, long long& value) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    size_t digits = i;
    value = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        if (value < INT_MAX) value = value * 10 + (s[i] - '0');
        ++i;
    }
    if (i == digits) return false;
    if (negative) value = -value;
    return true;
}

// "<line>:<column>" at the start of s; end is where it ends.
bool read_position(const std::string& s, long long& line, long long& column, size_t& end) {
    end = 0;
    if (!read_int(s, end, line) || end >= s.size() || s[end] != ':') return false;
    ++end;
    return read_int(s, end, column);
}

// "<file>:<line>:<column>", the place of an error in an included file: the file is the text up to
// the first colon that digits, a colon and digits follow (a drive's colon is followed by none).
bool read_file_position(const std::string& s, std::string& file, long long& line, long long& column, size_t& end) {
    for (size_t colon = s.find(':', 1); colon != std::string::npos; colon = s.find(':', colon + 1)) {
        if (colon + 1 >= s.size() || s[colon + 1] < '0' || s[colon + 1] > '9') continue;
        const std::string rest = s.substr(colon + 1);
        if (!read_position(rest, line, column, end)) continue;
        file = s.substr(0, colon);
        end += colon + 1;
        return true;
    }
    return false;
}

bool only_blanks_from(const std::string& s, size_t i) {
    for (; i < s.size(); ++i)
        if (s[i] != ' ' && s[i] != '.' && s[i] != '\r') return false;
    return true;
}

// The line an error message names in words: "line N: ..." (the lowering's messages) or a final
// "in line N" (the preprocessor's). "in line N of FILE" names a line of an included file.
bool read_named_line(const std::string& s, long long& line) {
    for (size_t p = s.find("line "); p != std::string::npos; p = s.find("line ", p + 1)) {
        if (p > 0 && s[p - 1] != ' ') continue;
        size_t i = p + 5;
        if (i >= s.size() || s[i] < '0' || s[i] > '9' || !read_int(s, i, line) || line < 1) continue;
        if (i < s.size() && s[i] == ':') return true;
        if (p >= 3 && s.compare(p - 3, 3, "in ") == 0 && only_blanks_from(s, i)) return true;
    }
    return false;
}

// "Semantic warning: ...", " Warning: ...": the last word before the first colon is "warning".
bool is_warning_line(const std::string& s) {
    size_t colon = s.find(':');
    if (colon == std::string::npos) return false;
    std::string head = " " + s.substr(0, colon);
    while (head.back() == ' ' || head.back() == '\t') head.pop_back();
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return head.ends_with(" warning");
}

std::string without_leading_blanks(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    return b == std::string::npos ? std::string() : s.substr(b);
}

// A line of the output that names an error: its message, position and module.
struct Candidate {
    bool seen = false;
    CompileError error;
};

// A message whose place lies in another module of the program names it just before the
// position ("... in C:\p\util.bas at 4:5"); the module, or "" when the text names none.
std::string module_named_before(const std::string& text, const std::vector<std::string>& files) {
    for (const std::string& f : files) {
        const std::string tail = " in " + f;
        if (text.size() > tail.size() && text.compare(text.size() - tail.size(), 4, " in ") == 0 &&
            path_key(text.substr(text.size() - f.size())) == path_key(f))
            return f;
    }
    return "";
}

// The line's "<line>:<column>" after its last " at ", when it has one with a line of 1 or more.
// The message is the line without that position: what follows it ("Type mismatch at 3:5: the
// array ...") is part of what went wrong.
bool position_line(const std::string& l, const std::string& module, const std::vector<std::string>& files,
                   CompileError& e) {
    long long line, column;
    size_t at = l.rfind(" at "), end;
    if (at == std::string::npos) return false;
    const std::string place = l.substr(at + 4);
    std::string file;
    if (!read_position(place, line, column, end) && !read_file_position(place, file, line, column, end)) return false;
    if (line < 1) return false;
    const std::string named = module_named_before(l.substr(0, at), files);
    e.found = true;
    e.file = file;
    e.module = named.empty() ? module : named;
    e.message = without_leading_blanks(l.substr(0, at) + l.substr(at + 4 + end));
    e.line = static_cast<int>(std::min<long long>(line, INT_MAX));
    e.column = static_cast<int>(std::clamp<long long>(column, 1, INT_MAX));
    return true;
}

// An error line without a position; where it names its line in words, that line.
CompileError error_in_words(const std::string& l, const std::string& module) {
    CompileError e;
    e.message = without_leading_blanks(l);
    long long line;
    if (!read_named_line(e.message, line)) return e;
    e.found = true;
    e.module = module;
    e.line = static_cast<int>(std::min<long long>(line, INT_MAX));
    e.column = 1;
    e.column_known = false;
    return e;
}

bool upper_equal(const std::string& a, size_t at, const char* word) {
    for (size_t i = 0; word[i]; ++i)
        if (at + i >= a.size() || std::toupper(static_cast<unsigned char>(a[at + i])) != word[i]) return false;
    return true;
}

}  // namespace

namespace {

// The $INCLUDE lines of a text: each line's index and the file it names.
std::vector<std::pair<int, std::string>> includes_of(const std::vector<std::string>& lines) {
    std::vector<std::pair<int, std::string>> found;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        for (size_t at = l.find('$'); at != std::string::npos; at = l.find('$', at + 1)) {
            if (!upper_equal(l, at, "$INCLUDE:")) continue;
            const size_t open = l.find('\'', at + 9);
            const size_t close = open == std::string::npos ? open : l.find('\'', open + 1);
            if (close != std::string::npos)
                found.emplace_back(static_cast<int>(i), l.substr(open + 1, close - open - 1));
        }
    }
    return found;
}

// How the compiler names a file that an included file includes: under the includer's folder.
std::string nested_name(const std::string& includer, const std::string& name) {
    const std::filesystem::path path(name);
    if (path.is_absolute() || name.find(':') != std::string::npos) return name;
    return (std::filesystem::path(includer).parent_path() / path).lexically_normal().generic_string();
}

// Whether the included file named shown, or a file it includes in turn, is file.
bool leads_to(const std::string& shown, const std::string& file, const IncludeReader& read,
              std::vector<std::string>& seen) {
    if (path_key(shown) == path_key(file)) return true;
    if (!read || seen.size() > 64 || std::find(seen.begin(), seen.end(), path_key(shown)) != seen.end()) return false;
    seen.push_back(path_key(shown));
    std::vector<std::string> lines;
    if (!read(shown, lines)) return false;
    for (const auto& [index, name] : includes_of(lines))
        if (leads_to(nested_name(shown, name), file, read, seen)) return true;
    return false;
}

}  // namespace

int find_include_line(const std::vector<std::string>& lines, const std::string& file, const IncludeReader& read) {
    std::vector<std::string> seen;
    for (const auto& [index, name] : includes_of(lines))
        if (leads_to(name, file, read, seen)) return index;
    return -1;
}

CompileError find_compile_error(const std::vector<std::string>& lines, const std::vector<std::string>& source_files,
                                const std::string& source_path, uint32_t exit_code) {
    std::string module = source_path;
    // The first line of each kind: error lines in words, and warnings with and without a position.
    Candidate in_words, warning_at, warning_in_words;
    for (const std::string& l : lines) {
        size_t m = l.find(kModulePrefix);
        if (m != std::string::npos) {
            std::string name = l.substr(m + sizeof kModulePrefix - 1);
            while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
            module = match_module(name, source_files);
            continue;
        }
        bool warning = is_warning_line(l);
        CompileError e;
        if (position_line(l, module, source_files, e)) {
            if (!warning) return e;
            if (!warning_at.seen) warning_at = {true, e};
            continue;
        }
        if (l.find("rror") == std::string::npos) continue;
        Candidate& first = warning ? warning_in_words : in_words;
        if (!first.seen) first = {true, error_in_words(l, module)};
    }
    for (const Candidate* c : {&in_words, &warning_at, &warning_in_words}) {
        if (!c->seen) continue;
        CompileError e = c->error;
        if (!e.found) e.module = module;
        return e;
    }
    CompileError e;
    e.module = module;
    e.message = "Compilation failed (exit code " + std::to_string(static_cast<int32_t>(exit_code)) + ")";
    return e;
}
