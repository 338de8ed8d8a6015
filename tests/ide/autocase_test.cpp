// The keyword set, the whole-word tests, auto-case of real lines and the "?" shortcut.
#include "editor/change_watch.h"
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

// The line as the cursor found it, as it was looked at while it was typed, and as typing made it:
// a quote typed in front of a string literal makes the literal's text read as code until the
// closing quote comes, but what stood in a literal at any look, also one typed on this visit, is
// never re-cased or expanded; what the user typed, and code that was code, is.
struct EditedLine {
    std::vector<std::string> looks;  // the first as the cursor took the line up
    const char* now;
    const char* expected;
};

class AutocaseWhileTyping : public IdeTest, public ::testing::WithParamInterface<EditedLine> {};

TEST_P(AutocaseWhileTyping, LeavesTheLiteralsThatWereThere) {
    const EditedLine& c = GetParam();
    for (bool leaving : {false, true}) {
        Buffer b = make_buffer({"phone = 5", c.looks.front().c_str(), ""});
        b.cursor_line = 1;
        format_line_left(b, true);  // the cursor takes the line up
        for (size_t i = 1; i <= c.looks.size(); ++i) {
            b.lines[1] = i < c.looks.size() ? c.looks[i] : c.now;
            b.touch(1, 1, 1);
            if (i < c.looks.size()) format_line_left(b, true);  // still on the line: it is looked at
        }
        if (leaving) {
            b.cursor_line = 2;
            format_line_left(b, true);
        } else {
            b.autocase_line(1);
        }
        EXPECT_EQ(b.lines[1], c.expected) << c.now << (leaving ? " (left)" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AutocaseWhileTyping,
    ::testing::Values(
        EditedLine{{"PRINT \"Ready? Press a key\""},
                   "x$ =  \"a PRINT \"Ready? Press a key\"",
                   "x$ =  \"a PRINT \"Ready? Press a key\""},
        EditedLine{{"PRINT \"Phone: \"; phone"}, "PRINT \"Hi, \"Phone: \"; phone", "PRINT \"Hi, \"Phone: \"; phone"},
        EditedLine{{"PRINT \"Name: \""}, "print \"\"Name: \"", "PRINT \"\"Name: \""},
        // Typed at both ends: the literal is found again between them.
        EditedLine{{"PRINT \"a? b\""}, "\"PRINT \"a? b\" c", "\"PRINT \"a? b\" c"},
        // A comment's text is kept the same way.
        EditedLine{{"x = 1 ' print \"key\" later"}, "x = \"1 ' print \"key\" later", "x = \"1 ' print \"key\" later"},
        // The closing quote typed, the line reads as before: its code is re-cased as always.
        EditedLine{{"PRINT \"Ready? key\""}, "x$ = \"a\": print \"Ready? key\"", "x$ = \"a\": PRINT \"Ready? key\""},
        // Text that stood in a literal stays as it is even where it becomes code.
        EditedLine{{"x$ = \"print y\""}, "x$ = print y\"", "x$ = print y\""},
        // Literals typed on this visit to the line, then a quote in front of them.
        EditedLine{{"", "a$ = \"and print it, or ? it\""},
                   "PRINT \"Name: a$ = \"and print it, or ? it\"",
                   "PRINT \"Name: a$ = \"and print it, or ? it\""},
        EditedLine{{"", "a$ = \"x?y\"", "PRINT a$ = \"x?y\""}, "PRINT \"N: a$ = \"x?y\"", "PRINT \"N: a$ = \"x?y\""},
        // A quote typed inside a literal splits it: the rest of it stays as it was.
        EditedLine{{"", "PRINT \"and or it\""}, "PRINT \"and \" or it\"", "PRINT \"and \" or it\""},
        EditedLine{{"", "x = 1 ' print later"}, "x = \"1 ' print later", "x = \"1 ' print later"},
        // Code typed after the literal closed is code.
        EditedLine{{"", "a$ = \"or\"", "a$ = \"or\": print a$"},
                   "a$ = \"or\": print a$ or b$",
                   "a$ = \"or\": PRINT a$ OR b$"}));

// Turned off, the "?" shortcut of a left line keeps the same rule.
TEST_F(Autocase, ShortcutOfALeftLineLeavesTheLiteralsThatWereThere) {
    Buffer b = make_buffer({"PRINT \"Ready?\"", ""});
    format_line_left(b, false);
    b.lines[0] = "x = \"PRINT \"Ready?\"";
    b.touch(0, 1, 1);
    b.cursor_line = 1;
    format_line_left(b, false);
    EXPECT_EQ(b.lines[0], "x = \"PRINT \"Ready?\"");
}

}  // namespace
