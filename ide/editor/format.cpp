// Line formatting: Enter with auto-indent, re-formatting of a line the cursor left, and
// Beautify. All of it derives a line's level from the block events of the lines above it.
#include "editor/format.h"

#include <algorithm>

#include "editor/buffer.h"

static bool blank(char c) { return c == ' ' || c == '\t'; }

static size_t leading_blanks(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    return i;
}

std::string stripped_text(const std::string& line) { return line.substr(leading_blanks(line)); }

LineRule line_rule(const std::vector<BlockEv>& events) {
    LineRule r;
    for (size_t i = 0; i < events.size(); ++i) {
        const BlockEv& ev = events[i];
        if (i == 0 && ev.first_in_line) {
            r.outdent = ev.kind != 'O' ? 1 : 0;
            r.delta += ev.kind == 'C' ? 0 : 1;
        } else {
            r.delta += ev.kind == 'O' ? 1 : ev.kind == 'C' ? -1 : 0;
        }
    }
    return r;
}

// The levels of the kept lines 0..last of a text of count lines.
static std::vector<int> kept_levels(int count, int last) {
    std::vector<int> levels;
    bool in_decl_lib = false;
    int level = 0;
    for (int i = 0; i <= last && i < count; ++i) {
        LineRule r = line_rule(kept_block_events(i, in_decl_lib));
        level = std::max(level - r.outdent, 0);
        levels.push_back(level);
        level += r.delta;
    }
    return levels;
}

std::vector<int> indent_levels(const std::vector<std::string>& lines, int last) {
    keep_line_texts(lines);
    return kept_levels(static_cast<int>(lines.size()), last);
}

static std::string indented(int level, const std::string& stripped) {
    return stripped.empty() ? std::string() : std::string(kIndentUnit * level, ' ') + stripped;
}

// The width of the line after line (already cut at the cursor; the lines above it kept); a line
// that starts with a middle or closing keyword moves one level left first.
static int newline_width(int at, std::string& line) {
    int width = static_cast<int>(leading_blanks(line));
    std::string body = stripped_text(line);
    if (body.empty()) return width;
    bool in_decl_lib = false;
    for (int i = 0; i < at; ++i) kept_block_events(i, in_decl_lib);
    std::vector<BlockEv> events;
    block_events(line, events, &in_decl_lib);
    LineRule r = line_rule(events);
    if (r.outdent == 1) {
        width = std::max(width - kIndentUnit, 0);
        line = std::string(width, ' ') + body;
    }
    return width + kIndentUnit * r.delta;
}

void Buffer::insert_newline(bool auto_indent) {
    const int had = static_cast<int>(lines.size()), at = cursor_line;
    checkpoint(0);
    ensure_line(cursor_line);
    // The width reads the kept lines above the cursor's: kept now, while the edits have told of
    // every change (the cut below is told with the new line).
    if (auto_indent) keep_line_texts(*this);
    std::string& line = lines[cursor_line];
    std::string tail;
    if (cursor_col < static_cast<int>(line.size())) {
        tail = line.substr(std::max(cursor_col, 0));
        line.resize(std::max(cursor_col, 0));
    }
    int width = auto_indent ? newline_width(cursor_line, line) : 0;
    std::string indent(std::max(width, 0), ' ');
    lines.insert(lines.begin() + cursor_line + 1, indent + tail);
    ++cursor_line;
    cursor_col = static_cast<int>(indent.size());
    if (at < had) touch(at, 1, 2);
    else touch(had, 0, at + 2 - had);
    last_edit_kind = 0;
}

void Buffer::auto_format_line(int line, bool auto_case) {
    if (!valid_line(line)) return;
    if (auto_case) {
        autocase_line(line);
    } else {
        std::vector<char> kept = untouched_text(line);
        expand_print_shortcut(line, &kept);
    }
    std::string body = stripped_text(lines[line]);
    if (!body.empty()) keep_line_texts(*this);
    std::string text = body.empty() ? std::string() : indented(kept_levels(line + 1, line).back(), body);
    if (text == lines[line]) return;
    int change = static_cast<int>(text.size()) - static_cast<int>(lines[line].size());
    lines[line] = std::move(text);
    if (cursor_line == line) cursor_col = std::clamp(cursor_col + change, 0, static_cast<int>(lines[line].size()));
    touch(line, 1, 1);
}

void Buffer::beautify(bool auto_case) {
    checkpoint(0);
    if (auto_case) {
        VariableMap map;
        build_variable_map(map);
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            expand_print_shortcut(i);
            autocase_single_line(i, map);
        }
    }
    keep_line_texts(*this);
    std::vector<int> levels = kept_levels(static_cast<int>(lines.size()), static_cast<int>(lines.size()) - 1);
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = indented(levels[i], stripped_text(lines[i]));
    touch();
}

static bool spacing_char(char c) { return c == '<' || c == '=' || c == '>'; }

// Whether column col of a line lies in code: not inside a string literal, a comment, REM text
// or the items of a DATA statement (text that the program reads as it stands).
bool in_code_at(const std::string& line, int col) {
    bool in_string = false;
    int n = std::min(col, static_cast<int>(line.size()));
    for (int i = 0; i < n;) {
        char c = line[i];
        if (c == '"') in_string = !in_string;
        if (in_string || c == '"') {
            ++i;
            continue;
        }
        if (c == '\'') return false;
        if (!ascii_alpha(c)) {
            ++i;
            continue;
        }
        int start = i;
        while (i < static_cast<int>(line.size()) && autocase_word_char(line[i])) ++i;
        std::string word = line.substr(start, i - start);
        if (CIEqual()(word, "REM") && i < col) return false;
        if (CIEqual()(word, "DATA") && i < col) {
            // The items run to a colon outside quotes or to the end of the line.
            bool quoted = false;
            while (i < static_cast<int>(line.size()) && (quoted || line[i] != ':')) {
                if (line[i] == '"') quoted = !quoted;
                ++i;
            }
            if (col <= i || i == static_cast<int>(line.size())) return false;
        }
    }
    return !in_string;
}

bool auto_space_before(const Buffer& b, char c) {
    if (!spacing_char(c) || b.cursor_col <= 0 || !b.valid_line(b.cursor_line)) return false;
    if (!in_code_at(b.lines[b.cursor_line], b.cursor_col)) return false;
    const std::string& s = b.lines[b.cursor_line];
    if (b.cursor_col > static_cast<int>(s.size())) return false;
    char prev = s[b.cursor_col - 1];
    return !spacing_char(prev) && prev != ' ' && prev != '!';
}

bool auto_space_after(const Buffer& b, char c) {
    if (!spacing_char(c) || !b.valid_line(b.cursor_line)) return false;
    const std::string& s = b.lines[b.cursor_line];
    // The character was just entered before the cursor; the test is where it stands.
    if (!in_code_at(s, b.cursor_col - 1)) return false;
    if (b.cursor_col < 0 || b.cursor_col >= static_cast<int>(s.size())) return false;
    char next = s[b.cursor_col];
    return !spacing_char(next) && next != ' ';
}
