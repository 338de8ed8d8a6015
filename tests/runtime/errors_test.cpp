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

// Without line numbers each statement's source line stands in for one, so a statement inside
// a block names its own line, not the block's first. With them, a line that no numbered line
// precedes announces 0: ERL is 0 while the message still names the source line.
TEST(Errors, ErlNamesTheLineOfTheFailingStatement) {
    struct ErlCase {
        int basic_line, numbered_source, failing_source, erl, reported;
    };
    const ErlCase cases[] = {{3, 3, 4, 4, 4}, {120, 9, 9, 120, 120}, {0, 0, 7, 0, 7}};
    for (const auto& c : cases) {
        rt_test_reset();
        rt_update_line(c.basic_line);
        rt_src_line(c.numbered_source);
        rt_src_line(c.failing_source);
        rt_test_catch_exit([] { rt_raise_error(11); });
        EXPECT_EQ(rt_erl(), c.erl) << c.failing_source;
        EXPECT_EQ(std::string(rt_test_stderr()), "Division by zero in line " + std::to_string(c.reported) + "\r\n")
            << c.failing_source;
    }
}

TEST(Errors, EveryListedNumberHasItsMessage) {
    EXPECT_STREQ(rt_error_message(3), "RETURN without GOSUB");
    EXPECT_STREQ(rt_error_message(52), "Bad file name or number");
    EXPECT_STREQ(rt_error_message(73), "Advanced feature unavailable");
    EXPECT_STREQ(rt_error_message(75), "Path/File access error");
    EXPECT_STREQ(rt_error_message(8), "Unprintable error");
}

// The trap protocol: a trapped error waits for a poll, which hands the handler's id to the
// dispatch through the GOSUB stack; RESUME hands back the failed statement's retry id (+ 1 for
// RESUME NEXT).
struct TrapCase {
    const char* what;
    int32_t owner;        // who installed the handler: 0 the main program, else a procedure
    int32_t local_taken;  // what the owning procedure's poll answers
    int32_t main_taken;   // what the main program's poll answers afterwards
    int32_t popped;       // the id the dispatch then pops (0: none)
};

TEST(Errors, APollHandsTheHandlerIdToItsOwnFunctionOnly) {
    const TrapCase cases[] = {
        {"main handler", 0, 0, 1, 40},
        {"procedure handler", 7, 1, 0, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rt_test_reset();
        rt_clear_error();
        rt_on_error_goto(40, c.owner);
        rt_raise_error(11);
        EXPECT_EQ(rt_err_unwinding(), 1);
        EXPECT_EQ(rt_err_take_local(c.owner == 0 ? 9 : c.owner), c.local_taken);
        EXPECT_EQ(rt_check_error(), c.main_taken);
        EXPECT_EQ(rt_gosub_pop(), c.popped);
        EXPECT_EQ(rt_err(), 11);
    }
    rt_clear_error();
}

TEST(Errors, ResumeHandsBackTheRetryOrTheNextStatement) {
    const struct {
        void (*push)(void);
        int32_t popped;
    } cases[] = {{rt_resume_push_cont, 30}, {rt_resume_push_cont_next, 31}};
    for (const auto& c : cases) {
        rt_test_reset();
        rt_clear_error();
        rt_set_resume_cont(30);
        rt_on_error_goto(40, 0);
        rt_raise_error(5);
        ASSERT_EQ(rt_check_error(), 1);
        ASSERT_EQ(rt_gosub_pop(), 40);
        ASSERT_EQ(rt_resume_next(), 1);
        c.push();
        EXPECT_EQ(rt_gosub_pop(), c.popped);
        EXPECT_EQ(rt_err(), 0);
    }
    rt_clear_error();
}

// With a trap set and no error being handled, RESUME does not go anywhere: error 20 waits for
// the poll after it, which enters the handler.
TEST(Errors, ResumeWithoutErrorIsTrapped) {
    rt_test_reset();
    rt_clear_error();
    rt_on_error_goto(40, 0);
    EXPECT_EQ(rt_resume_next(), 0);
    ASSERT_EQ(rt_check_error(), 1);
    EXPECT_EQ(rt_gosub_pop(), 40);
    EXPECT_EQ(rt_err(), 20);
    rt_clear_error();
}

TEST(Errors, ResumeNextModeSkipsTheFailedStatementAndKeepsErr) {
    rt_test_reset();
    rt_clear_error();
    rt_on_error_resume_next();
    rt_set_resume_cont(12);
    rt_raise_error(11);
    EXPECT_EQ(rt_check_error(), 1);
    EXPECT_EQ(rt_gosub_pop(), 13);
    EXPECT_EQ(rt_err(), 11);
    rt_clear_error();
}

TEST(Errors, ProtocolFaultsEndTheProgram) {
    const struct {
        const char* what;
        void (*run)(void);
        const char* report;
        int exit_code;
    } cases[] = {
        {"RESUME without an error", [] { rt_resume_next(); }, "RESUME without error in line 3\r\n", 20},
        {"an error inside the handler",
         [] {
             rt_on_error_goto(40, 0);
             rt_raise_error(11);
             rt_check_error();
             rt_raise_error(6);
         },
         "Overflow in line 3\r\n", 6},
        {"the end inside the handler",
         [] {
             rt_on_error_goto(40, 0);
             rt_raise_error(11);
             rt_check_error();
             rt_err_program_end();
         },
         "No RESUME in line 3\r\n", 19},
        {"ON ERROR GOTO 0 inside the handler",
         [] {
             rt_on_error_goto(40, 0);
             rt_raise_error(53);
             rt_check_error();
             rt_on_error_goto_0();
         },
         "File not found in line 3\r\n", 53},
        {"a handler of a procedure that has returned",
         [] {
             rt_on_error_goto(40, 7);
             rt_raise_error(9);
             rt_check_error();
         },
         "Subscript out of range in line 3\r\n", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rt_test_reset();
        rt_clear_error();
        rt_update_line(0);
        rt_src_line(3);
        EXPECT_EQ(rt_test_catch_exit(c.run), c.exit_code);
        EXPECT_EQ(std::string(rt_test_stderr()), c.report);
    }
    rt_clear_error();
}

}  // namespace
