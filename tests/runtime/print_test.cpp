// PRINT, WRITE and LPRINT output: number blanks, print zones, TAB, SPC and line wrapping.
#include <gtest/gtest.h>

#include <string>

#include "test_host.h"

namespace {

// Each case starts from a reset, sends text and numbers to the console through the runtime's print
// calls and compares the whole captured output. The column carries over from one call to the next
// within a case, so an expected string depends on everything printed before it.
class Print : public ::testing::Test {
protected:
    void SetUp() override { rt_test_reset(); }
    static void text(const std::string& s) { rt_print(0, s.c_str(), 0); }
    // The blanks depend on the column at the moment rt_tab is called, so they are printed at once;
    // the string is the caller's to free.
    static void tab_to(int column) {
        char* blanks = rt_tab(column);
        rt_print(0, blanks, 0);
        rt_string_free(blanks);
    }
    static std::string out() { return rt_test_stdout(); }
};

// A positive number has a blank in place of the minus and each number is followed by one, hence
// two blanks between -4294967296 and .5.
TEST_F(Print, NumbersHaveTheSignBlankAndOneAfter) {
    rt_print_int(5);
    rt_print_int(-3);
    rt_print_long(-4294967296LL);
    rt_print_single(0.5f);
    rt_print_double(1.0 / 3.0);
    // Currency is passed as a whole number of ten-thousandths: 15000 prints as 1.5.
    rt_print_currency(15000);
    rt_println();
    EXPECT_EQ(out(), " 5 -3 -4294967296  .5  .3333333333333333  1.5 \r\n");
}

// The second zone starts in column 15: "A" needs 13 blanks to reach it, " 1 " only 11.
TEST_F(Print, CommasMoveToFourteenColumnZones) {
    text("A");
    rt_print_tab();
    text("B");
    rt_println();
    rt_print_int(1);
    rt_print_tab();
    rt_print_int(2);
    rt_println();
    EXPECT_EQ(out(), "A" + std::string(13, ' ') + "B\r\n" + " 1 " + std::string(11, ' ') + " 2 \r\n");
}

// After 72 characters the cursor is in the zone that starts at column 71; the next would start at
// 85, past the width of 80.
TEST_F(Print, ACommaInTheLastZoneEndsTheLine) {
    text(std::string(72, 'x'));
    rt_print_tab();
    text("y");
    EXPECT_EQ(out(), std::string(72, 'x') + "\r\ny");
}

// The wrap waits for the character after the 80th, so a full line followed by a line end gives one
// line end, not two.
TEST_F(Print, LongTextWrapsAtEightyColumns) {
    text(std::string(85, 'x'));
    rt_println();
    text(std::string(80, 'y'));
    rt_println();
    EXPECT_EQ(out(), std::string(80, 'x') + "\r\n" + std::string(5, 'x') + "\r\n" + std::string(80, 'y') + "\r\n");
}

// Three columns are left and " 1234" needs five; a number moves down whole where text would be
// split.
TEST_F(Print, ANumberThatDoesNotFitStartsANewLine) {
    text(std::string(77, 'x'));
    rt_print_int(1234);
    EXPECT_EQ(out(), std::string(77, 'x') + "\r\n 1234 ");
}

// TAB(10) after "ab" adds seven blanks. TAB(5) lies behind the cursor, so it goes to the next
// line; 0 counts as column 1, and 85 wraps round the width of 80 to column 5.
TEST_F(Print, TabMovesToItsColumnOrToTheNextLine) {
    text("ab");
    tab_to(10);
    text("c");
    tab_to(5);
    text("d");
    tab_to(0);
    text("e");
    rt_println();
    tab_to(85);
    text("f");
    EXPECT_EQ(out(), "ab       c\r\n    d\r\ne\r\n    f");
}

TEST_F(Print, LineEndsInTextResetTheColumn) {
    text("abc\r\n");
    tab_to(3);
    text("x");
    EXPECT_EQ(out(), "abc\r\n  x");
}

// The last argument marks the final item: 0 puts a comma after the value, 1 ends the line. The
// println after it therefore adds an empty line.
TEST_F(Print, WriteQuotesStringsAndSeparatesWithCommas) {
    rt_file_write_string(0, "a", 0);
    rt_file_write_int(0, 5, 0);
    rt_file_write_single(0, 0.5f, 0);
    rt_file_write_currency(0, -25000, 0);
    rt_file_write_long(0, 7, 0);
    rt_file_write_double(0, -1.5, 1);
    rt_file_println(0);
    EXPECT_EQ(out(), "\"a\",5,.5,-2.5,7,-1.5\r\n\r\n");
}

TEST_F(Print, NumberedFilesAreNotOpenYet) {
    EXPECT_EQ(rt_test_catch_exit([] { rt_file_write_int(3, 1, 1); }), 52);
    EXPECT_EQ(rt_test_catch_exit([] { rt_file_print_string(1, "x"); }), 52);
    EXPECT_EQ(rt_test_catch_exit([] { rt_print_using_file_begin(2, "#"); }), 52);
    EXPECT_EQ(std::string(rt_test_stderr()).substr(0, 23), "Bad file name or number");
    EXPECT_EQ(out(), "");
}

TEST_F(Print, PrintToFileZeroIsTheConsole) {
    rt_file_print_string(0, "n");
    rt_file_print_tab(0);
    rt_file_print_int(0, 1);
    rt_file_print_double(0, 2.5);
    rt_file_println(0);
    EXPECT_EQ(out(), "n" + std::string(13, ' ') + " 1  2.5 \r\n");
}

// 2.25 in "##.#" gives 2.3, as a half rounds away from zero.
TEST_F(Print, LprintKeepsItsOwnColumnAndWidth) {
    rt_lprint_string("A");
    rt_lprint_char(32);
    rt_lprint_crlf();
    rt_lprint_set_width(10);
    rt_lprint_string("0123456789AB");
    rt_lprint_crlf();
    rt_lprint_using_begin("##.#");
    rt_lprint_using_dbl(2.25);
    rt_lprint_using_end(1);
    EXPECT_EQ(std::string(rt_test_printer()), "A \r\n0123456789\r\nAB\r\n 2.3\r\n");
    EXPECT_EQ(out(), "");
    EXPECT_EQ(rt_test_catch_exit([] { rt_lprint_set_width(0); }), 5);
}

// "console" goes to the screen and must not count here: "ab" still needs 12 blanks to reach column
// 15.
TEST_F(Print, LprintZonesAndTabCountThePrintersColumn) {
    rt_lprint_set_width(80);
    text("console");
    rt_lprint_string("ab");
    rt_lprint_zone();
    rt_lprint_string("c");
    rt_lprint_tab_to(20);
    rt_lprint_string("d");
    rt_lprint_tab_to(3);
    rt_lprint_string("e");
    rt_lprint_crlf();
    EXPECT_EQ(std::string(rt_test_printer()), "ab            c    d\r\n  e\r\n");
}

}  // namespace
