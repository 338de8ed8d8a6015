// Errors no handler takes end the program: message, line and exit code.
#include <gtest/gtest.h>

#include <string>

#include "test_host.h"

namespace {

struct ErrorCase {
    int basic_line;       // the number of the numbered line last entered (0: none)
    int numbered_source;  // the source line that numbered line stands on
    int failing_source;   // the source line of the statement that fails
    int number;
    const char* report;
    int exit_code;
};

int g_number;

TEST(Errors, AnUntrappedErrorReportsItsLineAndExits) {
    const ErrorCase cases[] = {
        {20, 3, 3, 11, "Division by zero in line 20\r\n", 11},
        {20, 3, 4, 6, "Overflow in line 4\r\n", 6},
        {0, 5, 5, 13, "Type mismatch in line 5\r\n", 13},
        {30, 6, 6, 99, "Unprintable error in line 30\r\n", 99},
        {40, 7, 7, 0, "Illegal function call in line 40\r\n", 5},
        {50, 8, 8, 300, "Illegal function call in line 50\r\n", 5},
        {60, 9, 9, 76, "Path not found in line 60\r\n", 76},
    };
    for (const auto& c : cases) {
        rt_test_reset();
        rt_update_line(c.basic_line);
        rt_src_line(c.numbered_source);
        rt_src_line(c.failing_source);
        g_number = c.number;
        EXPECT_EQ(rt_test_catch_exit([] { rt_raise_error(g_number); }), c.exit_code);
        EXPECT_EQ(std::string(rt_test_stderr()), c.report);
        EXPECT_EQ(std::string(rt_test_stdout()), "");
    }
}

TEST(Errors, AJumpToANumberedLineNamesItBeforeItsFirstStatement) {
    rt_test_reset();
    rt_src_line(12);
    rt_update_line(70);
    EXPECT_EQ(rt_test_catch_exit([] { rt_raise_error(4); }), 4);
    EXPECT_EQ(std::string(rt_test_stderr()), "Out of DATA in line 70\r\n");
}

TEST(Errors, ErrAndErlKeepTheLastError) {
    rt_test_reset();
    rt_update_line(120);
    rt_src_line(9);
    rt_test_catch_exit([] { rt_raise_error(11); });
    EXPECT_EQ(rt_err(), 11);
    EXPECT_EQ(rt_erl(), 120);
    EXPECT_EQ(rt_check_error(), 0);
    EXPECT_EQ(rt_err_unwinding(), 0);
    EXPECT_EQ(rt_is_error_trapping(), 0);
}

TEST(Errors, EveryListedNumberHasItsMessage) {
    EXPECT_STREQ(rt_error_message(3), "RETURN without GOSUB");
    EXPECT_STREQ(rt_error_message(52), "Bad file name or number");
    EXPECT_STREQ(rt_error_message(73), "Advanced feature unavailable");
    EXPECT_STREQ(rt_error_message(75), "Path/File access error");
    EXPECT_STREQ(rt_error_message(8), "Unprintable error");
}

}  // namespace
