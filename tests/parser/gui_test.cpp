// GUI statements: control declarations by control word, SHOW/HIDE/UNLOAD and MSGBOX.
#include <gtest/gtest.h>

#include "describe_stmt.h"

namespace {

using parser_test::parse;
namespace ast = ts::ast;

// Each declared name carries the code of its control: 0 form, 1 label, 2 text box, 3 button, 4
// check box, 5 option button. Different spellings share a code, in one word or two and in any
// case, and one control word can declare several names.
TEST(Gui, Statements) {
    // SHOW, HIDE and UNLOAD turn into a method call on the named object, with the method name in a
    // fixed spelling whatever case was typed. MSGBOX remains an ordinary call.
    parser_test::expect_descriptions({
        {"FORM Form1\n", "CONTROL decls=0:Form1"},
        {"COMMAND BUTTON btnOk, btnCancel\n", "CONTROL decls=3:btnOk|3:btnCancel"},
        {"label lblName: TextBox txtName\n", "CONTROL decls=1:lblName\nCONTROL decls=2:txtName"},
        {"CommandButton b1\nButton b2\nCheckBox c\nOptionButton o1\nOPTION BUTTON o2\nRadioButton o3\n",
         "CONTROL decls=3:b1\nCONTROL decls=3:b2\nCONTROL decls=4:c\nCONTROL decls=5:o1\nCONTROL decls=5:o2\n"
         "CONTROL decls=5:o3"},
        {"IF a THEN FORM f ELSE FORM g\n", "IF a THEN\n  CONTROL\nELSE\n  CONTROL\nEND IF"},
        {"SHOW Form1\n", "METHOD object=Form1 method=Show args="},
        {"hide Form1: UNLOAD Form1\n",
         "METHOD object=Form1 method=Hide args=\nMETHOD object=Form1 method=Unload args="},
        {"MSGBOX \"Saved\", 64, \"Notes\"\n", "CALL name=MSGBOX args=\"Saved\"|64%|\"Notes\""},
    });
}

TEST(Gui, DeclinedFormsAreOrdinaryStatements) {
    parser_test::expect_descriptions({
        // The token after the name is "=": no declaration, so LABEL is called with the argument x = 5.
        {"LABEL x = 5\n", "CALL name=LABEL args=(x = 5%)"},
        {"label = 5\n", "label = 5%"},
        // A comma after the name: SHOW is a SUB call with two arguments.
        {"SHOW Form1, 1\n", "CALL name=SHOW args=Form1|1%"},
        {"OPTION BASE 1\n", "OPTION BASE base=1"},
    });
}

TEST(Gui, ProceduresWinOverGuiWords) {
    // Both SUBs stand after the statements that use their names, so the names have to be known
    // before the first statement is parsed. They match regardless of case: SHOW finds Show.
    auto p = parse("SHOW Form1\nFORM f\nSUB Show (x)\nEND SUB\nSUB Form (y)\nEND SUB\n");
    ASSERT_EQ(p.messages, std::vector<std::string>{});
    EXPECT_EQ(p.as<ast::CallStmt>(0).name, "SHOW");
    EXPECT_EQ(p.as<ast::CallStmt>(1).name, "FORM");
}

// The statement itself is a plain call node, so this flag is what records on the program that a
// message box is used.
TEST(Gui, MsgboxMarksTheProgram) { EXPECT_TRUE(parse("MSGBOX \"hi\"\n").program->uses_msgbox); }

TEST(Gui, DeclarationSpanCoversTheStatement) {
    auto p = parse("COMMAND BUTTON a, b: PRINT\n");
    EXPECT_EQ(p.stmt(0).span.start.column, 1u);
    // The end is the position of the colon, one past the last name in column 19.
    EXPECT_EQ(p.stmt(0).span.end.column, 20u);
}

TEST(Gui, Messages) {
    // The token that is no control name is not consumed. The statement loop then meets it again
    // and reports it a second time at the same place.
    parser_test::expect_messages({
        {"FORM Form1, 5\n", {"Expected control name at 1:13", "Unknown statement: 5 at 1:13"}},
        {"LABEL a, b, \"c\"\n", {"Expected control name at 1:13", "Unknown statement: c at 1:13"}},
    });
    // Names read before the error are kept, so Form1 is still declared.
    auto p = parse("FORM Form1, 5\n");
    EXPECT_EQ(parser_test::describe(p.stmt(0)), "CONTROL decls=0:Form1");
}

}  // namespace
