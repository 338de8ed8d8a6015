// The word under the cursor, keyword completion, and SUB/FUNCTION navigation.
#include "editor/intellisense.h"

#include "ide_test.h"

namespace {

class IntelliSense : public IdeTest {
protected:
    // Replaces the whole buffer, so an open completion list, the undo steps and the cursor line of
    // the case before do not carry over.
    void at(const char* line, int col) {
        g_app.cur = make_buffer({line});
        g_app.cur.cursor_col = col;
    }
    std::vector<std::string> offered() {
        std::vector<std::string> out;
        for (const auto& item : g_app.cur.intellisense_items) out.push_back(item.text);
        return out;
    }
};

TEST_F(IntelliSense, WordAtCursor) {
    // Column 11 is just behind the $ at column 10, so a word that ends at the cursor counts, its
    // type suffix included.
    at("PRINT name$ + x", 11);
    EXPECT_EQ(word_at_cursor(), "name$");
    // Column 2 has a blank on both sides and touches no word.
    at("a  b", 2);
    EXPECT_EQ(word_at_cursor(), "");
    // A column past the end acts as the end of the line, here 3.
    at("abc", 99);
    EXPECT_EQ(word_at_cursor(), "abc");
    g_app.cur.cursor_line = 3;
    EXPECT_EQ(word_at_cursor(), "");
}

TEST_F(IntelliSense, OffersKeywordsForAPrefixOfTwoOrMore) {
    at("  pr", 4);
    update_intellisense();
    ASSERT_TRUE(g_app.cur.intellisense_open);
    // The match ignores case, and the entries come in alphabetical order.
    EXPECT_EQ(offered(), (std::vector<std::string>{"PRESERVE", "PRESET", "PRINT"}));
    EXPECT_EQ(g_app.cur.intellisense_sel, 0);
    EXPECT_EQ(g_app.cur.intellisense_x, 4 * 8 + 7 * 8);
    EXPECT_EQ(g_app.cur.intellisense_y, 3 * 16);

    // The underscore belongs to the prefix, which fills columns 4 to 8 with the cursor behind it
    // at 9.
    at("x = _sndp", 9);
    update_intellisense();
    EXPECT_EQ(offered(), (std::vector<std::string>{"_SNDPAUSE", "_SNDPAUSED", "_SNDPLAY", "_SNDPLAYCOPY",
                                                   "_SNDPLAYFILE", "_SNDPLAYING"}));
    // A keyword typed in full is still offered.
    at("PRINT", 5);
    update_intellisense();
    EXPECT_EQ(offered(), std::vector<std::string>{"PRINT"});
}

TEST_F(IntelliSense, OffersNothingInTextThatIsNoCode) {
    // The cases in order: one letter only, an unclosed string, a comment after an apostrophe, a
    // DATA line, a REM line, and a prefix that no keyword has.
    for (auto [line, col] : std::vector<std::pair<const char*, int>>{
             {"p", 1}, {"x = \"pr", 7}, {"x = 1 ' pr", 10}, {"DATA pr", 7}, {"  rem pr", 8}, {"zzq", 3}}) {
        at(line, col);
        update_intellisense();
        EXPECT_FALSE(g_app.cur.intellisense_open) << line;
    }
    // The apostrophe stands inside a closed string and starts no comment, so the pr after the
    // semicolon is code again.
    at("PRINT \"it's\"; pr", 16);
    update_intellisense();
    EXPECT_TRUE(g_app.cur.intellisense_open);
    g_app.opt_intellisense = false;
    // Turning the option off also closes the list that the step before had opened.
    update_intellisense();
    EXPECT_FALSE(g_app.cur.intellisense_open);
}

TEST_F(IntelliSense, AcceptingReplacesThePrefixAsOneStep) {
    at("x = chr", 7);
    update_intellisense();
    ASSERT_EQ(offered(), std::vector<std::string>{"CHR$"});
    // The flag is cleared first, so that the check below shows it was set by the accepting.
    g_app.edited_since_compile = false;
    accept_intellisense();
    EXPECT_EQ(g_app.cur.lines[0], "x = CHR$");
    // The prefix began at column 4 and CHR$ has 4 characters, so the cursor ends at 8.
    EXPECT_EQ(g_app.cur.cursor_col, 8);
    EXPECT_FALSE(g_app.cur.intellisense_open);
    EXPECT_TRUE(g_app.edited_since_compile);
    // A single undo brings back the prefix as typed, so removing it and inserting the keyword are
    // one step.
    g_app.cur.undo();
    EXPECT_EQ(g_app.cur.lines[0], "x = chr");
}

TEST_F(IntelliSense, AcceptingWithoutAnEntryKeepsThePrefix) {
    at("x = chr", 7);
    // No list was opened here, so there is nothing to accept; the empty undo stack shows that not
    // even an idle step is recorded.
    accept_intellisense();
    EXPECT_EQ(g_app.cur.lines[0], "x = chr");
    EXPECT_TRUE(g_app.cur.undo_stack.empty());
}

TEST_F(IntelliSense, AcceptingKeepsTheIdentifierAfterTheCursor) {
    at("prxyz", 2);
    update_intellisense();
    // Entry 2 of PRESERVE, PRESET and PRINT is PRINT. Only the pr before the cursor is replaced,
    // and xyz stays.
    g_app.cur.intellisense_sel = 2;
    accept_intellisense();
    EXPECT_EQ(g_app.cur.lines[0], "PRINTxyz");
}

TEST_F(IntelliSense, DefinitionList) {
    Buffer b = make_buffer({"DECLARE SUB Draw ()", "FUNCTION Area# (w AS DOUBLE) AS DOUBLE", "END FUNCTION",
                            "  SUB Draw (x, _", "  y)", "sub Init STATIC", "FUNCTION Name$ AS STRING", "SUB",
                            "10 SUB Numbered", "SUBROUTINE x", "Function Twice%(n)"});
    std::vector<SubsItem> list = scan_subs_functions(b);
    std::vector<std::pair<std::string, int>> got;
    for (const SubsItem& s : list) got.emplace_back(s.label, s.line);
    // DECLARE, a SUB without a name, a numbered line and SUBROUTINE are no entries. Labels lose
    // type suffix, parameters and AS type but keep STATIC, and lines count from 0.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"FUNCTION Area", 1},
                                                             {"SUB Draw", 3},
                                                             {"SUB Init STATIC", 5},
                                                             {"FUNCTION Name", 6},
                                                             {"FUNCTION Twice", 10}}));
}

TEST_F(IntelliSense, NextAndPreviousSubCycle) {
    g_app.cur = make_buffer({"CLS", "SUB a", "END SUB", "SUB b", "END SUB"});
    std::vector<int> next;
    for (int i = 0; i < 4; ++i) {
        goto_adjacent_sub(1);
        next.push_back(g_app.cur.cursor_line);
    }
    EXPECT_EQ(next, (std::vector<int>{1, 3, 0, 1}));
    // The jump also scrolls, so that the SUB's line is the first one shown.
    EXPECT_EQ(g_app.cur.scroll_top, 1);
    std::vector<int> prev;
    for (int i = 0; i < 3; ++i) {
        goto_adjacent_sub(-1);
        prev.push_back(g_app.cur.cursor_line);
    }
    EXPECT_EQ(prev, (std::vector<int>{3, 1, 3}));
}

TEST_F(IntelliSense, SubsDialogListsEveryModule) {
    g_app.cur = make_buffer({"CALL a", "SUB a", "END SUB", "SUB b", "END SUB"});
    g_app.cur.path = "/p/main.bas";
    g_app.cur.filename = "main.bas";
    g_app.cur.cursor_line = 4;
    Buffer util = make_buffer({"FUNCTION f", "END FUNCTION"});
    util.path = "/p/util.bas";
    util.filename = "util.bas";
    // The map key is the path with backslashes, while the module list below keeps forward slashes,
    // so the lookup has to convert.
    g_app.module_bufs["\\p\\util.bas"] = std::move(util);
    // The third module has no buffer and does not appear in the labels, not even as a heading.
    g_app.modules = {"/p/main.bas", "/p/util.bas", "/p/gone.bas"};
    open_subs_dialog();
    std::vector<std::string> labels;
    for (const SubsItem& s : g_app.subs_items) labels.push_back(s.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"MAIN.BAS", "SUB a", "SUB b", "UTIL.BAS", "FUNCTION f"}));
    // The file list runs parallel to the entries: index 4 is FUNCTION f, in the second module.
    EXPECT_EQ(g_app.subs_files[4], "/p/util.bas");
    EXPECT_EQ(g_app.subs_sel, 2);
    EXPECT_EQ(g_app.subs_top, 0);
    EXPECT_TRUE(g_app.subs_open);
}

}  // namespace
