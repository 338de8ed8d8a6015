// The keyword set, the whole-word tests, auto-case of real lines and the "?" shortcut.
#include "ide_test.h"

namespace {

class Autocase : public IdeTest {};

TEST_F(Autocase, KeywordSetHasTheWholeListInAnyCase) {
    size_t n = 0;
    for (const char* const* k = g_kw_list; *k; ++k) ++n;
    EXPECT_EQ(g_keywords.size(), n) << "a word listed twice, or one the set lost";
    EXPECT_TRUE(is_keyword("print"));
    EXPECT_TRUE(is_keyword("Print"));
    EXPECT_TRUE(is_keyword("PRINT"));
    EXPECT_TRUE(is_keyword("chr$"));
    EXPECT_FALSE(is_keyword("chr"));
    EXPECT_TRUE(is_keyword("_putimage"));
    EXPECT_FALSE(is_keyword("PRINTS"));
}

TEST_F(Autocase, WordAtNeedsWholeWords) {
    EXPECT_FALSE(word_at("REMARK", 0, "REM"));
    EXPECT_FALSE(word_at("REM$", 0, "REM"));
    EXPECT_FALSE(word_at("_REM", 1, "REM"));
    EXPECT_TRUE(word_at("X REM", 2, "REM"));
    EXPECT_TRUE(word_at("REM", 0, "REM"));
    EXPECT_FALSE(word_at("RE", 0, "REM"));
    EXPECT_FALSE(word_at("X", 1, "REM"));
}

TEST_F(Autocase, FindWordSkipsQuotedText) {
    std::string s = "IF A$ = \" THEN \" THEN";
    EXPECT_EQ(find_word(s, "THEN", 0), s.size() - 4);
    EXPECT_EQ(find_word("IF X THENX", "THEN", 0), std::string::npos);
}

struct CaseLine {
    std::vector<std::string> module;
    int line;
    std::string expected;
};

class AutocaseLine : public IdeTest, public ::testing::WithParamInterface<CaseLine> {};

TEST_P(AutocaseLine, RecasesTheLine) {
    const CaseLine& c = GetParam();
    Buffer b;
    b.lines = c.module;
    b.autocase_line(c.line);
    EXPECT_EQ(b.lines[c.line], c.expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, AutocaseLine,
                         ::testing::Values(CaseLine{{"print chr$(65)"}, 0, "PRINT CHR$(65)"},
                                           CaseLine{{"_title \"x\""}, 0, "_TITLE \"x\""},
                                           CaseLine{{"MyVar = 1", "", "", "", "myvar = 2"}, 4, "MyVar = 2"},
                                           CaseLine{{"MyVar = 1", "", "", "", "myvar = 2"}, 0, "MyVar = 1"},
                                           CaseLine{{"print \"print\" ' print"}, 0, "PRINT \"print\" ' print"},
                                           CaseLine{{"rem print this"}, 0, "REM print this"},
                                           CaseLine{{"x = 1: rem print"}, 0, "x = 1: REM print"},
                                           CaseLine{{"data a, b: print x"}, 0, "DATA a, b: PRINT x"},
                                           CaseLine{{"data \"a:b\", c: print"}, 0, "DATA \"a:b\", c: PRINT"},
                                           CaseLine{{"x = &h1f + 1e5"}, 0, "x = &h1f + 1e5"},
                                           CaseLine{{"Print#1, x", "print#1, y"}, 1, "Print#1, y"},
                                           CaseLine{{"dim n as integer", "N = 2"}, 1, "n = 2"},
                                           CaseLine{{"A$ = a$ + a"}, 0, "A$ = A$ + a"},
                                           CaseLine{{"x@ = X@"}, 0, "x@ = x@"}, CaseLine{{"?x"}, 0, "PRINT x"},
                                           CaseLine{{"ČESKÉ = 1"}, 0, "ČESKÉ = 1"}));

TEST_F(Autocase, LineIndexOutsideTheTextIsIgnored) {
    Buffer b = make_buffer({"print"});
    b.autocase_line(1);
    b.autocase_line(-1);
    EXPECT_EQ(b.lines[0], "print");
    EXPECT_FALSE(b.dirty);
}

TEST_F(Autocase, VariableMapHoldsFirstSpellingsOnly) {
    Buffer b = make_buffer({"DIM total AS LONG", "Total = total + Count", "count = 1"});
    Buffer::VariableMap map;
    b.build_variable_map(map);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("TOTAL"), "total");
    EXPECT_EQ(map.at("count"), "Count");
    EXPECT_EQ(map.count("LONG"), 0u);
}

struct Shortcut {
    std::string line;
    std::string expected;
};

class PrintShortcut : public IdeTest, public ::testing::WithParamInterface<Shortcut> {};

TEST_P(PrintShortcut, Expands) {
    Buffer b = make_buffer({GetParam().line.c_str()});
    b.cursor_line = -1;
    b.expand_print_shortcut(0);
    EXPECT_EQ(b.lines[0], GetParam().expected);
    EXPECT_EQ(b.dirty, GetParam().line != GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, PrintShortcut,
                         ::testing::Values(Shortcut{"?x", "PRINT x"}, Shortcut{"a=1:?a", "a=1:PRINT a"},
                                           Shortcut{"10 ?", "10 PRINT"}, Shortcut{"PRINT \"?\"", "PRINT \"?\""},
                                           Shortcut{"' what?", "' what?"}, Shortcut{"REM ok?", "REM ok?"},
                                           Shortcut{"DATA ?, 1: ?", "DATA ?, 1: PRINT"}, Shortcut{"x.y?", "x.y PRINT"},
                                           Shortcut{"? : ?", "PRINT : PRINT"}, Shortcut{"\t?1", "\tPRINT 1"}));

TEST_F(Autocase, ShortcutMovesACursorBehindIt) {
    Buffer b = make_buffer({"?x: ?y"});
    b.cursor_col = 6;
    b.expand_print_shortcut(0);
    EXPECT_EQ(b.lines[0], "PRINT x: PRINT y");
    EXPECT_EQ(b.cursor_col, 16);
    Buffer c = make_buffer({"a ?b"});
    c.cursor_col = 2;  // on the "?": not moved
    c.expand_print_shortcut(0);
    EXPECT_EQ(c.lines[0], "a PRINT b");
    EXPECT_EQ(c.cursor_col, 2);
}

}  // namespace
