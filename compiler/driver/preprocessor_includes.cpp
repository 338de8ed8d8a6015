// The include pass: $INCLUDE lines inside comments are replaced by the named file (which goes through
// both passes itself), and $LIB lines inside comments record a library for the link.
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "driver/file_util.h"
#include "driver/preprocessor.h"
#include "driver/preprocessor_state.h"

namespace fs = std::filesystem;

SourceLineMap g_pp_line_map;
std::vector<std::string> g_pp_included_files;

namespace {

// Files nest ten levels below the main file; the file at the eleventh is still inserted, but an
// $INCLUDE it would expand is an error naming the whole chain: dropping it would lose code.
constexpr int kMaxIncludeDepth = 10;

// An $INCLUDE line whose expansion is in progress: the name it gives, its line, and the included
// file's name in run-time messages and index in the line map.
struct IncludeLevel {
    std::string name;
    uint32_t line;
    std::string shown;
    uint32_t file;
};
// Outermost first; the main file has no level here.
std::vector<IncludeLevel> g_include_stack;

// Records count lines just written for line line_number of the file being expanded, exact when
// the text is that line's. In the main file's lines they all stand for its outermost $INCLUDE line.
void note_lines(uint32_t count, uint32_t line_number, bool exact) {
    if (g_include_stack.empty()) {
        g_pp_line_map.add(line_number, count, exact, {0, line_number});
        return;
    }
    g_pp_line_map.add(g_include_stack.front().line, count, exact, {g_include_stack.back().file, line_number});
}

// How an included file is named in run-time messages: as its $INCLUDE wrote it, under the folder
// of the file that includes it.
std::string shown_name(const std::string& name) {
    fs::path path(name);
    if (g_include_stack.empty() || path.is_absolute()) return name;
    return (fs::path(g_include_stack.back().shown).parent_path() / path).lexically_normal().generic_string();
}

void report_include_depth(const std::string& name, uint32_t line_number) {
    std::string message = "Include depth limit exceeded (more than " + std::to_string(kMaxIncludeDepth) +
                          " levels): '" + name + "' included from ";
    std::string here = "line " + std::to_string(line_number);
    for (auto it = g_include_stack.rbegin(); it != g_include_stack.rend(); ++it) {
        message += it->name + " " + here + " < ";
        here = "line " + std::to_string(it->line);
    }
    g_pp_errors.push_back(message + here);
}

// The file's own identity, so that a file reached under another name still counts as itself.
std::string file_identity(const fs::path& path) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(path, ec);
    return ec ? std::string() : canonical.string();
}

// Files that include each other many times over multiply: three files that each include the next
// a hundred times already make a million lines. The expanded text of one module is bounded; the
// $INCLUDE that would pass the bound is reported and nothing more is expanded.
constexpr std::size_t kMaxExpandedBytes = 16u << 20;
const char* const kTooLargeMessage = "Include expansion too large (over 16 MB)";

struct ExpansionBudget {
    std::size_t used = 0;
    bool exhausted = false;
};
ExpansionBudget g_budget;

// Counts an included file's text; false (reported once) when it would pass the bound.
bool take_from_budget(std::size_t bytes, const std::string& name, uint32_t line_number) {
    if (g_budget.exhausted) return false;
    if (g_budget.used + bytes <= kMaxExpandedBytes) {
        g_budget.used += bytes;
        return true;
    }
    g_budget.exhausted = true;
    g_pp_errors.push_back(std::string(kTooLargeMessage) + ": '" + name + "' in line " + std::to_string(line_number));
    return false;
}

const char* const kQbBuiltinText =
    "TYPE RegType: ax AS INTEGER: bx AS INTEGER: cx AS INTEGER: dx AS INTEGER: bp AS INTEGER: "
    "si AS INTEGER: di AS INTEGER: flags AS INTEGER: END TYPE: TYPE RegTypeX: ax AS INTEGER: "
    "bx AS INTEGER: cx AS INTEGER: dx AS INTEGER: bp AS INTEGER: si AS INTEGER: di AS INTEGER: "
    "flags AS INTEGER: ds AS INTEGER: es AS INTEGER: END TYPE: DECLARE SUB INTERRUPT (intnum AS INTEGER, "
    "inreg AS RegType, outreg AS RegType): DECLARE SUB INTERRUPTX (intnum AS INTEGER, inreg AS RegTypeX, "
    "outreg AS RegTypeX)\n";

bool is_word_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool ends_with(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// REM (any case) as a whole word at i of line.
bool rem_word_at(std::string_view line, std::size_t i) {
    if (i + 3 > line.size() || upper(line.substr(i, 3)) != "REM") return false;
    if (i > 0 && is_word_char(line[i - 1])) return false;
    return i + 3 == line.size() || !is_word_char(line[i + 3]);
}

bool contains_rem_word(const std::string& upper_text) {
    for (std::size_t i = upper_text.find("REM"); i != std::string::npos; i = upper_text.find("REM", i + 1))
        if (rem_word_at(upper_text, i)) return true;
    return false;
}

bool apostrophe_outside_quotes(std::string_view text) {
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        else if (c == '\'' && !quoted) return true;
    }
    return false;
}

// Where the first comment (an apostrophe or the word REM) outside quotes begins in front of pos.
std::size_t comment_start(std::string_view line, std::size_t pos) {
    bool quoted = false;
    for (std::size_t i = 0; i < pos && i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') quoted = !quoted;
        else if (!quoted && (c == '\'' || rem_word_at(line, i))) return i;
    }
    return std::string_view::npos;
}

// Statements in front of a comment that carries an $INCLUDE: they stay, on a line of their own.
std::string code_before_comment(const std::string& line, std::size_t pos) {
    if (!meta_starts_comment(line, pos)) return "";
    std::string code = line.substr(0, comment_start(line, pos));
    return code.find_first_not_of(" \t") == std::string::npos ? "" : code;
}

// The text between the first apostrophe at or after from and the next one.
std::optional<std::string> quoted_name(const std::string& line, std::size_t from) {
    std::size_t open = line.find('\'', from);
    if (open == std::string::npos) return std::nullopt;
    std::size_t close = line.find('\'', open + 1);
    if (close == std::string::npos) return std::nullopt;
    return line.substr(open + 1, close - open - 1);
}

bool file_exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

// $LIB: 'name' records folder joined with the library's base name.
void record_library(const std::string& name, const std::string& base_folder) {
    fs::path path = name;
    if (!path.is_absolute() && !base_folder.empty()) path = fs::path(base_folder) / name;
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (!ec) path = absolute;
    std::string base = path.filename().string();
    std::string up = upper(base);
    if (up.size() > 6 && ends_with(up, ".DLL.A")) base.resize(base.size() - 6);
    else if (up.size() > 2 && ends_with(up, ".A")) base.resize(base.size() - 2);
    if (base.size() > 3 &&
        (base.compare(0, 3, "lib") == 0 || base.compare(0, 3, "LIB") == 0 || base.compare(0, 3, "Lib") == 0))
        base = base.substr(3);
    fs::path folder = path.parent_path();
    if (!file_exists(path) && !file_exists(folder / (base + ".dll")))
        std::cerr << " Warning: $LIB: neither " << path.string() << " nor " << base
                  << ".dll is there (make the DLL first)" << std::endl;
    std::string entry = (folder / base).string();
    for (const auto& lib : g_pp_libs)
        if (lib == entry) return;
    g_pp_libs.push_back(entry);
}

// Whether an $INCLUDE at pos of the line is to be expanded (warns about one outside a comment).
bool include_wanted(const std::string& line, std::size_t pos) {
    std::string before = line.substr(0, pos);
    std::string before_upper = upper(before);
    if (!meta_starts_comment(line, pos)) {
        if (apostrophe_outside_quotes(before)) return false;
        if (before_upper.find("REM") != std::string::npos) return false;
    }
    if (before.find('\'') != std::string::npos) return true;
    if (contains_rem_word(before_upper)) return true;
    std::cerr << " Warning: $INCLUDE must be preceded by REM or an apostrophe; line left unexpanded:\n   " << line
              << std::endl;
    return false;
}

// Only regular files: a folder, a device or a pipe named in an $INCLUDE counts as not found
// (reading /dev/zero or a FIFO would never end).
std::optional<std::string> read_file(const fs::path& path) {
    std::string text;
    if (!read_whole_file(path, text)) return std::nullopt;
    return text;
}

// An include file as found from one folder: where it is, its identity and its text (none when
// it is not there).
struct IncludeFile {
    fs::path path;
    std::string identity;
    std::optional<std::string> content;
};

// By folder and name: a file included many times over is looked up, resolved and read once per
// module, not once per $INCLUDE line.
std::map<std::pair<std::string, std::string>, IncludeFile> g_include_files;

const IncludeFile& find_include(const std::string& base_folder, const std::string& name) {
    auto key = std::make_pair(base_folder, name);
    if (auto found = g_include_files.find(key); found != g_include_files.end()) return found->second;
    IncludeFile file;
    if (!base_folder.empty()) {
        file.path = fs::path(base_folder) / name;
        file.content = read_file(file.path);
    }
    if (!file.content) {
        file.path = name;
        file.content = read_file(file.path);
    }
    if (file.content) {
        // A UTF-8 mark opens many an editor's file; it is no part of the program.
        drop_utf8_bom(*file.content);
        use_line_feeds(*file.content);
        file.identity = file_identity(file.path);
        g_pp_included_files.push_back(file.path.string());
    }
    return g_include_files.emplace(std::move(key), std::move(file)).first->second;
}

// What an $INCLUDE line stands for: an include file expanded in its place, or a text.
struct Expansion {
    const IncludeFile* file = nullptr;  // the file, named name, or
    std::string name;
    std::string text;  // the text, ending with a line feed
    bool exact;        // the text stands for the line itself (a comment in its place)
};

// What replaces an $INCLUDE line, or nothing when the line stays as it is.
// Where a line of the file being read stands, for an error message.
std::string in_line(uint32_t line_number) {
    std::string where = "in line " + std::to_string(line_number);
    if (!g_include_stack.empty()) where += " of " + g_include_stack.back().name;
    return where;
}

// A meta-command word at the start of a comment whose form is not word, a colon and a name
// between apostrophes is reported: the lexer would read the line as a plain comment, and the
// file or library would be left out without a word.
bool malformed_meta(const std::string& line, const std::string& up, const std::string& word, const std::string& message,
                    uint32_t line_number) {
    for (std::size_t at = up.find(word); at != std::string::npos; at = up.find(word, at + 1)) {
        const std::size_t after = at + word.size();
        if (after < up.size() && is_word_char(up[after])) continue;
        if (!meta_starts_comment(line, at)) continue;
        if (after < up.size() && up[after] == ':' && quoted_name(line, after + 1)) return false;
        g_pp_errors.push_back(message + " " + in_line(line_number));
        return true;
    }
    return false;
}

std::optional<Expansion> plan_include(const std::string& line, std::size_t pos, const std::string& base_folder,
                                      int depth, const std::set<std::string>& chain, uint32_t line_number) {
    auto name = quoted_name(line, pos + 9);
    if (!name) return std::nullopt;
    if (name->find('\0') != std::string::npos) {  // the file system would read the name only up to it
        g_pp_errors.push_back("NUL character in include file name in line " + std::to_string(line_number));
        return std::nullopt;
    }
    if (g_budget.exhausted) return std::nullopt;
    if (chain.count(*name)) return Expansion{nullptr, "", "REM [circular include skipped: " + *name + "]\n", true};
    const IncludeFile& file = find_include(base_folder, *name);
    if (!file.content) {
        std::string last = upper(fs::path(*name).filename().string());
        if (last == "QB.BI" || last == "QBX.BI") return Expansion{nullptr, "", kQbBuiltinText, false};
        // A program built without part of its source would be reported as built.
        g_pp_errors.push_back("Include file not found: '" + *name + "' " + in_line(line_number));
        return Expansion{nullptr, "", "REM [include file not found: " + *name + "]\n", true};
    }
    if (!file.identity.empty() && chain.count(file.identity))
        return Expansion{nullptr, "", "REM [circular include skipped: " + *name + "]\n", true};
    if (depth > kMaxIncludeDepth) {
        report_include_depth(*name, line_number);
        return std::nullopt;
    }
    if (!take_from_budget(file.content->size(), *name, line_number)) return std::nullopt;
    return Expansion{&file, *name, "", false};
}

void append_preprocessed(const std::string& source, const std::string& base_folder, int depth,
                         const std::set<std::string>& chain, std::string& out);

uint32_t count_lines(std::string_view text) {
    uint32_t n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

// The included file goes through both passes straight into out: an include bomb's text is
// written once, not copied again at every level.
void append_expansion(const Expansion& expansion, int depth, const std::set<std::string>& chain, uint32_t line_number,
                      bool exact, std::string& out) {
    if (!expansion.file) {
        out += expansion.text;
        note_lines(count_lines(expansion.text), line_number, exact);
        return;
    }
    std::set<std::string> inner = chain;
    inner.insert(expansion.name);
    if (!expansion.file->identity.empty()) inner.insert(expansion.file->identity);
    std::string shown = shown_name(expansion.name);
    uint32_t file = g_pp_line_map.file_index(shown);
    g_include_stack.push_back(IncludeLevel{expansion.name, line_number, std::move(shown), file});
    append_preprocessed(*expansion.file->content, expansion.file->path.parent_path().string(), depth + 1, inner, out);
    g_include_stack.pop_back();
    out += '\n';
    note_lines(1, line_number, false);
}

// An unchanged line, the line_number-th of its file; every line of the result ends with a line
// feed, the last one of the file too.
void keep_line(std::string& out, std::string_view line, uint32_t line_number) {
    out += line;
    out += '\n';
    note_lines(1, line_number, true);
}

}  // namespace

void SourceLineMap::clear() {
    lines_.clear();
    files_.assign(1, std::string());
}

void SourceLineMap::add(uint32_t source_line, uint32_t count, bool exact, FileLine from) {
    for (uint32_t i = 0; i < count; ++i) lines_.push_back(Origin{source_line, from.line, from.file, exact});
}

SourceLineMap::FileLine SourceLineMap::to_file_line(uint32_t line) const {
    if (lines_.empty() || line == 0) return {0, line};
    if (line > lines_.size()) return {0, to_source(line, 1).first};
    const Origin& origin = lines_[line - 1];
    return {origin.file, origin.file_line};
}

uint32_t SourceLineMap::file_index(const std::string& name) {
    for (uint32_t i = 1; i < files_.size(); ++i)
        if (files_[i] == name) return i;
    files_.push_back(name);
    return static_cast<uint32_t>(files_.size() - 1);
}

std::pair<uint32_t, uint32_t> SourceLineMap::to_source(uint32_t line, uint32_t column) const {
    if (lines_.empty() || line == 0) return {line, column};
    if (line > lines_.size()) return {lines_.back().line + (line - static_cast<uint32_t>(lines_.size())), column};
    const Origin& origin = lines_[line - 1];
    return {origin.line, origin.exact && origin.file == 0 ? column : 1};
}

SourceLineMap::Place SourceLineMap::place(uint32_t line, uint32_t column) const {
    if (line == 0 || line > lines_.size() || lines_[line - 1].file == 0) {
        auto [l, c] = to_source(line, column);
        return {files_[0], l, c};
    }
    const Origin& origin = lines_[line - 1];
    return {files_[origin.file], origin.file_line, origin.exact ? column : 1};
}

std::string SourceLineMap::Place::text() const {
    const std::string at = std::to_string(line) + ":" + std::to_string(column);
    return file.empty() ? at : file + ":" + at;
}

std::string source_position(uint32_t line, uint32_t column) { return g_pp_line_map.place(line, column).text(); }

bool meta_starts_comment(std::string_view line, std::size_t pos) {
    std::size_t start = comment_start(line, pos);
    if (start == std::string_view::npos) return false;
    for (std::size_t k = start + (line[start] == '\'' ? 1 : 3); k < pos; ++k)
        if (line[k] != ' ' && line[k] != '\t') return false;
    return true;
}

namespace {

void append_preprocessed(const std::string& source, const std::string& base_folder, int depth,
                         const std::set<std::string>& chain, std::string& out) {
    std::string text = preprocess_conditionals(source);
    if (depth == 0) g_budget.used = text.size();
    uint32_t line_number = 0;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        std::string_view view = std::string_view(text).substr(begin, end - begin);
        begin = end + 1;
        ++line_number;
        if (view.find('$') == std::string_view::npos) {  // neither $LIB nor $INCLUDE
            keep_line(out, view, line_number);
            continue;
        }
        std::string line(view);
        std::string up = upper(line);
        if (malformed_meta(line, up, "$INCLUDE", "$INCLUDE must read $INCLUDE: 'file name'", line_number) ||
            malformed_meta(line, up, "$LIB", "$LIB must read $LIB: 'library name'", line_number)) {
            keep_line(out, line, line_number);
            continue;
        }

        std::optional<Expansion> expansion;
        std::size_t lib = up.find("$LIB:");
        auto lib_name = lib == std::string::npos ? std::nullopt : quoted_name(line, lib + 5);
        if (lib_name && meta_starts_comment(line, lib)) {
            record_library(*lib_name, base_folder);
        } else if (std::size_t inc = up.find("$INCLUDE:"); inc != std::string::npos && include_wanted(line, inc)) {
            expansion = plan_include(line, inc, base_folder, depth, chain, line_number);
        }
        if (expansion) {
            std::string code = code_before_comment(line, up.find("$INCLUDE:"));
            if (!code.empty()) {
                out += code + '\n';
                note_lines(1, line_number, true);
            }
            append_expansion(*expansion, depth, chain, line_number, expansion->exact && code.empty(), out);
            continue;
        }
        keep_line(out, line, line_number);
    }
}

}  // namespace

std::string preprocess_includes(const std::string& source, const std::string& base_folder, int depth,
                                std::set<std::string> chain) {
    if (depth == 0) {
        g_pp_line_map.clear();
        g_budget = ExpansionBudget{};
        g_include_stack.clear();
        g_include_files.clear();
        g_pp_included_files.clear();
    }
    std::string out;
    out.reserve(source.size() + source.size() / 8);
    append_preprocessed(source, base_folder, depth, chain, out);
    return out;
}
