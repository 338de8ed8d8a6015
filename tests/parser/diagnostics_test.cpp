// Syntax errors and warnings with their positions, as the driver prints them, and what the
// parse does after each.
#include <gtest/gtest.h>

#include "parse_helpers.h"

namespace {

using parser_test::parse;

// Feeds short programs to the parser and compares the complete list of messages, positions
// included, and the error count with the expected ones. The rows are grouped by kind of mistake
// into several instantiations that share one parameterised test body. A position is line:column
// counted from 1 and is part of the message text, so a shift of one column fails a row. A separate
// test at the end also renders the tree, to show that statements after an error survive.
struct DiagnosticCase {
    const char* source;
    // The full text in the order reported. An empty list asserts that the source is accepted
    // silently, as in the row for END and END 3.
    std::vector<std::string> messages;
    // Checked apart from the messages because a warning would add a message without being an
    // error. In the present rows the two counts agree.
    std::size_t errors;
};

// Carries no state of its own; it ties the row type to the test body below, which runs once for
// each row of each instantiation.
class Diagnostics : public ::testing::TestWithParam<DiagnosticCase> {};

// Both checks are EXPECT, so a row whose messages differ still reports whether its error count was
// right.
TEST_P(Diagnostics, AreReportedInOrderWithTheirPositions) {
    auto p = parse(GetParam().source);
    EXPECT_EQ(p.messages, GetParam().messages);
    EXPECT_EQ(p.errors, GetParam().errors);
}

// Where a message points depends on the mistake. A wrong token is reported at the token: in "PRINT
// (1 + 2 THEN" the word THEN starts at column 14. Something missing at a line's end is reported
// just past the last word, so EXIT gives 1:5. Some checks name the start of the statement instead,
// as OPTION FOO does with 1:1. One mistake may also yield several messages: LET = 5 complains
// about the equals sign at column 5 and again at the 5 in column 7.
INSTANTIATE_TEST_SUITE_P(
    Statements, Diagnostics,
    ::testing::Values(
        DiagnosticCase{"PRINT (1 + 2 THEN\n", {"Expected ')', found 'THEN' at 1:14"}, 1},
        DiagnosticCase{"NEXT\nGOTO\nEND IF\nPRINT (1 + 2 THEN\n",
                       {"NEXT without FOR at 1:1", "Expected line number or label at 2:5", "END IF without IF at 3:1",
                        "Expected ')', found 'THEN' at 4:14"},
                       4},
        DiagnosticCase{"GOTO :\n", {"Expected line number or label at 1:6"}, 1},
        DiagnosticCase{"LET = 5\n", {"Expected expression, got '=' at 1:5", "Expected variable name at 1:7"}, 2},
        DiagnosticCase{"OPTION FOO\n", {"Expected BASE after OPTION at 1:1"}, 1},
        DiagnosticCase{"EXIT\n", {"Expected FOR, DO, WHILE, SUB, FUNCTION or DEF after EXIT at 1:5"}, 1},
        DiagnosticCase{"ON ERROR RESUME\n", {"Expected NEXT, found end of line at 1:16"}, 1},
        DiagnosticCase{"DECLARE FOO\n", {"Expected SUB, FUNCTION, or LIBRARY at 1:9"}, 1},
        DiagnosticCase{"DIM s$ * n\n", {"Expected numeric constant after '*' at 1:10"}, 1},
        DiagnosticCase{
            "DIM f AS FORM, n AS INTEGER\n", {"A DIM that declares controls cannot also declare variables at 1:1"}, 1},
        DiagnosticCase{"DIM b(3) AS BUTTON\n", {"Control arrays are not supported: b at 1:1"}, 1},
        DiagnosticCase{"DIM v AS _UNSIGNED _FLOAT\n", {"Expected a type after _UNSIGNED at 1:20"}, 1},
        DiagnosticCase{"SUB s (5)\nEND SUB\n", {"Expected parameter name at 1:8"}, 1},
        DiagnosticCase{"REDIM SHARED PRESERVE a(n)\n", {"Expected array name at 1:14"}, 1},
        DiagnosticCase{"STATIC a(1 TO 5)\n", {"Expected ')', found 'TO' at 1:12"}, 1},
        DiagnosticCase{"COMMON 5\n", {"Expected variable name in COMMON at 1:8", "Unknown statement: 5 at 1:8"}, 2},
        // A word of the language where a name is expected is called what it is.
        DiagnosticCase{"DIM list(5)\n", {"Expected variable name at 1:5"}, 1},
        DiagnosticCase{"SUB Loc\nEND SUB\n", {"Expected procedure name, found 'Loc' at 1:5"}, 1},
        DiagnosticCase{
            "GOTO fix\nfix:\n",
            {"Expected line number or label at 1:6", "Unknown statement: fix at 1:6", "Unknown statement: fix at 2:1"},
            3},
        DiagnosticCase{"left$ = \"a\"\n", {"Unknown statement: left$ at 1:1"}, 1}));

// An unclosed block is reported where it opens, not where the input ends. With an IF left open
// inside a FOR, the NEXT still closes the FOR, so the IF at 2:1 is the sole error. In NEXT i, j
// the names close loops from the innermost outwards: i meets the FOR j loop and j the FOR i loop,
// giving two errors at columns 6 and 9, yet both loops count as closed and no "FOR without NEXT"
// follows. The mismatched LOOP UNTIL b is reported at column 13, just after its condition.
INSTANTIATE_TEST_SUITE_P(
    Blocks, Diagnostics,
    ::testing::Values(DiagnosticCase{"FOR i = 1 TO 3\nPRINT i\n", {"FOR without NEXT at 1:1"}, 1},
                      DiagnosticCase{"WHILE x\nPRINT x\n", {"WHILE without WEND at 1:1"}, 1},
                      DiagnosticCase{
                          "DO WHILE a\nLOOP UNTIL b\n", {"DO WHILE cannot be closed with LOOP UNTIL at 2:13"}, 1},
                      DiagnosticCase{"IF x THEN\nPRINT 1\n", {"IF without END IF at 1:1"}, 1},
                      DiagnosticCase{"DO\nPRINT 1\n", {"DO without LOOP at 1:1"}, 1},
                      DiagnosticCase{"FOR i = 1 TO 2\nIF i THEN\nNEXT\n", {"IF without END IF at 2:1"}, 1},
                      DiagnosticCase{"DECLARE LIBRARY\nSUB x\n", {"DECLARE without END DECLARE at 1:1"}, 1},
                      DiagnosticCase{"FOR i = 1 TO 2\nFOR j = 1 TO 2\nNEXT i, j\n",
                                     {"NEXT without FOR: NEXT i closes the FOR j loop at 3:6",
                                      "NEXT without FOR: NEXT j closes the FOR i loop at 3:9"},
                                     2},
                      DiagnosticCase{"SELECT CASE x\nCASE 1\nPRINT 1\n", {"SELECT without END SELECT at 1:1"}, 1},
                      DiagnosticCase{"TYPE T\nx AS INTEGER\n", {"TYPE without END TYPE at 1:1"}, 1},
                      DiagnosticCase{"DEF FNa (x)\nFNa = x\n", {"DEF without END DEF at 1:1"}, 1}));

// A block end that closes nothing is an error naming the block, not an END statement.
INSTANTIATE_TEST_SUITE_P(
    StrayBlockEnds, Diagnostics,
    ::testing::Values(DiagnosticCase{"END IF\n", {"END IF without IF at 1:1"}, 1},
                      DiagnosticCase{"PRINT 1: END SELECT\n", {"END SELECT without SELECT CASE at 1:10"}, 1},
                      DiagnosticCase{"END SUB\n", {"END SUB without SUB at 1:1"}, 1},
                      DiagnosticCase{"END FUNCTION\n", {"END FUNCTION without FUNCTION at 1:1"}, 1},
                      DiagnosticCase{"END TYPE\n", {"END TYPE without TYPE at 1:1"}, 1},
                      DiagnosticCase{"END DEF\n", {"END DEF without DEF FN at 1:1"}, 1},
                      DiagnosticCase{"SELECT CASE x\nCASE 1\nEND IF\nEND SELECT\n", {"END IF without IF at 3:1"}, 1},
                      DiagnosticCase{"END\nEND 3\n", {}, 0}));

// An unterminated loop inside a procedure ends at the procedure's END, which the procedure keeps.
INSTANTIATE_TEST_SUITE_P(
    InnerConstructsLeftOpen, Diagnostics,
    ::testing::Values(
        DiagnosticCase{"SUB s\nFOR i = 1 TO 2\nPRINT i\nEND SUB\nPRINT 2\n", {"FOR without NEXT at 2:1"}, 1},
        DiagnosticCase{"SUB s\nDO\nEND SUB\n", {"DO without LOOP at 2:1"}, 1},
        DiagnosticCase{"FUNCTION f\nWHILE 1\nEND FUNCTION\n", {"WHILE without WEND at 2:1"}, 1},
        DiagnosticCase{"IF a THEN\nSELECT CASE x\nCASE 1\nEND IF\n", {"SELECT without END SELECT at 2:1"}, 1}));

// Positions at the end of the input are the real end of the text, not its first line.
INSTANTIATE_TEST_SUITE_P(
    EndOfInput, Diagnostics,
    ::testing::Values(DiagnosticCase{"x = ", {"Expected expression, got end of file at 1:5"}, 1},
                      DiagnosticCase{
                          "PRINT 1\nLET y",
                          {"Expected '=', found end of file at 2:6", "Expected expression, got end of file at 2:6"},
                          2},
                      DiagnosticCase{"FOR i = 1 TO 3\r\nPRINT i\r\n", {"FOR without NEXT at 1:1"}, 1},
                      DiagnosticCase{"x =\x1a\nignored text\n", {"Expected expression, got end of file at 1:4"}, 1}));

// An operand missing at the end of a line is one error there; the next line is read on its own.
INSTANTIATE_TEST_SUITE_P(
    OperandMissingAtEndOfLine, Diagnostics,
    ::testing::Values(DiagnosticCase{"x = 1 +\nPRINT 2\n", {"Expected expression, got end of line at 1:8"}, 1},
                      DiagnosticCase{"x = -\nPRINT 2\n", {"Expected expression, got end of line at 1:6"}, 1},
                      DiagnosticCase{"x = a _ORELSE\nPRINT 2\n", {"Expected expression, got end of line at 1:14"}, 1},
                      DiagnosticCase{"PRINT SPC(1) +\nPRINT 2\n", {"Expected expression, got end of line at 1:15"}, 1},
                      DiagnosticCase{"x = 1 +\nPRINT 2 +\n",
                                     {"Expected expression, got end of line at 1:8",
                                      "Expected expression, got end of line at 2:10"},
                                     2}));

// A plain TEST may reuse the suite name because the parameterised suites are registered with their
// prefix, as in Statements/Diagnostics.
TEST(Diagnostics, RecoveryContinuesAfterAnUnknownStatement) {
    auto p = parse("WEND x y\nPRINT 1\n");
    // One message for the whole line: the leftover x and y are skipped and not reported as
    // statements of their own.
    EXPECT_EQ(p.messages, std::vector<std::string>{"WEND without WHILE at 1:1"});
    // The stray WEND leaves no statement in the tree, and parsing resumes on the next line. The
    // percent sign is the type suffix that the rendering adds to the literal 1.
    EXPECT_EQ(p.render(), "PRINT 1%\n");
}

}  // namespace
