// The program function: start-up, line and label blocks, the way into "main_body", the end, and
// the module initialiser with its guard, DATA base and skipped runs.
#include <gtest/gtest.h>

#include "lower/errors/trap_state.h"
#include "lower_fixture.h"

using lower_test::Config;
using lower_test::Lowered;
using Lines = std::vector<std::string>;

// Fixes the exact start-up sequence. The setjmp result picks the way on: 0 leads to main_body, and
// any other value leads to gosub_dispatch, which finds the place to continue from a popped id.
TEST(ProgramFunction, EmptyProgramStartsTheRuntimeAndEnds) {
    Lowered l("");
    EXPECT_EQ(l.lowerer->error_count, 0);
    EXPECT_TRUE(l.lowerer->uses_graphics);
    EXPECT_EQ(l.block_names("main"), (Lines{"entry", "gosub_dispatch", "main_body"}));
    EXPECT_EQ(l.code("main", "entry"),
              (Lines{"call @rt_init", "call @rt_init_mode, 1", "call @rt_screen_safe, 0, 0, 0, 0",
                     "%sj_result = call @rt_onerror_setjmp", "%sj_is_err = icmp ne %sj_result, 0",
                     "cond_br %sj_is_err, label %gosub_dispatch, label %main_body"}));
    EXPECT_EQ(l.code("main", "main_body"), (Lines{"call @rt_end", "ret 0"}));
    // This program has no continuations, so no comparison follows the store of the popped id and
    // the block simply returns.
    EXPECT_EQ(l.code("main", "gosub_dispatch"),
              (Lines{"%rid_raw = call @rt_gosub_pop", "%rid_slot = alloca ", "store %rid_raw, %rid_slot", "ret 0"}));
    EXPECT_TRUE(l.module.is_main_module);
    EXPECT_TRUE(l.module.exported_globals.empty());
}

TEST(ProgramFunction, CommentsOnlyLowerToNothing) {
    Lowered l("' one\nREM two\n\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    EXPECT_EQ(l.code("main", "main_body"), (Lines{"call @rt_end", "ret 0"}));
}

TEST(ProgramFunction, LineNumbersGetBlocksThatReportTheLine) {
    Lowered l("10 END\n20 SYSTEM\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    EXPECT_EQ(l.code("main", "main_body"), (Lines{"br label %L10"}));
    EXPECT_EQ(l.code("main", "L10"), (Lines{"call @rt_update_line, 10", "call @rt_update_line, 10",
                                            "call @rt_src_line, 1", "call @rt_end", "ret 0"}));
    // END closes its block with a return, so whatever follows needs a fresh block. This one leads
    // on to L20, and the number in its name counts up with each END or SYSTEM.
    EXPECT_EQ(l.code("main", "after_end_0"), (Lines{"br label %L20"}));
    EXPECT_EQ(l.code("main", "L20"), (Lines{"call @rt_update_line, 20", "call @rt_update_line, 20",
                                            "call @rt_src_line, 2", "call @rt_system", "ret 0"}));
    EXPECT_EQ(l.code("main", "after_end_1"), (Lines{"call @rt_end", "ret 0"}));
}

// A statement after a numbered one reports that line number; without any line number each
// statement reports its own source line.
TEST(ProgramFunction, CurrentLineCarriesOverOrFallsBackToTheSourceLine) {
    Lowered numbered("10 REM x\nEND\n");
    Lines after = numbered.code("main", "L10");
    ASSERT_GE(after.size(), 2u);
    // Index 0 is the report of the block itself. REM gives no code, so index 1 already belongs to
    // END, which has no number of its own and carries 10 over.
    EXPECT_EQ(after[1], "call @rt_update_line, 10");
    Lowered plain("\n\nEND\n");
    EXPECT_EQ(plain.code("main", "main_body"),
              (Lines{"call @rt_update_line, 3", "call @rt_src_line, 3", "call @rt_end", "ret 0"}));
}

TEST(ProgramFunction, LabelsGetBlocksWithoutLineReports) {
    Lowered l("start:\nEND\n");
    EXPECT_EQ(l.code("main", "main_body"), (Lines{"br label %L_start"}));
    Lines body = l.code("main", "L_start");
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(body[0], "call @rt_update_line, 2");
}

// Every block made for a line or label gets code, also for several on one statement and for
// those after the last statement.
TEST(ProgramFunction, NoLineOrLabelBlockIsLeftOpen) {
    Lowered l("10\nhere:\n20 END\n30\nthere:\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    for (const auto& b : l.function("main")->blocks) EXPECT_NE(b->get_terminator(), nullptr) << b->name;
}

TEST(ProgramFunction, OtherModulesAreInitialisedInOrderAfterStartUp) {
    Config c;
    c.other_inits = {"TSL6_MODINIT_B", "TSL6_MODINIT_A"};
    Lowered l("", c);
    Lines entry = l.code("main", "entry");
    ASSERT_GE(entry.size(), 5u);
    // Indexes 0 to 2 hold the three runtime start-up calls, so the modules come next, in the order
    // given and not sorted.
    EXPECT_EQ(entry[3], "call @TSL6_MODINIT_B");
    EXPECT_EQ(entry[4], "call @TSL6_MODINIT_A");
}

TEST(ModuleInitialiser, GuardsItsStartUpAndDefinesMarkers) {
    Config c;
    c.module_mode = true;
    c.init_symbol = "TSL6_MODINIT_MY_UTIL";
    Lowered l("", c);
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    EXPECT_FALSE(l.module.is_main_module);
    const std::string fn = "TSL6_MODINIT_MY_UTIL";
    EXPECT_EQ(l.block_names(fn), (Lines{"entry", "mod_err_entry", "mod_startup", "gosub_dispatch", "main_body"}));
    // A second call finds the flag set and goes to the dispatch instead of starting up again.
    EXPECT_EQ(l.code(fn, "entry"),
              (Lines{"%mod_started = load %tsl6_mod_started", "%mod_again = icmp ne %mod_started, 0",
                     "cond_br %mod_again, label %mod_err_entry, label %mod_startup"}));
    EXPECT_EQ(l.code(fn, "mod_err_entry"), (Lines{"br label %gosub_dispatch"}));
    // The flag is set first. The count from the runtime then goes into both the DATA base and the
    // DATA pointer, so if it is 5, both start at 5.
    EXPECT_EQ(l.code(fn, "mod_startup"),
              (Lines{"store 1, %tsl6_mod_started", "%data_base = call @rt_data_count",
                     "store %data_base, %tsl6_data_base", "store %data_base, %tsl6_data_ptr", "br label %main_body"}));
    EXPECT_EQ(l.code(fn, "main_body"), (Lines{"ret 0"}));
    // Unlike the main program, a module pushes an id it does not know back before returning, so
    // the id is not lost to its caller.
    EXPECT_EQ(l.code(fn, "gosub_dispatch"),
              (Lines{"%rid_raw = call @rt_gosub_pop", "%rid_slot = alloca ", "store %rid_raw, %rid_slot",
                     "%rid_back = load %rid_slot", "call @rt_gosub_push, %rid_back", "ret 0"}));
    EXPECT_EQ(l.module.exported_globals, (std::unordered_set<std::string>{"TSL6_GFX_MY_UTIL"}));
    EXPECT_EQ(l.function("main"), nullptr);
}

TEST(ModuleInitialiser, ExecutableStatementsRunOnlyAsHandlers) {
    Config c;
    c.module_mode = true;
    c.init_symbol = "TSL6_MODINIT_M";
    Lowered l("REM kept\n10 END\n", c);
    // Normal flow jumps over the statements, but their code is still made in modlvl_code so that
    // handlers can be reached. Only END counts as never run; the REM does not.
    EXPECT_EQ(l.code("TSL6_MODINIT_M", "main_body"), (Lines{"br label %modlvl_after"}));
    EXPECT_EQ(l.code("TSL6_MODINIT_M", "modlvl_code"), (Lines{"br label %L10"}));
    EXPECT_EQ(l.code("TSL6_MODINIT_M", "modlvl_after"), (Lines{"ret 0"}));
    EXPECT_EQ(l.lowerer->never_run_count, 1);
    EXPECT_NE(l.errors.find(" Warning: 1 module-level statement(s) never run"), std::string::npos);
}

TEST(ModuleInitialiser, DllBuildRunsModuleLevelCodeAndEndsWithoutEndingTheProcess) {
    Config c;
    c.module_mode = true;
    c.dll = true;
    c.init_symbol = "TSL6_MODINIT_D";
    Lowered l("END\n", c);
    // END becomes a plain return without rt_end, and the code stands directly in main_body with no
    // jump around it, so no warning is due.
    EXPECT_EQ(l.code("TSL6_MODINIT_D", "main_body"),
              (Lines{"call @rt_update_line, 1", "call @rt_src_line, 1", "ret 0"}));
    EXPECT_TRUE(l.errors.empty()) << l.errors;
}

struct BaseCase {
    std::string init;
    int32_t first_id;
};

class ContinuationBase : public testing::TestWithParam<BaseCase> {};

TEST_P(ContinuationBase, ModuleIdsStartInTheirOwnBand) {
    Config c;
    c.module_mode = true;
    c.init_symbol = GetParam().init;
    Lowered l("", c);
    // An empty module takes no continuation ids, so the next id is still the first of its band.
    EXPECT_EQ(l.lowerer->body.next_cont_id, GetParam().first_id);
}

// FNV-1a of the name, mod 9000, times 100000, plus 1000000; the empty name hashes to the basis.
INSTANTIATE_TEST_SUITE_P(Bands, ContinuationBase,
                         testing::Values(BaseCase{"", 727100000},
                                         BaseCase{"TSL6_MODINIT_A", [] {
                                                      uint32_t h = 2166136261u;
                                                      for (unsigned char ch : std::string("TSL6_MODINIT_A")) {
                                                          h ^= ch;
                                                          h *= 16777619u;
                                                      }
                                                      // The unsigned product wraps at 32 bits, as the hash
                                                      // requires. The remainder is at most 8999, so the
                                                      // largest base is 900900000, which fits in int32_t.
                                                      return static_cast<int32_t>(h % 9000u) * 100000 + 1000000;
                                                  }()}));

TEST(ErrorTrapFrame, TrappingModulesPutEveryStatementInTheFrame) {
    Config c;
    // The program has no ON ERROR of its own. The flag that another module traps errors is enough
    // to put its statements in the frame and set has_error_goto.
    c.other_inits = {"TSL6_MODINIT_M"};
    c.others_trap = true;
    Lowered l("END\n", c);
    // The statement's line is announced where RESUME comes back to.
    EXPECT_EQ(l.code("main", "main_body"), (Lines{"br label %stmt_retry"}));
    EXPECT_EQ(l.code("main", "stmt_retry"), (Lines{"call @rt_set_resume_cont, 1", "call @rt_update_line, 1",
                                                   "call @rt_src_line, 1", "call @rt_end", "ret 0"}));
    EXPECT_TRUE(l.lowerer->trap_state->has_error_goto);
    // The single END statement accounts for both continuations.
    ASSERT_EQ(l.lowerer->body.gosub_conts.size(), 2u);
    // The dispatch offers ids that are not its own to the trapping module.
    Lines tail = l.code("main", "modres_again");
    // After the runtime call, control goes round to the dispatch again, which pops the next id to
    // look for.
    EXPECT_EQ(tail, (Lines{"call @rt_resume_push_cont", "br label %gosub_dispatch"}));
}
