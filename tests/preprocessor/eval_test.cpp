// Condition evaluation: comparisons, logical operators, versions and symbol truth.
#include "pp_fixture.h"

namespace {

// Conditions go through pp_eval, which returns a number and reports trouble through its error
// argument. Each table row first defines its symbols with let, then checks the error text and,
// where it counts, whether the number is nonzero. The remaining tests call the helpers for
// versions, numbers, trimming and symbol truth directly.
struct EvalRow {
    const char* lets;       // $LET lines run first
    const char* condition;  // as the conditional pass hands it over: trimmed, upper case
    bool value;
    const char* error;
};

// LEVEL > 9 holds for 10 because both sides are numbers; as text, 10 would sort before 9. A bare
// 0.5 is cut to 0 and is false, but as an operand of AND it counts as nonzero. The right side of a
// comparison is taken literally: with A set to B, A <> B is false.
const EvalRow kEvalRows[] = {
    {"", "WIN", true, ""},
    {"", "WINDOWS", true, ""},
    {"", "64BIT", true, ""},
    {"", "_QB64PE_", true, ""},
    {"", "LINUX", false, ""},
    {"", "MAC", false, ""},
    {"", "MACOSX", false, ""},
    {"", "32BIT", false, ""},
    {"", "_ARM_", false, ""},
    {"", "VERSION = 4.7.0", true, ""},
    {"", "VERSION = 4.7", false, ""},
    {"", "VERSION >= 4.7", true, ""},
    {"", "VERSION < 4.10", true, ""},
    {"", "VERSION > 5", false, ""},
    {"", "VERSION <> 4.7.0", false, ""},
    {"", "WIN = -1", true, ""},
    {"", "WIN = 1", false, ""},
    {"", "WIN <> -1", false, ""},
    {"", "WIN<>0", true, ""},
    {"", "X = UNDEFINED", true, ""},
    {"", "X = DEFINED", false, ""},
    {"", "WIN = DEFINED", true, ""},
    {"", "X", false, ""},
    {"$LET LEVEL = 10\n", "LEVEL > 9", true, ""},
    {"$LET LEVEL = 10\n", "LEVEL < 9", false, ""},
    {"$LET LEVEL = 10\n", "LEVEL =< 10", true, ""},
    {"$LET LEVEL = ABC\n", "LEVEL > 9", true, ""},
    {"", "LINUX OR WIN", true, ""},
    {"", "WIN AND LINUX", false, ""},
    {"", "WIN XOR WINDOWS", false, ""},
    {"", "WIN XOR LINUX", true, ""},
    {"", "1 AND 0 OR 1", true, ""},
    {"", "WIN = -1 AND LINUX = 0", true, ""},
    {"", "A == 1", false, "Duplicate operator (=)"},
    {"", "A <=< 1", false, "Duplicate operator (<)"},
    {"$LET A = B\n", "A <> B", false, ""},
    {"$LET A = C\n", "A < > B", true, ""},
    {"", "0.5", false, ""},
    {"", "0.5 AND 1", true, ""},
    {"", "NOT WIN", false, "Invalid Resolution of $IF; check statements"},
    {"", "", false, ""},
    {"$LET WIN = 0\n", "WIN", true, ""},
    {"$LET WIN = 0\n", "WIN = 0", true, ""},
};

TEST_F(PreprocessorTest, EvaluatesConditions) {
    for (const auto& row : kEvalRows) {
        // The fixture restores the symbols only after the whole test, so each row has to undo its
        // own $LET lines.
        auto saved = g_pp_defs;
        let(row.lets);
        // A leftover text shows that pp_eval clears the error itself.
        std::string error = "stale";
        int value = pp_eval(row.condition, error);
        EXPECT_EQ(error, row.error) << row.condition;
        // After a duplicate operator the value means nothing and is not compared; with the
        // Resolution error it still is.
        bool meaningful = error.empty() || std::string_view(row.error).find("Resolution") != std::string_view::npos;
        if (meaningful) {
            EXPECT_EQ(value != 0, row.value) << row.condition;
        }
        g_pp_defs = saved;
    }
}

TEST_F(PreprocessorTest, ComparesVersions) {
    EXPECT_EQ(pp_compare_versions("4.7.0", "4.7.0"), 0);
    // Parts compare as whole numbers, 10 against 9, not as decimals.
    EXPECT_EQ(pp_compare_versions("4.10", "4.9"), 1);
    // A missing part ranks below a part of 0.
    EXPECT_EQ(pp_compare_versions("4.7", "4.7.0"), -1);
    EXPECT_EQ(pp_compare_versions("4.7.0", "4.7"), 1);
    EXPECT_EQ(pp_compare_versions("5", "4.99"), 1);
    EXPECT_EQ(pp_compare_versions("x", "0"), 0);
    // A part too large for an int is held at 2147483647, so the two are equal.
    EXPECT_EQ(pp_compare_versions("99999999999", "2147483647"), 0);
}

TEST_F(PreprocessorTest, NumbersAndTrimming) {
    EXPECT_TRUE(pp_is_number(" 1.5e3 "));
    EXPECT_TRUE(pp_is_number("-1"));
    EXPECT_FALSE(pp_is_number("32BIT"));
    EXPECT_FALSE(pp_is_number("  "));
    // pp_val reads the leading number and ignores the rest, whereas pp_is_number needs the whole
    // text to be one.
    EXPECT_EQ(pp_val("2.5X"), 2.5);
    EXPECT_EQ(pp_val("abc"), 0.0);
    EXPECT_EQ(pp_trim(" \t\rA B\r "), "A B");
    EXPECT_EQ(pp_ltrim("  A "), "A ");
    EXPECT_EQ(pp_rtrim("  A "), "  A");
}

TEST_F(PreprocessorTest, TruthOfNames) {
    let("$LET Z = 0.0\n$LET E = \"\"\n$LET ZZ = 00\n");
    // Truth goes by the stored text, not its numeric value: 0.0 and 00 both count as true.
    EXPECT_TRUE(pp_truth_of_name("Z"));
    EXPECT_FALSE(pp_truth_of_name("E"));
    EXPECT_TRUE(pp_truth_of_name("ZZ"));
    EXPECT_FALSE(pp_truth_of_name("NOPE"));
}

}  // namespace
