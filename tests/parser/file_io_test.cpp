// OPEN in both forms, CLOSE, WRITE, LINE INPUT, file and graphics GET and PUT, WIDTH, SEEK,
// LOCK/UNLOCK, the file-system commands, IOCTL$, BLOAD and BSAVE.
#include <gtest/gtest.h>

#include "describe_stmt.h"

namespace {

using parser_test::parse;
namespace ast = ts::ast;

// The codes are fixed numbers: mode 0 INPUT, 1 OUTPUT, 2 APPEND, 3 RANDOM, 4 BINARY; access 1
// READ, 2 WRITE, 3 both; lock 1 SHARED, 2 LOCK READ, 3 LOCK WRITE, 4 LOCK READ WRITE. Without a
// mode word the mode is 3, while missing access and lock stay unset.
TEST(FileIo, Open) {
    // A literal file number goes into number and leaves number_expr null; for any other expression
    // number is 0 and number_expr holds it. So "AS #n" gives number=0 and number_expr=n, and a
    // reader of the node has to look at number_expr first. Likewise name is the bare text of a
    // literal, or else the rendering of the expression.
    parser_test::expect_descriptions({
        {"OPEN \"data.txt\" AS #1\n",
         "OPEN name=data.txt name_expr=\"data.txt\" number=1 number_expr=null mode=3 len=- access=- lock=-"},
        {"OPEN f$ FOR INPUT AS 2\n",
         "OPEN name=f$ name_expr=f$$ number=2 number_expr=null mode=0 len=- access=- lock=-"},
        {"OPEN d$ + \".dat\" FOR OUTPUT AS #n\n",
         "OPEN name=(d$$ + \".dat\") name_expr=(d$$ + \".dat\") number=0 number_expr=n mode=1 len=- access=- lock=-"},
        {"OPEN \"log\" FOR APPEND AS #3\n",
         "OPEN name=log name_expr=\"log\" number=3 number_expr=null mode=2 len=- access=- lock=-"},
        {"OPEN \"r.dat\" FOR RANDOM AS #1 LEN = 64\n",
         "OPEN name=r.dat name_expr=\"r.dat\" number=1 number_expr=null mode=3 len=64% access=- lock=-"},
        {"OPEN f FOR BINARY ACCESS READ WRITE LOCK READ AS #2 LEN = 64\n",
         "OPEN name=f name_expr=f number=2 number_expr=null mode=4 len=64% access=3 lock=2"},
        {"OPEN f FOR INPUT ACCESS READ SHARED AS 1\n",
         "OPEN name=f name_expr=f number=1 number_expr=null mode=0 len=- access=1 lock=1"},
        {"OPEN f ACCESS WRITE LOCK WRITE AS 1\n",
         "OPEN name=f name_expr=f number=1 number_expr=null mode=3 len=- access=2 lock=3"},
        {"OPEN f LOCK READ WRITE AS 1\n",
         "OPEN name=f name_expr=f number=1 number_expr=null mode=3 len=- access=- lock=4"},
        {"OPEN f LOCK SHARED AS 1\n", "OPEN name=f name_expr=f number=1 number_expr=null mode=3 len=- access=- lock=1"},
        {"OPEN f FOR AS 1\n", "OPEN name=f name_expr=f number=1 number_expr=null mode=3 len=- access=- lock=-"},
        // The short form: the mode's first letter counts.
        {"OPEN \"O\", #1, \"out.txt\"\n",
         "OPEN name=out.txt name_expr=\"out.txt\" number=1 number_expr=null mode=1 len=- access=- lock=-"},
        {"OPEN \"i\", 2, f$\n", "OPEN name=f$ name_expr=f$$ number=2 number_expr=null mode=0 len=- access=- lock=-"},
        {"OPEN \"Append\", #k, f$\n", "OPEN name=f$ name_expr=f$$ number=0 number_expr=k mode=2 len=- access=- lock=-"},
        {"OPEN \"OPPOSITE\", 1, \"b\"\n",
         "OPEN name=b name_expr=\"b\" number=1 number_expr=null mode=1 len=- access=- lock=-"},
        {"OPEN \"R\", #1, \"r.dat\", 32\n",
         "OPEN name=r.dat name_expr=\"r.dat\" number=1 number_expr=null mode=3 len=32% access=- lock=-"},
        {"OPEN \"b\", 1, \"x\"\n",
         "OPEN name=x name_expr=\"x\" number=1 number_expr=null mode=4 len=- access=- lock=-"},
        {"OPEN \"\", 1, \"x\"\n", "OPEN name=x name_expr=\"x\" number=1 number_expr=null mode=3 len=- access=- lock=-"},
    });
}

TEST(FileIo, OpenRenderingAndSpan) {
    auto p = parse("OPEN \"a.txt\" FOR OUTPUT AS #f LEN = 10: PRINT\n");
    auto& open = p.as<ast::OpenStmt>(0);
    // The rendering prints the number field and not number_expr, so "#f" appears as "#0". The text
    // is therefore no faithful copy of the source when the file number is a variable.
    EXPECT_EQ(open.to_string(), "OPEN \"a.txt\" FOR OUTPUT AS #0 LEN = 10%");
    EXPECT_EQ(open.span.start.column, 1u);
    EXPECT_EQ(open.span.end.column, 39u);  // the colon after the statement
}

// CLOSE sorts literal numbers and other expressions into two lists, so their order relative to
// each other is not kept; both lists empty is the bare CLOSE.
TEST(FileIo, CloseWriteLineInput) {
    // The number sign matters in WRITE: "WRITE #1," names a file, whereas in "WRITE 1, ..." the 1
    // is the first item and number stays 0. LINE INPUT differs from WRITE in how it marks a
    // variable file number: number is unset, not 0, beside number_expr=h. Its name field drops the
    // subscripts that var keeps, as in lines$ and lines$(i).
    parser_test::expect_descriptions({
        {"CLOSE\n", "CLOSE numbers= exprs="},
        {"CLOSE #1, #2, n\n", "CLOSE numbers=1|2 exprs=n"},
        {"CLOSE 3, f(1): CLOSE\n", "CLOSE numbers=3 exprs=f(1%)\nCLOSE numbers= exprs="},
        {"WRITE\n", "WRITE number=0 number_expr=null items="},
        {"WRITE #1,\n", "WRITE number=1 number_expr=null items="},
        {"WRITE #f, a$, 2\n", "WRITE number=0 number_expr=f items=a$$|2%"},
        {"WRITE 1, \"x\"\n", "WRITE number=0 number_expr=null items=1%|\"x\""},
        {"IF a THEN WRITE ELSE WRITE 1\n", "IF a THEN\n  WRITE\nELSE\n  WRITE\nEND IF"},
        {"LINE INPUT a$\n", "LINE INPUT number=- number_expr=null prompt=- name=a$ var=a$$"},
        {"LINE INPUT ; \"Name: \"; n$\n",
         "LINE INPUT number=- number_expr=null prompt=\"Name: \" same_line=1 name=n$ var=n$$"},
        {"LINE INPUT \"Name\", n$\n", "LINE INPUT number=- number_expr=null prompt=\"Name\" name=n$ var=n$$"},
        {"LINE INPUT #1, a$\n", "LINE INPUT number=1 number_expr=null prompt=- name=a$ var=a$$"},
        {"LINE INPUT #h, lines$(i)\n", "LINE INPUT number=- number_expr=h prompt=- name=lines$ var=lines$(i)"},
    });
}

// A parenthesis or STEP right after GET or PUT selects the graphics form; anything else is read as
// a file number, with or without the number sign. In the file form a skipped record is null, so
// "PUT #1, , rec" still finds its variable.
TEST(FileIo, RecordsAndGraphicsImages) {
    // The action codes are 0 XOR, 1 OR, 2 AND, 3 PRESET and 4 PSET. With no action word the code
    // is 4, also when an omit colour follows the empty place, as in "PUT (0, 0), s(0), , 0". _CLIP
    // is accepted before the action and leaves no mark in the node.
    parser_test::expect_descriptions({
        {"PUT #1, , rec\n", "PUT file=1% record=null var=rec"},
        {"PUT 1, 5\n", "PUT file=1% record=5% var=null"},
        {"PUT #f\n", "PUT file=f record=null var=null"},
        {"GET #1, 5\n", "GET file=1% record=5% var=null"},
        {"GET #1, r, v\n", "GET file=1% record=r var=v"},
        {"PUT (10, 20), sprite, PRESET\n", "GFXPUT x=10% y=20% array=sprite action=3 omit=null"},
        {"PUT STEP(1, 1), s, _CLIP XOR\n", "GFXPUT step=1 x=1% y=1% array=s action=0 omit=null"},
        {"PUT (0, 0), s\n", "GFXPUT x=0% y=0% array=s action=4 omit=null"},
        {"PUT (0, 0), s, AND, 7\n", "GFXPUT x=0% y=0% array=s action=2 omit=7%"},
        {"PUT (0, 0), s, OR\nPUT (0, 0), s, PSET\n",
         "GFXPUT x=0% y=0% array=s action=1 omit=null\nGFXPUT x=0% y=0% array=s action=4 omit=null"},
        {"PUT (0, 0), s(0), , 0\n", "GFXPUT x=0% y=0% array=s(0%) action=4 omit=0%"},
        {"GET (0, 0)-STEP(9, 9), buf\n", "GFXGET x1=0% y1=0% step2=1 x2=9% y2=9% array=buf"},
        {"GET STEP(1, 2)-(3, 4), buf(0)\n", "GFXGET step1=1 x1=1% y1=2% x2=3% y2=4% array=buf(0%)"},
    });
}

// Optional parts stay distinguishable from given ones: "LOCK 2" has neither from nor to, and "LOCK
// #1, 5" has only from. In WIDTH the number sign alone tells a file from a column count, while
// SEEK and LOCK take their first operand as the file either way.
TEST(FileIo, DevicesAndFileSystem) {
    // KILL followed by TIMER is a statement of its own with a literal ID, not the deletion of
    // files that match a pattern.
    parser_test::expect_descriptions({
        {"WIDTH , 50\n", "WIDTH file=- columns=null lines=50%"},
        {"WIDTH #1, 80\n", "WIDTH file=1% columns=80% lines=-"},
        {"WIDTH 80, 25\n", "WIDTH file=- columns=80% lines=25%"},
        {"WIDTH \"LPT1:\", 132\n", "WIDTH file=- columns=\"LPT1:\" lines=132%"},
        {"SEEK #1, 100\n", "SEEK file=1% pos=100%"},
        {"SEEK f, p + 1\n", "SEEK file=f pos=(p + 1%)"},
        {"LOCK #1, 5\n", "LOCK file=1% from=5% to=-"},
        {"UNLOCK #1, 1 TO 9\n", "UNLOCK file=1% from=1% to=9%"},
        {"LOCK 2\n", "LOCK file=2% from=- to=-"},
        {"NAME \"a.txt\" AS \"b.txt\"\n", "NAME old=\"a.txt\" new=\"b.txt\""},
        {"KILL \"*.tmp\"\n", "KILL spec=\"*.tmp\""},
        {"KILL TIMER 3\n", "KILL TIMER id=3"},
        {"MKDIR \"out\"\nCHDIR d$\nRMDIR \"out\"\n", "MKDIR path=\"out\"\nCHDIR path=d$$\nRMDIR path=\"out\""},
        {"FILES\n", "FILES pattern=-"},
        {"FILES \"*.bas\"\n", "FILES pattern=\"*.bas\""},
        {"IOCTL$ #1, \"PL66\"\n", "IOCTL file=1% control=\"PL66\""},
        {"BLOAD f$\n", "BLOAD file=f$$ offset=null length=null"},
        {"BLOAD \"pic.bin\", VARPTR(a(0))\n", "BLOAD file=\"pic.bin\" offset=VARPTR(a(0%)) length=null"},
        {"BLOAD \"p\", 0, 100\n", "BLOAD file=\"p\" offset=0% length=100%"},
        {"BSAVE \"pic.bin\", 0, 16000\n", "BSAVE file=\"pic.bin\" offset=0% length=16000%"},
    });
}

TEST(FileIo, Messages) {
    // Most chains come from expect() running to the end of the text, after which each part still
    // required reports itself at 2:1. In "LINE PRINT" the first two messages leave the parser at
    // PRINT; the failed expression then moves past it, so the next message stands at 1:11, and
    // only the skip from there reaches 2:1. "WRITE #1 a" gives one message because its items are
    // optional.
    parser_test::expect_messages({
        {"OPEN \"X\", 1, \"f\"\n", {"Unknown OPEN mode \"X\" at 1:6"}},
        {"OPEN \"O\", 1 \"f\"\n", {"Expected ',', found 'f' at 1:13", "Expected expression, got end of file at 2:1"}},
        {"OPEN f FOR INPUT 1\n", {"Expected AS, found '1' at 1:18", "Expected expression, got end of file at 2:1"}},
        {"OPEN f AS 1 LEN 5\n", {"Expected '=', found '5' at 1:17", "Expected expression, got end of file at 2:1"}},
        {"WRITE #1 a\n", {"Expected ',', found 'a' at 1:10"}},
        {"GET #1, , , 4\n", {"Expected end of statement, found ',' at 1:11"}},
        {"PUT #1, 2, v, 4\n", {"Expected end of statement, found ',' at 1:13"}},
        {"LINE PRINT\n",
         {"Expected '-' in LINE, found 'PRINT' at 1:6", "Expected '(', found 'PRINT' at 1:6",
          "Expected expression, got 'PRINT' at 1:6", "Expected ',', found end of line at 1:11",
          "Expected expression, got end of file at 2:1", "Expected ')', found end of file at 2:1"}},
        {"PUT (1 2), s\n",
         {"Expected ',', found '2' at 1:8", "Expected expression, got end of file at 2:1",
          "Expected ')', found end of file at 2:1", "Expected ',', found end of file at 2:1",
          "Expected expression, got end of file at 2:1"}},
        {"PUT (1, 2) s\n", {"Expected ',', found 's' at 1:12", "Expected expression, got end of file at 2:1"}},
        {"GET (1, 2) (3, 4), s\n",
         {"Expected '-', found '(' at 1:12", "Expected '(', found end of file at 2:1",
          "Expected expression, got end of file at 2:1", "Expected ',', found end of file at 2:1",
          "Expected expression, got end of file at 2:1", "Expected ')', found end of file at 2:1",
          "Expected ',', found end of file at 2:1", "Expected expression, got end of file at 2:1"}},
        {"GET (1, 2)-3, 4), s\n",
         {"Expected '(', found '3' at 1:12", "Expected expression, got end of file at 2:1",
          "Expected ',', found end of file at 2:1", "Expected expression, got end of file at 2:1",
          "Expected ')', found end of file at 2:1", "Expected ',', found end of file at 2:1",
          "Expected expression, got end of file at 2:1"}},
        {"WIDTH #1 80\n", {"Expected ',', found '80' at 1:10", "Expected expression, got end of file at 2:1"}},
        {"SEEK #1 5\n", {"Expected ',', found '5' at 1:9", "Expected expression, got end of file at 2:1"}},
        {"IOCTL$ #1 \"x\"\n", {"Expected ',', found 'x' at 1:11", "Expected expression, got end of file at 2:1"}},
        {"NAME a TO b\n", {"Expected AS, found 'TO' at 1:8", "Expected expression, got end of file at 2:1"}},
        {"KILL TIMER x\nPRINT\n", {"Expected timer ID after KILL TIMER at 1:12"}},
        {"BSAVE \"f\" 0, 10\n",
         {"Expected comma after file name in BSAVE, found '0' at 1:11", "Expected expression, got end of file at 2:1",
          "Expected comma after address in BSAVE, found end of file at 2:1",
          "Expected expression, got end of file at 2:1"}},
        {"BSAVE \"f\", 0 10\n",
         {"Expected comma after address in BSAVE, found '10' at 1:14", "Expected expression, got end of file at 2:1"}},
    });
}

TEST(FileIo, LineWithoutInputIsTheGraphicsLine) {
    // LINE alone is the graphics statement; parse_line_input itself refuses a LINE without INPUT.
    auto tokens = parser_test::lex("LINE a$\n");
    // The statement parser is called directly on the tokens, since parse_program() would take this
    // line as the graphics statement.
    ts::parser::Parser parser(tokens);
    std::vector<std::string> messages;
    // Only the text is kept here, without the " at line:column" that parse() appends.
    parser.set_error_handler([&](const ts::parser::ParserError& e) { messages.push_back(e.message); });
    // A refused statement is reported and comes back as null, so a caller has to be ready for a
    // null result.
    EXPECT_EQ(parser.parse_line_input(), nullptr);
    EXPECT_EQ(messages, std::vector<std::string>{"Expected INPUT after LINE"});
}

TEST(FileIo, KillTimerAfterAnErrorKeepsTheDefaultSpan) {
    auto p = parse("PRINT\nKILL TIMER\n");
    auto& timer = p.as<ast::KillTimerStmt>(1);
    // The node is still added to the program when the ID is missing, with 0 in its place.
    EXPECT_EQ(timer.timer_id, 0);
    EXPECT_EQ(timer.span.start.line, 1u);
    EXPECT_EQ(timer.span.start.column, 1u);
}

// In both forms column 5 is the first token after the keyword and its blank, the number sign in
// one and the parenthesis in the other. Code that needs the position of GET or PUT itself cannot
// take it from this span.
TEST(FileIo, GetAndPutSpansStartAfterTheKeyword) {
    auto p = parse("PUT #1, , r\nGET (0, 0)-(1, 1), b\n");
    EXPECT_EQ(p.stmt(0).span.start.column, 5u);
    EXPECT_EQ(p.stmt(1).span.start.column, 5u);
}

}  // namespace
