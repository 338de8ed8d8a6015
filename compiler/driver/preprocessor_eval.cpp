// Condition evaluation by rewriting: every comparison is replaced, left to right, by " -1 " or
// " 0 "; then AND, OR and XOR are applied left to right without precedence; what is left is read.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "driver/preprocessor.h"

std::vector<std::pair<std::string, std::string>> g_pp_defs = {
    {"WINDOWS", "-1"}, {"WIN", "-1"},    {"LINUX", "0"},    {"MAC", "0"},       {"MACOSX", "0"},
    {"32BIT", "0"},    {"64BIT", "-1"},  {"VERSION", "4.7.0"}, {"_QB64PE_", "-1"}, {"_ARM_", "0"},
};
std::vector<std::string> g_pp_errors;

namespace {

constexpr const char* kBlanks = " \t\r";
constexpr std::size_t kVersionEntry = 7;  // VERSION is found by its place, not its name
const char* const kOps[] = {" AND ", " OR ", " XOR "};

const char* truth_text(bool value) { return value ? " -1 " : " 0 "; }

bool is_version_name(const std::string& name) { return g_pp_defs[kVersionEntry].first == name; }

// Calls fn(value) for every entry but VERSION's that is named name; stops when fn returns true.
template <typename Fn>
bool any_entry_named(const std::string& name, Fn fn) {
    for (std::size_t i = 0; i < g_pp_defs.size(); ++i)
        if (i != kVersionEntry && g_pp_defs[i].first == name && fn(g_pp_defs[i].second)) return true;
    return false;
}

bool ordered(const std::string& value, const std::string& literal, char op) {
    if (pp_is_number(literal) && pp_is_number(value)) {
        double v = pp_val(value), l = pp_val(literal);
        return op == '>' ? v > l : v < l;
    }
    return op == '>' ? value > literal : value < literal;
}

// The truth of "name op literal".
bool compare(const std::string& name, const std::string& op, const std::string& literal) {
    if (op == "<>") {
        for (const auto& [n, v] : g_pp_defs)
            if (n == name && v != literal) return true;
    }
    if (op.find('=') != std::string::npos) {
        if (is_version_name(name) && pp_compare_versions(g_pp_defs[kVersionEntry].second, literal) == 0)
            return true;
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

std::string normalise_operator(char first, char second) {
    std::string op(1, first);
    if (second) op += second;
    if (op == "=<") return "<=";
    if (op == "=>") return ">=";
    if (op == "><") return "<>";
    return op;
}

// Replaces the leftmost comparison; false (with error set) on a repeated operator character.
bool rewrite_comparison(std::string& text, std::string& error) {
    std::size_t p = text.find_first_of("=<>");
    char c = text[p], second = 0;
    std::size_t e = p;
    for (std::size_t i = p + 1; i < text.size(); ++i) {
        char k = text[i];
        if (k == ' ') continue;
        if (k != '<' && k != '=' && k != '>') break;
        if (k == c) {
            error = std::string("Duplicate operator (") + k + ")";
            return false;
        }
        second = k;
        e = i;
    }
    std::string left = pp_rtrim(text.substr(0, p));
    std::string right = e + 1 < text.size() ? pp_ltrim(text.substr(e + 1)) : "";
    std::size_t space = left.rfind(' ');
    std::string name = pp_trim(space == std::string::npos ? left : left.substr(space + 1));
    std::string prefix = space == std::string::npos ? "" : pp_rtrim(left.substr(0, space + 1));
    space = right.find(' ');
    std::string literal = pp_trim(right.substr(0, space));
    std::string suffix = space == std::string::npos ? "" : pp_ltrim(right.substr(space));
    text = prefix + truth_text(compare(name, normalise_operator(c, second), literal)) + suffix;
    return true;
}

bool operand_truth(const std::string& operand) {
    if (pp_is_number(operand)) return pp_val(operand) != 0;  // NaN counts as true
    return pp_truth_of_name(operand);
}

// Applies the leftmost AND, OR or XOR; false when none is left.
bool rewrite_logical(std::string& text) {
    std::size_t at = std::string::npos;
    int which = -1;
    for (int i = 0; i < 3; ++i) {
        std::size_t p = text.find(kOps[i]);
        if (p < at) {
            at = p;
            which = i;
        }
    }
    if (which < 0) return false;
    bool left = operand_truth(pp_rtrim(text.substr(0, at)));
    std::string behind = text.substr(at + std::string_view(kOps[which]).size());
    std::size_t space = behind.find(' ');
    bool right = operand_truth(pp_trim(behind.substr(0, space)));
    std::string suffix = space == std::string::npos ? "" : pp_ltrim(behind.substr(space));
    bool value = which == 0 ? (left && right) : which == 1 ? (left || right) : (left != right);
    text = truth_text(value) + suffix;
    return true;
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

int pp_eval(const std::string& condition, std::string& error) {
    error.clear();
    std::string text = condition;
    while (text.find_first_of("=<>") != std::string::npos)
        if (!rewrite_comparison(text, error)) return 0;
    while (rewrite_logical(text)) {
    }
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
    for (const auto& [n, v] : g_pp_defs) {
        if (n != name) continue;
        std::string value = pp_trim(v);
        return !value.empty() && value != "0";
    }
    return false;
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
