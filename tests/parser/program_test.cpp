// The whole-program parse: statement lists, line-number and label maps, label nodes inside
// blocks, the pre-scan, meta-commands and the token dump.
#include <gtest/gtest.h>

#include <cstdlib>

#include "parse_helpers.h"

namespace {

using parser_test::parse;
namespace ast = ts::ast;

TEST(Program, EmptySourceGivesAnEmptyProgram) {
    auto p = parse("");
    EXPECT_TRUE(p.program->statements.empty());
    EXPECT_TRUE(p.program->line_map.empty());
    EXPECT_EQ(p.program->span.start.line, 1u);
    EXPECT_EQ(p.program->span.end.column, 1u);
    EXPECT_EQ(p.errors, 0u);
}

// A number maps to the index the next top-level statement will get, so 10 gives 0 and 20 gives 1.
// The bare 30 has no statement after it and maps to 2, one past the last index, so check the bound
// before indexing with a mapped value.
TEST(Program, LineNumbersMapToTheFollowingStatement) {
    auto p = parse("10 PRINT 1\n20 GOTO 10\n30\n");
    EXPECT_EQ(p.program->line_map, (ast::LineMap{{10, 0}, {20, 1}, {30, 2}}));
    EXPECT_EQ(p.render(), "PRINT 1%\nGOTO 10\n");
}

// The label map holds indexes into the top-level list, which cannot point into a block. A label
// inside WHILE therefore becomes a node in the body, just ahead of its statement, and -1 in
// line_number marks it as named rather than numbered.
TEST(Program, LabelsAtTopLevelAndInsideBlocks) {
    auto p = parse("start: PRINT 1\nWHILE x\nagain: PRINT 2\nWEND\nfinish:\n");
    ASSERT_EQ(p.errors, 0u);
    EXPECT_EQ(p.program->label_map, (ast::LabelMap{{"start", 0}, {"finish", 2}}));
    auto& loop = p.as<ast::WhileStmt>(1);
    ASSERT_EQ(loop.body.size(), 2u);
    auto* label = dynamic_cast<ast::LabelStmt*>(loop.body[0].get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->name, "again");
    EXPECT_EQ(label->line_number, -1);
}

TEST(Program, NumberedLinesInsideBlocksBecomeLabelNodes) {
    auto p = parse("IF x THEN\n100 PRINT 1\nEND IF\n");
    ASSERT_EQ(p.errors, 0u);
    auto& branch = p.as<ast::IfStmt>(0).branches.at(0);
    ASSERT_EQ(branch.body.size(), 2u);
    auto* label = dynamic_cast<ast::LabelStmt*>(branch.body[0].get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->line_number, 100);
    EXPECT_TRUE(label->name.empty());
}

// Indexes restart in each procedure body: PRINT 0 is 0, PRINT 2 is 1, the IF is 2 and PRINT 4 is
// 3, hence here at 1 and 50 at 3. The label inner sits in the IF block and so stays out of the
// map.
TEST(Program, ProcedureBodiesHaveTheirOwnLabelScope) {
    auto p =
        parse("here: PRINT 1\nSUB s\nPRINT 0\nhere: PRINT 2\nIF x THEN\ninner: PRINT 3\nEND IF\n50 PRINT 4\nEND SUB\n");
    // gtest evaluates the streamed text only when the assertion fails, so front() is not called on
    // the message list of a good parse.
    ASSERT_EQ(p.errors, 0u) << p.messages.front();
    EXPECT_EQ(p.program->label_map, (ast::LabelMap{{"here", 0}}));
    auto& sub = p.as<ast::SubStmt>(1);
    EXPECT_EQ(sub.label_map, (ast::LabelMap{{"here", 1}}));
    EXPECT_EQ(sub.line_map, (ast::LineMap{{50, 3}}));
    // The subs list points at the same node that the statement list holds, not at a copy.
    ASSERT_EQ(p.program->subs.size(), 1u);
    EXPECT_EQ(p.program->subs[0], &sub);
}

TEST(Program, SuffixedNameOrColonAndElseIsNoLabelInsideABlock) {
    auto p = parse("WHILE x\na$: PRINT 1\nWEND\n");
    auto& loop = p.as<ast::WhileStmt>(0);
    EXPECT_EQ(dynamic_cast<ast::LabelStmt*>(loop.body.at(0).get()), nullptr);
}

TEST(Program, ListsOfProceduresTypesAndIncludes) {
    auto p = parse(
        "TYPE T\nx AS INTEGER\nEND TYPE\nFUNCTION f (a)\nf = a\nEND FUNCTION\nDEF FNg (x) = x\n"
        "REM $INCLUDE: 'lib.bi'\nSUB s\nEND SUB\n");
    ASSERT_EQ(p.errors, 0u) << p.messages.front();
    EXPECT_EQ(p.program->types.size(), 1u);
    // The DEF FNg line counts as a function beside f.
    EXPECT_EQ(p.program->functions.size(), 2u);
    EXPECT_EQ(p.program->subs.size(), 1u);
}

// Each $DYNAMIC or $STATIC comment governs the DIM statements after it, and the mode is stored per
// variable while parsing.
TEST(Program, MetaCommandsSetParserState) {
    auto p = parse("$EXEICON:'icons\\app.ico'\nOPTION _EXPLICIT\n' $DYNAMIC\nDIM a(10)\n' $STATIC\nDIM b(10)\n");
    ASSERT_EQ(p.errors, 0u) << p.messages.front();
    EXPECT_EQ(p.exeicon_path, "icons\\app.ico");
    EXPECT_TRUE(p.option_explicit);
    std::vector<bool> dynamic;
    for (auto& s : p.program->statements)
        if (auto* d = dynamic_cast<ast::DimStmt*>(s.get())) dynamic.push_back(d->variables.at(0).is_dynamic);
    EXPECT_EQ(dynamic, (std::vector<bool>{true, false}));
    EXPECT_EQ(p.render(), "REM\nREM\nDIM a(10%) AS SINGLE\nREM\nDIM b(10%) AS SINGLE\n");
}

// The first parse ends in dynamic mode, which must not leak into the next one.
TEST(Program, EveryParseStartsStatic) {
    parse("' $DYNAMIC\n");
    auto p = parse("DIM a(5)\n");
    EXPECT_FALSE(p.as<ast::DimStmt>(0).variables.at(0).is_dynamic);
}

// Names are stored in upper case without their type suffix, so Show$ becomes SHOW, and a DECLARE
// alone is enough to register one.
TEST(Program, PrescanCollectsProcedureAndTypeNames) {
    auto tokens =
        parser_test::lex("DECLARE SUB Show$ ()\nFUNCTION area#\nEND FUNCTION\nTYPE form\nEND TYPE\nMSGBOX \"x\"\n");
    ts::parser::Parser parser(tokens);
    auto program = parser.parse_program();
    EXPECT_EQ(parser.procedure_names, (std::unordered_set<std::string>{"SHOW", "AREA"}));
    EXPECT_EQ(parser.type_names, (std::unordered_set<std::string>{"FORM"}));
    EXPECT_TRUE(program->uses_msgbox);
}

// The number in each bracket is the token kind: 1 and 2 both show 8. Renumbering the kinds changes
// this expected text.
TEST(Program, TokenDumpGoesToStandardError) {
    setenv("TSL6_TOKDUMP", "", 1);
    testing::internal::CaptureStderr();
    auto p = parse("PRINT 1\nx = 2");
    std::string dump = testing::internal::GetCapturedStderr();
    unsetenv("TSL6_TOKDUMP");
    EXPECT_EQ(dump,
              "--- token dump (6 tokens) ---\n"
              "[198 'PRINT'] [8 '1'] \n"
              "[5 'x'] [24 '='] [8 '2'] \n"
              "--- end token dump ---\n"
              "MetaStatic=326 MetaDynamic=327 KwRem=206\n");
}

TEST(Program, NoDumpWithoutTheVariable) {
    // A variable inherited from the environment would otherwise turn the dump on.
    unsetenv("TSL6_TOKDUMP");
    testing::internal::CaptureStderr();
    parse("PRINT 1\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
