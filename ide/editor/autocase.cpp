// Auto-case: keywords take the keyword list's spelling, every other name the spelling of its
// first occurrence in the module. Also the "?" shortcut for PRINT.
//
// Auto-case runs while a line is typed, so a quote typed in front of a string literal makes the
// literal's text read as code until the closing quote comes. The line is looked at before each
// typed character, and the bytes that stood in its literals (and comments) at any look since the
// cursor took it up are followed through the edits and left alone: a literal typed on the line a
// moment ago is as safe as one that stood there. Only what the user typed, and the code that was
// code, is re-cased.
#include "editor/buffer.h"

#include <algorithm>
#include <unordered_set>

namespace {

bool same_letter(char a, char b) {
    return ascii_upper(static_cast<unsigned char>(a)) == ascii_upper(static_cast<unsigned char>(b));
}

// Enough for a line of a thousand characters edited at both ends; a longer stretch between the
// first and the last edit keeps only its unchanged ends.
constexpr size_t kMaxAlignCells = size_t{1} << 20;

// Calls pair(i, j) for each byte before[i] that an edit left in place as now[j] (letter case
// aside: auto-case changes it): the unchanged ends, and between them the longest common run.
template <class F>
void for_each_kept_byte(const std::string& before, const std::string& now, F&& pair) {
    const size_t n = before.size(), m = now.size();
    size_t head = 0, tail = 0;
    for (; head < n && head < m && same_letter(before[head], now[head]); ++head) pair(head, head);
    for (; tail < n - head && tail < m - head && same_letter(before[n - 1 - tail], now[m - 1 - tail]); ++tail)
        pair(n - 1 - tail, m - 1 - tail);
    const size_t rows = n - head - tail, cols = m - head - tail;
    if (rows == 0 || cols == 0 || rows * cols > kMaxAlignCells) return;
    // common[i][j]: the longest common run of the middles from before's i-th and now's j-th byte.
    std::vector<uint16_t> common((rows + 1) * (cols + 1), 0);
    auto at = [&](size_t i, size_t j) -> uint16_t& { return common[i * (cols + 1) + j]; };
    for (size_t i = rows; i-- > 0;)
        for (size_t j = cols; j-- > 0;)
            at(i, j) = same_letter(before[head + i], now[head + j]) ? static_cast<uint16_t>(at(i + 1, j + 1) + 1)
                                                                    : std::max(at(i + 1, j), at(i, j + 1));
    for (size_t i = 0, j = 0; i < rows && j < cols;) {
        if (same_letter(before[head + i], now[head + j])) pair(head + i++, head + j++);
        else if (at(i + 1, j) >= at(i, j + 1)) ++i;
        else ++j;
    }
}

bool touches_kept(const std::vector<char>* kept, size_t pos, size_t len) {
    if (!kept) return false;
    for (size_t k = pos; k < pos + len && k < kept->size(); ++k)
        if ((*kept)[k]) return true;
    return false;
}

}  // namespace

int Buffer::tracked_line_now() const {
    // Without the edits' places, its number as it was.
    int line = tracked_line;
    if (line >= 0 && tracked_mark != edit_mark() && !follow_line_since(tracked_mark, line)) line = tracked_line;
    return line;
}

// Marks the bytes of the line that are text rather than code: literals, comment, REM text, DATA items.
static void mark_text(const std::string& line, std::vector<char>& kept) {
    Buffer::walk_line(
        line, [](int, const std::string&) {},
        [&](size_t from, size_t to) { std::fill(kept.begin() + from, kept.begin() + to, 1); });
}

// The marks of what was seen, moved to where the edits since left those bytes in `now`.
static std::vector<char> carried_marks(const std::string& seen, const std::vector<char>& marks,
                                       const std::string& now) {
    if (now == seen && marks.size() == now.size()) return marks;
    std::vector<char> kept(now.size(), 0);
    if (marks.size() == seen.size()) for_each_kept_byte(seen, now, [&](size_t i, size_t j) { kept[j] = marks[i]; });
    return kept;
}

void Buffer::look_at_tracked_line() {
    int line = tracked_line_now();
    if (!valid_line(line)) return;
    std::vector<char> kept = carried_marks(seen_text, seen_kept, lines[line]);
    mark_text(lines[line], kept);
    seen_text = lines[line];
    seen_kept = std::move(kept);
}

std::vector<char> Buffer::untouched_text(int line) const {
    if (!valid_line(line) || line != tracked_line_now()) return {};
    return carried_marks(seen_text, seen_kept, lines[line]);
}

void Buffer::build_variable_map(VariableMap& map) const {
    for (const std::string& line : lines)
        for_each_word(line, [&](int, const std::string& word) {
            if (!is_keyword(word)) map.emplace(word, word);
        });
}

void Buffer::build_variable_map_for(int line, VariableMap& map, const std::vector<char>* kept) const {
    std::unordered_set<std::string, CIHash, CIEqual> wanted;
    for_each_word(lines[line], [&](int pos, const std::string& word) {
        if (!is_keyword(word) && !touches_kept(kept, pos, word.size())) wanted.insert(word);
    });
    // The line itself holds each name, so the scan ends at the latest there.
    for (int i = 0; i <= line && map.size() < wanted.size(); ++i)
        for_each_word(lines[i], [&](int pos, const std::string& word) {
            if (wanted.count(word) && (i != line || !touches_kept(kept, pos, word.size()))) map.emplace(word, word);
        });
}

void Buffer::autocase_single_line(int line, const VariableMap& map, const std::vector<char>* kept) {
    if (!valid_line(line)) return;
    std::string copy = lines[line];
    for_each_word(lines[line], [&](int pos, const std::string& word) {
        if (touches_kept(kept, pos, word.size())) return;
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
    std::vector<char> kept = untouched_text(line);
    expand_print_shortcut(line, &kept);
    VariableMap map;
    build_variable_map_for(line, map, &kept);
    autocase_single_line(line, map, &kept);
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

void Buffer::expand_print_shortcut(int line, std::vector<char>* kept) {
    if (!valid_line(line) || lines[line].find('?') == std::string::npos) return;
    const std::string& src = lines[line];
    if (kept && kept->size() != src.size()) kept = nullptr;
    std::string out;
    out.reserve(src.size() + 16);
    std::vector<char> out_kept;
    // src[from, to) goes to out as it stands.
    auto copy = [&](size_t from, size_t to) {
        out.append(src, from, to - from);
        if (kept) out_kept.insert(out_kept.end(), kept->begin() + from, kept->begin() + to);
    };
    int cursor_shift = 0;
    bool in_string = false;
    size_t i = 0;
    while (i < src.size()) {
        char c = src[i];
        if (c == '"') in_string = !in_string;
        bool shortcut = c == '?' && !touches_kept(kept, i, 1);
        if (in_string || c == '"' || (c != '\'' && !shortcut && !ascii_alpha(c))) {
            copy(i, i + 1);
            ++i;
        } else if (c == '\'') {
            copy(i, src.size());
            break;
        } else if (shortcut) {
            std::string repl = print_for_question_mark(out, src, i);
            if (line == cursor_line && static_cast<int>(i) < cursor_col)
                cursor_shift += static_cast<int>(repl.size()) - 1;
            out += repl;
            if (kept) out_kept.resize(out.size(), 0);
            ++i;
        } else {
            size_t start = i++;
            while (i < src.size() && (autocase_word_char(src[i]) || src[i] == '.')) ++i;
            std::string word = src.substr(start, i - start);
            size_t rest = i;
            if (CIEqual()(word, "REM")) rest = src.size();
            else if (CIEqual()(word, "DATA")) rest = skip_data_items(src, i);
            copy(start, rest);
            i = rest;
        }
    }
    if (out != src) {
        lines[line] = std::move(out);
        if (kept) *kept = std::move(out_kept);
        cursor_col += cursor_shift;
        touch(line, 1, 1);
    }
}
