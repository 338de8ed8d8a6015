// Condition evaluation by rewriting: every comparison is replaced, left to right, by " -1 " or
// " 0 "; then AND, OR and XOR are applied left to right without precedence; what is left is read.
//
// Both stages walk the condition once. The text being rewritten is held as a short rewritten head
// followed by the unread rest of the input, so that each rewrite costs only the operands it
// consumes and a long condition is evaluated in time proportional to its length.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "driver/preprocessor.h"

PreprocessorSymbols g_pp_defs = {
    {"WINDOWS", "-1"}, {"WIN", "-1"},   {"LINUX", "0"},       {"MAC", "0"},       {"MACOSX", "0"},
    {"32BIT", "0"},    {"64BIT", "-1"}, {"VERSION", "4.7.0"}, {"_QB64PE_", "-1"}, {"_ARM_", "0"},
};
std::vector<std::string> g_pp_errors;

namespace {

constexpr const char* kBlanks = " \t\r";
constexpr std::size_t kVersionEntry = 7;  // VERSION is found by its place, not its name
constexpr std::array<std::string_view, 3> kOps = {" AND ", " OR ", " XOR "};

const char* truth_text(bool value) { return value ? " -1 " : " 0 "; }

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

void rtrim_in_place(std::string& s) {
    while (!s.empty() && is_blank(s.back())) s.pop_back();
}

// The first position at or after from that holds no blank (the end when there is none).
std::size_t skip_blanks(const std::string& s, std::size_t from) {
    while (from < s.size() && is_blank(s[from])) ++from;
    return from;
}

bool is_version_name(const std::string& name) { return g_pp_defs[kVersionEntry].first == name; }

// Calls fn(value) for every entry but VERSION's that is named name; stops when fn returns true.
template <typename Fn>
bool any_entry_named(const std::string& name, Fn fn) {
    for (std::size_t i : g_pp_defs.positions(name))
        if (i != kVersionEntry && fn(g_pp_defs[i].second)) return true;
    return false;
}

bool ordered(const std::string& value, const std::string& literal, char op) {
    if (pp_is_number(literal) && pp_is_number(value)) {
        double v = pp_val(value), l = pp_val(literal);
        return op == '>' ? v > l : v < l;
    }
    return op == '>' ? value > literal : value < literal;
}

std::string normalise_operator(char first, char second) {
    std::string op(1, first);
    if (second) op += second;
    if (op == "=<") return "<=";
    if (op == "=>") return ">=";
    if (op == "><") return "<>";
    return op;
}

// The operator at p: its text and the position of its last character. False (with error set)
// when its first character is repeated.
bool read_operator(const std::string& text, std::size_t p, std::string& op, std::size_t& last, std::string& error) {
    char c = text[p], second = 0;
    last = p;
    for (std::size_t i = p + 1; i < text.size(); ++i) {
        char k = text[i];
        if (k == ' ') continue;
        if (k != '<' && k != '=' && k != '>') break;
        if (k == c) {
            error = std::string("Duplicate operator (") + k + ")";
            return false;
        }
        second = k;
        last = i;
    }
    op = normalise_operator(c, second);
    return true;
}

// Removes the last word (after the last space) of the rewritten text and returns it trimmed.
std::string take_last_word(std::string& done) {
    rtrim_in_place(done);
    std::size_t space = done.rfind(' ');
    std::string word = pp_trim(space == std::string::npos ? done : done.substr(space + 1));
    done.resize(space == std::string::npos ? 0 : space + 1);
    rtrim_in_place(done);
    return word;
}

// Reads the first word of text at from (up to its first space) trimmed; `next` receives where the
// text goes on behind the blanks that follow the word.
std::string take_first_word(const std::string& text, std::size_t from, std::size_t& next) {
    std::size_t space = text.find(' ', from);
    std::size_t end = space == std::string::npos ? text.size() : space;
    next = space == std::string::npos ? text.size() : skip_blanks(text, space);
    return pp_trim(text.substr(from, end - from));
}

// Stage 1: every comparison, left to right, replaced by its truth. The rewritten part never
// holds an operator character, so the next comparison is always found in the unread rest.
bool rewrite_comparisons(const std::string& condition, std::string& done, std::string& error) {
    std::size_t at = 0;
    for (;;) {
        std::size_t p = condition.find_first_of("=<>", at);
        if (p == std::string::npos) break;
        std::string op;
        std::size_t last = p;
        if (!read_operator(condition, p, op, last, error)) return false;
        done.append(condition, at, p - at);
        std::string name = take_last_word(done);
        std::string literal = take_first_word(condition, skip_blanks(condition, last + 1), at);
        done += truth_text(pp_compare(name, op, literal));
    }
    done.append(condition, at, std::string::npos);
    return true;
}

bool operand_truth(const std::string& operand) {
    if (pp_is_number(operand)) return pp_val(operand) != 0;  // NaN counts as true
    return pp_truth_of_name(operand);
}

// The leftmost AND, OR or XOR in the unread rest of a text. Each operator's next occurrence is
// remembered, so the text is searched once per operator however many rewrites there are.
class LogicalOperatorFinder {
public:
    explicit LogicalOperatorFinder(const std::string& text) : text_(text) { next_.fill(kUnsearched); }

    // Which operator comes first at or after from (-1 for none) and where.
    int find(std::size_t from, std::size_t& at) {
        int which = -1;
        at = std::string::npos;
        for (int i = 0; i < 3; ++i) {
            if (next_[i] == kUnsearched || (next_[i] != std::string::npos && next_[i] < from))
                next_[i] = text_.find(kOps[i], from);
            if (next_[i] < at) {
                at = next_[i];
                which = i;
            }
        }
        return which;
    }

private:
    static constexpr std::size_t kUnsearched = std::string::npos - 1;
    const std::string& text_;
    std::array<std::size_t, 3> next_;
};

// The operator that begins with the last character of the head (a truth text ends in a space)
// and goes on into the rest at `at`, or -1.
int operator_across(const std::string& head, const std::string& text, std::size_t at) {
    if (head.empty() || head.back() != ' ') return -1;
    for (int i = 0; i < 3; ++i)
        if (text.compare(at, kOps[i].size() - 1, kOps[i].substr(1)) == 0) return i;
    return -1;
}

bool apply(int which, bool left, bool right) {
    return which == 0 ? (left && right) : which == 1 ? (left || right) : (left != right);
}

// Stage 2: the logical operators, left to right. The text is head + text[at..]: head is empty
// before the first rewrite and a truth text after each.
std::string rewrite_logicals(const std::string& text) {
    std::string head;
    std::size_t at = 0;
    LogicalOperatorFinder finder(text);
    for (;;) {
        int which = operator_across(head, text, at);
        std::size_t behind = 0;
        std::string left;
        if (which >= 0) {
            left = pp_rtrim(head.substr(0, head.size() - 1));
            behind = at + kOps[which].size() - 1;
        } else {
            std::size_t op_at = 0;
            which = finder.find(at, op_at);
            if (which < 0) break;
            left = pp_rtrim(head + text.substr(at, op_at - at));
            behind = op_at + kOps[which].size();
        }
        std::string right = take_first_word(text, behind, at);
        head = truth_text(apply(which, operand_truth(left), operand_truth(right)));
    }
    return head + text.substr(at);
}

int truncate_to_int(double v) {
    if (std::isnan(v)) return 1;
    double t = std::trunc(v);
    if (t >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (t <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(t);
}

int leading_number(const std::string& part) {
    long n = std::strtol(part.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(n, INT32_MIN, INT32_MAX));
}

// The part in front of the first full stop; text keeps what follows it.
std::string take_component(std::string& text) {
    std::size_t dot = text.find('.');
    std::string head = text.substr(0, dot);
    text = dot == std::string::npos ? "" : text.substr(dot + 1);
    return head;
}

}  // namespace

bool pp_compare(const std::string& name, const std::string& op, const std::string& literal) {
    if (op == "<>") {
        for (std::size_t i : g_pp_defs.positions(name))
            if (g_pp_defs[i].second != literal) return true;
    }
    if (op.find('=') != std::string::npos) {
        if (is_version_name(name) && pp_compare_versions(g_pp_defs[kVersionEntry].second, literal) == 0) return true;
        if (any_entry_named(name, [&](const std::string& v) { return v == literal; })) return true;
        bool defined = any_entry_named(name, [](const std::string&) { return true; });
        std::string word = pp_trim(literal);
        if ((word == "DEFINED" && defined) || (word == "UNDEFINED" && !defined)) return true;
    }
    for (char c : {'>', '<'}) {
        if (op.find(c) == std::string::npos) continue;
        if (is_version_name(name) &&
            pp_compare_versions(g_pp_defs[kVersionEntry].second, literal) == (c == '>' ? 1 : -1))
            return true;
        if (any_entry_named(name, [&](const std::string& v) { return ordered(v, literal, c); })) return true;
    }
    return false;
}

int pp_eval(const std::string& condition, std::string& error) {
    error.clear();
    std::string compared;
    if (!rewrite_comparisons(condition, compared, error)) return 0;
    std::string text = rewrite_logicals(compared);
    if (pp_is_number(text)) return truncate_to_int(pp_val(text));
    std::string t = pp_trim(text);
    if (t.find(' ') != std::string::npos) error = "Invalid Resolution of $IF; check statements";
    return pp_truth_of_name(t) ? -1 : 0;
}

int pp_compare_versions(std::string a, std::string b) {
    for (;;) {
        int na = leading_number(take_component(a));
        int nb = leading_number(take_component(b));
        if (na != nb) return na < nb ? -1 : 1;
        if (a.empty()) return b.empty() ? 0 : -1;
        if (b.empty()) return 1;
    }
}

bool pp_truth_of_name(const std::string& name) {
    const auto& found = g_pp_defs.positions(name);
    if (found.empty()) return false;
    std::string value = pp_trim(g_pp_defs[found.front()].second);
    return !value.empty() && value != "0";
}

bool pp_is_number(const std::string& text) {
    std::string t = pp_trim(text);
    if (t.empty()) return false;
    char* end = nullptr;
    std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size();
}

double pp_val(const std::string& text) { return std::strtod(pp_trim(text).c_str(), nullptr); }

std::string pp_ltrim(const std::string& text) {
    std::size_t i = text.find_first_not_of(kBlanks);
    return i == std::string::npos ? "" : text.substr(i);
}

std::string pp_rtrim(const std::string& text) {
    std::size_t i = text.find_last_not_of(kBlanks);
    return i == std::string::npos ? "" : text.substr(0, i + 1);
}

std::string pp_trim(const std::string& text) { return pp_ltrim(pp_rtrim(text)); }
