// Auto-case: keywords take the keyword list's spelling, every other name the spelling of its
// first occurrence in the module. Also the "?" shortcut for PRINT.
#include "editor/buffer.h"

#include <unordered_set>

void Buffer::build_variable_map(VariableMap& map) const {
    for (const std::string& line : lines)
        for_each_word(line, [&](int, const std::string& word) {
            if (!is_keyword(word)) map.emplace(word, word);
        });
}

void Buffer::build_variable_map_for(int line, VariableMap& map) const {
    std::unordered_set<std::string, CIHash, CIEqual> wanted;
    for_each_word(lines[line], [&](int, const std::string& word) {
        if (!is_keyword(word)) wanted.insert(word);
    });
    // The line itself holds each name, so the scan ends at the latest there.
    for (int i = 0; i <= line && map.size() < wanted.size(); ++i)
        for_each_word(lines[i], [&](int, const std::string& word) {
            if (wanted.count(word)) map.emplace(word, word);
        });
}

void Buffer::autocase_single_line(int line, const VariableMap& map) {
    if (!valid_line(line)) return;
    std::string copy = lines[line];
    for_each_word(lines[line], [&](int pos, const std::string& word) {
        const std::string* spelling = keyword_spelling(word);
        if (!spelling) {
            auto it = map.find(word);
            if (it != map.end()) spelling = &it->second;
        }
        if (spelling && *spelling != word) copy.replace(pos, word.size(), *spelling);
    });
    if (copy == lines[line]) return;
    lines[line] = std::move(copy);
    touch(line, 1, 1);
}

void Buffer::autocase_line(int line) {
    if (!valid_line(line)) return;
    expand_print_shortcut(line);
    VariableMap map;
    build_variable_map_for(line, map);
    autocase_single_line(line, map);
}

// The rest of src from i up to the next ':' outside double quotes (the items of DATA).
static size_t skip_data_items(const std::string& src, size_t i) {
    bool quoted = false;
    while (i < src.size() && (quoted || src[i] != ':')) {
        if (src[i] == '"') quoted = !quoted;
        ++i;
    }
    return i;
}

// "PRINT" for a "?" at src[i], with a blank before it unless out already ends in a separator,
// and one after it unless a separator follows.
static std::string print_for_question_mark(const std::string& out, const std::string& src, size_t i) {
    auto separator = [](char c) { return c == ' ' || c == '\t' || c == ':'; };
    std::string repl;
    if (!out.empty() && !separator(out.back())) repl += ' ';
    repl += "PRINT";
    if (i + 1 < src.size() && !separator(src[i + 1])) repl += ' ';
    return repl;
}

void Buffer::expand_print_shortcut(int line) {
    if (!valid_line(line) || lines[line].find('?') == std::string::npos) return;
    const std::string& src = lines[line];
    std::string out;
    out.reserve(src.size() + 16);
    int cursor_shift = 0;
    bool in_string = false;
    size_t i = 0;
    while (i < src.size()) {
        char c = src[i];
        if (c == '"') in_string = !in_string;
        if (in_string || c == '"' || (c != '\'' && c != '?' && !ascii_alpha(c))) {
            out += src[i++];
        } else if (c == '\'') {
            out.append(src, i, std::string::npos);
            break;
        } else if (c == '?') {
            std::string repl = print_for_question_mark(out, src, i);
            if (line == cursor_line && static_cast<int>(i) < cursor_col)
                cursor_shift += static_cast<int>(repl.size()) - 1;
            out += repl;
            ++i;
        } else {
            size_t start = i++;
            while (i < src.size() && (autocase_word_char(src[i]) || src[i] == '.')) ++i;
            std::string word = src.substr(start, i - start);
            out += word;
            size_t rest = i;
            if (CIEqual()(word, "REM")) rest = src.size();
            else if (CIEqual()(word, "DATA")) rest = skip_data_items(src, i);
            out.append(src, i, rest - i);
            i = rest;
        }
    }
    if (out != src) {
        lines[line] = std::move(out);
        cursor_col += cursor_shift;
        touch(line, 1, 1);
    }
}
