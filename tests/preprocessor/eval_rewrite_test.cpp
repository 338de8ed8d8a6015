// The evaluator reads a condition in one pass; these tests hold it to the plain definition, which
// rewrites the whole text after every comparison and every logical operator. Random conditions
// over the characters that matter (blanks, operator characters, the logical words, symbol names
// and numbers) must give the same value and the same error under both.
#include <algorithm>
#include <climits>
#include <cmath>
#include <random>

#include "pp_fixture.h"

namespace {

const char* truth(bool v) { return v ? " -1 " : " 0 "; }

// The definition: replace the leftmost comparison, again and again, then the leftmost logical
// operator, again and again, each time rebuilding the whole text.
bool reference_comparison(std::string& text, std::string& error) {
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
    std::string op(1, c);
    if (second) op += second;
    if (op == "=<") op = "<=";
    if (op == "=>") op = ">=";
    if (op == "><") op = "<>";
    std::string left = pp_rtrim(text.substr(0, p));
    std::string right = e + 1 < text.size() ? pp_ltrim(text.substr(e + 1)) : "";
    std::size_t space = left.rfind(' ');
    std::string name = pp_trim(space == std::string::npos ? left : left.substr(space + 1));
    std::string prefix = space == std::string::npos ? "" : pp_rtrim(left.substr(0, space + 1));
    space = right.find(' ');
    std::string literal = pp_trim(right.substr(0, space));
    std::string suffix = space == std::string::npos ? "" : pp_ltrim(right.substr(space));
    text = prefix + truth(pp_compare(name, op, literal)) + suffix;
    return true;
}

bool reference_operand(const std::string& operand) {
    return pp_is_number(operand) ? pp_val(operand) != 0 : pp_truth_of_name(operand);
}

bool reference_logical(std::string& text) {
    static const char* const ops[] = {" AND ", " OR ", " XOR "};
    std::size_t at = std::string::npos;
    int which = -1;
    for (int i = 0; i < 3; ++i) {
        std::size_t p = text.find(ops[i]);
        if (p < at) {
            at = p;
            which = i;
        }
    }
    if (which < 0) return false;
    bool left = reference_operand(pp_rtrim(text.substr(0, at)));
    std::string behind = text.substr(at + std::string(ops[which]).size());
    std::size_t space = behind.find(' ');
    bool right = reference_operand(pp_trim(behind.substr(0, space)));
    std::string suffix = space == std::string::npos ? "" : pp_ltrim(behind.substr(space));
    bool value = which == 0 ? (left && right) : which == 1 ? (left || right) : (left != right);
    text = truth(value) + suffix;
    return true;
}

int reference_eval(const std::string& condition, std::string& error) {
    error.clear();
    std::string text = condition;
    while (text.find_first_of("=<>") != std::string::npos)
        if (!reference_comparison(text, error)) return 0;
    while (reference_logical(text)) {
    }
    if (pp_is_number(text)) {
        double v = std::trunc(pp_val(text));
        if (std::isnan(v)) return 1;
        return static_cast<int>(std::clamp(v, double(INT_MIN), double(INT_MAX)));
    }
    std::string t = pp_trim(text);
    if (t.find(' ') != std::string::npos) error = "Invalid Resolution of $IF; check statements";
    return pp_truth_of_name(t) ? -1 : 0;
}

std::string random_condition(std::mt19937& rng) {
    static const char* const pieces[] = {
        " ",   " ",     "  ",      "\t", "=",  "<", ">", "<>",  " AND ", " OR ",    " XOR ",     "AND", "OR ",
        "WIN", "LINUX", "VERSION", "X",  "-1", "0", "1", "4.7", "0.5",   "DEFINED", "UNDEFINED", "A",
    };
    std::uniform_int_distribution<int> length(0, 14);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(pieces)) - 1);
    std::string text;
    for (int n = length(rng); n > 0; --n) text += pieces[pick(rng)];
    return text;
}

}  // namespace

TEST_F(PreprocessorTest, OnePassEvaluationMatchesRewriting) {
    let("$LET X = 10\n$LET A = ABC\n$LET WIN = 0\n");
    std::mt19937 rng(26);
    for (int i = 0; i < 20000; ++i) {
        std::string condition = random_condition(rng);
        std::string want_error, got_error;
        int want = reference_eval(condition, want_error);
        int got = pp_eval(condition, got_error);
        ASSERT_EQ(got_error, want_error) << "[" << condition << "]";
        if (want_error.empty()) {
            ASSERT_EQ(got, want) << "[" << condition << "]";
        }
    }
}

// Long chains, as generated code or a careless macro writes them, keep their left-to-right value.
TEST_F(PreprocessorTest, LongConditionChains) {
    std::string ors = "LINUX", compares = "WIN = -1";
    for (int i = 0; i < 20000; ++i) {
        ors += " OR LINUX";
        compares += " AND WIN = -1";
    }
    std::string error;
    EXPECT_EQ(pp_eval(ors + " OR WIN", error), -1);
    EXPECT_EQ(error, "");
    EXPECT_EQ(pp_eval(ors, error), 0);
    EXPECT_EQ(pp_eval(compares, error), -1);
    EXPECT_EQ(pp_eval(compares + " AND MAC = -1", error), 0);
}
