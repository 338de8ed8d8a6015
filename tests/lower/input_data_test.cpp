// Console input, the text-screen statements and DATA/READ/RESTORE: the runtime calls each
// statement makes, in order, and the DATA index.
#include <gtest/gtest.h>

#include <algorithm>

#include "lower/data/data_state.h"
#include "lower_fixture.h"

using lower_test::Config;
using lower_test::Lowered;
using Lines = std::vector<std::string>;

namespace {

// The end of the program is matched as a whole line and the zeroing of variables only at the start
// of a line, so a statement's own store or call is not dropped by mistake. Unlike a filter for
// calls, this keeps address and load instructions in the compared code.
bool bookkeeping(const std::string& line) {
    return line.find("rt_src_line") != std::string::npos || line.find("rt_update_line") != std::string::npos ||
           line.find("alloca") != std::string::npos || line.rfind("store 0, %var_", 0) == 0 || line == "call @rt_end" ||
           line == "ret 0";
}

// The main body's instructions without line reports, variable set-up and the program's end.
Lines body(const Lowered& l) {
    Lines out;
    for (const std::string& line : l.code("main", "main_body"))
        if (!bookkeeping(line)) out.push_back(line);
    return out;
}

}  // namespace

// The runtime releases a string target's old text once the reply is right, so that input that
// ends keeps it: nothing here releases it.
TEST(InputStatement, PromptsNotesEachTargetAndReadsAtTheEnd) {
    // The 0 after the prompt text goes with the comma behind "Name"; an INPUT without a prompt
    // passes an empty text and 1. The semicolon right after INPUT in the second statement is what
    // makes the rt_input_same_line call.
    Lowered l("INPUT \"Name\", N$, A%\nINPUT; X#\n");
    ASSERT_EQ(l.lowerer->error_count, 0) << l.errors;
    Lines code = body(l);
    Lines want = {"call @rt_input_prompt, \"Name\", 0", "%inp_addr = getelementptr %var_n$, 0",
                  "call @rt_input_string, %inp_addr"};
    // Guards the begin() + 3 below, which would be undefined on a shorter list.
    ASSERT_GE(code.size(), 9u);
    EXPECT_EQ(Lines(code.begin(), code.begin() + 3), want);
    EXPECT_EQ(std::count_if(code.begin(), code.end(),
                            [](const std::string& s) { return s.find("rt_string_free") != std::string::npos; }),
              0);
    EXPECT_NE(std::find(code.begin(), code.end(), "call @rt_input_same_line"), code.end());
    // One closing call for each INPUT statement, not one for each variable: three targets but two
    // calls.
    EXPECT_EQ(std::count_if(code.begin(), code.end(),
                            [](const std::string& s) { return s.find("call @rt_input_done") == 0; }),
              2);
}

// The runtime puts the line into the variable's slot and releases the old text, or leaves both
// when there is no line.
TEST(InputStatement, LineInputHandsTheVariablesSlotToTheRuntime) {
    Lowered l("LINE INPUT \"Say: \"; S$\nLINE INPUT #1, T$\n");
    ASSERT_EQ(l.lowerer->error_count, 0) << l.errors;
    Lines code = body(l);
    // The lines that turn a slot's address into a 64-bit integer are dropped to keep the expected
    // list short; their result still shows as the last operand of the file call.
    code.erase(
        std::remove_if(code.begin(), code.end(), [](const std::string& s) { return s.rfind("%ptr_i64 =", 0) == 0; }),
        code.end());
    Lines want = {"%ln_addr = getelementptr %var_s$, 0", "call @rt_input_prompt, \"Say: \", 0",
                  "call @rt_line_input_console_to, %ln_addr", "%ln_addr = getelementptr %var_t$, 0",
                  "call @rt_file_line_input_to, 1, %ptr_i64"};
    EXPECT_EQ(code, want);
}

// INPUT # reads every item between the two calls; the runtime stores them at the end, or none.
TEST(InputStatement, FileInputReadsItsItemsBetweenBeginAndDone) {
    // The file number goes into each item call, while the begin and done calls carry none. B has
    // no suffix and is read as a SINGLE.
    Lowered l("INPUT #1, A$, B\n");
    ASSERT_EQ(l.lowerer->error_count, 0) << l.errors;
    Lines calls;
    for (const std::string& line : body(l))
        if (line.find("call @") != std::string::npos) calls.push_back(line.substr(line.find("call @")));
    EXPECT_EQ(calls, (Lines{"call @rt_file_input_begin", "call @rt_file_input_string, 1, %ptr_i64",
                            "call @rt_file_input_single, 1, %ptr_i64", "call @rt_file_input_done"}));
}

TEST(InputStatement, ANumberTargetOfLineInputIsATypeMismatch) {
    Lowered l("LINE INPUT N\n");
    EXPECT_EQ(l.lowerer->error_count, 1);
    // Column 12 is the N itself, so the message points at the variable and not at the statement.
    EXPECT_NE(l.errors.find("Type mismatch at 1:12"), std::string::npos) << l.errors;
}

// -2147483648 marks an omitted row, column or width, so that a written 0 can still be passed on as
// 0, as in "LOCATE 0, 3". A cursor operand alone still makes the rt_locate call, with both places
// omitted. COLOR sets the text screen and the graphics screen with a call each, and the border
// goes to the text call only. As body() keeps all but the set-up and line reports, any further
// instruction would fail a case.
TEST(ScreenStatements, OmittedOperandsPassFixedValues) {
    struct Case {
        const char* source;
        Lines calls;
    } cases[] = {
        {"LOCATE\n", {"call @rt_locate, -2147483648, -2147483648"}},
        {"LOCATE 0, 3\n", {"call @rt_locate, 0, 3"}},
        {"LOCATE , , 1\n", {"call @rt_locate, -2147483648, -2147483648", "call @rt_locate_cursor3, 1, -1, -1"}},
        {"COLOR 14\n", {"call @rt_color_fg_only, 14", "call @rt_gfx_color_fg, 14"}},
        {"COLOR , 1\n", {"call @rt_color_bg_only, 1", "call @rt_gfx_color_bg, 1"}},
        {"COLOR 15, 1, 4\n", {"call @rt_color_border, 15, 1, 4", "call @rt_gfx_color, 15, 1"}},
        {"CLS 2\n", {"call @rt_cls_mode, 2, -1"}},
        {"WIDTH , 50\n", {"call @rt_width_console, -2147483648, 50"}},
        {"VIEW PRINT 2 TO 20\n", {"call @rt_view_print, 2, 20"}},
        {"VIEW PRINT\n", {"call @rt_view_print, 0, 0"}},
    };
    for (const Case& c : cases) {
        Lowered l(c.source);
        EXPECT_EQ(l.lowerer->error_count, 0) << c.source << l.errors;
        EXPECT_EQ(body(l), c.calls) << c.source;
    }
}

TEST(ScreenStatements, AStringWhereANumberBelongsIsATypeMismatch) {
    Lowered l("LOCATE \"a\"\n");
    EXPECT_EQ(l.lowerer->error_count, 1);
    EXPECT_NE(l.errors.find("Type mismatch at 1:8"), std::string::npos) << l.errors;
}

TEST(DataIndex, LinesLabelsAndProceduresIndexTheFirstItemAtOrAfterThem) {
    Lowered l("100 DATA 1, \"a,b\", 3\n200 DATA 4\nhere: PRINT\nDATA 5\nIF 1 THEN\nDATA 9\nEND IF\n");
    const auto& index = l.lowerer->data_state->data_index;
    EXPECT_EQ(index.at("100"), 0);
    EXPECT_EQ(index.at("200"), 3);
    EXPECT_EQ(index.at("here"), 4);
    EXPECT_EQ(index.at("HERE"), 4);
}

TEST(DataStatements, ItemsArePushedAsTextAndRestoreUsesTheIndex) {
    Lowered l("RESTORE Later\nREAD A$, B%\nRESTORE 999\nRESTORE nowhere\nDATA x\nlater:\nDATA 7\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    EXPECT_NE(l.errors.find("Warning: RESTORE nowhere: label not in DATA index -- restoring to start"),
              std::string::npos)
        << l.errors;
    // The items are pushed in the entry block, ahead of the main body, so a READ can use DATA that
    // stands further down. The number 7 is pushed as text as well.
    Lines entry = l.code("main", "entry");
    EXPECT_NE(std::find(entry.begin(), entry.end(), "call @rt_data_push, \"x\""), entry.end());
    EXPECT_NE(std::find(entry.begin(), entry.end(), "call @rt_data_push, \"7\""), entry.end());
    Lines code = body(l);
    ASSERT_GE(code.size(), 3u);
    // x is item 0, so the label later, which stands after it, leads to item 1. The label matches
    // although the statement writes it as Later.
    EXPECT_EQ(code[0], "call @rt_restore_to, 1");
    EXPECT_EQ(code[1], "%rds = call @rt_read_str");
    // B% is written by the runtime, only when the item fits it (kind 9: INTEGER)
    EXPECT_NE(std::find_if(code.begin(), code.end(),
                           [](const std::string& line) {
                               return line.find("call @rt_read_number, ") != std::string::npos &&
                                      line.find(", 9") != std::string::npos;
                           }),
              code.end());
    // The newline tells this call, which goes back to the first item, from rt_restore_to, whose
    // name begins the same way.
    EXPECT_NE(l.listing().find("call @rt_restore\n"), std::string::npos);
}

TEST(DataStatements, AModuleReadsThroughItsOwnPosition) {
    // The settings must be in the Config passed in, because the constructor already lowers the
    // program and a later change would have no effect.
    Config module;
    module.module_mode = true;
    module.init_symbol = "TSL6_MODINIT_m";
    Lowered l("READ A\nDATA 1\n", module);
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    std::string listing = l.listing();
    // Besides the read itself, the code asks the runtime for its position twice, loads the
    // module's own position and stores the new one. Only the presence of each text is checked, not
    // the order.
    for (const char* name : {"%data_saved = call @rt_data_pos", "%data_mine = load", "call @rt_read_number",
                             "%data_now = call @rt_data_pos", "store %data_now"})
        EXPECT_NE(listing.find(name), std::string::npos) << name;
}

namespace {

// A STRING * 20 variable S$ in a function of its own, as DIM makes one, and the code a statement
// lowers to there.
class FixedLengthTarget : public testing::Test {
protected:
    // The tests call the lowering methods directly, so this sets up what they rely on: a current
    // function and block, and a place in that block for variable set-up.
    void SetUp() override {
        BasicLowerer& lw = *l.lowerer;
        ts::ir::Function* fn = l.module.create_function("probe", ts::ir::IrType::get_int32());
        lw.builder.set_current_function(fn);
        lw.builder.set_current_block(fn->create_block("entry"));
        lw.body.var_init_block = lw.builder.current_block;
        lw.body.var_init_index = 0;
        auto type = ts::ir::IrType::get_string();
        // The key comes from var_key() so that a statement naming S$ finds this entry. The global
        // holds the address of the buffer, which is why the expected code starts from a load of
        // %fixed_s, and 20 is the length passed to the runtime.
        lw.body.variables[lw.var_key("S$", ts::lexer::TypeSuffix::String)] =
            BasicLowerer::Var{l.module.create_global("fixed_s", type), type, 20};
    }
    // Makes a new node on each call, as the statement that takes it becomes its owner.
    static std::unique_ptr<ts::ast::IdentifierExpr> s() {
        return std::make_unique<ts::ast::IdentifierExpr>("S$", ts::lexer::TypeSuffix::String);
    }
    // Leaves out the stack slot of the temporary and its zeroing, which are set-up and not part of
    // the statement's steps.
    Lines code() const {
        Lines out;
        for (const std::string& line : l.code("probe", "entry"))
            if (line.find("alloca") == std::string::npos && line.rfind("store 0, %fix_in", 0) != 0) out.push_back(line);
        return out;
    }
    // An empty program is lowered first, which gives a ready lowerer and module; the probe
    // function is then added to that module.
    Lowered l{""};
};

}  // namespace

// The buffer is never released nor replaced: the line is read into a copy of its text, which is
// copied into it, then released.
TEST_F(FixedLengthTarget, LineInputCopiesTheLineIntoTheBuffer) {
    auto stmt = lower_test::make_stmt<ts::ast::LineInputStmt>();
    stmt->variable_name = "S$";
    stmt->variable = s();
    l.lowerer->lower_line_input(stmt.get());
    // The temporary starts with the present text of S$, because the runtime leaves the slot alone
    // when there is no line; the copy at the end then puts the same text back.
    EXPECT_EQ(code(), (Lines{"%fix_buf = load %fixed_s", "%fix_now = call @rt_fixed_to_str, %fix_buf, 20",
                             "store %fix_now, %fix_in", "%ln_addr = getelementptr %fix_in, 0",
                             "call @rt_line_input_console_to, %ln_addr", "%fix_new = load %fix_in",
                             "call @rt_str_fixed_assign, %fix_buf, 20, %fix_new", "call @rt_string_free, %fix_new"}));
}

TEST_F(FixedLengthTarget, InputReadsIntoATemporaryCopiedInAfterTheReply) {
    auto stmt = lower_test::make_stmt<ts::ast::InputStmt>();
    stmt->names = {"S$"};
    stmt->targets.push_back(s());
    l.lowerer->lower_input(stmt.get());
    // The temporary is loaded only after rt_input_done, since the reply is complete only then; a
    // load before it could take text that is about to be replaced.
    EXPECT_EQ(code(), (Lines{"call @rt_input_prompt, \"\", 1", "%fix_buf = load %fixed_s",
                             "%fix_now = call @rt_fixed_to_str, %fix_buf, 20", "store %fix_now, %fix_in",
                             "%inp_addr = getelementptr %fix_in, 0", "call @rt_input_string, %inp_addr",
                             "call @rt_input_done", "%fix_new = load %fix_in",
                             "call @rt_str_fixed_assign, %fix_buf, 20, %fix_new", "call @rt_string_free, %fix_new"}));
}

TEST_F(FixedLengthTarget, ReadCopiesTheItemIntoTheBuffer) {
    auto stmt = lower_test::make_stmt<ts::ast::ReadStmt>();
    stmt->names = {"S$"};
    stmt->targets.push_back(s());
    l.lowerer->lower_read(stmt.get());
    // The runtime returns the item as a text of its own, so no temporary slot is needed. It is
    // released last, after the copy that still reads from it.
    EXPECT_EQ(code(), (Lines{"%rds = call @rt_read_str", "%fix_buf = load %fixed_s",
                             "call @rt_str_fixed_assign, %fix_buf, 20, %rds", "call @rt_string_free, %rds"}));
}
