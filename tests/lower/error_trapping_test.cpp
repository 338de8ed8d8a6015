// Error trapping and the program statements around it: handler registration, the polls of
// procedures that own their handler, and blocks that always end.
#include <gtest/gtest.h>

#include <regex>

#include "lower_fixture.h"

using lower_test::Lowered;

namespace {

std::vector<std::string> all_code(const Lowered& l, const std::string& fn) {
    std::vector<std::string> lines;
    for (const auto& b : l.function(fn)->blocks)
        for (const auto& inst : b->instructions) lines.push_back(lower_test::describe(*inst));
    return lines;
}

bool has_line(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

// The semantic pass reports an undefined handler target; the lowering still leaves no block
// without a terminator, at module level or in a procedure.
TEST(ErrorTrapping, AnUndefinedHandlerTargetLeavesNoOpenBlock) {
    Lowered l("ON ERROR GOTO Nowhere\nPRINT 1\nSUB S\nON ERROR GOTO 900\nPRINT 2\nEND SUB\n");
    for (const char* fn : {"main", "S"})
        for (const auto& b : l.function(fn)->blocks) EXPECT_TRUE(b->get_terminator()) << fn << ": " << b->name;
    EXPECT_NE(l.block("main", "err_fwd_Nowhere"), nullptr);
    EXPECT_NE(l.block("S", "err_fwd_900"), nullptr);
}

struct HandlerCase {
    const char* what;
    const char* source;
    const char* registration;  // the call in S
    bool local_polls;          // S asks for its own errors before it leaves
};

class HandlerOwner : public testing::TestWithParam<HandlerCase> {};

TEST_P(HandlerOwner, DecidesTheIdSpaceAndThePolls) {
    Lowered l(GetParam().source);
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    const auto code = all_code(l, "S");
    EXPECT_TRUE(has_line(code, GetParam().registration)) << GetParam().what;
    EXPECT_EQ(has_line(code, "rt_err_take_local"), GetParam().local_polls) << GetParam().what;
    EXPECT_EQ(has_line(code, "rt_set_local_resume_cont"), GetParam().local_polls) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandlerOwner,
    testing::Values(HandlerCase{"a module-level label is the program function's handler",
                                "CALL S\nEND\nMend:\nRESUME NEXT\nSUB S\nON ERROR GOTO Mend\nEND SUB\n",
                                "call @rt_on_error_goto, 1, 0", false},
                    HandlerCase{"a label of the SUB itself is the SUB's own",
                                "CALL S\nSUB S\nON ERROR GOTO Mend\nEXIT SUB\nMend:\nRESUME NEXT\nEND SUB\n",
                                "call @rt_on_error_goto, 3, 2", true}));

// Under a trap, a built-in that acts outside the expression is not called once an operand before
// it, its own argument included, may have raised an error: its call is the first of the block a
// poll goes on to. One that only reads a state is called with no poll before it.
struct BuiltinCase {
    const char* expression;  // its first operand (or argument) is a call that may raise
    const char* routine;
    bool polled;
};

void PrintTo(const BuiltinCase& c, std::ostream* os) { *os << c.expression; }

class BuiltinAfterFailure : public testing::TestWithParam<BuiltinCase> {};

TEST_P(BuiltinAfterFailure, IsCalledOnlyAfterAPoll) {
    const BuiltinCase& c = GetParam();
    Lowered l(std::string("ON ERROR GOTO h\ny = ") + c.expression + "\nEND\nh: RESUME NEXT\n");
    ASSERT_EQ(l.lowerer->error_count, 0) << l.errors;
    const std::regex call("call @" + std::string(c.routine) + "(,|$)");
    const ts::ir::BasicBlock* found = nullptr;
    bool first_call = true;
    for (const auto& b : l.function("main")->blocks) {
        first_call = true;
        for (const auto& inst : b->instructions) {
            const std::string line = lower_test::describe(*inst);
            if (std::regex_search(line, call)) {
                found = b.get();
                break;
            }
            if (line.find("call @") != std::string::npos) first_call = false;
        }
        if (found) break;
    }
    ASSERT_NE(found, nullptr) << c.expression << "\n" << l.listing();
    EXPECT_EQ(found->name == "no_err_stop" && first_call, c.polled) << c.expression << " in " << found->name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuiltinAfterFailure,
    testing::Values(
        BuiltinCase{"SQR(-1) + RND", "rt_rnd", true}, BuiltinCase{"RND(SQR(-1))", "rt_rnd_arg", true},
        BuiltinCase{"SQR(-1) + LEN(INKEY$)", "rt_inkey", true}, BuiltinCase{"SQR(-1) + _KEYHIT", "rt_keyhit", true},
        BuiltinCase{"SQR(-1) + _CINP", "rt_cinp", true},
        BuiltinCase{"SQR(-1) + _CONSOLEINPUT", "rt_consoleinput", true},
        BuiltinCase{"LEN(INPUT$(SQR(-1)))", "rt_input_chars", true},
        BuiltinCase{"LEN(INPUT$(SQR(-1), #1))", "rt_input_str_file", true},
        BuiltinCase{"SQR(-1) + _MOUSEINPUT", "rt_mouseinput", true},
        BuiltinCase{"SQR(-1) + _EXIT", "rt_exit_flag", true}, BuiltinCase{"SQR(-1) + _RESIZE", "rt_resize_func", true},
        BuiltinCase{"INP(SQR(-1))", "rt_inp", true}, BuiltinCase{"SQR(-1) + LEN(DIR$)", "rt_dir", true},
        BuiltinCase{"SQR(-1) + LEN(_FILES$)", "rt_files_fn", true},
        BuiltinCase{"SHELL(STR$(SQR(-1)))", "rt_shell_func", true},
        BuiltinCase{"SQR(-1) + MSGBOX(\"x\")", "rt_msgbox", true},
        BuiltinCase{"SQR(-1) + _MESSAGEBOX(\"a\", \"b\")", "rt_messagebox", true},
        BuiltinCase{"SQR(-1) + LEN(_INPUTBOX$(\"a\", \"b\"))", "rt_inputbox", true},
        BuiltinCase{"_NEWIMAGE(SQR(-1), 8, 32)", "rt_newimage", true},
        BuiltinCase{"_LOADIMAGE(STR$(SQR(-1)))", "rt_loadimage", true},
        BuiltinCase{"SQR(-1) + _COPYIMAGE", "rt_copyimage0", true},
        BuiltinCase{"_COPYIMAGE(SQR(-1))", "rt_copyimage1", true},
        BuiltinCase{"SQR(-1) + _SCREENIMAGE", "rt_screenimage", true},
        BuiltinCase{"_LOADFONT(\"f.ttf\", SQR(-1))", "rt_loadfont", true},
        BuiltinCase{"_SNDOPEN(STR$(SQR(-1)))", "rt_sndopen", true},
        BuiltinCase{"_SNDCOPY(SQR(-1))", "rt_sndcopy", true}, BuiltinCase{"SQR(-1) + TIMER", "rt_timer", false},
        BuiltinCase{"EOF(SQR(-1))", "rt_eof", false}, BuiltinCase{"SQR(-1) + _MOUSEX", "rt_mousex", false},
        BuiltinCase{"_KEYDOWN(SQR(-1))", "rt_keydown", false}));

// Under a trap, where a check inside a built-in's arguments fails and execution would go on with
// the value it refused (a CINT of 2000000000 is still that number there), the failed path polls
// first and leaves the statement; so SPACE$ never makes a string of the refused size. The path that passes
// the check runs as before, and without a trap there is no such poll.
struct RefusalCase {
    const char* expression;
    const char* check;  // the prefix of the check's blocks
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.expression; }

class RefusedValue : public testing::TestWithParam<RefusalCase> {};

// The failed blocks of the checks whose names begin with `prefix`, and whether each polls.
std::vector<bool> failed_paths_poll(const Lowered& l, const std::string& prefix) {
    std::vector<bool> polls;
    for (const auto& b : l.function("main")->blocks)
        for (const auto& inst : b->instructions) {
            if (inst->opcode != ts::ir::Opcode::CondBr || inst->operands.size() != 5) continue;
            const auto* ok = static_cast<const ts::ir::BasicBlock*>(inst->operands[1]);
            const auto* failed = static_cast<const ts::ir::BasicBlock*>(inst->operands[2]);
            if (ok->name.rfind(prefix, 0) != 0) continue;
            bool polled = false;
            for (const auto& f : failed->instructions)
                polled = polled || lower_test::describe(*f).find("rt_check_error") != std::string::npos;
            polls.push_back(polled);
        }
    return polls;
}

TEST_P(RefusedValue, LeavesTheStatementBeforeTheBuiltInRuns) {
    const RefusalCase& c = GetParam();
    const std::string statement = std::string("x& = 2000000000: y# = 1D+300\nr$ = ") + c.expression + "\n";
    Lowered trapped("ON ERROR GOTO h\n" + statement + "END\nh: RESUME NEXT\n");
    ASSERT_EQ(trapped.lowerer->error_count, 0) << trapped.errors;
    const std::vector<bool> polls = failed_paths_poll(trapped, c.check);
    EXPECT_FALSE(polls.empty()) << trapped.listing();
    EXPECT_EQ(polls, std::vector<bool>(polls.size(), true)) << trapped.listing();
    Lowered plain(statement);
    ASSERT_EQ(plain.lowerer->error_count, 0) << plain.errors;
    EXPECT_EQ(failed_paths_poll(plain, c.check), std::vector<bool>(polls.size(), false)) << plain.listing();
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedValue,
                         testing::Values(RefusalCase{"SPACE$(CINT(x&))", "width"},
                                         RefusalCase{"STRING$(CLNG(x& * 2), 65)", "width"},
                                         RefusalCase{"SPACE$(x& * 2)", "width"}, RefusalCase{"HEX$(y#)", "width"},
                                         RefusalCase{"SPACE$(y# * y#)", "fin"}));

// RETURN and RESUME reach their continuation through one switch, whatever the number of
// continuations: every GOSUB site and, with ON ERROR, every statement's retry and resume pair.
TEST(ErrorTrapping, TheDispatchIsOneSwitchOverEveryContinuation) {
    Lowered l(
        "ON ERROR GOTO h\nGOSUB s\nx = 1\nGOSUB s\nEND\ns: RETURN\nh: RESUME NEXT\n"
        "SUB P\nGOSUB t\nEXIT SUB\nt: RETURN\nEND SUB\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    for (const char* fn : {"main", "P"}) {
        SCOPED_TRACE(fn);
        const auto code = l.code(fn, "gosub_dispatch");
        ASSERT_EQ(code.size(), 5u);
        EXPECT_EQ(code[3], "%rid = load %rid_slot");
        const std::string& sw = code[4];
        EXPECT_EQ(sw.rfind("switch %rid, label %rdisp_none, 1, label %", 0), 0u) << sw;
        std::size_t cases = 0;  // the default's label is the first
        for (std::size_t at = sw.find(", label %", sw.find(", label %") + 1); at != std::string::npos;
             at = sw.find(", label %", at + 1))
            ++cases;
        const bool main = l.function(fn) == l.function("main");
        EXPECT_EQ(cases, main ? l.lowerer->body.gosub_conts.size() : 1u) << sw;
        if (main) {
            EXPECT_GT(cases, 10u) << sw;
        }
        EXPECT_EQ(l.code(fn, "rdisp_none"), (std::vector<std::string>{"ret 0"}));
        EXPECT_EQ(l.block(fn, "rdisp_next"), nullptr);
    }
}

TEST(ErrorTrapping, ResumeToAMissingLineRaisesLabelNotDefined) {
    Lowered l("ON ERROR GOTO 10\nEND\n10 RESUME 77\n");
    std::string listing;
    for (const auto& line : all_code(l, "main")) listing += line + "\n";
    EXPECT_TRUE(has_line(all_code(l, "main"), "call @rt_raise_error, 8")) << listing;
}

TEST(ProgramStatements, RunToALineClearsAndBranches) {
    Lowered l("a$ = \"x\"\n100 n = n + 1\nRUN 100\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    const auto code = all_code(l, "main");
    for (const char* call : {"rt_string_free", "rt_gosub_unwind", "rt_clear_error", "rt_restore"})
        EXPECT_TRUE(has_line(code, call)) << call;
}

TEST(ProgramStatements, ClearResetsWithoutRestoringData) {
    Lowered l("a$ = \"x\"\nCLEAR\nPRINT a$\nSUB S\nSHARED t$\nEND SUB\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    const auto code = all_code(l, "main");
    for (const char* call : {"rt_string_free", "rt_reset", "rt_gosub_unwind", "rt_clear_error"})
        EXPECT_TRUE(has_line(code, call)) << call;
    EXPECT_FALSE(has_line(code, "rt_restore"));
}

TEST(ProgramStatements, ClearInsideAProcedureIsReported) {
    Lowered l("SUB S\nCLEAR\nEND SUB\n");
    EXPECT_NE(l.errors.find("CLEAR is allowed only in the main program at 2:1"), std::string::npos) << l.errors;
}

TEST(ProgramStatements, RunToALineInsideAProcedureIsReported) {
    Lowered l("100 PRINT\nSUB S\nRUN 100\nEND SUB\n");
    EXPECT_NE(l.errors.find("RUN 100 needs a line number of the main program"), std::string::npos) << l.errors;
}
