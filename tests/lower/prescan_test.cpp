// The walks before the program function: OPTION BASE per statement, FIELD names, DEF FN globals,
// SHARED names, event codes and error targets; and the keys they use.
#include <gtest/gtest.h>

#include "lower/core/prescan_state.h"
#include "lower/errors/trap_state.h"
#include "lower/events/event_state.h"
#include "lower_fixture.h"

using lower_test::Lowered;

using lower_test::make_stmt;

// The program is built by hand so that a DIM inside a SUB can stand ahead of both OPTION BASE
// statements. Each DIM must get the base in force at its own place, not the last one in the
// program.
TEST(PreScan, OptionBaseAppliesInProgramOrder) {
    auto program = std::make_unique<ts::ast::Program>();
    std::vector<ts::ast::Stmt*> dims;
    // Keeps a raw pointer to each DIM before ownership moves into the tree. The pointers serve as
    // lookup keys after lowering and stay valid because Lowered holds the program.
    auto dim = [&dims]() {
        auto d = make_stmt<ts::ast::DimStmt>();
        dims.push_back(d.get());
        return d;
    };
    auto base = [](int32_t b) {
        auto s = make_stmt<ts::ast::OptionBaseStmt>();
        s->base = b;
        return s;
    };
    program->statements.push_back(dim());
    auto sub = make_stmt<ts::ast::SubStmt>();
    sub->body.push_back(dim());
    program->statements.push_back(std::move(sub));
    program->statements.push_back(base(1));
    program->statements.push_back(dim());
    program->statements.push_back(base(0));
    program->statements.push_back(dim());
    Lowered l(std::move(program));
    std::vector<int32_t> bases;
    for (ts::ast::Stmt* d : dims) bases.push_back(l.lowerer->prescan_state->option_base_at.at(d));
    // In order: the first DIM and the one in the SUB come before any OPTION BASE and get 0, the
    // third follows OPTION BASE 1, and the fourth follows OPTION BASE 0.
    EXPECT_EQ(bases, (std::vector<int32_t>{0, 0, 1, 0}));
    EXPECT_EQ(l.lowerer->current_option_base, 0);
}

TEST(PreScan, DefFnRecordsOnlyModuleVariables) {
    Lowered l("DEF FNArea(W, H) = W * H * Scale + FNOther(X)\n");
    // W and H are parameters and FNOther is a function call, so only Scale and X remain. The key
    // is lower-cased, and the entry in def_fn_vars keeps the name as written.
    EXPECT_EQ(l.lowerer->prescan_state->def_fn_global_keys, (std::unordered_set<std::string>{"scale_", "x_"}));
    EXPECT_EQ(l.lowerer->prescan_state->def_fn_vars.at("scale_").first, "Scale");
}

TEST(PreScan, SharedNamesAndFieldVariables) {
    // SHARED names lose their suffix and are split by the parentheses: A() is an array, B$ a
    // scalar. The FIELD name keeps its suffix, and the array element Arr$(2) is not recorded.
    Lowered l("SUB S\nSHARED A(), B$\nEND SUB\nFIELD #1, 10 AS Name$, 4 AS Arr$(2)\n");
    EXPECT_EQ(l.lowerer->prescan_state->shared_stmt_arrays, (std::unordered_set<std::string>{"A"}));
    EXPECT_EQ(l.lowerer->prescan_state->shared_stmt_scalars, (std::unordered_set<std::string>{"B"}));
    EXPECT_EQ(l.lowerer->prescan_state->field_var_names, (std::unordered_set<std::string>{"NAME$"}));
}

// ON TIMER(1) GOSUB 500, ON TIMER(2) GOSUB 500, ON KEY(1) GOSUB Handler, then the two targets.
TEST(PreScan, EventTargetsGetCodesInFirstMeetingOrder) {
    auto program = std::make_unique<ts::ast::Program>();
    // Two timers aim at the same line, so they must share one code instead of taking two.
    for (int i = 0; i < 2; ++i) {
        auto timer = make_stmt<ts::ast::TimerEventStmt>();
        timer->has_target_line = true;
        timer->target_line = 500;
        program->statements.push_back(std::move(timer));
    }
    auto key = make_stmt<ts::ast::KeyEventStmt>();
    key->has_target_label = true;
    key->target_label = "Handler";
    program->statements.push_back(std::move(key));
    // An event statement without a target takes no code, which the size check of 2 below confirms.
    auto untargeted = make_stmt<ts::ast::KeyEventStmt>();
    program->statements.push_back(std::move(untargeted));
    program->statements.push_back(make_stmt<ts::ast::EndStmt>());
    program->statements.push_back(make_stmt<ts::ast::EndStmt>());
    // The map values are positions in the statement list: two timers at 0 and 1, two key
    // statements at 2 and 3, then the END statements at 4 and 5.
    program->line_map[500] = 4;
    program->label_map["Handler"] = 5;
    Lowered l(std::move(program));
    EXPECT_TRUE(l.lowerer->event_state->event_trapping_used);
    EXPECT_EQ(l.lowerer->event_state->event_handler_codes.at("N:500"), 900000);
    EXPECT_EQ(l.lowerer->event_state->event_handler_codes.at("L:Handler"), 900001);
    EXPECT_EQ(l.lowerer->event_state->event_handler_codes.size(), 2u);
    // The event frame dispatches each code to its block and returns through "ev_return".
    EXPECT_NE(l.block("main", "ev_dispatch"), nullptr);
    EXPECT_EQ(l.code("main", "ev_return"), (std::vector<std::string>{"call @rt_ev_return", "br label %ev_return"}));
}

TEST(PreScan, ErrorTargetsInsideProceduresOnly) {
    Lowered l("ON ERROR GOTO Top\nSUB S\nON ERROR GOTO 100\nON ERROR GOTO Handler\nON ERROR GOTO 0\nEND SUB\n");
    EXPECT_TRUE(l.lowerer->trap_state->has_error_goto);
    // Top is left out because its ON ERROR stands outside any procedure, and GOTO 0 names no
    // target. Either kind of statement may set has_error_goto.
    EXPECT_EQ(l.lowerer->trap_state->proc_error_targets, (std::set<std::string>{"L:Handler", "N:100"}));
}

struct KeyCase {
    char deftype_type;  // BuiltinType number of a DEFtype over the letters below, or -1
    char first, last;
    std::string name;
    char suffix;
    std::string key;
};

class VarKey : public testing::TestWithParam<KeyCase> {};

// The key is the lower-cased name, with "_" in place of a suffix that matches the default type.
// Under type 0 for A to Z, "I%" becomes "i_" but "I!" stays "i!". A name starting with an
// underscore keeps its "!", and a reversed range such as Z to A changes no default.
TEST_P(VarKey, FoldsTheDefaultSuffixAway) {
    ts::ir::Module m("m");
    BasicLowerer l(m, nullptr);
    const auto& p = GetParam();
    if (p.deftype_type >= 0) {
        ts::ast::DefTypeStmt stmt;
        stmt.type = static_cast<ts::ast::BuiltinType>(p.deftype_type);
        stmt.ranges.push_back({p.first, p.last});
        // The default types must be set before var_key is asked, since the same name and suffix
        // give another key afterwards.
        l.apply_def_type(&stmt);
    }
    EXPECT_EQ(l.var_key(p.name, static_cast<ts::lexer::TypeSuffix>(p.suffix)), p.key);
}

INSTANTIATE_TEST_SUITE_P(Keys, VarKey,
                         testing::Values(KeyCase{-1, 0, 0, "A", 0, "a_"}, KeyCase{-1, 0, 0, "A!", '!', "a_"},
                                         KeyCase{-1, 0, 0, "a!", '!', "a_"}, KeyCase{-1, 0, 0, "A%", '%', "a%"},
                                         KeyCase{0, 'A', 'Z', "I%", '%', "i_"}, KeyCase{0, 'A', 'Z', "I!", '!', "i!"},
                                         KeyCase{4, 'S', 'S', "S", 0, "s_"}, KeyCase{4, 'S', 'S', "S$", '$', "s$"},
                                         KeyCase{-1, 0, 0, "_X", 0, "_x_"}, KeyCase{-1, 0, 0, "_X!", '!', "_x!"},
                                         KeyCase{-1, 0, 0, "Total", 0, "total_"}, KeyCase{0, 'Z', 'A', "Z%", '%', "z%"},
                                         KeyCase{0, 'a', 'c', "b%", '%', "b_"}));

// Scalar keys are lower case and array keys upper case, so a scalar A% ("a%") and an array A%
// ("A%") cannot be mixed up.
TEST(ArrayKey, UpperCasesAndKeepsTheSuffix) {
    EXPECT_EQ(BasicLowerer::array_key("a%"), "A%");
    EXPECT_EQ(BasicLowerer::array_key("Names$"), "NAMES$");
    EXPECT_EQ(BasicLowerer::ev_target_key(true, "", true, 0), "");
    EXPECT_EQ(BasicLowerer::ev_target_key(false, "", true, 20), "N:20");
}
