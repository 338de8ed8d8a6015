// Block events of single lines, and the live syntax check's messages and folds on programs.
#include <algorithm>
#include <functional>
#include <sstream>

#include "editor/block_events.h"
#include "ide_test.h"

namespace {

// Renders the events as kind:keyword:first, joined by spaces, so a whole line compares as one
// string and an empty string means no event. O opens a block, C closes one and M is a branch
// inside one: "FOR i = 1 TO 3: NEXT" gives "O:FOR:1 C:FOR:0", the 0 because NEXT is the second
// statement. The flag goes straight to block_events; when it is left out, nothing carries over
// from one line to the next.
std::string events_of(const std::string& line, bool* flag = nullptr) {
    std::vector<BlockEv> evs;
    block_events(line, evs, flag);
    std::string out;
    for (const BlockEv& e : evs) {
        if (!out.empty()) out += ' ';
        // The kind has to become a std::string first: adding a char to a string literal would move
        // the literal's pointer instead of joining text.
        out += std::string(1, e.kind) + ":" + e.keyword + ":" + (e.first_in_line ? "1" : "0");
    }
    return out;
}

// One source line and the text events_of must give for it; empty events mean that the line neither
// opens, closes nor divides a block.
struct EventCase {
    std::string line;
    std::string events;
};

class BlockEvents : public IdeTest, public ::testing::WithParamInterface<EventCase> {};

// No flag is passed, so each row is judged alone and the order of the rows has no effect.
TEST_P(BlockEvents, OfOneLine) { EXPECT_EQ(events_of(GetParam().line), GetParam().events) << GetParam().line; }

// Pairs of rows mark the borders. An IF opens a block only when nothing but a comment follows
// THEN. A label or line number before a statement keeps it first ("start: DO" ends in 1), while a
// keyword is a statement of its own ("CLS: DO" ends in 0). "NEXT i, j" closes two loops, but the
// comma in "NEXT a(1, 2)" is inside parentheses and closes only one. DEF FN is a one-line
// definition when an = stands outside the parentheses: "DEF FNq (a = 1)" therefore still opens a
// block.
INSTANTIATE_TEST_SUITE_P(
    Lines, BlockEvents,
    ::testing::Values(
        EventCase{"IF x THEN PRINT 1: END IF", ""}, EventCase{"IF x THEN", "O:IF:1"},
        EventCase{"if x then ' note", "O:IF:1"}, EventCase{"IF a$ = \"THEN\" THEN", "O:IF:1"},
        EventCase{"IF x GOTO 100", ""}, EventCase{"x = 1: IF x GOTO 10: DO", ""},
        EventCase{"FOR i = 1 TO 3: NEXT", "O:FOR:1 C:FOR:0"}, EventCase{"FOR EACH", ""},
        EventCase{"NEXT i, j", "C:FOR:1 C:FOR:1"}, EventCase{"NEXT a(1, 2)", "C:FOR:1"},
        EventCase{"ELSE IF a THEN", "M:IF:1 O:IF:1"}, EventCase{"ELSE IF a THEN b", "M:IF:1"},
        EventCase{"ELSE IFFY THEN", "M:IF:1"}, EventCase{"ELSEIF a THEN", "M:IF:1"}, EventCase{"CASE 2", "M:SELECT:1"},
        EventCase{"END IF", "C:IF:1"}, EventCase{"END", ""}, EventCase{"END DECLARE", "C:DECLARE:1"},
        EventCase{"end sub", "C:SUB:1"}, EventCase{"END FUNCTIONS", ""}, EventCase{"DEF FNf (x) = x * 2", ""},
        EventCase{"DEF FNf (x)", "O:DEF:1"}, EventCase{"DEF FNs$ (a$) = \"=\"", ""},
        EventCase{"DEF FNq (a = 1)", "O:DEF:1"}, EventCase{"DEF SEG = 0", ""}, EventCase{"start: DO", "O:DO:1"},
        EventCase{"CLS: DO", "O:DO:0"}, EventCase{"a.b: DO", "O:DO:1"}, EventCase{"10 WHILE x", "O:WHILE:1"},
        EventCase{"WHILE", ""}, EventCase{"WEND", "C:WHILE:1"}, EventCase{"SUB", ""}, EventCase{"SUB Foo", "O:SUB:1"},
        EventCase{"TYPE Pt", "O:TYPE:1"}, EventCase{"FUNCTION F%(x)", "O:FUNCTION:1"}, EventCase{"REM IF x THEN", ""},
        EventCase{"x = 1: REM DO", ""}, EventCase{"IF x THEN REM (", "O:IF:1"},
        EventCase{"ELSE IF a THEN REM )", "M:IF:1 O:IF:1"}, EventCase{"x = 1 ' DO", ""},
        EventCase{"PRINT \"a:DO\"", ""}, EventCase{"DECLARE SUB Foo ()", ""},
        EventCase{"DECLARE LIBRARY", "O:DECLARE:1"}, EventCase{"DECLARE DYNAMIC LIBRARY \"user32\"", "O:DECLARE:1"},
        EventCase{"DECLARE STATIC \t LIBRARY", "O:DECLARE:1"}, EventCase{"DECLARE CUSTOMTYPE SUB", ""},
        EventCase{"DATA DO, LOOP", ""}, EventCase{"SELECT CASE x", "O:SELECT:1"},
        EventCase{"DO: LOOP", "O:DO:1 C:DO:0"}, EventCase{"   ", ""}, EventCase{"", ""}));

// The flag is the state that links the lines of a library block. DECLARE LIBRARY sets it, SUB and
// FUNCTION headers report nothing while it is set because they have no body there, and END DECLARE
// clears it. The calls share one flag, so their order matters.
TEST(BlockEventsDeclare, LibraryBlockReportsOnlyItsEnd) {
    bool flag = false;
    EXPECT_EQ(events_of("DECLARE LIBRARY \"k\"", &flag), "O:DECLARE:1");
    EXPECT_TRUE(flag);
    EXPECT_EQ(events_of("SUB Foo (BYVAL x AS LONG)", &flag), "");
    EXPECT_EQ(events_of("FUNCTION Bar& ()", &flag), "");
    EXPECT_EQ(events_of("END DECLARE", &flag), "C:DECLARE:1");
    EXPECT_FALSE(flag);
    EXPECT_EQ(events_of("SUB Foo", &flag), "O:SUB:1");
    // Without a flag the library state has nowhere to live: the SUB on the next call opens a block
    // although a DECLARE LIBRARY came just before it.
    EXPECT_EQ(events_of("DECLARE LIBRARY"), "O:DECLARE:1");
    EXPECT_EQ(events_of("SUB Foo"), "O:SUB:1");
}

// A program and the complete list of messages it must give, in order; an empty list means that the
// check must stay silent.
struct CheckCase {
    std::vector<std::string> program;  // the cursor stands on the last line
    // Line numbers in messages count from 1, whereas cursor_line and the fold regions count from
    // 0.
    std::vector<std::string> messages;
};

// TEST_P and TEST_F tests share this fixture. Only the TEST_P bodies may call GetParam(), since
// the TEST_F tests run without a parameter.
class SyntaxCheck : public IdeTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SyntaxCheck, Reports) {
    Buffer b;
    b.lines = GetParam().program;
    // The logical line under the cursor is spared the statement checks, which is why most programs
    // end in an empty line: the cursor rests there and every line with code is checked in full.
    b.cursor_line = static_cast<int>(b.lines.size()) - 1;
    // The check must replace what the vector holds, not add to it; with this entry in place, even
    // the rows that expect no message would fail if it did not.
    std::vector<std::string> errors{"stale"};
    syntax_check_buffer(b, true, errors);
    EXPECT_EQ(errors, GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, SyntaxCheck,
    ::testing::Values(
        CheckCase{{"PRINT \"abc", ""}, {"Line 1: Expected: end of string (missing closing quote)"}},
        CheckCase{{"PRINT \"it's\" ' (", ""}, {}}, CheckCase{{"x = (1 + 2", ""}, {"Line 1: Expected: )"}},
        CheckCase{{"x = 1 + 2)", ""}, {"Line 1: Unexpected ')'"}}, CheckCase{{"x = a(\")\")", ""}, {}},
        CheckCase{{"IF x", ""}, {"Line 1: Expected: THEN or GOTO"}},
        CheckCase{{"10 IF x", ""}, {"Line 1: Expected: THEN or GOTO"}}, CheckCase{{"IF x GOTO 100", ""}, {}},
        CheckCase{{"IF x = \"THEN\" ' THEN", ""}, {"Line 1: Expected: THEN or GOTO"}},
        CheckCase{{"FOR i", ""}, {"Line 1: Expected: = in FOR"}},
        CheckCase{{"FOR i = 1", ""}, {"Line 1: Expected: TO in FOR", "Line 1: FOR without NEXT"}},
        CheckCase{{"SELECT x", ""}, {"Line 1: Expected: CASE after SELECT", "Line 1: SELECT without END SELECT"}},
        CheckCase{{"x = (1", "NEXT", "END SUB", "ELSE", "LOOP", "WEND", ""},
                  {"Line 1: Expected: )", "Line 2: NEXT without FOR", "Line 3: END SUB without SUB",
                   "Line 4: ELSE/ELSEIF without IF", "Line 5: LOOP without DO", "Line 6: WEND without WHILE"}},
        CheckCase{{"SELECT CASE x", "IF y THEN", "CASE 2", "END IF", "END SELECT", ""},
                  {"Line 3: CASE without SELECT CASE"}},
        CheckCase{{"SUB a", "FOR i = 1 TO 3", "END SUB", ""}, {"Line 2: FOR without NEXT"}},
        CheckCase{{"IF x THEN PRINT 1: END IF", ""}, {}},
        CheckCase{{"IF a THEN", "ELSE IF b THEN", "x = 1", "END IF", ""}, {"Line 1: IF without END IF"}},
        CheckCase{{"DO", "WHILE x", "TYPE t", ""},
                  {"Line 3: TYPE without END TYPE", "Line 2: WHILE without WEND", "Line 1: DO without LOOP"}},
        CheckCase{{"DECLARE LIBRARY \"k\"", "SUB Foo", "FUNCTION Bar&", "END DECLARE", "DECLARE SUB Baz ()", ""}, {}},
        CheckCase{{"DEF FNf (x) = x * 2", "DEF FNg (x)", "FNg = x", "END DEF", ""}, {}},
        CheckCase{{"start: FOR i = 1 TO 2", "NEXT", ""}, {}},
        CheckCase{{"PRINT \"a\"; _", "  (1", ""}, {"Line 1: Expected: )"}},
        CheckCase{{"x = 1 ' note _", "y = (", ""}, {"Line 2: Expected: )"}}, CheckCase{{"REM note _", "y = (", ""}, {}},
        CheckCase{{"DATA \"abc", "REM (", "' (", ""}, {}},
        CheckCase{{"x = (", "FOR i = 1 TO 3"}, {"Line 1: Expected: )", "Line 2: FOR without NEXT"}},
        CheckCase{{""}, {}}));

// Lines the compiler builds get no message: every line of a program test whose REM statements
// after a colon, THEN or ELSE hold quotes and parentheses that do not pair.
TEST_F(SyntaxCheck, LinesTheCompilerTakesGetNoMessage) {
    // IDE_TEST_PROGRAMS is the directory of the program tests; the file is read from there, so a
    // change to that program also changes what this test covers.
    std::istringstream program(slurp(std::string(IDE_TEST_PROGRAMS) + "/lexer/rem_after_statements.bas"));
    Buffer b;
    // Drops whatever lines a default Buffer starts with, so that line numbers in a failure match
    // those of the file.
    b.lines.clear();
    for (std::string line; std::getline(program, line);) b.lines.push_back(line);
    // An empty program gives no messages either, so without this bound the test would pass when
    // nothing had been read.
    ASSERT_GT(b.lines.size(), 10u);
    // The added empty line takes the cursor, so that no line of the program escapes the statement
    // checks.
    b.lines.emplace_back();
    b.cursor_line = static_cast<int>(b.lines.size()) - 1;
    std::vector<std::string> errors;
    syntax_check_buffer(b, true, errors);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The compiler reports the same blocks at the same lines with the same words (the program test
// parser/unclosed_blocks holds this program), so that what the panel marks does not compile.
TEST_F(SyntaxCheck, UnclosedBlocksAsTheCompilerNamesThem) {
    Buffer b = make_buffer({"' Every block left open",
                            "FOR i = 1 TO 3",
                            "    IF i = 2 THEN",
                            "        PRINT i",
                            "NEXT",
                            "DO",
                            "    WHILE x < 3",
                            "        x = x + 1",
                            "LOOP",
                            "FUNCTION F (a)",
                            "    DO",
                            "        F = a",
                            "END FUNCTION",
                            "SUB S",
                            "    SELECT CASE 1",
                            "    CASE 1",
                            "        FOR j = 1 TO 2",
                            "END SUB",
                            "PRINT \"end\"",
                            "TYPE R",
                            "    a AS INTEGER",
                            ""});
    b.cursor_line = 21;
    std::vector<std::string> errors;
    syntax_check_buffer(b, true, errors);
    EXPECT_EQ(errors, (std::vector<std::string>{"Line 20: TYPE without END TYPE", "Line 17: FOR without NEXT",
                                                "Line 15: SELECT without END SELECT", "Line 11: DO without LOOP",
                                                "Line 7: WHILE without WEND", "Line 3: IF without END IF"}));
    // The FUNCTION header stands inside the open library block and so opens nothing: only the
    // DECLARE itself is left unclosed. The vector still holds the six messages from above, which
    // the check has to replace.
    b.lines = {"DECLARE LIBRARY", "    FUNCTION GetTickCount& ()", "PRINT \"hello\"", ""};
    b.cursor_line = 3;
    syntax_check_buffer(b, true, errors);
    EXPECT_EQ(errors, (std::vector<std::string>{"Line 1: DECLARE without END DECLARE"}));
}

// The cursor's line is spared only the checks of a statement that may be half typed. Block
// messages depend on the whole program and appear wherever the cursor is.
TEST_F(SyntaxCheck, LineBeingTypedIsSparedStatementChecksOnly) {
    Buffer b = make_buffer({"x = (", "FOR i = 1 TO 3 _", "  STEP 2"});
    b.cursor_line = 2;  // inside the logical line that starts at line 2 (index 1)
    std::vector<std::string> errors;
    syntax_check_buffer(b, true, errors);
    EXPECT_EQ(errors, (std::vector<std::string>{"Line 1: Expected: )", "Line 2: FOR without NEXT"}));
    b.cursor_line = 0;
    syntax_check_buffer(b, true, errors);
    EXPECT_EQ(errors, (std::vector<std::string>{"Line 2: FOR without NEXT"}));
}

TEST_F(SyntaxCheck, AtMostSixteenMessages) {
    Buffer b;
    b.lines.assign(20, "NEXT");
    b.lines.emplace_back();
    b.cursor_line = 20;
    std::vector<std::string> errors;
    syntax_check_buffer(b, true, errors);
    ASSERT_EQ(errors.size(), 16u);
    EXPECT_EQ(errors.front(), "Line 1: NEXT without FOR");
    EXPECT_EQ(errors.back(), "Line 16: NEXT without FOR");
}

// Writes each region as keyword:start-end, with + when collapsed. Both line numbers count from 0
// and the end is the closing line itself: a DO on the first line with its LOOP on the second is
// "DO:0-1".
std::string folds_of(const Buffer& b) {
    std::string out;
    for (const Buffer::FoldRegion& f : b.folds) {
        if (!out.empty()) out += ' ';
        out += f.keyword + ":" + std::to_string(f.start) + "-" + std::to_string(f.end) + (f.collapsed ? "+" : "");
    }
    return out;
}

// A one-line edit after a check: what the next check finds must equal a check from scratch.
struct LineEditCase {
    // Index from 0 into the eleven-line program of the test below; the text replaces that whole
    // line.
    int line;
    std::string text;
};

class CheckAfterEdit : public IdeTest, public ::testing::WithParamInterface<LineEditCase> {};

// Checks the program, changes one line, and checks again, which lets the second check build on the
// first. Its messages and folds are then compared with those of a check that has nothing to build
// on.
TEST_P(CheckAfterEdit, EqualsACheckFromScratch) {
    Buffer b = make_buffer({"SUB Show (n)", "  FOR i = 1 TO n", "    PRINT i", "  NEXT i", "END SUB", "x = 1", "DO",
                            "  y = 2", "LOOP", "z = 3 +", "w = 4"});
    b.cursor_line = 10;
    std::vector<std::string> errors, fresh_errors;
    syntax_check_buffer(b, true, errors);
    b.lines[GetParam().line] = GetParam().text;
    // Writing to b.lines goes around the editing methods, so the change has to be reported by
    // hand: from this line on, one line was taken away and one put in its place.
    b.touch(GetParam().line, 1, 1);
    syntax_check_buffer(b, true, errors);
    std::string folds = folds_of(b);

    // Checking another buffer in between, and clearing the folds, keeps the last check from
    // reusing results of the earlier ones. The folds were turned into text before this point, as
    // clearing would lose them.
    Buffer other;
    syntax_check_buffer(other, true, fresh_errors);
    b.folds.clear();
    syntax_check_buffer(b, true, fresh_errors);
    EXPECT_EQ(errors, fresh_errors);
    EXPECT_EQ(folds, folds_of(b));
}

INSTANTIATE_TEST_SUITE_P(Lines, CheckAfterEdit,
                         ::testing::Values(LineEditCase{5, "FOR j = 1 TO 2"}, LineEditCase{2, "    PRINT i: NEXT"},
                                           LineEditCase{3, "  NEXT i ' done"}, LineEditCase{4, "END FUNCTION"},
                                           LineEditCase{5, "DECLARE LIBRARY"}, LineEditCase{5, "IF a THEN _"},
                                           LineEditCase{7, "  y = 2 _"}, LineEditCase{8, "LOOP: LOOP"},
                                           LineEditCase{9, "z = 3"}, LineEditCase{6, "x = (1"}));

// Keys that add or take away lines or move block lines, then undo and redo: after each step the
// check that followed the edits gives the messages and the regions (with the collapsed states
// carried over from the regions before the step, and the first-line texts) of a check from
// scratch of the same text. Backspace at a line start joins as Delete at the end of the line
// above does.
struct StructuralEditCase {
    // Also becomes the test's name, with characters other than letters and digits turned into
    // underscores, so two names must differ in more than punctuation.
    const char* name;
    std::vector<std::function<void(Buffer&)>> steps;  // a check follows each
    std::vector<std::string> program{};               // the table's program when empty
    std::vector<int> collapsed{3, 9, 13};             // the first lines of the regions collapsed first
};

// The program most cases edit; the cases name its lines by number from 0.
const std::vector<std::string> kBlocksProgram = {"DECLARE LIBRARY \"k\"",  // 0
                                                 "    FUNCTION Tick& ()",  // 1
                                                 "END DECLARE",            // 2
                                                 "SUB Show (n)",           // 3
                                                 "    FOR i = 1 TO n",     // 4
                                                 "        PRINT i; (i",    // 5
                                                 "    NEXT i",             // 6
                                                 "END SUB",                // 7
                                                 "",                       // 8
                                                 "DO",                     // 9
                                                 "    x = x + 1",          // 10
                                                 "    x = x * 2",          // 11
                                                 "LOOP",                   // 12
                                                 "IF a THEN",              // 13
                                                 "    y = 1",              // 14
                                                 "END IF",                 // 15
                                                 "z = 3 + _",              // 16
                                                 "    (4",                 // 17
                                                 "WHILE w",                // 18
                                                 "WEND",                   // 19
                                                 "NEXT",                   // 20
                                                 "' end"};                 // 21

// Like folds_of, but with the first-line text, which helps to decide whether a collapsed state
// carries over and so has to match too. The quotes make leading and trailing blanks visible in a
// failure.
std::string regions_of(const Buffer& b) {
    std::string out;
    for (const Buffer::FoldRegion& f : b.folds)
        out += f.keyword + ":" + std::to_string(f.start) + "-" + std::to_string(f.end) + (f.collapsed ? "+" : "") +
               " '" + f.first_line_text + "' ";
    return out;
}

void at(Buffer& b, int line, int col) { b.cursor_line = line, b.cursor_col = col; }

// Sends the characters one by one, as typing does. The cursor must already be in place, so callers
// use at() first.
void type_text(Buffer& b, const std::string& text) {
    for (char c : text) b.insert_char(c);
}

// As the Edit menu's Paste puts text in.
void paste(Buffer& b, const std::string& text) {
    b.checkpoint(0);
    ++b.undo_group_depth;
    for (char c : text) {
        if (c == '\n') b.insert_newline(false);
        else b.insert_char(c);
    }
    --b.undo_group_depth;
    b.last_edit_kind = 0;
}

void enter_at(Buffer& b, int line, int col) { at(b, line, col), b.insert_newline(true); }
void enter_at_end(Buffer& b, int line) { enter_at(b, line, static_cast<int>(b.lines[line].size())); }
// At the end of a line there is no character left to delete, so delete_forward takes the line
// break and pulls up the line below.
void join_below(Buffer& b, int line) { at(b, line, static_cast<int>(b.lines[line].size())), b.delete_forward(); }
void delete_lines(Buffer& b, int first, int end) {
    b.sel_anchor_line = first, b.sel_anchor_col = 0, b.sel_end_line = end, b.sel_end_col = 0;
    b.delete_selection();
}

class CheckAfterStructuralEdit : public IdeTest, public ::testing::WithParamInterface<StructuralEditCase> {};

// Runs in two passes. The first applies the steps to one buffer with a check after each and
// records the outcome; the second repeats each recorded state in a new buffer and compares
// messages and regions.
TEST_P(CheckAfterStructuralEdit, EqualsACheckFromScratch) {
    const StructuralEditCase& c = GetParam();
    Buffer b;
    b.lines = c.program.empty() ? kBlocksProgram : c.program;
    b.cursor_line = static_cast<int>(b.lines.size()) - 1;
    std::vector<std::string> errors;
    syntax_check_buffer(b, true, errors);
    // Regions exist only after the first check, so the collapsed states are set here. They are
    // matched by the region's first line, and a number at which no region starts has no effect.
    for (Buffer::FoldRegion& f : b.folds)
        f.collapsed = std::find(c.collapsed.begin(), c.collapsed.end(), f.start) != c.collapsed.end();
    // Holds what a check from scratch needs to repeat the step: the text, the cursor, which
    // decides the spared line, and the regions from before the step, from which collapsed states
    // are carried over.
    struct Seen {
        std::vector<std::string> lines;
        int cursor_line;
        std::vector<Buffer::FoldRegion> folds_before;
        std::vector<std::string> errors;
        std::string regions;
    };
    // Every step first, so that nothing but the edits comes between the checks.
    std::vector<Seen> seen;
    for (const auto& step : c.steps) {
        // Copied before the step, because the edit and the check that follows replace the regions
        // in b.
        std::vector<Buffer::FoldRegion> before = b.folds;
        step(b);
        syntax_check_buffer(b, true, errors);
        seen.push_back(Seen{b.lines, b.cursor_line, std::move(before), errors, regions_of(b)});
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        std::vector<std::string> fresh;
        Buffer other;  // another text first: nothing kept from b's checks serves the copy
        syntax_check_buffer(other, true, fresh);
        Buffer copy;
        copy.lines = seen[i].lines;
        copy.cursor_line = seen[i].cursor_line;
        // Without the earlier regions the copy would come out fully expanded, and each step that
        // keeps a collapsed region would seem to fail.
        copy.folds = seen[i].folds_before;
        syntax_check_buffer(copy, true, fresh);
        EXPECT_EQ(seen[i].errors, fresh) << c.name << ", step " << i;
        EXPECT_EQ(seen[i].regions, regions_of(copy)) << c.name << ", step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CheckAfterStructuralEdit,
    ::testing::Values(
        StructuralEditCase{"Enter mid-line", {[](Buffer& b) { enter_at(b, 10, 6); }}},
        StructuralEditCase{"Enter at the end of a FOR line", {[](Buffer& b) { enter_at_end(b, 4); }}},
        StructuralEditCase{"Enter in a block's first line", {[](Buffer& b) { enter_at(b, 4, 17); }}, {}, {3, 4}},
        StructuralEditCase{"Enter at the start of a block line", {[](Buffer& b) { enter_at(b, 9, 0); }}},
        StructuralEditCase{"Enter at the top", {[](Buffer& b) { enter_at(b, 0, 0); }}},
        StructuralEditCase{"Enter at the end", {[](Buffer& b) { enter_at_end(b, 21); }}},
        StructuralEditCase{"Enter in a library block", {[](Buffer& b) { enter_at_end(b, 1); }}},
        StructuralEditCase{"joining a blank line and a block line", {[](Buffer& b) { join_below(b, 8); }}},
        StructuralEditCase{"joining two lines without blocks", {[](Buffer& b) { join_below(b, 10); }}},
        StructuralEditCase{"joining a block's last line to the line above", {[](Buffer& b) { join_below(b, 11); }}},
        StructuralEditCase{"deleting a blank line", {[](Buffer& b) { delete_lines(b, 8, 9); }}},
        StructuralEditCase{"deleting the lines of a block", {[](Buffer& b) { delete_lines(b, 18, 20); }}},
        StructuralEditCase{"pasting lines without blocks",
                           {[](Buffer& b) { at(b, 8, 0), paste(b, "a = 1\nb = (2\n"); }}},
        StructuralEditCase{"pasting many lines", {[](Buffer& b) {
                               std::string text;
                               for (int i = 0; i < 40; ++i) text += "q = (" + std::to_string(i) + "\nr = 2\n";
                               at(b, 13, 0), paste(b, text);
                           }}},
        StructuralEditCase{"pasting a block",
                           {[](Buffer& b) { at(b, 8, 0), paste(b, "FOR k = 1 TO 2\n    PRINT k\nNEXT k\n"); }}},
        StructuralEditCase{
            "undo and redo of Enter",
            {[](Buffer& b) { enter_at(b, 9, 0); }, [](Buffer& b) { b.undo(); }, [](Buffer& b) { b.redo(); }}},
        StructuralEditCase{
            "undo and redo of Enter mid-line",
            {[](Buffer& b) { enter_at(b, 5, 15); }, [](Buffer& b) { b.undo(); }, [](Buffer& b) { b.redo(); }}},
        StructuralEditCase{
            "undo and redo of a join",
            {[](Buffer& b) { join_below(b, 8); }, [](Buffer& b) { b.undo(); }, [](Buffer& b) { b.redo(); }}},
        StructuralEditCase{"undo of a pasted block",
                           {[](Buffer& b) { at(b, 13, 0), paste(b, "DO\nLOOP\n"); }, [](Buffer& b) { b.undo(); }}},
        StructuralEditCase{"Enter above a continued line", {[](Buffer& b) { enter_at_end(b, 15); }}},
        StructuralEditCase{"Enter inside a continued line", {[](Buffer& b) { enter_at(b, 16, 4); }}},
        StructuralEditCase{"Enter after a continued line", {[](Buffer& b) { enter_at_end(b, 17); }}},
        StructuralEditCase{"a line that stops continuing", {[](Buffer& b) { at(b, 16, 8), b.delete_forward(); }}},
        StructuralEditCase{"typing on a continued line", {[](Buffer& b) { at(b, 17, 6), type_text(b, "): DO"); }}},
        StructuralEditCase{"typing on a FOR line", {[](Buffer& b) { at(b, 4, 18), type_text(b, " STEP 2"); }}},
        StructuralEditCase{"typing that ends a block", {[](Buffer& b) { at(b, 12, 4), type_text(b, "X"); }}},
        StructuralEditCase{"a block line turned into another", {[](Buffer& b) {
                               at(b, 12, 0);
                               for (int i = 0; i < 4; ++i) b.delete_forward();
                               type_text(b, "WEND");
                           }}},
        StructuralEditCase{"several edits before one check", {[](Buffer& b) {
                               enter_at(b, 9, 0);
                               at(b, 9, 0), type_text(b, "' a");
                               enter_at(b, 3, 0);
                               join_below(b, 12);
                           }}},
        StructuralEditCase{"Enter above blocks alike, the lower collapsed",
                           {[](Buffer& b) { enter_at(b, 0, 0); }, [](Buffer& b) { join_below(b, 0); }},
                           {"x = 1", "IF a THEN", "    y = 1", "END IF", "IF a THEN", "    y = 1", "END IF", ""},
                           {4}}),
    [](const ::testing::TestParamInfo<StructuralEditCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in the names of parameterized
        // tests, and the case names hold blanks and apostrophes.
        std::string name;
        for (char c : std::string(info.param.name)) name += ascii_alnum(c) ? c : '_';
        return name;
    });

class Folds : public IdeTest {
protected:
    // Works on the application state rather than on arguments: it reads g_app.cur and
    // g_app.opt_folding and leaves its messages in g_app.syntax_errors, so a test has to fill
    // g_app.cur first.
    void check() { run_syntax_check(); }
};

TEST_F(Folds, BuiltFromBlocksOfSeveralLines) {
    g_app.cur = make_buffer({"SUB Show (n)", "    FOR i = 1 TO n", "        PRINT i", "    NEXT i", "END SUB",
                             "DO: LOOP", "DO", "    x = x + 1", "LOOP UNTIL x > 3", "IF a THEN _", "  b"});
    check();
    EXPECT_TRUE(g_app.syntax_errors.empty());
    // Regions are ordered by first line, the outer before the inner. "DO: LOOP" begins and ends on
    // one line and gives no region; "IF a THEN _" continues into "b" and so is a one-line IF
    // without a block.
    EXPECT_EQ(folds_of(g_app.cur), "SUB:0-4 FOR:1-3 DO:6-8");
    EXPECT_EQ(g_app.cur.folds[0].first_line_text, "SUB Show (n)");
}

TEST_F(Folds, CollapsedStateFollowsTheRegion) {
    g_app.cur = make_buffer({"IF a THEN", "x", "END IF", "FOR i = 1 TO 2", "NEXT"});
    check();
    g_app.cur.folds[0].collapsed = true;
    g_app.cur.lines.insert(g_app.cur.lines.begin(), "' moved down");
    g_app.cur.touch(0, 0, 1);
    check();
    EXPECT_EQ(folds_of(g_app.cur), "IF:1-3+ FOR:4-5");
    g_app.cur.lines[3] = "END  IF";  // height, keyword and first line unchanged
    g_app.cur.touch(3, 1, 1);
    check();
    EXPECT_EQ(folds_of(g_app.cur), "IF:1-3+ FOR:4-5");
    // The first line is part of what identifies a region, so after this change the IF counts as a
    // new one and comes out expanded.
    g_app.cur.lines[1] = "IF b THEN";
    g_app.cur.touch(1, 1, 1);
    check();
    EXPECT_EQ(folds_of(g_app.cur), "IF:1-3 FOR:4-5");
}

TEST_F(Folds, EachOldRegionPassesItsStateOnOnce) {
    g_app.cur = make_buffer({"DO", "LOOP", "DO", "LOOP"});
    check();
    g_app.cur.folds[1].collapsed = true;
    g_app.cur.lines.insert(g_app.cur.lines.end(), {"DO", "LOOP"});
    g_app.cur.touch(4, 0, 2);
    check();
    EXPECT_EQ(folds_of(g_app.cur), "DO:0-1+ DO:2-3 DO:4-5");
}

TEST_F(Folds, FoldingOffDropsEveryRegion) {
    g_app.cur = make_buffer({"DO", "LOOP"});
    check();
    g_app.cur.folds[0].collapsed = true;
    g_app.opt_folding = false;
    check();
    EXPECT_TRUE(g_app.cur.folds.empty());
    // The regions were dropped together with their states, so the loop comes back expanded
    // although it was collapsed before.
    g_app.opt_folding = true;
    check();
    EXPECT_EQ(folds_of(g_app.cur), "DO:0-1");
}

// The check follows a module's edits by the lines they touched: after typing, splitting and
// joining lines its messages and folds are those of a fresh look at the same text.
TEST_F(SyntaxCheck, FollowingEditsMatchesAFreshCheck) {
    Buffer b = make_buffer({"FOR i = 1 TO 3", "  PRINT i", "NEXT", "IF x THEN", "END IF", "DO", "LOOP", "END"});
    b.cursor_line = 7;
    std::vector<std::string> errors, fresh;
    syntax_check_buffer(b, true, errors);
    auto check = [&] { syntax_check_buffer(b, true, errors); };
    b.cursor_line = 6, b.cursor_col = 2, b.delete_forward(), check();  // LOP: DO without LOOP
    b.cursor_line = 4, b.cursor_col = 6, b.insert_newline(false), check();
    for (char c : std::string("WHILE y")) b.insert_char(c);
    check();
    b.cursor_line = 2, b.cursor_col = 4, b.delete_forward(), check();  // NEXTIF x THEN
    b.cursor_line = 0, b.cursor_col = 0, b.insert_char('\''), check();
    b.cursor_line = 8, b.cursor_col = 0;
    check();
    Buffer copy = make_buffer({});
    copy.lines = b.lines;
    copy.cursor_line = b.cursor_line;
    syntax_check_buffer(copy, true, fresh);
    EXPECT_EQ(errors, fresh);
    // Equal sizes are asserted first, because the loop below indexes both lists by the size of
    // one.
    ASSERT_EQ(b.folds.size(), copy.folds.size());
    for (size_t i = 0; i < b.folds.size(); ++i) EXPECT_EQ(b.folds[i].start, copy.folds[i].start);
    // Keeps the comparison from passing on two empty lists; the unclosed WHILE and DO must still
    // be reported here.
    EXPECT_FALSE(errors.empty());
}

// Typing that leaves the block structure as it was looks again only at the lines it changed:
// the statement problems it makes and mends, with the cursor moving on and past the sixteenth
// message, are those of a fresh check of the same text.
TEST_F(SyntaxCheck, StatementProblemsFollowEditsInPlace) {
    Buffer b;
    b.lines = {"DO", "  a = (1", "  b = 2", "LOOP", "c = 3", "PRINT \"d"};
    // With the two problems above these make eighteen, two more than are shown, so each problem
    // added or mended higher up also changes which of these lines appear at the end of the list.
    for (int i = 0; i < 16; ++i) b.lines.push_back("e = f(" + std::to_string(i));
    b.lines.push_back("g = 4");
    b.cursor_line = 4;
    std::vector<std::string> errors, fresh;
    auto check = [&] { syntax_check_buffer(b, true, errors); };
    auto expect_fresh = [&](const std::string& step) {
        Buffer other;  // another text first: nothing kept from b's checks serves the copy
        syntax_check_buffer(other, true, fresh);
        Buffer copy = make_buffer({});
        copy.lines = b.lines;
        copy.cursor_line = b.cursor_line;
        syntax_check_buffer(copy, true, fresh);
        EXPECT_EQ(errors, fresh) << step;
        // The checks above looked at other texts. Checking b again makes its own text the latest
        // one checked, so that the next step again tests an edit that follows a check of b.
        check();
    };
    auto type = [&](int line, int col, const std::string& text) {
        b.cursor_line = line, b.cursor_col = col;
        for (char c : text) b.insert_char(c);
    };
    // Each step checks while the cursor is on the line typed, and again once it has left.
    auto step = [&](int line, int col, const std::string& text, int then_line, const std::string& name) {
        type(line, col, text);
        check();
        b.cursor_line = then_line;
        check();
        expect_fresh(name);
    };
    check();
    step(2, 7, " + (x", 3, "b = 2 + (x");
    step(1, 8, ")", 0, "a = (1) mended");
    step(5, 9, "\"", 5, "PRINT \"d \" mended, the cursor stays");
    step(4, 0, "IF c ", 22, "IF without THEN");
    // Column 5 of "e = f(0" is the parenthesis, so the deletion mends the first of the sixteen.
    // The list held two problems from above and f(0 to f(13; now f(14, until then past the limit,
    // has to move in at the end.
    b.cursor_line = 6, b.cursor_col = 5, b.delete_forward(), check();
    b.cursor_line = 22, check(), expect_fresh("the first f( mended");
    EXPECT_EQ(errors.size(), 16u);
}

}  // namespace
