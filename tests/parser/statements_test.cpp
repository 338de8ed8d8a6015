// Jumps, calls, error handling, program flow, comments, assignments, INPUT, READ, FIELD and PRINT.
#include <gtest/gtest.h>

#include "parse_helpers.h"

namespace {

using parser_test::parse;
namespace ast = ts::ast;

// Targets are kept as text in source order, line numbers included, so 10 is stored as the string
// "10". The parentheses of f(x) belong to the selector and do not end it.
TEST(Statements, ComputedJumpsKeepOneSelector) {
    auto p = parse("ON f(x) GOTO 10, done, 30\nON n GOSUB 100\n");
    ASSERT_EQ(p.errors, 0u) << p.messages.front();
    auto& jump = p.as<ast::OnGotoStmt>(0);
    EXPECT_EQ(jump.selector->to_string(), "f(x)");
    EXPECT_EQ(jump.targets, (std::vector<std::string>{"10", "done", "30"}));
    auto& call = p.as<ast::OnGosubStmt>(1);
    EXPECT_EQ(call.targets, (std::vector<std::string>{"100"}));
}

// Whatever the selector starts with (a keyword function, NOT, a hexadecimal number, ERR, TIMER),
// it is read as one expression.
TEST(Statements, EveryExpressionSelects) {
    // The expected text shows the parsed tree, with parentheses for grouping: TIMER MOD 3 + 1 must
    // group MOD first. PEN, PLAY and TIMER can also begin an event trap; here a GOTO after PEN(3),
    // or an operator after the others, makes them ordinary functions in a selector.
    const std::pair<const char*, const char*> rows[] = {
        {"ON INSTR(\"YNQ\", k$) GOSUB 100, 200, 300\n", "INSTR(\"YNQ\", k$$)"},
        {"ON INT(RND * 3) + 1 GOTO a, b, c\n", "(INT((RND() * 3%)) + 1%)"},
        {"ON LEN(a$) GOTO a\n", "LEN(a$$)"},
        {"ON ABS(x) GOTO a\n", "ABS(x)"},
        {"ON VAL(a$) GOSUB a\n", "VAL(a$$)"},
        {"ON ASC(c$) - 64 GOTO a\n", "(ASC(c$$) - 64%)"},
        {"ON SGN(x) + 2 GOTO a\n", "(SGN(x) + 2%)"},
        {"ON CINT(x) GOTO a\n", "CINT(x)"},
        {"ON NOT x GOTO a\n", "NOT x"},
        {"ON &H3 GOTO a\n", "3%"},
        {"ON ERR GOTO 10, 20\n", "ERR()"},
        {"ON TIMER MOD 3 + 1 GOSUB a\n", "((TIMER() MOD 3%) + 1%)"},
        {"ON PEN(3) GOTO a, b\n", "PEN(3%)"},
        {"ON PLAY(0) + 1 GOTO a\n", "(PLAY(0%) + 1%)"},
    };
    // A row does not say whether it is a GOTO or a GOSUB, so both node types are tried and the one
    // that fits supplies the selector.
    for (const auto& [source, selector] : rows) {
        auto p = parse(source);
        ASSERT_EQ(p.errors, 0u) << source << p.messages.front();
        const ast::Stmt& s = p.stmt(0);
        const auto* jump = ast::try_as<ast::OnGotoStmt>(&s);
        const auto* call = ast::try_as<ast::OnGosubStmt>(&s);
        // This has to stay fatal: if neither type matched, the next line would read the selector
        // through a null pointer.
        ASSERT_TRUE(jump || call) << source;
        EXPECT_EQ((jump ? jump->selector : call->selector)->to_string(), selector) << source;
    }
}

// An event word, with or without a number in parentheses, followed directly by GOSUB is a trap.
// Compare ON PLAY(3) GOSUB here with ON PLAY(0) + 1 GOTO among the computed jumps. The target goes
// to line_number when it is a number and to label when it is a name.
TEST(Statements, EventTrapsAreNoComputedJumps) {
    auto p = parse("ON PEN GOSUB 500\nON STRIG(0) GOSUB 5\nON COM(1) GOSUB h\nON PLAY(3) GOSUB 5\nON UEVENT GOSUB 5\n");
    ASSERT_EQ(p.errors, 0u) << p.messages.front();
    EXPECT_EQ(p.as<ast::OnEventStmt>(0).line_number, 500);
    EXPECT_EQ(p.as<ast::OnEventStmt>(2).label, "h");
    const char* events[] = {"PEN", "STRIG", "COM", "PLAY", "UEVENT"};
    // The event field holds the bare word; the number in parentheses is not part of it.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(p.as<ast::OnEventStmt>(i).event, events[i]);
}

// An ON statement that is neither a trap nor a computed jump is refused where it goes wrong.
TEST(Statements, IncompleteOnStatementsAreErrors) {
    // Each row expects exactly one message, so an ON statement that fails must not set off
    // follow-on errors. When something is missing at the end, the position is that of the line end
    // or colon: ON x is four characters long and reports 1:5.
    const std::pair<const char*, std::vector<std::string>> rows[] = {
        {"ON x\n", {"Expected GOTO or GOSUB after the ON selector at 1:5"}},
        {"ON x GOTO\n", {"Expected line number or label after GOTO at 1:10"}},
        {"ON x GOSUB 10,\n10 RETURN\n", {"Expected line number or label after ',' at 1:15"}},
        {"ON x GOTO 10 20\n10 END\n", {"Expected ',' or end of statement, found '20' at 1:14"}},
        {"ON hello world 42 ( )\n", {"Expected GOTO or GOSUB after the ON selector, found 'world' at 1:10"}},
        {"ON\nPRINT\n", {"Expected expression after ON at 1:3"}},
        {"ON x + GOTO 10\n10 END\n", {"Expected expression, got 'GOTO' at 1:8"}},
        {"ON PEN GOSUB\n", {"Expected line number or label after GOSUB at 1:13"}},
        {"IF a THEN ON x: PRINT\n", {"Expected GOTO or GOSUB after the ON selector at 1:15"}},
    };
    for (const auto& [source, messages] : rows) EXPECT_EQ(parse(source).messages, messages) << source;
}

TEST(Statements, JumpTargets) {
    auto p = parse("GOTO 0\nRESUME retry\nON ERROR GOTO handler\nRUN 100\nRUN \"prog\"\nRUN f$\n");
    EXPECT_EQ(std::get<int>(p.as<ast::GotoStmt>(0).target), 0);
    EXPECT_EQ(std::get<std::string>(p.as<ast::ResumeStmt>(1).target), "retry");
    EXPECT_EQ(p.as<ast::OnErrorStmt>(2).label, "handler");
    EXPECT_EQ(std::get<int>(*p.as<ast::RunStmt>(3).target), 100);
    EXPECT_EQ(std::get<std::string>(*p.as<ast::RunStmt>(4).target), "prog");
    // The operand is a variable whose value is unknown while parsing, so the optional stays empty.
    // Check it before reading the target.
    EXPECT_FALSE(p.as<ast::RunStmt>(5).target.has_value());
}

TEST(Statements, ExitKinds) {
    auto p = parse("EXIT FOR\nEXIT DO\nEXIT WHILE\nEXIT SUB\nEXIT FUNCTION\nEXIT DEF\n");
    using K = ast::ExitKind;
    std::vector<K> kinds;
    for (std::size_t i = 0; i < 6; ++i) kinds.push_back(p.as<ast::ExitStmt>(i).exit_kind);
    // EXIT DEF has no kind of its own and shares that of EXIT FUNCTION.
    EXPECT_EQ(kinds, (std::vector<K>{K::For, K::Do, K::While, K::Sub, K::Function, K::Function}));
}

// With f(1), the equals sign decides between an assignment and a call. In Work (1), 2 the
// parentheses enclose only the first argument, not the list, so there are still two arguments and
// the first is marked as parenthesized.
TEST(Statements, CallForms) {
    auto p = parse("CALL Work(1, 2)\nWork 1, 2\nWork (1), 2\nf(1) = 2\nf(1)\nBSORTFILE a$, DESCENDING, TO b$\n");
    EXPECT_EQ(p.as<ast::CallStmt>(0).args.size(), 2u);
    EXPECT_EQ(p.as<ast::CallStmt>(1).args.size(), 2u);
    auto& paren = p.as<ast::CallStmt>(2);
    ASSERT_EQ(paren.args.size(), 2u);
    EXPECT_TRUE(paren.args[0]->parenthesized);
    EXPECT_EQ(p.as<ast::LetStmt>(3).to_string(), "f(1%) = 2%");
    EXPECT_EQ(p.as<ast::CallStmt>(4).name, "f");
    auto& sort = p.as<ast::CallStmt>(5);
    ASSERT_EQ(sort.args.size(), 3u);
    // The word DESCENDING is turned into the integer argument 1, and TO is dropped, leaving b$ as
    // the third argument.
    EXPECT_EQ(sort.args[1]->to_string(), "1%");
    EXPECT_EQ(sort.args[2]->to_string(), "b$$");
}

// The method arguments come out the same with or without parentheses. An equals sign after the
// member makes the line an assignment, not a method call.
TEST(Statements, MethodCallsOnControls) {
    // The lexer splits Form1.Show only for a name declared AS a type.
    auto p = parse("DIM Form1 AS FORM\nForm1.Show\nForm1.Move 10, 20\nForm1.Move(10, 20)\nForm1.Caption = \"x\"\n");
    ASSERT_EQ(p.errors, 0u) << p.messages.front();
    EXPECT_EQ(p.as<ast::GuiControlStmt>(0).decls.at(0).name, "Form1");
    auto& show = p.as<ast::GuiMethodStmt>(1);
    EXPECT_EQ(show.object, "Form1");
    EXPECT_EQ(show.method, "Show");
    EXPECT_EQ(p.as<ast::GuiMethodStmt>(2).args.size(), 2u);
    EXPECT_EQ(p.as<ast::GuiMethodStmt>(3).args.size(), 2u);
    EXPECT_EQ(p.as<ast::LetStmt>(4).to_string(), "Form1.Caption = \"x\"");
}

// The separator after the prompt sets the question mark: a comma suppresses it and a semicolon
// asks for it. A semicolon straight after INPUT sets same_line instead. A literal file number is
// stored as an int, any other goes to file_number_expr.
TEST(Statements, InputForms) {
    auto p = parse("INPUT \"Name\", n$\nINPUT ; a\nINPUT #1, a, b\nINPUT #f, a\nINPUT #1, \"p\"; a\n");
    ASSERT_EQ(p.errors, 0u) << p.messages.front();
    auto& prompt = p.as<ast::InputStmt>(0);
    EXPECT_EQ(prompt.prompt, "Name");
    EXPECT_FALSE(prompt.question_mark);
    EXPECT_EQ(prompt.names, std::vector<std::string>{"n$"});
    EXPECT_TRUE(p.as<ast::InputStmt>(1).same_line);
    EXPECT_EQ(p.as<ast::InputStmt>(2).file_number, 1);
    EXPECT_EQ(p.as<ast::InputStmt>(2).names.size(), 2u);
    EXPECT_NE(p.as<ast::InputStmt>(3).file_number_expr, nullptr);
    EXPECT_EQ(p.as<ast::InputStmt>(4).prompt, "p");
    EXPECT_TRUE(p.as<ast::InputStmt>(4).question_mark);
}

// The names and targets lists run in parallel. A bad target keeps its text in names and leaves a
// null in targets, so that a still has index 1; check for null before using a target.
TEST(Statements, BadInputTargetKeepsItsPlace) {
    auto p = parse("INPUT 5, a\n");
    EXPECT_EQ(p.messages, std::vector<std::string>{"Expected variable name at 1:7"});
    auto& input = p.as<ast::InputStmt>(0);
    EXPECT_EQ(input.names, (std::vector<std::string>{"5", "a"}));
    EXPECT_EQ(input.targets[0], nullptr);
}

// Only the base name is listed, without subscript or member: b(1) gives b and c.d gives c. The DIM
// is needed so that the lexer splits c.d at the dot. The span has no width, so it does not cover
// the names.
TEST(Statements, ReadNamesAndKeywordSpan) {
    auto p = parse("DIM c AS T\nREAD a, b(1), c.d\n");
    auto& read = p.as<ast::ReadStmt>(1);
    EXPECT_EQ(read.names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(read.span.start.column, read.span.end.column);
}

TEST(Statements, FieldEntries) {
    auto p = parse("FIELD 1, 10 AS a$, 20 AS b$\nFIELD #1, 10 AS x(2, 3)\n");
    ASSERT_EQ(p.errors, 0u);
    EXPECT_EQ(p.as<ast::FieldStmt>(0).fields.size(), 2u);
    // The # before the file number is optional. An array element is reached through field_element,
    // and its span starts at the name x in column 17, not at the width.
    const auto* element = ast::field_element(p.as<ast::FieldStmt>(1).fields.at(0));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->arguments.size(), 2u);
    EXPECT_EQ(element->span.start.column, 17u);
}

// A separator is recorded on the item before it. The USING format is no item: using_item_index
// gives the first item it applies to, so in PRINT a; USING "#"; b the value is 1 and a prints
// unformatted. SPC(2) + "x" is one expression and so one item.
TEST(Statements, PrintItemsAndUsing) {
    auto p = parse(
        "PRINT a, b;\nPRINT USING \"##\"; x\nPRINT a; USING \"#\"; b\nPRINT SPC(2) + \"x\"\nPRINT TAB(2); \"x\"\n");
    ASSERT_EQ(p.errors, 0u) << p.messages.front();
    auto& first = p.as<ast::PrintStmt>(0);
    ASSERT_EQ(first.items.size(), 2u);
    EXPECT_TRUE(first.items[0].comma);
    EXPECT_TRUE(first.items[1].semicolon);
    auto& format = p.as<ast::PrintStmt>(1);
    EXPECT_TRUE(format.has_using);
    EXPECT_EQ(format.using_item_index, 0u);
    EXPECT_EQ(format.using_format->to_string(), "\"##\"");
    EXPECT_EQ(p.as<ast::PrintStmt>(2).using_item_index, 1u);
    EXPECT_EQ(p.as<ast::PrintStmt>(3).items.size(), 1u);
    EXPECT_EQ(p.as<ast::PrintStmt>(3).items[0].expr->to_string(), "(SPC(2%) + \"x\")");
    EXPECT_EQ(p.as<ast::PrintStmt>(4).items.size(), 2u);
}

// After a semicolon PRINT accepts ELSE as its end, whereas LPRINT goes on to read another
// expression and reports the ELSE.
TEST(Statements, PrintStopsAtElseButLprintDoesNot) {
    auto p = parse("IF c THEN PRINT a; ELSE PRINT b\n");
    EXPECT_EQ(p.errors, 0u);
    auto q = parse("IF c THEN LPRINT a; ELSE LPRINT b\n");
    EXPECT_EQ(q.messages, std::vector<std::string>{"Expected expression, got 'ELSE' at 1:21"});
}

// PRINT reads its format as a whole expression, but LPRINT takes just the first string literal.
// Sharing one routine between them would change one of these results.
TEST(Statements, LprintUsingTakesALiteralAlone) {
    auto p = parse("LPRINT USING \"a\" + \"b\"; x\n");
    auto& lp = p.as<ast::LPrintStmt>(0);
    EXPECT_EQ(lp.using_format->to_string(), "\"a\"");
    auto q = parse("PRINT USING \"a\" + \"b\"; x\n");
    EXPECT_EQ(q.as<ast::PrintStmt>(0).using_format->to_string(), "(\"a\" + \"b\")");
}

}  // namespace
