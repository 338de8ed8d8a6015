// IF, FOR, SELECT CASE, WHILE, DO, SUB and FUNCTION through their renderings and fields; the
// renderings of the simple statements beside them.
#include <gtest/gtest.h>

#include "parse_helpers.h"

namespace {

using parser_test::parse;
namespace ast = ts::ast;

struct RenderCase {
    const char* source;
    const char* rendering;
};

// The empty body is enough: the class only fixes the parameter type that both tables below supply
// to the one test.
class Rendering : public ::testing::TestWithParam<RenderCase> {};

// The messages are compared as a list rather than counted, so a failure prints what the parser
// reported along with the source's wrong rendering.
TEST_P(Rendering, ParsesCleanly) {
    auto p = parse(GetParam().source);
    EXPECT_EQ(p.messages, std::vector<std::string>{});
    EXPECT_EQ(p.render(), GetParam().rendering);
}

// The renderings show the tree, not the source, so different spellings meet: a one-line IF comes
// out as a block, and DEF FN as a FUNCTION. Only the first line of a nested statement is indented,
// which is why an inner END IF or NEXT stands at the margin. An ELSE after two one-line IFs
// belongs to the inner one, and NEXT j, i closes the inner loop first. "IS > 7" renders as plain
// 7%, so its relation is checked through the fields further down.
INSTANTIATE_TEST_SUITE_P(
    Blocks, Rendering,
    ::testing::Values(
        RenderCase{"IF x THEN\nPRINT 1\nELSEIF y THEN\nPRINT 2\nELSE\nPRINT 3\nEND IF\n",
                   "IF x THEN\n  PRINT 1%\nELSEIF y THEN\n  PRINT 2%\nELSE\n  PRINT 3%\nEND IF\n"},
        RenderCase{"IF x THEN PRINT 1 ELSE PRINT 2\n", "IF x THEN\n  PRINT 1%\nELSE\n  PRINT 2%\nEND IF\n"},
        RenderCase{"IF x THEN a = 1: b = 2: c = 3\n", "IF x THEN\n  a = 1%\n  b = 2%\n  c = 3%\nEND IF\n"},
        RenderCase{"IF x THEN a = 1: ELSE b = 2\n", "IF x THEN\n  a = 1%\nELSE\n  b = 2%\nEND IF\n"},
        RenderCase{"IF x THEN 100 ELSE 200\n", "IF x THEN\n  GOTO 100\nELSE\n  GOTO 200\nEND IF\n"},
        RenderCase{"IF x GOTO 100\n", "IF x THEN\n  GOTO 100\nEND IF\n"},
        RenderCase{"IF x THEN REM note\nPRINT 1\nEND IF\n", "IF x THEN\n  PRINT 1%\nEND IF\n"},
        RenderCase{"IF a THEN IF b THEN c = 1 ELSE c = 2\n",
                   "IF a THEN\n  IF b THEN\n  c = 1%\nELSE\n  c = 2%\nEND IF\nEND IF\n"},
        RenderCase{"FOR i = 1 TO 10 STEP 2\nPRINT i\nNEXT i\n", "FOR i = 1% TO 10% STEP 2%\n  PRINT i\nNEXT i\n"},
        RenderCase{"FOR i = 1 TO 3: NEXT\n", "FOR i = 1% TO 3%\nNEXT i\n"},
        RenderCase{"FOR i = 1 TO 2\nFOR j = 1 TO 2\nNEXT j, i\n",
                   "FOR i = 1% TO 2%\n  FOR j = 1% TO 2%\nNEXT j\nNEXT i\n"},
        RenderCase{"SELECT CASE n\nCASE 1, 3 TO 5, IS > 7\nPRINT 1\nCASE ELSE\nPRINT 2\nEND SELECT\n",
                   "SELECT CASE n\nCASE 1%\nCASE 3% TO 5%\nCASE 7%\n  PRINT 1%\nCASE ELSE\n  PRINT 2%\nEND SELECT\n"},
        RenderCase{"WHILE a < 3\na = a + 1\nWEND\n", "WHILE (a < 3%)\n  a = (a + 1%)\nWEND\n"},
        RenderCase{"DO\nEXIT DO\nLOOP UNTIL x\n", "DO \n  EXIT\nLOOP UNTIL x\n"},
        RenderCase{"DO WHILE x\nEXIT DO\nLOOP\n", "DO WHILE x \n  EXIT\nLOOP\n"},
        RenderCase{"SUB Show (a AS INTEGER, b$()) STATIC\nPRINT a\nEND SUB\n",
                   "SUB Show (a AS INTEGER, b$)\nSTATIC\n  PRINT a\nEND SUB\n"},
        RenderCase{"SUB Foo\nEND SUB\n", "SUB Foo ()\nEND SUB\n"},
        RenderCase{"FUNCTION Area# (r)\nArea# = r * r\nEND FUNCTION\n",
                   "FUNCTION Area# (r) AS DOUBLE\n  Area## = (r * r)\nEND FUNCTION\n"},
        RenderCase{"FUNCTION Area (r) AS LONG\nEND FUNCTION\n", "FUNCTION Area (r) AS LONG\nEND FUNCTION\n"},
        RenderCase{"DEF FNsq (x) = x * x\n", "FUNCTION FNsq (x) AS SINGLE\n  FNsq = (x * x)\nEND FUNCTION\n"},
        RenderCase{"DEF FN Cube# (x AS DOUBLE)\nFNCube# = x ^ 3\nEND DEF\n",
                   "FUNCTION FNCube# (x AS DOUBLE) AS DOUBLE\n  FNCube## = (x ^ 3%)\nEND FUNCTION\n"}));

// Many of these renderings give just the keyword: "END 3" and "END" look the same, and so do
// "RETURN back" and "RETURN". Such rows prove which statement was recognised, not its operands.
// Others show a normal form: RESUME becomes RESUME 0, a missing separator in PRINT becomes a
// semicolon, and a call without CALL becomes CALL. REM takes the rest of its line, so the
// assignment after the colon gives no statement.
INSTANTIATE_TEST_SUITE_P(
    Statements, Rendering,
    ::testing::Values(
        RenderCase{"GOTO 100: GOSUB there: GOTO 1.5\n", "GOTO 100\nGOSUB there\nGOTO 1.5\n"},
        RenderCase{"RETURN\nRETURN 20\nRETURN back\n", "RETURN\nRETURN 20\nRETURN\n"},
        RenderCase{"ON ERROR GOTO 0\nON ERROR GOTO 100\nON ERROR GOTO handler\nON ERROR RESUME NEXT\n",
                   "ON ERROR GOTO 0\nON ERROR GOTO 100\nON ERROR GOTO handler\nON ERROR RESUME NEXT\n"},
        RenderCase{"RESUME\nRESUME 0\nRESUME NEXT\nRESUME 30\nRESUME retry\n",
                   "RESUME 0\nRESUME 0\nRESUME NEXT\nRESUME 30\nRESUME retry\n"},
        RenderCase{"END\nEND 3\nSTOP\nSYSTEM 1\nCLEAR , , 2000\nERROR 5\n", "END\nEND\nSTOP\nSYSTEM\nCLEAR\nERROR\n"},
        RenderCase{"CHAIN MERGE \"b\"\nCHAIN \"c\"\nRUN\n", "CHAIN MERGE\nCHAIN\nRUN\n"},
        RenderCase{"LET x = 1\nx = 1\na(1, 2) = 3\n", "LET x = 1%\nx = 1%\na(1%, 2%) = 3%\n"},
        RenderCase{"SWAP a, b\nLSET r = s$\nRSET r = s$\nMID$(a$, 2, 1) = \"x\"\n", "SWAP\nLSET\nRSET\nMID$\n"},
        RenderCase{"CALL Work(1, 2)\nWork 1, 2\nWork (1), 2\nShow\n", "CALL\nCALL\nCALL\nCALL\n"},
        RenderCase{"PRINT\nPRINT a, b; c\nPRINT \"x\" y\n? 1\nPRINT ,X\n",
                   "PRINT \nPRINT a, b; c\nPRINT \"x\"; y\nPRINT 1%\nPRINT , X\n"},
        RenderCase{"PRINT #1, a; b\nLPRINT a; b\n", "PRINT #1, a; b\nLPRINT\n"},
        RenderCase{"READ a, b(1)\nINPUT \"n\"; n\n", "READ a, b\nINPUT\n"},
        RenderCase{"RANDOMIZE TIMER\nRANDOMIZE\nRESET\nTRON\nDEF SEG = 0\nDEF SEG\n",
                   "RANDOMIZE\nRANDOMIZE\nRESET\nREM\nDEF SEG\nDEF SEG\n"},
        RenderCase{"REM: x = 1\n", "REM\n"}));

TEST(Blocks, CaseItemsShareTheLastItemsBody) {
    auto p = parse("SELECT CASE n\nCASE 1, 3 TO 5, IS > 7,\nPRINT 1\nCASE IS 9\nEND SELECT\n");
    // The message is built only when the check fails, so front() is not called on the empty list
    // of a good parse.
    ASSERT_EQ(p.errors, 0u) << p.messages.front();
    auto& cases = p.as<ast::SelectCaseStmt>(0).cases;
    // Three items from the first CASE and one from the second. The comma that ends the first CASE
    // line adds no item.
    ASSERT_EQ(cases.size(), 4u);
    // Each item is an entry of its own, and the flag says that its body is that of the entry after
    // it. Code that picks the body for a match on 1 must therefore walk on from entry 0 past entry
    // 1 to entry 2, which holds the PRINT.
    EXPECT_TRUE(cases[0].shares_next_body && cases[1].shares_next_body && !cases[2].shares_next_body);
    EXPECT_TRUE(cases[0].body.empty() && cases[1].body.empty());
    EXPECT_EQ(cases[2].body.size(), 1u);
    EXPECT_TRUE(cases[2].uses_is);
    EXPECT_EQ(cases[2].relation, ">");
    // "CASE IS 9" has no relation in the source and is read as a test for equality.
    EXPECT_EQ(cases[3].relation, "=");
    EXPECT_EQ(cases[1].upper->to_string(), "5%");
}

TEST(Blocks, DoConditionPlacement) {
    auto p = parse("DO UNTIL a\nLOOP\nDO\nLOOP WHILE b\nDO\nLOOP\n");
    auto& first = p.as<ast::DoStmt>(0);
    auto& second = p.as<ast::DoStmt>(1);
    auto& third = p.as<ast::DoStmt>(2);
    // Kind 1 is UNTIL and kind 0 is WHILE; position 0 is at the DO and position 1 at the LOOP.
    // Comparing pairs checks both fields in one step.
    EXPECT_EQ(std::make_pair(first.condition_kind, first.condition_position), std::make_pair(1u, 0u));
    EXPECT_EQ(std::make_pair(second.condition_kind, second.condition_position), std::make_pair(0u, 1u));
    // A loop without a condition has a kind of its own, 2, and a null condition, so the pointer
    // must not be followed before one of the two is checked.
    EXPECT_EQ(third.condition_kind, 2u);
    EXPECT_EQ(third.condition, nullptr);
}

TEST(Blocks, ReturnTypesFollowSuffixAsClauseAndDefaults) {
    // The $ suffix gives String, no suffix gives the default Single, and the % of a DEF FN name
    // gives Integer. The AS clause has its case in the renderings, "FUNCTION Area (r) AS LONG".
    auto p = parse("FUNCTION a$\nEND FUNCTION\nFUNCTION b\nEND FUNCTION\nDEF FNc% = 1\n");
    EXPECT_EQ(p.as<ast::FunctionStmt>(0).return_type->builtin, ast::BuiltinType::String);
    EXPECT_EQ(p.as<ast::FunctionStmt>(1).return_type->builtin, ast::BuiltinType::Single);
    EXPECT_EQ(p.as<ast::FunctionStmt>(2).return_type->builtin, ast::BuiltinType::Integer);
}

TEST(Blocks, DefFnListsTheIdentifiersOfItsBody) {
    auto p = parse("DEF FNsq (x) = x * x + k%\n");
    auto& fn = p.as<ast::FunctionStmt>(0);
    // A DEF FN and a FUNCTION share one node type, and this flag tells them apart.
    EXPECT_TRUE(fn.is_def_fn);
    using Id = std::pair<std::string, ts::lexer::TypeSuffix>;
    // The list follows the source order and keeps repeats, so x * x gives x twice, and the
    // parameter is not left out. A suffix appears both in the name, "k%", and as the enum value
    // beside it.
    EXPECT_EQ(fn.body_identifiers, (std::vector<Id>{{"x", ts::lexer::TypeSuffix::None},
                                                    {"x", ts::lexer::TypeSuffix::None},
                                                    {"k%", ts::lexer::TypeSuffix::Integer}}));
}

// The SUB keeps its END SUB; the IF left open is an error at its own line.
TEST(Blocks, UnterminatedIfInsideASubEndsAtEndSub) {
    auto p = parse("SUB s\nIF x THEN\nPRINT 1\nEND SUB\n");
    // The list must hold this message alone: END SUB closes the SUB and is not reported as
    // surplus. 2:1 is where the IF starts.
    EXPECT_EQ(p.messages, std::vector<std::string>{"IF without END IF at 2:1"});
    EXPECT_EQ(p.program->statements.size(), 1u);
}

TEST(Blocks, SurplusNextNamesCloseTheNextLoop) {
    // The name i closes the open loop. No loop is left for j, so it is kept and closes the FOR j
    // that follows, which has no NEXT of its own.
    auto p = parse("FOR i = 1 TO 2\nNEXT i, j\nFOR j = 1 TO 2\n");
    EXPECT_EQ(p.errors, 0u);
    // Two top-level statements show that the second loop did not end up inside the first.
    EXPECT_EQ(p.program->statements.size(), 2u);
}

}  // namespace
