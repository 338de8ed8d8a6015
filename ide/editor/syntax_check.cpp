// The live syntax check: joins continued lines into logical lines, runs a few statement checks
// on every logical line but the one being typed, pairs block statements through a stack of
// open blocks, reports what does not pair, and rebuilds the fold regions. An edit that adds,
// takes away or changes lines without changing which blocks open and close, in what order,
// moves what was found by the lines it added and looks again only at those.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "editor/block_events.h"
#include "editor/buffer.h"
#include "editor/keywords.h"

namespace {

constexpr size_t kMaxMessages = 16;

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

bool line_continues(const std::string& line) {
    std::string code;
    return line.find('_') != std::string::npos && continues(line, code);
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

// Where a REM statement begins after a colon, THEN or ELSE, outside strings (u upper case);
// npos when none. The rest of the line is its comment, whatever quotes and parentheses it holds.
size_t later_rem(const std::string& u) {
    bool quoted = false, statement_start = false;
    for (size_t i = 0; i < u.size(); ++i) {
        char c = u[i];
        if (c == '"') {
            quoted = !quoted;
            statement_start = false;
        } else if (quoted) {
            continue;
        } else if (c == '\'') {
            return std::string::npos;
        } else if (c == ':') {
            statement_start = true;
        } else if (statement_start && word_at(u, i, "REM")) {
            return i;
        } else if (word_at(u, i, "THEN") || word_at(u, i, "ELSE")) {
            statement_start = true;
            i += 3;
        } else if (!blank(c)) {
            statement_start = false;
        }
    }
    return std::string::npos;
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
    if (size_t rem = later_rem(upper(l)); rem != std::string::npos) l.erase(rem);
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

// An edit the check followed without looking at the whole block structure again: the lines
// from first on, removed of them, became added lines, none of them a continued line, with the
// same block events in the same order when entered in a DECLARE LIBRARY state k for which
// same[k] holds. moved[k] pairs the offsets in the stretch of the lines with block events, before
// and after; every other line keeps its place or moves by the difference.
struct LineShift {
    int first = 0, removed = 0, added = 0;
    bool same[2] = {false, false};
    std::vector<std::pair<int, int>> moved[2];

    bool in_place(int k) const {
        return removed == added && std::all_of(moved[k].begin(), moved[k].end(),
                                               [](const std::pair<int, int>& m) { return m.first == m.second; });
    }
    // Where a line before the edit stands after it; -1 for a line the edit took away.
    int place(int line, int k) const {
        if (line < first) return line;
        if (line >= first + removed) return line + added - removed;
        auto it = std::lower_bound(moved[k].begin(), moved[k].end(), line - first,
                                   [](const std::pair<int, int>& m, int off) { return m.first < off; });
        return it != moved[k].end() && it->first == line - first ? first + it->second : -1;
    }
};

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

    // Changes whenever the block structure of the kept texts may have changed other than as the
    // shifts say: results built from the whole structure stay good, moved by the shifts, while it
    // stays the same.
    uint64_t structure() const { return structure_; }

    // The edits followed since the last call, in order, while the structure stayed the same.
    void take_shifts(std::vector<LineShift>& out) {
        out.swap(shifts_);
        shifts_.clear();
    }

    const std::string& problem(int line) {
        Result& r = results_[line];
        if (!(r.known & kProblem)) {
            r.known |= kProblem;
            std::string p = line_problem(texts_[line]);
            if (!p.empty()) r.found_or_new().problem = std::move(p);
        }
        return r.found ? r.found->problem : kNoProblem;
    }

    // The line's block events for the DECLARE LIBRARY state in_decl_lib, which they update.
    const std::vector<BlockEv>& events(int line, bool& in_decl_lib) {
        Result& r = results_[line];
        int k = in_decl_lib ? 1 : 0;
        if (!(r.known & kEvents[k])) {
            bool state = in_decl_lib;
            block_events(texts_[line], scratch_, &state);
            r.known |= kEvents[k] | (state ? kLibraryAfter[k] : 0);
            if (!scratch_.empty()) r.found_or_new().events[k].swap(scratch_);
        }
        in_decl_lib = (r.known & kLibraryAfter[k]) != 0;
        return r.found ? r.found->events[k] : kNoEvents;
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
        if (removed == 0 && added == 0) return;
        // A stretch of many lines costs more to compare in both states than to pair every line.
        bool shifted = shifts_.size() < kMostShifts && removed + added <= kMostShifted &&
                       !continuation_at(lines, head, removed, added);
        std::vector<EventLine> before[2], after[2];
        // The states each stretch is entered in, then the states it leaves.
        bool before_end[2] = {false, true}, after_end[2] = {false, true};
        if (shifted)
            for (int k : {0, 1}) before_end[k] = event_lines(head, removed, before_end[k], before[k]);
        // One pass moves the lines after the stretch, whichever way; the kept lines grow with
        // room to spare, so that the first key that adds a line moves nothing to a new place.
        auto at = static_cast<std::ptrdiff_t>(head + std::min(removed, added));
        if (new_n > texts_.capacity()) {
            texts_.reserve(new_n + new_n / 8 + 16);
            results_.reserve(new_n + new_n / 8 + 16);
        }
        if (added > removed) {
            texts_.insert(texts_.begin() + at, added - removed, std::string());
            std::vector<Result> fresh(added - removed);
            results_.insert(results_.begin() + at, std::make_move_iterator(fresh.begin()),
                            std::make_move_iterator(fresh.end()));
        } else if (removed > added) {
            texts_.erase(texts_.begin() + at, texts_.begin() + static_cast<std::ptrdiff_t>(head + removed));
            results_.erase(results_.begin() + at, results_.begin() + static_cast<std::ptrdiff_t>(head + removed));
        }
        for (size_t i = head; i < head + added; ++i) {
            texts_[i] = lines[i];
            results_[i] = Result();
        }
        LineShift shift{static_cast<int>(head), static_cast<int>(removed), static_cast<int>(added), {}, {}};
        if (shifted) {
            for (int k : {0, 1}) {
                after_end[k] = event_lines(head, added, after_end[k], after[k]);
                shift.same[k] = same_events_in_order(before[k], after[k], before_end[k], after_end[k], shift.moved[k]);
            }
            shifted = shift.same[0] || shift.same[1];
        }
        if (!shifted) {
            ++structure_;
            shifts_.clear();
            return;
        }
        shifts_.push_back(std::move(shift));
    }

    // Whether a continued line lies in the stretch, before or after the edit, or just above it.
    bool continuation_at(const std::vector<std::string>& lines, size_t head, size_t removed, size_t added) const {
        if (head > 0 && line_continues(texts_[head - 1])) return true;
        for (size_t i = head; i < head + removed; ++i)
            if (line_continues(texts_[i])) return true;
        for (size_t i = head; i < head + added; ++i)
            if (line_continues(lines[i])) return true;
        return false;
    }

    struct EventLine {
        int offset;
        std::vector<BlockEv> events;
    };

    // The lines of a stretch that have block events, entered in the DECLARE LIBRARY state given;
    // the state after them.
    bool event_lines(size_t first, size_t count, bool state, std::vector<EventLine>& out) {
        for (size_t i = first; i < first + count; ++i) {
            const std::vector<BlockEv>& ev = events(static_cast<int>(i), state);
            if (!ev.empty()) out.push_back(EventLine{static_cast<int>(i - first), ev});
        }
        return state;
    }

    // Whether the stretch before and after the edit has the same block events in the same order
    // and leaves the same DECLARE LIBRARY state: then the blocks pair as before. moved gets the
    // offsets of the lines with events.
    static bool same_events_in_order(const std::vector<EventLine>& before, const std::vector<EventLine>& after,
                                     bool before_end, bool after_end, std::vector<std::pair<int, int>>& moved) {
        if (before_end != after_end || before.size() != after.size()) return false;
        for (size_t i = 0; i < before.size(); ++i)
            if (!same_events(before[i].events, after[i].events)) return false;
        for (size_t i = 0; i < before.size(); ++i) moved.emplace_back(before[i].offset, after[i].offset);
        return true;
    }

    // The pairing looks at the kind and the keyword only.
    static bool same_events(const std::vector<BlockEv>& a, const std::vector<BlockEv>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const BlockEv& x, const BlockEv& y) {
            return x.kind == y.kind && x.keyword == y.keyword;
        });
    }

    // A line's results; most lines have neither a problem nor block events, and then nothing
    // is kept but what was looked at: an edit that moves the lines below moves little.
    struct Found {
        std::string problem;
        std::vector<BlockEv> events[2];
    };
    static constexpr uint8_t kProblem = 1, kEvents[2] = {2, 4}, kLibraryAfter[2] = {8, 16};
    struct Result {
        uint8_t known = 0;
        std::unique_ptr<Found> found;
        Found& found_or_new() {
            if (!found) found = std::make_unique<Found>();
            return *found;
        }
    };
    inline static const std::string kNoProblem;
    inline static const std::vector<BlockEv> kNoEvents;
    std::vector<BlockEv> scratch_;
    std::vector<std::string> texts_;
    std::vector<Result> results_;
    uint64_t structure_ = 0;
    static constexpr size_t kMostShifts = 64, kMostShifted = 1024;
    std::vector<LineShift> shifts_;
    // The Buffer whose text was followed last and its edit mark then; 0: a text without edits.
    uint64_t buffer_ = 0;
    uint64_t mark_ = 0;
};

LineResults g_line_results;

}  // namespace

void keep_line_texts(const std::vector<std::string>& lines) { g_line_results.follow(lines); }

void keep_line_texts(const Buffer& b) { g_line_results.follow(b); }

const std::vector<BlockEv>& kept_block_events(int line, bool& in_decl_lib) {
    return g_line_results.events(line, in_decl_lib);
}

namespace {

// Physical lines joined by continuation into one logical line.
struct Continued {
    int first = 0;
    int count = 0;
    std::string joined;
    // Its problem and block events, once looked for: kept while its text stays the same.
    bool has_problem = false;
    std::string problem;
    bool has_events[2] = {false, false}, library_after[2] = {false, false};
    std::vector<BlockEv> events[2];

    const std::vector<BlockEv>& events_for(bool& in_decl_lib) {
        int k = in_decl_lib ? 1 : 0;
        if (!has_events[k]) {
            bool state = in_decl_lib;
            block_events(joined, events[k], &state);
            library_after[k] = state;
            has_events[k] = true;
        }
        in_decl_lib = library_after[k];
        return events[k];
    }
};

using Messages = std::vector<std::pair<int, std::string>>;

// A region stays collapsed when an old collapsed one of the same keyword and height, with the
// same first-line text and not far away, is still there; each old region passes it on once.
// Old regions are grouped by what must match exactly, and a region whose height and first-line
// length no old collapsed one has is passed by at once, so a module full of regions costs little
// more than one with a few.
std::string carry_key(const std::string& keyword, int height, const std::string& text) {
    return keyword + '\n' + std::to_string(height) + '\n' + text;
}

uint64_t carry_sizes(int height, size_t length) {
    return static_cast<uint64_t>(static_cast<uint32_t>(height)) << 32 | static_cast<uint32_t>(length);
}

// Sets the collapsed state of every region; the first-line texts are left as they are.
void carry_collapsed(std::vector<Buffer::FoldRegion>& regions, const std::vector<Buffer::FoldRegion>& old,
                     const std::vector<std::string>& lines) {
    struct Group {
        std::vector<int> starts;  // old regions in their order
        std::vector<bool> used;
        size_t head = 0;  // entries before it are all used
    };
    std::unordered_map<std::string, Group> groups;
    std::unordered_set<uint64_t> sizes;
    for (const Buffer::FoldRegion& o : old)
        if (o.collapsed && o.keyword != "#used") {
            Group& g = groups[carry_key(o.keyword, o.end - o.start, o.first_line_text)];
            g.starts.push_back(o.start);
            g.used.push_back(false);
            sizes.insert(carry_sizes(o.end - o.start, o.first_line_text.size()));
        }
    for (Buffer::FoldRegion& r : regions) {
        r.collapsed = false;
        const std::string& t = lines[r.start];
        if (groups.empty() || !sizes.count(carry_sizes(r.end - r.start, t.size()))) continue;
        auto it = groups.find(carry_key(r.keyword, r.end - r.start, t));
        if (it == groups.end()) continue;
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

// The continued logical lines, the fold regions (sorted, before collapsed states are carried
// over), the pairing messages and the logical lines with a statement problem, kept while the
// block structure stays the same and moved along by edits that shift it.
struct BlockStructure {
    uint64_t structure = UINT64_MAX;
    // Moves on whenever the regions move; moved_from is the version the last look moved them
    // from (UINT64_MAX when it did not move them).
    uint64_t version = 0, moved_from = UINT64_MAX;
    std::vector<Continued> continued;  // by first line
    std::vector<Buffer::FoldRegion> regions;
    Messages messages;
    std::vector<int> with_problem;  // first lines of the logical lines with a problem, ascending
    // The logical lines after which the DECLARE LIBRARY state differs from the state before them.
    std::vector<int> library_turns;
    std::vector<int> touched;       // the lines the edits since the last look touched, ascending
    std::vector<LineShift> shifts;  // storage for those edits
    static constexpr size_t kMostMended = 64;

    // The continued logical line that holds the physical line, or null.
    Continued* group_of(int line) {
        auto it = std::upper_bound(continued.begin(), continued.end(), line,
                                   [](int l, const Continued& c) { return l < c.first; });
        if (it == continued.begin()) return nullptr;
        --it;
        return line < it->first + it->count ? &*it : nullptr;
    }

    // The first line of the logical line that holds the physical line.
    int logical_first(int line) {
        const Continued* c = group_of(line);
        return c ? c->first : line;
    }

    // The statement problem of the logical line that starts at first.
    const std::string& problem_at(int first) {
        Continued* c = group_of(first);
        return c ? joined_problem(*c) : g_line_results.problem(first);
    }

    static const std::string& joined_problem(Continued& c) {
        if (!c.has_problem) c.problem = line_problem(c.joined);
        c.has_problem = true;
        return c.problem;
    }

    void rebuild(const std::vector<std::string>& lines) {
        int n = static_cast<int>(lines.size());
        join_continued(lines);
        messages.clear();
        match_blocks(n);
        find_problems(n);
    }

    void find_problems(int n) {
        with_problem.clear();
        size_t next_group = 0;
        for (int i = 0; i < n;) {
            bool joined = next_group < continued.size() && continued[next_group].first == i;
            const std::string& p = joined ? joined_problem(continued[next_group]) : g_line_results.problem(i);
            if (!p.empty()) with_problem.push_back(i);
            i += joined ? continued[next_group++].count : 1;
        }
    }

    // The continued lines as they are now; one with the text of the old one in its place, or of
    // the next (one taken away), keeps what was found for it.
    void join_continued(const std::vector<std::string>& lines) {
        std::vector<Continued> old;
        old.swap(continued);
        size_t next_old = 0;
        std::string code;
        for (int i = 0, n = static_cast<int>(lines.size()); i < n;) {
            if (lines[i].find('_') == std::string::npos || !continues(lines[i], code)) {
                ++i;
                continue;
            }
            Continued c;
            c.first = i;
            for (bool more = true; more && i < n; ++i) {
                more = lines[i].find('_') != std::string::npos && continues(lines[i], code);
                c.joined += more ? code + ' ' : lines[i];
            }
            c.count = i - c.first;
            for (size_t j = next_old; j < old.size() && j < next_old + 2; ++j)
                if (old[j].joined == c.joined) {
                    int first = c.first, count = c.count;
                    c = std::move(old[j]);
                    c.first = first, c.count = count;
                    next_old = j + 1;
                    break;
                }
            continued.push_back(std::move(c));
        }
    }

    // The DECLARE LIBRARY state the line is entered in.
    bool in_library_at(int line) const {
        return (std::lower_bound(library_turns.begin(), library_turns.end(), line) - library_turns.begin()) % 2 != 0;
    }

    void match_blocks(int n) {
        regions.clear();
        library_turns.clear();
        std::vector<OpenBlock> stack;
        bool in_decl_lib = false;
        size_t next_group = 0;
        for (int line = 0; line < n;) {
            const std::vector<BlockEv>* events;
            int next = line + 1;
            bool entered = in_decl_lib;
            if (next_group < continued.size() && continued[next_group].first == line) {
                events = &continued[next_group].events_for(in_decl_lib);
                next = line + continued[next_group++].count;
            } else {
                events = &g_line_results.events(line, in_decl_lib);
            }
            if (in_decl_lib != entered) library_turns.push_back(line);
            for (const BlockEv& ev : *events) {
                if (ev.kind == 'O') {
                    stack.push_back(OpenBlock{ev.keyword, line});
                } else if (ev.kind == 'M') {
                    if (stack.empty() || stack.back().keyword != ev.keyword)
                        messages.emplace_back(
                            line, ev.keyword == "IF" ? "ELSE/ELSEIF without IF" : "CASE without SELECT CASE");
                } else {
                    auto it = std::find_if(stack.rbegin(), stack.rend(),
                                           [&](const OpenBlock& o) { return o.keyword == ev.keyword; });
                    if (it == stack.rend()) {
                        messages.emplace_back(line, unmatched_close(ev.keyword));
                        continue;
                    }
                    if (line > it->line) regions.push_back(Buffer::FoldRegion{it->line, line, ev.keyword, false, {}});
                    stack.erase(std::next(it).base());
                }
            }
            line = next;
        }
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) messages.emplace_back(it->line, unclosed(it->keyword));
        // In the order of their first lines, those with the same first line as they closed: counted
        // out by first line, each line's in turn.
        std::vector<int> from(static_cast<size_t>(n) + 1, 0);
        for (const Buffer::FoldRegion& r : regions) ++from[r.start + 1];
        for (int line = 0; line < n; ++line) from[line + 1] += from[line];
        std::vector<Buffer::FoldRegion> sorted(regions.size());
        for (Buffer::FoldRegion& r : regions) sorted[from[r.start]++] = std::move(r);
        regions.swap(sorted);
    }

    // Moves everything by one shift, as the DECLARE LIBRARY state at the edit has it; false when
    // the edit changed the pairing there, or a line the structure names was taken away (the
    // structure is then looked at again).
    bool move(const LineShift& s, bool& moves) {
        int k = in_library_at(s.first) ? 1 : 0;
        if (!s.same[k]) return false;
        int end = s.first + s.removed, delta = s.added - s.removed;
        if (!s.in_place(k)) {
            moves = true;
            auto c = std::lower_bound(continued.begin(), continued.end(), s.first,
                                      [](const Continued& g, int line) { return g.first < line; });
            for (; c != continued.end(); ++c) c->first += delta;
            for (Buffer::FoldRegion& r : regions)
                if ((r.start = s.place(r.start, k)) < 0 || (r.end = s.place(r.end, k)) < 0) return false;
            for (auto& m : messages)
                if ((m.first = s.place(m.first, k)) < 0) return false;
            for (int& line : library_turns)
                if ((line = s.place(line, k)) < 0) return false;
            auto p = with_problem.erase(std::lower_bound(with_problem.begin(), with_problem.end(), s.first),
                                        std::lower_bound(with_problem.begin(), with_problem.end(), end));
            for (; p != with_problem.end(); ++p) *p += delta;
        }
        auto t = touched.erase(std::lower_bound(touched.begin(), touched.end(), s.first),
                               std::lower_bound(touched.begin(), touched.end(), end));
        for (auto u = t; u != touched.end(); ++u) *u += delta;
        std::vector<int> stretch(static_cast<size_t>(s.added));
        for (int i = 0; i < s.added; ++i) stretch[i] = s.first + i;
        touched.insert(t, stretch.begin(), stretch.end());
        return true;
    }

    // The touched lines stand alone (a change that touches a continuation changes the
    // structure): only theirs are looked at again, unless there are so many that looking at
    // every line's kept problem costs less.
    void mend_problems(int n) {
        if (touched.size() > kMostMended) return find_problems(n);
        for (int line : touched) {
            bool has = !g_line_results.problem(line).empty();
            auto it = std::lower_bound(with_problem.begin(), with_problem.end(), line);
            bool had = it != with_problem.end() && *it == line;
            if (has && !had) with_problem.insert(it, line);
            else if (!has && had) with_problem.erase(it);
        }
    }
};

BlockStructure& block_structure(const std::vector<std::string>& lines) {
    static BlockStructure kept;
    g_line_results.take_shifts(kept.shifts);
    kept.touched.clear();
    kept.moved_from = UINT64_MAX;
    bool moves = false, moved = kept.structure == g_line_results.structure();
    for (size_t i = 0; moved && i < kept.shifts.size(); ++i) moved = kept.move(kept.shifts[i], moves);
    if (moved) {
        kept.mend_problems(static_cast<int>(lines.size()));
        if (moves) kept.moved_from = kept.version++;
        return kept;
    }
    kept.rebuild(lines);
    kept.touched.clear();
    kept.structure = g_line_results.structure();
    ++kept.version;
    return kept;
}

}  // namespace

void syntax_check_buffer(Buffer& b, bool folding, std::vector<std::string>& errors) {
    Reporter rep(errors);
    g_line_results.follow(b);
    BlockStructure& blocks = block_structure(b.lines);
    int at_cursor = b.cursor_line < static_cast<int>(b.lines.size()) ? blocks.logical_first(b.cursor_line) : -1;
    for (int first : blocks.with_problem) {
        if (rep.full()) break;
        if (first != at_cursor) rep.report(first, blocks.problem_at(first));
    }
    for (const auto& [line, message] : blocks.messages) {
        if (rep.full()) break;
        rep.report(line, message);
    }
    // The Buffer whose folds were built last and the version of the regions they were built from.
    static uint64_t folds_of = 0, folds_version = UINT64_MAX, folds_mark = 0;
    if (!folding) {
        b.folds.clear();
        folds_of = 0;
        return;
    }
    bool same_buffer = folds_of == b.identity() && b.folds.size() == blocks.regions.size();
    if (same_buffer && folds_version == blocks.version) {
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
    // The collapsed states are carried over from the regions as they were, as for new regions;
    // the regions take the new places in place, their texts kept where they can.
    std::vector<Buffer::FoldRegion> old;
    for (const Buffer::FoldRegion& f : b.folds)
        if (f.collapsed) old.push_back(f);
    if (same_buffer && folds_version == blocks.moved_from) {
        // The regions moved with the lines, in the same order: only the first lines the edits
        // touched have new texts.
        for (size_t i = 0; i < b.folds.size(); ++i) {
            b.folds[i].start = blocks.regions[i].start;
            b.folds[i].end = blocks.regions[i].end;
        }
        for (int line : blocks.touched) {
            auto f = std::lower_bound(b.folds.begin(), b.folds.end(), line,
                                      [](const Buffer::FoldRegion& r, int l) { return r.start < l; });
            for (; f != b.folds.end() && f->start == line; ++f) f->first_line_text = b.lines[line];
        }
        if (!old.empty()) carry_collapsed(b.folds, old, b.lines);
    } else {
        b.folds.resize(blocks.regions.size());
        for (size_t i = 0; i < b.folds.size(); ++i) {
            Buffer::FoldRegion& f = b.folds[i];
            f.start = blocks.regions[i].start;
            f.end = blocks.regions[i].end;
            f.keyword = blocks.regions[i].keyword;
            f.first_line_text = b.lines[f.start];
        }
        carry_collapsed(b.folds, old, b.lines);
    }
    folds_of = b.identity();
    folds_version = blocks.version;
    folds_mark = b.edit_mark();
}
