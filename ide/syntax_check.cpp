// The live syntax check: joins continued lines into logical lines, runs a few statement checks
// on every logical line but the one being typed, pairs block statements through a stack of
// open blocks, reports what does not pair, and rebuilds the fold regions.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "block_events.h"
#include "buffer.h"

namespace {

constexpr size_t kMaxMessages = 16;

// A logical line: one physical line, or several joined by continuation (then in joined).
struct LogicalLine {
    int first = 0;
    bool continued = false;
    std::string joined;
    // A continued line's problem, once looked for: its lines keep their text while the block
    // structure stays the same (a change to a continued line changes the structure).
    bool has_problem = false;
    std::string problem;
};

bool blank(char c) { return c == ' ' || c == '\t'; }

// The line up to its first apostrophe outside double quotes, without trailing blanks.
std::string code_part(const std::string& line) {
    bool quoted = false;
    size_t end = line.size();
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        else if (line[i] == '\'' && !quoted) {
            end = i;
            break;
        }
    }
    while (end > 0 && blank(line[end - 1])) --end;
    return line.substr(0, end);
}

// A physical line continues when its code ends in '_' standing alone after a blank.
bool continues(const std::string& line, std::string& code) {
    code = code_part(line);
    size_t n = code.size();
    if (n == 0 || code[n - 1] != '_' || (n > 1 && !blank(code[n - 2]))) return false;
    code.pop_back();
    return true;
}

// out keeps its storage from one check to the next: a large module's vector is not fetched
// afresh from the system at each key.
void logical_lines(const std::vector<std::string>& lines, std::vector<LogicalLine>& out) {
    out.clear();
    out.reserve(lines.size());
    bool pending = false;
    std::string code;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (!pending) {
            out.push_back(LogicalLine{i, false, {}});
            pending = true;
        }
        LogicalLine& cur = out.back();
        bool more = lines[i].find('_') != std::string::npos && continues(lines[i], code);
        if (more || cur.continued) {
            if (!cur.continued) cur.joined.clear();
            cur.continued = true;
            cur.joined += more ? code + ' ' : lines[i];
        }
        if (!more) pending = false;
    }
}

class Reporter {
public:
    explicit Reporter(std::vector<std::string>& errors) : errors_(errors) { errors_.clear(); }
    void report(int line, const std::string& message) {
        if (!full()) errors_.push_back("Line " + std::to_string(line + 1) + ": " + message);
    }
    bool full() const { return errors_.size() >= kMaxMessages; }

private:
    std::vector<std::string>& errors_;
};

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(ascii_upper(static_cast<unsigned char>(c)));
    return s;
}

// word (upper case) stands in u with no letter or digit either side, outside strings and
// before the first apostrophe outside a string.
bool has_code_word(const std::string& u, const std::string& word) {
    bool quoted = false;
    for (size_t i = 0; i < u.size(); ++i) {
        char c = u[i];
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        if (c == '\'') return false;
        if (u.compare(i, word.size(), word) == 0 && (i == 0 || !ascii_alnum(u[i - 1])) &&
            (i + word.size() >= u.size() || !ascii_alnum(u[i + word.size()])))
            return true;
    }
    return false;
}

bool odd_quotes(const std::string& l) {
    int quotes = 0;
    for (char c : l) {
        if (c == '\'' && quotes % 2 == 0) break;
        if (c == '"') ++quotes;
    }
    return quotes % 2 != 0;
}

// "" when the parentheses pair up, else the message.
const char* paren_problem(const std::string& l) {
    int depth = 0;
    bool quoted = false;
    for (char c : l) {
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        if (c == '\'') break;
        if (c == '(') ++depth;
        if (c == ')' && --depth < 0) return "Unexpected ')'";
    }
    return depth > 0 ? "Expected: )" : "";
}

// The first statement-level problem of a logical line; "" when none.
std::string line_problem(const std::string& text) {
    size_t b = 0;
    while (b < text.size() && blank(text[b])) ++b;
    std::string l = text.substr(b);
    if (l.empty() || l[0] == '\'') return {};
    size_t e = l.size();
    while (e > 0 && blank(l[e - 1])) --e;
    if (e > 0 && l[e - 1] == '_' && (e == 1 || !ascii_alnum(l[e - 2]))) return {};
    if (ascii_digit(l[0])) {
        size_t i = 0;
        while (i < l.size() && ascii_digit(l[i])) ++i;
        while (i < l.size() && blank(l[i])) ++i;
        l.erase(0, i);
    }
    size_t w_end = 0;
    while (w_end < l.size() && (ascii_alnum(l[w_end]) || l[w_end] == '_')) ++w_end;
    std::string w = upper(l.substr(0, w_end));
    if (w == "REM" || w == "DATA") return {};
    if (odd_quotes(l)) return "Expected: end of string (missing closing quote)";
    if (l.empty() || l[0] != '\'') {
        std::string p = paren_problem(l);
        if (!p.empty()) return p;
    }
    if (w != "IF" && w != "FOR" && w != "SELECT") return {};
    std::string u = upper(l);
    if (w == "IF" && (u.size() < 4 || (!has_code_word(u, "THEN") && !has_code_word(u, "GOTO"))))
        return "Expected: THEN or GOTO";
    if (w == "FOR") {
        if (u.find('=') == std::string::npos) return "Expected: = in FOR";
        if (!has_code_word(u, "TO")) return "Expected: TO in FOR";
    }
    if (w == "SELECT" && u.find("CASE") == std::string::npos) return "Expected: CASE after SELECT";
    return {};
}

struct OpenBlock {
    std::string keyword;
    int line;
};

std::string unmatched_close(const std::string& k) {
    if (k == "FOR") return "NEXT without FOR";
    if (k == "DO") return "LOOP without DO";
    if (k == "WHILE") return "WEND without WHILE";
    return "END " + k + " without " + k;
}

std::string unclosed(const std::string& k) {
    if (k == "FOR") return "FOR without NEXT";
    if (k == "DO") return "DO without LOOP";
    if (k == "WHILE") return "WHILE without WEND";
    return k + " without END " + k;
}

// What the check found on each physical line, kept until the line's text changes: a key costs
// the lines it changed, not a new analysis of every line.
class LineResults {
public:
    // Lines that differ from the kept texts, or moved, lose their results (the unchanged lines
    // before and after the changed stretch keep theirs).
    void follow(const std::vector<std::string>& lines) {
        size_t head = 0, tail = 0;
        unchanged_ends(lines, head, tail);
        replace_middle(lines, head, tail);
        buffer_ = 0;
    }

    // The same for the text of a Buffer: where it said which lines its edits changed since the
    // last time, only those are looked at.
    void follow(const Buffer& b) {
        size_t head = 0, tail = 0;
        if (buffer_ != b.identity() || !b.unchanged_ends_since(mark_, texts_.size(), head, tail)) {
            head = tail = 0;
            unchanged_ends(b.lines, head, tail);
        }
        replace_middle(b.lines, head, tail);
        buffer_ = b.identity();
        mark_ = b.edit_mark();
    }

    // Changes whenever the block structure of the kept texts may have changed: results built
    // from the whole structure stay good while it stays the same.
    uint64_t structure() const { return structure_; }

    // The lines whose results were dropped in place since the last call (with the structure the
    // same, the only lines whose results differ); false when too many to list.
    bool take_changed(std::vector<int>& out) {
        bool listed = !changed_overflow_;
        out.swap(changed_);
        changed_.clear();
        changed_overflow_ = false;
        return listed;
    }

    const std::string& problem(int line) {
        Result& r = results_[line];
        if (!r.has_problem) r.problem = line_problem(texts_[line]);
        r.has_problem = true;
        return r.problem;
    }

    // The line's block events for the DECLARE LIBRARY state in_decl_lib, which they update.
    const std::vector<BlockEv>& events(int line, bool& in_decl_lib) {
        Result& r = results_[line];
        int k = in_decl_lib ? 1 : 0;
        if (!r.has_events[k]) {
            bool state = in_decl_lib;
            block_events(texts_[line], r.events[k], &state);
            r.decl_after[k] = state;
            r.has_events[k] = true;
        }
        in_decl_lib = r.decl_after[k];
        return r.events[k];
    }

private:
    void unchanged_ends(const std::vector<std::string>& lines, size_t& head, size_t& tail) const {
        size_t old_n = texts_.size(), new_n = lines.size();
        while (head < old_n && head < new_n && texts_[head] == lines[head]) ++head;
        while (tail < old_n - head && tail < new_n - head && texts_[old_n - 1 - tail] == lines[new_n - 1 - tail])
            ++tail;
    }

    void replace_middle(const std::vector<std::string>& lines, size_t head, size_t tail) {
        size_t old_n = texts_.size(), new_n = lines.size();
        size_t removed = old_n - head - tail, added = new_n - head - tail;
        if ((head + tail != old_n || old_n != new_n) && !same_structure(lines, head, removed, added)) ++structure_;
        if (removed == added) {
            // Lines changed in place: the rest of the kept lines stay where they are.
            for (size_t i = head; i < head + added; ++i) {
                texts_[i] = lines[i];
                results_[i] = Result();
                if (changed_.size() < kMostChanged) changed_.push_back(static_cast<int>(i));
                else changed_overflow_ = true;
            }
            return;
        }
        texts_.erase(texts_.begin() + head, texts_.end() - tail);
        results_.erase(results_.begin() + head, results_.end() - tail);
        texts_.insert(texts_.begin() + head, lines.begin() + head, lines.end() - tail);
        results_.insert(results_.begin() + head, new_n - head - tail, Result());
    }

    // Whether replacing the kept lines from head on by the stretch of lines leaves every line's
    // block events, and so the block structure, as it was: typing within a line mostly does.
    // Continued lines and changes of many lines are not looked into.
    bool same_structure(const std::vector<std::string>& lines, size_t head, size_t removed, size_t added) {
        constexpr size_t kMostLines = 4;
        if (removed != added || removed > kMostLines) return false;
        if (head > 0 && texts_[head - 1].find('_') != std::string::npos) return false;
        std::vector<BlockEv> now;
        for (size_t i = head; i < head + added; ++i) {
            if (texts_[i].find('_') != std::string::npos || lines[i].find('_') != std::string::npos) return false;
            for (bool state : {false, true}) {
                bool before = state, after = state;
                const std::vector<BlockEv>& was = events(static_cast<int>(i), before);
                block_events(lines[i], now, &after);
                if (before != after || !same_events(was, now)) return false;
            }
        }
        return true;
    }

    static bool same_events(const std::vector<BlockEv>& a, const std::vector<BlockEv>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const BlockEv& x, const BlockEv& y) {
            return x.kind == y.kind && x.keyword == y.keyword && x.first_in_line == y.first_in_line;
        });
    }

    struct Result {
        bool has_problem = false;
        std::string problem;
        bool has_events[2] = {false, false};
        std::vector<BlockEv> events[2];
        bool decl_after[2] = {false, false};
    };
    std::vector<std::string> texts_;
    std::vector<Result> results_;
    uint64_t structure_ = 0;
    static constexpr size_t kMostChanged = 64;
    std::vector<int> changed_;
    bool changed_overflow_ = false;
    // The Buffer whose text was followed last and its edit mark then; 0: a text without edits.
    uint64_t buffer_ = 0;
    uint64_t mark_ = 0;
};

LineResults g_line_results;

}  // namespace

void keep_line_texts(const std::vector<std::string>& lines) { g_line_results.follow(lines); }

const std::vector<BlockEv>& kept_block_events(int line, bool& in_decl_lib) {
    return g_line_results.events(line, in_decl_lib);
}

namespace {

// A logical line's problem: from the kept results for a single physical line.
const std::string& logical_problem(LogicalLine& ll) {
    if (!ll.continued) return g_line_results.problem(ll.first);
    if (!ll.has_problem) ll.problem = line_problem(ll.joined);
    ll.has_problem = true;
    return ll.problem;
}

using Messages = std::vector<std::pair<int, std::string>>;

std::vector<Buffer::FoldRegion> match_blocks(const std::vector<LogicalLine>& logical, Messages& rep) {
    std::vector<Buffer::FoldRegion> regions;
    std::vector<OpenBlock> stack;
    std::vector<BlockEv> joined_events;
    bool in_decl_lib = false;
    for (const LogicalLine& ll : logical) {
        if (ll.continued) block_events(ll.joined, joined_events, &in_decl_lib);
        const std::vector<BlockEv>& events =
            ll.continued ? joined_events : g_line_results.events(ll.first, in_decl_lib);
        for (const BlockEv& ev : events) {
            if (ev.kind == 'O') {
                stack.push_back(OpenBlock{ev.keyword, ll.first});
            } else if (ev.kind == 'M') {
                if (stack.empty() || stack.back().keyword != ev.keyword)
                    rep.emplace_back(ll.first,
                                     ev.keyword == "IF" ? "ELSE/ELSEIF without IF" : "CASE without SELECT CASE");
            } else {
                auto it = std::find_if(stack.rbegin(), stack.rend(),
                                       [&](const OpenBlock& o) { return o.keyword == ev.keyword; });
                if (it == stack.rend()) {
                    rep.emplace_back(ll.first, unmatched_close(ev.keyword));
                    continue;
                }
                if (ll.first > it->line)
                    regions.push_back(Buffer::FoldRegion{it->line, ll.first, ev.keyword, false, {}});
                stack.erase(std::next(it).base());
            }
        }
    }
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) rep.emplace_back(it->line, unclosed(it->keyword));
    std::stable_sort(regions.begin(), regions.end(),
                     [](const Buffer::FoldRegion& x, const Buffer::FoldRegion& y) { return x.start < y.start; });
    return regions;
}

// A region stays collapsed when an old collapsed one of the same keyword and height, with the
// same first-line text and not far away, is still there; each old region passes it on once.
// Old regions are grouped by what must match exactly, so a module full of collapsed regions
// costs no more than one with a few.
std::string carry_key(const std::string& keyword, int height, const std::string& text) {
    return keyword + '\n' + std::to_string(height) + '\n' + text;
}

void carry_collapsed(std::vector<Buffer::FoldRegion>& regions, const std::vector<Buffer::FoldRegion>& old,
                     const std::vector<std::string>& lines) {
    struct Group {
        std::vector<int> starts;  // old regions in their order
        std::vector<bool> used;
        size_t head = 0;  // entries before it are all used
    };
    std::unordered_map<std::string, Group> groups;
    for (const Buffer::FoldRegion& o : old)
        if (o.collapsed && o.keyword != "#used") {
            Group& g = groups[carry_key(o.keyword, o.end - o.start, o.first_line_text)];
            g.starts.push_back(o.start);
            g.used.push_back(false);
        }
    for (Buffer::FoldRegion& r : regions) {
        const std::string& t = lines[r.start];
        if (!groups.empty()) {
            auto it = groups.find(carry_key(r.keyword, r.end - r.start, t));
            if (it != groups.end()) {
                Group& g = it->second;
                while (g.head < g.used.size() && g.used[g.head]) ++g.head;
                for (size_t i = g.head; i < g.starts.size(); ++i) {
                    int shift = g.starts[i] - r.start;
                    if (!g.used[i] && shift >= -9999 && shift <= 9999) {
                        g.used[i] = true;
                        r.collapsed = true;
                        break;
                    }
                }
            }
        }
        r.first_line_text = t;
    }
}

// The logical lines, the fold regions (sorted, before collapsed states are carried over), the
// pairing messages and the logical lines with a statement problem, kept while the block
// structure stays the same.
struct BlockStructure {
    uint64_t structure = UINT64_MAX;
    std::vector<LogicalLine> logical;
    std::vector<Buffer::FoldRegion> regions;
    Messages messages;
    std::vector<int> with_problem;  // indexes into logical, ascending
    std::vector<int> changed;       // storage for the lines the last edits changed

    // The logical line that holds the physical line, or -1.
    int logical_of(int line) const {
        if (line < 0 || logical.empty() || line < logical.front().first) return -1;
        auto it = std::upper_bound(logical.begin(), logical.end(), line,
                                   [](int l, const LogicalLine& ll) { return l < ll.first; });
        return static_cast<int>(it - logical.begin()) - 1;
    }

    void find_problems() {
        with_problem.clear();
        for (size_t k = 0; k < logical.size(); ++k)
            if (!logical_problem(logical[k]).empty()) with_problem.push_back(static_cast<int>(k));
    }

    // Lines changed in place under the same structure are logical lines of their own (a change
    // that touches a continuation changes the structure): only theirs are looked at again.
    void mend_problems(const std::vector<int>& lines) {
        for (int line : lines) {
            int k = logical_of(line);
            if (k < 0) continue;
            bool has = !logical_problem(logical[k]).empty();
            auto it = std::lower_bound(with_problem.begin(), with_problem.end(), k);
            bool had = it != with_problem.end() && *it == k;
            if (has && !had) with_problem.insert(it, k);
            else if (!has && had) with_problem.erase(it);
        }
    }
};

BlockStructure& block_structure(const std::vector<std::string>& lines) {
    static BlockStructure kept;
    bool listed = g_line_results.take_changed(kept.changed);
    if (kept.structure == g_line_results.structure()) {
        if (listed) kept.mend_problems(kept.changed);
        else kept.find_problems();
        return kept;
    }
    logical_lines(lines, kept.logical);
    kept.messages.clear();
    kept.regions = match_blocks(kept.logical, kept.messages);
    kept.find_problems();
    kept.structure = g_line_results.structure();
    return kept;
}

}  // namespace

void syntax_check_buffer(Buffer& b, bool folding, std::vector<std::string>& errors) {
    Reporter rep(errors);
    g_line_results.follow(b);
    BlockStructure& blocks = block_structure(b.lines);
    std::vector<LogicalLine>& logical = blocks.logical;
    int at_cursor = b.cursor_line < static_cast<int>(b.lines.size()) ? blocks.logical_of(b.cursor_line) : -1;
    for (int k : blocks.with_problem) {
        if (rep.full()) break;
        if (k != at_cursor) rep.report(logical[k].first, logical_problem(logical[k]));
    }
    for (const auto& [line, message] : blocks.messages) {
        if (rep.full()) break;
        rep.report(line, message);
    }
    // The Buffer whose folds were built last and the block structure they were built from.
    static uint64_t folds_of = 0, folds_structure = UINT64_MAX, folds_mark = 0;
    if (!folding) {
        b.folds.clear();
        folds_of = 0;
        return;
    }
    if (folds_of == b.identity() && folds_structure == blocks.structure && b.folds.size() == blocks.regions.size()) {
        // The same regions: only a first line that changed can lose its region's collapsed state,
        // as carrying the states over would find. The edits since say which lines to look at.
        size_t n = b.lines.size(), head = 0, tail = 0;
        if (!b.unchanged_ends_since(folds_mark, n, head, tail)) head = tail = 0;
        auto from = std::lower_bound(b.folds.begin(), b.folds.end(), static_cast<int>(head),
                                     [](const Buffer::FoldRegion& f, int line) { return f.start < line; });
        for (auto f = from; f != b.folds.end() && static_cast<size_t>(f->start) < n - tail; ++f)
            if (f->first_line_text != b.lines[f->start]) {
                f->first_line_text = b.lines[f->start];
                f->collapsed = false;
            }
        folds_mark = b.edit_mark();
        return;
    }
    std::vector<Buffer::FoldRegion> regions = blocks.regions;
    carry_collapsed(regions, b.folds, b.lines);
    b.folds = std::move(regions);
    folds_of = b.identity();
    folds_structure = blocks.structure;
    folds_mark = b.edit_mark();
}
