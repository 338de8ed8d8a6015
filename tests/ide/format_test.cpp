// Enter with auto-indent, formatting of a line the cursor leaves, Beautify and auto-spacing.
#include "editor/format.h"
#include "ide_test.h"

namespace {

class Format : public IdeTest {};

struct EnterCase {
    std::vector<std::string> lines;  // the cursor stands at the end of the last line
    std::string line_after;          // the split line afterwards
    std::string new_line;
};

// Runs each case through a real Enter key press on a buffer, checking the line that was split as
// well as the new one.
class Enter : public IdeTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(Enter, IndentsTheNewLine) {
    const EnterCase& c = GetParam();
    Buffer b;
    b.lines = c.lines;
    b.cursor_line = static_cast<int>(c.lines.size()) - 1;
    b.cursor_col = static_cast<int>(c.lines.back().size());
    // The argument turns auto-indent on. The cursor has moved to the new line afterwards, so the
    // split line is the one above it.
    b.insert_newline(true);
    EXPECT_EQ(b.lines[b.cursor_line - 1], c.line_after);
    EXPECT_EQ(b.lines[b.cursor_line], c.new_line);
    EXPECT_EQ(b.cursor_col, static_cast<int>(c.new_line.size()));
}

// A closer steps back four from its own indentation, not to that of its opener: ELSE at 8 goes to
// 4 although the IF is at 0, and the line after it is at 8 again. "  END SUB" at 2 stops at 0.
// Blocks opened and closed on one line, and an IF with its statement behind THEN, indent nothing.
// A SUB inside DECLARE LIBRARY is a declaration without a body, so the next line stays level.
INSTANTIATE_TEST_SUITE_P(
    Lines, Enter,
    ::testing::Values(
        EnterCase{{"    IF a THEN"}, "    IF a THEN", "        "},
        EnterCase{{"IF a THEN", "        ELSE"}, "    ELSE", "        "},
        EnterCase{{"IF a THEN", "        END IF"}, "    END IF", "    "}, EnterCase{{"    x = 1"}, "    x = 1", "    "},
        EnterCase{{"SUB Foo"}, "SUB Foo", "    "}, EnterCase{{"END SUB"}, "END SUB", ""},
        EnterCase{{"  END SUB"}, "END SUB", ""}, EnterCase{{"IF a THEN b = 1"}, "IF a THEN b = 1", ""},
        EnterCase{{"FOR i = 1 TO 3: NEXT"}, "FOR i = 1 TO 3: NEXT", ""},
        EnterCase{{"    SELECT CASE x"}, "    SELECT CASE x", "        "},
        EnterCase{{"DECLARE LIBRARY \"x\"", "    SUB Foo (BYVAL a AS LONG)"}, "    SUB Foo (BYVAL a AS LONG)", "    "},
        EnterCase{{"DECLARE LIBRARY", "    END DECLARE"}, "END DECLARE", ""}, EnterCase{{"\t"}, "\t", " "}));

TEST_F(Format, EnterInsideALineCarriesTheTail) {
    Buffer b = make_buffer({"  x = 1"});
    // Column 5 is just behind "=", so the tail is " 1". It keeps its own blank after the two of
    // indentation, which makes three, and the cursor stands between the indentation and the tail.
    b.cursor_col = 5;
    b.insert_newline(true);
    EXPECT_EQ(b.lines, (std::vector<std::string>{"  x =", "   1"}));
    EXPECT_EQ(b.cursor_line, 1);
    EXPECT_EQ(b.cursor_col, 2);
    b.undo();
    EXPECT_EQ(b.lines, std::vector<std::string>{"  x = 1"});
}

TEST_F(Format, EnterWithoutAutoIndentAndBeyondTheEnd) {
    Buffer b = make_buffer({"    IF a THEN"});
    // The line is 13 characters long, and a cursor past its end adds no blanks to it.
    b.cursor_col = 20;
    b.insert_newline(false);
    EXPECT_EQ(b.lines, (std::vector<std::string>{"    IF a THEN", ""}));
    EXPECT_EQ(b.cursor_col, 0);
}

TEST_F(Format, LeavingAChangedLineReindentsIt) {
    Buffer b = make_buffer({"FOR i = 1 TO 3", "    x = i", "  next i"});
    // The second argument controls the case of keywords: with false the line moves from column 2
    // to 0 but keeps its lower-case "next".
    b.auto_format_line(2, false);
    EXPECT_EQ(b.lines[2], "next i");
    Buffer c = make_buffer({"FOR i = 1 TO 3", "x = i", "  next i"});
    c.auto_format_line(1, true);
    c.auto_format_line(2, true);
    EXPECT_EQ(c.lines[1], "    x = i");
    EXPECT_EQ(c.lines[2], "NEXT i");
}

// Each line's block structure is kept between formatting calls: an edit above must still count.
TEST_F(Format, IndentationFollowsEditsAboveBetweenCalls) {
    Buffer b = make_buffer({"DECLARE LIBRARY \"k\"", "FUNCTION f& ()", "END DECLARE", "FUNCTION g& ()", "x = 1"});
    b.cursor_line = 3;
    b.cursor_col = static_cast<int>(b.lines[3].size());
    b.insert_newline(true);
    EXPECT_EQ(b.lines[4], "    ");
    b.auto_format_line(5, false);
    EXPECT_EQ(b.lines[5], "    x = 1");
    b.lines[2] = "' END DECLARE";  // the library block now runs on: no FUNCTION opens there
    b.lines[4] = "";
    b.lines[5] = "x = 1";
    b.touch(2, 4, 4);
    b.cursor_line = 3;
    b.cursor_col = static_cast<int>(b.lines[3].size());
    b.insert_newline(true);
    EXPECT_EQ(b.lines[4], "");
    b.lines[0] = "FOR i = 1 TO 2";
    b.touch(0, 1, 1);
    // With the library line gone, both FUNCTION lines open bodies inside the FOR. Three open
    // blocks of four blanks each put "x = 1" at column 12; a stale structure would give less.
    b.auto_format_line(6, false);
    EXPECT_EQ(b.lines[6], "            x = 1");
}

TEST_F(Format, FormattingKeepsTheCursorOnItsCharacter) {
    Buffer b = make_buffer({"IF a THEN", "x = 1"});
    b.cursor_line = 1;
    b.cursor_col = 2;
    b.auto_format_line(1, false);
    EXPECT_EQ(b.lines[1], "    x = 1");
    // The cursor stood on "=" at column 2; four blanks were added before it, so it moves to 6.
    EXPECT_EQ(b.cursor_col, 6);
    // Formatting a line adds no undo step of its own.
    EXPECT_TRUE(b.undo_stack.empty());
}

TEST_F(Format, BlankLineIsEmptiedAndQuestionMarksExpand) {
    Buffer b = make_buffer({"x = 1", "   \t ", "?x"});
    // Clearing a line of blanks and turning "?" into PRINT both happen with the case option off.
    b.auto_format_line(1, false);
    b.auto_format_line(2, false);
    EXPECT_EQ(b.lines[1], "");
    EXPECT_EQ(b.lines[2], "PRINT x");
    // An index past the last line is ignored, so a caller may pass the line the cursor left even
    // if it is gone.
    b.auto_format_line(3, true);  // no such line
    EXPECT_EQ(b.lines.size(), 3u);
}

TEST_F(Format, BeautifyIndentsAndRecasesAWholeProgram) {
    Buffer b = make_buffer({"declare sub show (n)", "dim Total as long", "for i = 1 to 3", "if i mod 2 = 0 then",
                            "total = total + i", "else", "?i", "end if", "next", "", "   ", "sub show (n)",
                            "select case n", "case 1", "? \"one\"", "case else", "end select", "end sub"});
    b.beautify(true);
    // Names take the spelling of their declaration: "total" becomes "Total" after the DIM, while
    // "show" stays as declared. CASE lines stand level with SELECT CASE, and their statements go
    // one step deeper.
    EXPECT_EQ(b.lines, (std::vector<std::string>{"DECLARE SUB show (n)", "DIM Total AS LONG", "FOR i = 1 TO 3",
                                                 "    IF i MOD 2 = 0 THEN", "        Total = Total + i", "    ELSE",
                                                 "        PRINT i", "    END IF", "NEXT", "", "", "SUB show (n)",
                                                 "    SELECT CASE n", "    CASE 1", "        PRINT \"one\"",
                                                 "    CASE ELSE", "    END SELECT", "END SUB"}));
    // The whole program is one undo step, so a single undo brings every line back.
    EXPECT_EQ(b.undo_stack.size(), 1u);
    b.undo();
    EXPECT_EQ(b.lines[4], "total = total + i");
}

TEST_F(Format, BeautifyWithoutAutoCaseOnlyIndents) {
    // A plain "end" is a statement and closes no block; it is moved to column 0 because the loop
    // above it has ended.
    Buffer b = make_buffer({"do", "x = x + 1", "loop until x > 3", "    end"});
    b.beautify(false);
    EXPECT_EQ(b.lines, (std::vector<std::string>{"do", "    x = x + 1", "loop until x > 3", "end"}));
}

TEST_F(Format, BeautifyOfAnEmptyModuleIsOneStep) {
    Buffer b;
    b.beautify(true);
    EXPECT_EQ(b.lines, std::vector<std::string>{""});
    // The step is recorded and the buffer marked as changed even though the text stays the same.
    EXPECT_EQ(b.undo_stack.size(), 1u);
    EXPECT_TRUE(b.dirty);
}

TEST_F(Format, UnbalancedClosersNeverIndentBelowZero) {
    // None of these closers has an opener, so the level must be held at zero rather than go
    // negative.
    std::vector<int> levels = indent_levels({"NEXT", "NEXT", "x = 1", "WEND", "y"}, 4);
    EXPECT_EQ(levels, (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(Format, AutoSpacingAroundComparisons) {
    Buffer b = make_buffer({"ab"});
    // Between "a" and "b" the sign needs a blank on both sides; at the end of the line, below,
    // nothing follows it and the blank after is left out.
    b.cursor_col = 1;
    EXPECT_TRUE(auto_space_before(b, '='));
    EXPECT_TRUE(auto_space_after(b, '='));
    b.cursor_col = 2;
    EXPECT_TRUE(auto_space_before(b, '='));
    EXPECT_FALSE(auto_space_after(b, '='));
    Buffer c = make_buffer({"a <"});
    c.cursor_col = 3;
    EXPECT_FALSE(auto_space_before(c, '='));  // "<" before: "<=" stays together
    // No blank is put in behind "!" either, and none at column 0, where nothing stands before the
    // sign.
    Buffer d = make_buffer({"a!"});
    d.cursor_col = 2;
    EXPECT_FALSE(auto_space_before(d, '='));
    EXPECT_FALSE(auto_space_before(d, '+'));
    d.cursor_col = 0;
    EXPECT_FALSE(auto_space_before(d, '>'));
}

// Auto-spacing only where the text is code: never inside strings, comments, REM or DATA text.
TEST_F(Format, AutoSpacingOnlyInCode) {
    // The column is a cursor position, so the answer depends on the text to its left; two of the
    // cases lie one past the end of the line.
    struct Case {
        const char* line;
        int col;
        bool code;
    };
    // REM counts only as a whole word, so REMARK is a name, and a bare "rem" is still code because
    // the word may go on. A colon ends DATA text unless it is inside quotes, and an apostrophe
    // inside a string starts no comment.
    const Case cases[] = {{"x", 1, true},
                          {"PRINT \"a", 9, false},
                          {"PRINT \"a\" + b", 14, true},
                          {"x ' a", 5, false},
                          {"REM a", 5, false},
                          {"REMARK = a", 6, true},
                          {"DATA 1", 6, false},
                          {"DATA \"a:b\", c", 14, false},
                          {"DATA 1: x", 9, true},
                          {"x = \"'\" + y", 12, true},
                          {"IF a THEN REM b", 15, false},
                          {"rem", 3, true}};
    for (const Case& c : cases) EXPECT_EQ(in_code_at(c.line, c.col), c.code) << c.line << " at " << c.col;
    Buffer b = make_buffer({"PRINT \"ab"});
    // The cursor is between "a" and "b" in a string that is never closed, which still counts as a
    // string.
    b.cursor_col = 8;
    EXPECT_FALSE(auto_space_before(b, '='));
    EXPECT_FALSE(auto_space_after(b, '<'));
}

}  // namespace
