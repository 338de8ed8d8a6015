// PRINT USING: every format character, overflow, restarts and the format errors.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "test_host.h"

namespace {

using Item = std::variant<double, const char*>;

// One PRINT USING statement: the items are fed to the format in order, and the expected text is
// all that the statement writes, without a line end.
struct UsingCase {
    const char* format;
    std::vector<Item> items;
    const char* expected;
};

// Runs one whole statement: begin takes the format, each item goes to the number or the string
// call by its type in the variant, and end finishes it, with a line end if newline is 1. The reset
// comes first so that the returned output holds this statement alone.
std::string print_using(const char* format, const std::vector<Item>& items, int newline) {
    rt_test_reset();
    rt_print_using_begin(format);
    for (const auto& item : items) {
        if (std::holds_alternative<double>(item)) rt_print_using_dbl(std::get<double>(item));
        else rt_print_using_str(std::get<const char*>(item));
    }
    rt_print_using_end(newline);
    return rt_test_stdout();
}

// A number too wide for its field is written whole after a %, as 1234 in "###". A minus takes up a
// digit place, so -0.5 in "#.##" loses the zero before its point. The sign stays even when the
// digits round to zero, and halves round away from zero: 2.5 in "#" is 3.
TEST(PrintUsing, FormatsEveryKindOfField) {
    // In exponent fields one place before the point is kept for the sign unless the format has its
    // own. So 9.96 in "#.#^^^^" starts as .996E+01, rounds up to 1.0 and is written 0.1E+02. Four
    // carets hold a two-digit exponent and five a three-digit one; an exponent too long for four
    // gets a % and a D in place of the E.
    const UsingCase cases[] = {
        {"##.##", {1.5}, " 1.50"},
        {"##.##", {0.5}, " 0.50"},
        {"#.##", {-0.5}, "-.50"},
        {".##", {0.5}, ".50"},
        {"###.", {5.0}, "  5."},
        {"###", {1234.0}, "%1234"},
        {"##.##", {123.456}, "%123.46"},
        {"#.#", {-12.3}, "%-12.3"},
        {"##", {1e20}, "%100000000000000000000"},
        {"#", {2.5}, "3"},
        {"#", {0.5}, "1"},
        {"#.##", {-0.001}, "-.00"},
        {"##.##", {-0.001}, "-0.00"},
        {"+###", {5.0, -5.0}, "  +5  -5"},
        {"###-", {-5.0, 5.0}, "  5-  5 "},
        {"###+", {5.0, -5.0}, "  5+  5-"},
        {"$$###.##", {12.5}, "  $12.50"},
        {"**###.##", {12.5}, "***12.50"},
        {"**$##.##", {12.5}, "**$12.50"},
        {"**##", {-5.0}, "**-5"},
        {"#,###", {1234.0, 12.0}, "1,234   12"},
        {"#,###,###.##", {1234567.891}, "1,234,567.89"},
        {"#########,", {1234567.0}, " 1,234,567"},
        {"######,", {1234567.0}, "%1,234,567"},
        {"##.##^^^^", {234.56}, " 2.35E+02"},
        {"##.##^^^^", {-234.56}, "-2.35E+02"},
        {"##.##^^^^", {0.0}, " 0.00E+00"},
        {"##.##^^^^^", {234.56}, " 2.35E+002"},
        {".####^^^^", {888888.0}, ".8889E+06"},
        {"+.##^^^^", {123.0}, "+.12E+03"},
        {"##.#^^^^", {9.96}, " 1.0E+01"},
        {"#.#^^^^", {9.96}, "0.1E+02"},
        {"#.#^^^^", {5.0, -5.0}, "0.5E+01-.5E+01"},
        {"#.###^^^^^", {12345.0}, "0.123E+005"},
        {"####^^^^", {0.0}, "   0E+00"},
        {"#.##^^^^", {1e300, -1e300}, "%1.00D+300%-1.00D+300"},
        {"##.##^^^^", {2.5e-200}, "%2.50D-200"},
        {"+#.##^^^^", {1e300}, "%+1.00D+300"},
        {"#.##^^^^^", {1e300}, "0.10E+301"},
        {"!", {"hello", ""}, "h "},
        {"\\  \\", {"hello", "ab"}, "hellab  "},
        {"&", {"hello"}, "hello"},
        {"_###", {42.0}, "#42"},
        {"(###.#)", {-12.34}, "(-12.3)"},
        {"Item ##", {1.0, 2.0}, "Item  1Item  2"},
        {"## apples", {5.0}, " 5 apples"},
        {"## and ##", {1.0}, " 1 and "},
        {"##, ", {1.0, 2.0}, "  1   2 "},
        {"######, ######,", {0.0, 1234.0}, "      0   1,234"},
        {"Name: & Age: ##", {"Al", 42.0}, "Name: Al Age: 42"},
        {"abc_", {}, "abc_"},
        {"text only", {}, "text only"},
    };
    // Items left over restart the format, and output stops at the first field without an item: "##
    // and ##" with one number ends after " and ".
    for (const auto& c : cases) EXPECT_EQ(print_using(c.format, c.items, 0), c.expected) << c.format;
}

TEST(PrintUsing, EndsTheLineWhenAsked) { EXPECT_EQ(print_using("##", {7.0}, 1), " 7\r\n"); }

TEST(PrintUsing, TheFormatIsCopiedAtTheStart) {
    rt_test_reset();
    char* format = rt_strdup_pub("[##]");
    rt_print_using_begin(format);
    // The format is freed before any field is used, so the items can only be formatted from the
    // runtime's own copy.
    rt_string_free(format);
    rt_print_using_dbl(3.0);
    rt_print_using_end(0);
    EXPECT_EQ(std::string(rt_test_stdout()), "[ 3]");
}

TEST(PrintUsing, AFormatWithoutAFieldIsAnIllegalFunctionCall) {
    // Static, because a lambda passed as a plain function pointer cannot capture a local.
    static const char* format;
    for (const char* each : {"abc", "^^^^^", ","}) {
        format = each;
        rt_test_reset();
        int code = rt_test_catch_exit([] {
            rt_print_using_begin(format);
            rt_print_using_dbl(5.0);
        });
        EXPECT_EQ(code, 5) << format;
        // The literal text is written before the item is refused.
        EXPECT_EQ(std::string(rt_test_stdout()), format) << format;
        // The error left the statement half done, so it is ended before the next format begins.
        rt_print_using_end(0);
    }
}

TEST(PrintUsing, ADoubleWritesItsExponentWithD) {
    rt_test_reset();
    rt_print_using_begin("##.##^^^^ ##.##^^^^");
    // The mark holds for one number: the first 1.5 is written with D, the second with E again.
    rt_using_double_next();
    rt_print_using_dbl(1.5);
    rt_print_using_dbl(1.5);
    rt_print_using_end(0);
    EXPECT_EQ(std::string(rt_test_stdout()), " 1.50D+00  1.50E+00");
}

// A string given to a numeric field and a number given to a string field both raise error 13. Each
// failed statement is ended before the next one starts.
TEST(PrintUsing, AnItemOfTheWrongKindIsATypeMismatch) {
    rt_test_reset();
    EXPECT_EQ(rt_test_catch_exit([] {
                  rt_print_using_begin("x##");
                  rt_print_using_str("s");
              }),
              13);
    rt_print_using_end(0);
    EXPECT_EQ(rt_test_catch_exit([] {
                  rt_print_using_begin("&");
                  rt_print_using_dbl(1.0);
              }),
              13);
    rt_print_using_end(0);
}

}  // namespace
