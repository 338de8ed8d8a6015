// GUI forms: the pre-scan's control numbers and handler codes, and what the GUI statements,
// properties and the event loop lower to.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "lower/gui/gui_state.h"
#include "lower_fixture.h"

using lower_test::Lowered;

namespace {

// The text in what only describes the case: gtest allows just letters, digits and underscores in a
// test name, so the suite names its cases by index.
struct ScanCase {
    const char* what;
    const char* source;
    std::map<std::string, std::pair<int32_t, int32_t>> controls;  // name -> (id, kind)
    std::vector<std::pair<int32_t, std::string>> handlers;        // (code, SUB name)
};

class GuiScan : public testing::TestWithParam<ScanCase> {};

TEST_P(GuiScan, NumbersControlsAndFindsHandlers) {
    const ScanCase& c = GetParam();
    Lowered l(c.source);
    // Copied into a sorted map of plain pairs, so that controls compare by name in whatever order
    // the lowerer holds them. The handlers go into a vector, so their order is checked too.
    std::map<std::string, std::pair<int32_t, int32_t>> controls;
    for (const auto& [name, ctl] : l.lowerer->gui_state->gui_controls) controls[name] = {ctl.id, ctl.kind};
    std::vector<std::pair<int32_t, std::string>> handlers;
    for (const auto& h : l.lowerer->gui_state->gui_handlers) handlers.emplace_back(h.code, h.sub_name);
    EXPECT_EQ(controls, c.controls);
    EXPECT_EQ(handlers, c.handlers);
    // The GUI counts as used only when at least one control is declared; a SUB with a handler's
    // name does not switch it on.
    EXPECT_EQ(l.lowerer->gui_used, !c.controls.empty());
}

// Kinds are 0 form, 1 label, 2 text box, 3 button, 4 check box and 5 option button. A code is id *
// 16 + event: cmdOK has id 1 and Click is 1, giving 17; txtName has id 2 and Change is 2, giving
// 34; Form1 has id 0 and Unload is 3, giving 3. Form1_Click and txtName_Click are not handlers, as
// their kinds lack that event. Control names are stored in upper case, SUB names as written. A
// repeated name uses up no number: after A = 0 and B = 1, C gets 2.
INSTANTIATE_TEST_SUITE_P(
    Lowering, GuiScan,
    testing::Values(
        ScanCase{"no controls: a handler-named SUB is an ordinary SUB", "SUB CMDOK_CLICK\nEND SUB\n", {}, {}},
        ScanCase{"ids in declaration order, codes id*16+event, events only of their kinds",
                 "FORM Form1\nCOMMAND BUTTON cmdOK\nTEXTBOX txtName\n"
                 "SUB cmdOK_Click\nEND SUB\nSUB Form1_Click\nEND SUB\nSUB Form1_Unload\nEND SUB\n"
                 "SUB txtName_Change\nEND SUB\nSUB txtName_Click\nEND SUB\nSUB nobody_Click\nEND SUB\n"
                 "SUB cmdOK_Hover\nEND SUB\n",
                 {{"FORM1", {0, 0}}, {"CMDOK", {1, 3}}, {"TXTNAME", {2, 2}}},
                 {{17, "cmdOK_Click"}, {3, "Form1_Unload"}, {34, "txtName_Change"}}},
        ScanCase{"split at the last underscore; a SUB with parameters is no handler",
                 "BUTTON cmd_OK\nSUB cmd_OK_Click\nEND SUB\nSUB cmd_OK_Click2 (x)\nEND SUB\n"
                 "SUB _Click\nEND SUB\n",
                 {{"CMD_OK", {0, 3}}},
                 {{1, "cmd_OK_Click"}}},
        ScanCase{"a name declared again keeps its first number and kind",
                 "LABEL a\nCHECKBOX b\nOPTION BUTTON A, c\n",
                 {{"A", {0, 1}}, {"B", {1, 4}}, {"C", {2, 5}}},
                 {}},
        ScanCase{"declarations inside blocks and procedures count in walk order",
                 "IF x THEN\nLABEL inner\nEND IF\nSUB s\nBUTTON insub\nEND SUB\nFORM last\n",
                 {{"INNER", {0, 1}}, {"INSUB", {1, 3}}, {"LAST", {2, 0}}},
                 {}}),
    [](const testing::TestParamInfo<ScanCase>& info) { return "case" + std::to_string(info.index); });

// Each button gets a different name, b0, b1 and so on, because a repeated name would not count as
// a new control.
std::string controls_source(int count) {
    std::string source;
    for (int i = 0; i < count; ++i) source += "BUTTON b" + std::to_string(i) + "\n";
    return source;
}

// Tests both sides of the limit: 1000 controls are silent and 1001 warn. The warning is no error,
// and the control past the limit still keeps its entry in gui_controls.
TEST(Gui, OnlyMoreThanAThousandControlsWarn) {
    const std::string warning = " Warning: more than 1000 controls: the ones after 1000 are not created";
    EXPECT_EQ(Lowered(controls_source(1000)).errors.find(warning), std::string::npos);
    Lowered over(controls_source(1001));
    EXPECT_NE(over.errors.find(warning), std::string::npos);
    EXPECT_EQ(over.lowerer->gui_state->gui_controls.size(), 1001u);
    EXPECT_EQ(over.lowerer->error_count, 0);
}

// The main program ends in the loop: wait, compare the event with each code, call its handler.
TEST(Gui, ProgramEndsInTheEventLoop) {
    Lowered l("FORM F\nBUTTON B\nSUB B_Click\nEND SUB\nSUB F_Unload\nEND SUB\n");
    ASSERT_EQ(l.lowerer->error_count, 0) << l.errors;
    const std::string ir = l.listing();
    // Each search starts where the last one hit, so the names must come in this order. A miss
    // gives npos, from which every later search misses too; the first check that fails names the
    // missing part.
    const size_t wait = ir.find("@rt_gui_wait_event");
    const size_t click = ir.find("@P.B_CLICK", wait);
    const size_t unload = ir.find("@P.F_UNLOAD", click);
    const size_t finish = ir.find("@rt_gui_finish", unload);
    EXPECT_NE(wait, std::string::npos) << ir;
    EXPECT_NE(click, std::string::npos) << ir;
    EXPECT_NE(unload, std::string::npos) << ir;
    EXPECT_NE(finish, std::string::npos) << ir;
}

// absent_call is text that may not occur anywhere in the listing, which shows that the statement
// was dropped and not passed on with a wrong name.
struct WarnCase {
    const char* source;
    const char* warning;
    const char* absent_call;
};

class GuiWarning : public testing::TestWithParam<WarnCase> {};

TEST_P(GuiWarning, WarnsAndEmitsNothing) {
    Lowered l(GetParam().source);
    // The leading " Warning: " and the closing newline tie the match to the end of the message, so
    // extra words after it would fail.
    EXPECT_NE(l.errors.find(std::string(" Warning: ") + GetParam().warning + "\n"), std::string::npos) << l.errors;
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    EXPECT_EQ(l.listing().find(GetParam().absent_call), std::string::npos);
}

// "SHOW G" is reported as G.Show, the same form of name as a method written after its control.
INSTANTIATE_TEST_SUITE_P(
    Lowering, GuiWarning,
    testing::Values(WarnCase{"FORM F\nF.Foo = X\n", "unknown control property Foo", "rt_gui_set"},
                    WarnCase{"FORM F\nF.Spin 1\n", "unknown form/control method F.Spin", "rt_gui_method"},
                    WarnCase{"FORM F\nSHOW G\n", "unknown form/control method G.Show", "rt_gui_method"}));

// With no controls there are no handlers to call, so neither the fetching of events nor the
// closing call of the event loop may appear.
TEST(Gui, DoeventsWithoutControlsOnlyServesMessages) {
    Lowered l("DOEVENTS\n");
    ASSERT_EQ(l.lowerer->error_count, 0) << l.errors;
    EXPECT_NE(l.listing().find("@rt_gui_doevents"), std::string::npos);
    EXPECT_EQ(l.listing().find("rt_gui_next_event"), std::string::npos);
    EXPECT_EQ(l.listing().find("rt_gui_finish"), std::string::npos);
}

}  // namespace
