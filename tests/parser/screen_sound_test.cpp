// Text screen, graphics and sound statements, and VIEW PRINT as a call.
#include <gtest/gtest.h>

#include "describe_stmt.h"

namespace {

using parser_test::parse;
namespace ast = ts::ast;

// Operands are told apart by the commas before them, so an omitted one keeps its place: COLOR , ,
// , img leaves three operands empty and still reaches dest. A trailing comma, as in SCREEN 12, or
// LOCATE 1, , , , adds nothing and is no error.
TEST(ScreenSound, TextScreen) {
    // An absent operand is written as - or as null, depending on the field, and the expected text
    // has to match that choice. The CLS row with ELSE and the COLOR 14 row with a colon check that
    // an optional operand is not sought beyond the end of the statement.
    parser_test::expect_descriptions({
        {"CLS\n", "CLS mode=- color=-"},
        {"CLS 2\n", "CLS mode=2% color=-"},
        {"CLS , 4\n", "CLS mode=- color=4%"},
        {"IF a THEN CLS ELSE BEEP\n", "IF a THEN\n  CLS\nELSE\n  BEEP\nEND IF"},
        {"COLOR\n", "COLOR fg=- bg=- border=- dest=null"},
        {"COLOR , 1\n", "COLOR fg=- bg=1% border=- dest=null"},
        {"COLOR 1, 2, 3, img\n", "COLOR fg=1% bg=2% border=3% dest=img"},
        {"COLOR 14: PRINT\n", "COLOR fg=14% bg=- border=- dest=null\nPRINT "},
        {"COLOR , , , img\n", "COLOR fg=- bg=- border=- dest=img"},
        {"SCREEN\n", "SCREEN mode=- switch=- active=- visual=-"},
        {"SCREEN 12\n", "SCREEN mode=12% switch=- active=- visual=-"},
        {"SCREEN , 1\n", "SCREEN mode=- switch=1% active=- visual=-"},
        {"SCREEN 12,\n", "SCREEN mode=12% switch=- active=- visual=-"},
        {"SCREEN , , 1\n", "SCREEN mode=- switch=- active=1% visual=-"},
        {"SCREEN 7, 0, 1, 0\n", "SCREEN mode=7% switch=0% active=1% visual=0%"},
        {"LOCATE\n", "LOCATE row=null col=- cursor=- start=- stop=-"},
        {"LOCATE , 5\n", "LOCATE row=null col=5% cursor=- start=- stop=-"},
        {"LOCATE 1, , , ,\n", "LOCATE row=1% col=- cursor=- start=- stop=-"},
        {"LOCATE y, x, 1, 6, 7\n", "LOCATE row=y col=x cursor=1% start=6% stop=7%"},
        {"LOCATE 2, 3: PRINT \"x\"\n", "LOCATE row=2% col=3% cursor=- start=- stop=-\nPRINT \"x\""},
    });
}

// VIEW PRINT has no node kind of its own here. It becomes a call of __VIEW_PRINT__ with zero, one
// or two arguments, so code that handles calls has to know that name, while VIEW with or without
// SCREEN stays a VIEW node.
TEST(ScreenSound, Viewports) {
    // The screen flag is printed only when it is set. In the PALETTE USING arr(0) row the
    // subscript stays part of the array expression, so start remains empty; a reader who wants the
    // first element must look inside array.
    parser_test::expect_descriptions({
        {"WINDOW\n", "WINDOW x1=null y1=null x2=null y2=null"},
        {"WINDOW SCREEN (0, 0)-(639, 479)\n", "WINDOW screen=1 x1=0% y1=0% x2=639% y2=479%"},
        {"WINDOW (-1, -1)-(1, 1)\n", "WINDOW x1=-1% y1=-1% x2=1% y2=1%"},
        {"VIEW\n", "VIEW x1=- y1=- x2=- y2=- color=- border=-"},
        {"VIEW SCREEN\n", "VIEW screen=1 x1=- y1=- x2=- y2=- color=- border=-"},
        {"VIEW (0, 0)-(99, 99), , 15\n", "VIEW x1=0% y1=0% x2=99% y2=99% color=- border=15%"},
        {"VIEW SCREEN (1, 2)-(3, 4), 7\n", "VIEW screen=1 x1=1% y1=2% x2=3% y2=4% color=7% border=-"},
        {"VIEW PRINT\n", "CALL name=__VIEW_PRINT__ args="},
        {"VIEW PRINT 2 TO 24\n", "CALL name=__VIEW_PRINT__ args=2%|24%"},
        {"VIEW PRINT 5\n", "CALL name=__VIEW_PRINT__ args=5%"},
        {"PCOPY 1, 0\n", "PCOPY from=1% to=0%"},
        {"PALETTE\n", "PALETTE attr=- color=null array=- start=- count=-"},
        {"PALETTE 3, 0\n", "PALETTE attr=3% color=0% array=- start=- count=-"},
        {"PALETTE 3\n", "PALETTE attr=3% color=null array=- start=- count=-"},
        {"PALETTE USING arr\n", "PALETTE attr=- color=null array=arr start=- count=-"},
        {"PALETTE USING arr(0)\n", "PALETTE attr=- color=null array=arr(0%) start=- count=-"},
    });
}

// The end column is exclusive: VIEW PRINT 2 TO 24 fills columns 1 to 18, so the span ends at 19,
// where the colon stands.
TEST(ScreenSound, ViewPrintSpansTheWholeStatement) {
    auto p = parse("VIEW PRINT 2 TO 24: CLS\n");
    auto& call = p.as<ast::CallStmt>(0);
    EXPECT_EQ(call.span.start.column, 1u);
    EXPECT_EQ(call.span.end.column, 19u);
    // The ordinary VIEW node has a shorter span: it ends at the opening parenthesis in column 6
    // although the statement runs through column 18. Do not use it to cut out the source text.
    auto q = parse("VIEW (0, 0)-(1, 1)\n");
    EXPECT_EQ(q.stmt(0).span.end.column, 6u);  // the token after VIEW
}

// The box value is 0 without a box word, 1 for B and 2 for BF, and the word is matched without
// regard to case. When the style is given without a box word, the empty place between the commas
// must remain, as in the row ending in , , &HFF00.
TEST(ScreenSound, Drawing) {
    // In LINE, start=1 says that a first point was written; without it x1 and y1 are null. STEP
    // before the dash sets step1 even then, as LINE STEP -(5, 5) shows. The style &HFF00 becomes
    // -256 because a four-digit hexadecimal literal is read as a signed 16-bit integer: 65280 -
    // 65536 = -256.
    parser_test::expect_descriptions({
        {"PSET (1, 2)\n", "PSET x=1% y=2% color=-"},
        {"PSET STEP(1, 2), 15\n", "PSET step=1 x=1% y=2% color=15%"},
        {"PRESET (1, 2)\n", "PRESET x=1% y=2% color=-"},
        {"CIRCLE (160, 100), 50\n", "CIRCLE x=160% y=100% r=50% color=- start=- end=- aspect=-"},
        {"CIRCLE STEP (10, 10), 5, , , , 0.5\n", "CIRCLE step=1 x=10% y=10% r=5% color=- start=- end=- aspect=0.5!"},
        {"CIRCLE (0, 0), r, 4, 0, 3.14\n", "CIRCLE x=0% y=0% r=r color=4% start=0% end=3.14! aspect=-"},
        {"PAINT (5, 5)\n", "PAINT x=5% y=5% paint=- border=-"},
        {"PAINT STEP(0, 0), 2, 15\n", "PAINT step=1 x=0% y=0% paint=2% border=15%"},
        {"PAINT (5, 5), \"pattern\"\n", "PAINT x=5% y=5% paint=\"pattern\" border=-"},
        {"LINE -(10, 10)\n", "LINE x1=null y1=null x2=10% y2=10% color=- box=0 style=-"},
        {"LINE (0, 0)-(10, 10), , BF\n", "LINE start=1 x1=0% y1=0% x2=10% y2=10% color=- box=2 style=-"},
        {"LINE (0, 0)-(10, 10), 4, b\n", "LINE start=1 x1=0% y1=0% x2=10% y2=10% color=4% box=1 style=-"},
        {"LINE STEP(1, 1)-STEP(5, 5), 2, , &HFF00\n",
         "LINE start=1 step1=1 x1=1% y1=1% step2=1 x2=5% y2=5% color=2% box=0 style=-256%"},
        {"LINE STEP -(5, 5)\n", "LINE step1=1 x1=null y1=null x2=5% y2=5% color=- box=0 style=-"},
        {"LINE (0, 0)-(1, 1), 3, B, 255\n", "LINE start=1 x1=0% y1=0% x2=1% y2=1% color=3% box=1 style=255%"},
        {"DRAW \"U10 R10 D10 L10\"\n", "DRAW commands=\"U10 R10 D10 L10\""},
        {"DRAW \"X\" + VARPTR$(s$)\n", "DRAW commands=(\"X\" + VARPTR$(s$$))"},
    });
}

// The box word is consumed only if it is recognised, so X stays in the token stream for the
// statement list to report, and the LINE node is still built with its points and colour.
TEST(ScreenSound, LineLeavesAnUnknownBoxWord) {
    auto p = parse("LINE (0, 0)-(10, 10), 4, X\n");
    EXPECT_EQ(p.as<ast::GraphicsLineStmt>(0).box_mode, 0);
    // X is no box word: a word left after the statement is an error, not a call of SUB X.
    ASSERT_EQ(p.errors, 1u);
    // Searching backwards from position 0 can match only at the start of the text, so this is a
    // prefix test that leaves the reported position unchecked.
    EXPECT_EQ(p.messages.front().rfind("Expected end of statement, found 'X'", 0), 0u) << p.messages.front();
}

// Music strings are stored as written and are not checked here. Number literals carry the type the
// lexer gave them: 440 is an integer with %, 18.2 a single with !.
TEST(ScreenSound, Sound) {
    parser_test::expect_descriptions({
        {"PLAY \"MBT120O3L8CDE\"\n", "PLAY commands=\"MBT120O3L8CDE\""},
        {"PLAY tune$\n", "PLAY commands=tune$$"},
        {"SOUND 440, 18.2\n", "SOUND freq=440% dur=18.2!"},
        {"BEEP: BEEP\n", "BEEP\nBEEP"},
    });
}

// These renderings carry the statement name without operands, so PALETTE USING and plain PALETTE
// differ only by that word, and PRESET must not come out as PSET.
TEST(ScreenSound, RenderingsNameTheStatement) {
    auto p = parse("PRESET (1, 2)\nPSET (1, 2)\nPALETTE USING a\nPALETTE\nLINE -(1, 1)\nCLS\n");
    std::vector<std::string> got;
    for (const auto& s : p.program->statements) got.push_back(s->to_string());
    EXPECT_EQ(got, (std::vector<std::string>{"PRESET", "PSET", "PALETTE USING", "PALETTE", "LINE", "CLS"}));
    // PRESET shares the Pset kind, so a switch on the kind alone cannot tell the two apart.
    EXPECT_EQ(p.stmt(0).kind, ast::StmtKind::Pset);
}

// A failed expectation does not abandon the statement. The parser skips ahead, here past the line
// end to the end of file at 2:1, and goes on asking for the remaining parts, each of which adds a
// message. CIRCLE 1, 2 gives seven: the opening parenthesis, x, the comma, y, the closing
// parenthesis, the comma and the radius.
TEST(ScreenSound, Messages) {
    // The length of a list shows how much of the statement was still to come. PAINT (1, 2 lacks
    // only its last required token and gives one message, while LINE (0 0)-(5, 5) fails at the
    // first comma and gives nine. Making the error recovery stop earlier, or adding a required
    // token, changes many of these rows at once.
    parser_test::expect_messages({
        {"PCOPY 1\n", {"Expected ',', found end of line at 1:8", "Expected expression, got end of file at 2:1"}},
        {"SOUND 440 18\n", {"Expected ',', found '18' at 1:11", "Expected expression, got end of file at 2:1"}},
        {"CIRCLE 1, 2\n",
         {"Expected '(', found '1' at 1:8", "Expected expression, got end of file at 2:1",
          "Expected ',', found end of file at 2:1", "Expected expression, got end of file at 2:1",
          "Expected ')', found end of file at 2:1", "Expected ',', found end of file at 2:1",
          "Expected expression, got end of file at 2:1"}},
        {"CIRCLE (1, 2) 3\n", {"Expected ',', found '3' at 1:15", "Expected expression, got end of file at 2:1"}},
        {"PSET (1; 2)\n",
         {"Expected ',', found ';' at 1:8", "Expected expression, got end of file at 2:1",
          "Expected ')', found end of file at 2:1"}},
        {"PAINT (1, 2\n", {"Expected ')', found end of line at 1:12"}},
        {"LINE (0, 0)(5, 5)\n",
         {"Expected '-' in LINE, found '(' at 1:12", "Expected '(', found end of file at 2:1",
          "Expected expression, got end of file at 2:1", "Expected ',', found end of file at 2:1",
          "Expected expression, got end of file at 2:1", "Expected ')', found end of file at 2:1"}},
        {"LINE (0 0)-(5, 5)\n",
         {"Expected ',', found '0' at 1:9", "Expected expression, got end of file at 2:1",
          "Expected ')', found end of file at 2:1", "Expected '-' in LINE, found end of file at 2:1",
          "Expected '(', found end of file at 2:1", "Expected expression, got end of file at 2:1",
          "Expected ',', found end of file at 2:1", "Expected expression, got end of file at 2:1",
          "Expected ')', found end of file at 2:1"}},
        {"LINE (0, 0 TO 5)-(5, 5)\n",
         {"Expected ')', found 'TO' at 1:12", "Expected '-' in LINE, found end of file at 2:1",
          "Expected '(', found end of file at 2:1", "Expected expression, got end of file at 2:1",
          "Expected ',', found end of file at 2:1", "Expected expression, got end of file at 2:1",
          "Expected ')', found end of file at 2:1"}},
        {"WINDOW (0, 0)-1, 1)\n",
         {"Expected '(', found '1' at 1:15", "Expected expression, got end of file at 2:1",
          "Expected ',', found end of file at 2:1", "Expected expression, got end of file at 2:1",
          "Expected ')', found end of file at 2:1"}},
        {"VIEW (0, 0) (1, 1)\n",
         {"Expected '-', found '(' at 1:13", "Expected '(', found end of file at 2:1",
          "Expected expression, got end of file at 2:1", "Expected ',', found end of file at 2:1",
          "Expected expression, got end of file at 2:1", "Expected ')', found end of file at 2:1"}},
        {"PALETTE USING a(0 1)\n", {"Expected ')', found '1' at 1:19"}},
        // A name followed by "(" is read whole by the primary parser, so only another primary leaves
        // the parenthesis to PALETTE USING.
        {"PALETTE USING (a)(0 1)\n", {"Expected ')' in PALETTE USING, found '1' at 1:21"}},
    });
}

}  // namespace
