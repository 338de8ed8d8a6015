// Underscore extension statements as calls: fixed argument lists, option words as integers and
// the omitted-argument literal -999999.
#include <gtest/gtest.h>

#include "describe_stmt.h"

namespace {

using parser_test::parse;
namespace ast = ts::ast;

// An empty position between commas becomes the Long literal -999999, and so does the place after a
// trailing comma: "_SNDPLAY 1," has two arguments. A statement with no arguments at all gets none
// filled in. The name comes out in upper case however it was typed, and parentheses around a sole
// argument leave no trace.
TEST(Extension, GenericCallsFillEmptyPositions) {
    // The IF row puts ELSE directly after a comma. The argument list has to end there, or the ELSE
    // would be read as an argument and the IF would lose its second branch.
    parser_test::expect_descriptions({
        {"_SNDPLAY 1, , 3\n", "CALL name=_SNDPLAY args=1%|-999999&|3%"},
        {"_SNDPLAY 1,\n", "CALL name=_SNDPLAY args=1%|-999999&"},
        {"_SNDPLAY , 2\n", "CALL name=_SNDPLAY args=-999999&|2%"},
        {"_SndStop h\n", "CALL name=_SNDSTOP args=h"},
        {"_SCREENHIDE\n", "CALL name=_SCREENHIDE args="},
        {"_DEST img: _SCREENSHOW\n", "CALL name=_DEST args=img\nCALL name=_SCREENSHOW args="},
        {"_SETALPHA 128, , img\n", "CALL name=_SETALPHA args=128%|-999999&|img"},
        {"_FONT(16)\n", "CALL name=_FONT args=16%"},
        {"_CONSOLETITLE \"x\"\n", "CALL name=_CONSOLETITLE args=\"x\""},
        {"_MEMFREE m\n", "CALL name=_MEMFREE args=m"},
        {"IF a THEN _SNDPLAY 1, ELSE _SNDSTOP 2\n", "IF a THEN\n  CALL\nELSE\n  CALL\nEND IF"},
    });
}

// Unlike the calls above, these lists get no filler for a trailing comma: "_LIMIT 60," yields 60%
// alone, where "_SNDPLAY 1," yields a second argument.
TEST(Extension, PlainListsHoldOnlyWhatIsWritten) {
    parser_test::expect_descriptions({
        {"_LIMIT 60\n", "CALL name=_LIMIT args=60%"},
        {"_TITLE \"Demo\"\n", "CALL name=_TITLE args=\"Demo\""},
        {"_DISPLAY\n", "CALL name=_DISPLAY args="},
        {"_SCREENMOVE 10, 20\n", "CALL name=_SCREENMOVE args=10%|20%"},
        {"_KEYCLEAR: _FREEIMAGE img\n", "CALL name=_KEYCLEAR args=\nCALL name=_FREEIMAGE args=img"},
        {"_FONT 16\n", "CALL name=_FONT args=16%"},
        {"_ICON\n", "CALL name=_ICON args="},
        {"_LIMIT 60,\n", "CALL name=_LIMIT args=60%"},
    });
}

// The call has ten fixed slots: two corners of the first rectangle (1 to 4), source image (5),
// destination image (6) and two corners of the second rectangle (7 to 10). Whatever is left out
// holds the omitted-argument literal, so the count stays ten even for a bare _PUTIMAGE.
TEST(Extension, PutImage) {
    const std::string none = "-999999&";
    // Builds the expected text from ten slots, where an empty string stands for an omitted
    // argument. The bar goes before each slot except the first, which is recognised by out still
    // being empty.
    auto args = [&](std::vector<std::string> slots) {
        std::string out;
        for (auto& s : slots) out += (out.empty() ? "" : "|") + (s.empty() ? none : s);
        return "CALL name=_PUTIMAGE args=" + out;
    };
    std::vector<parser_test::DescribeCase> cases;
    std::vector<std::string> wants = {
        args({"", "", "", "", "", "", "", "", "", ""}),
        args({"", "", "", "", "img", "", "", "", "", ""}),
        args({"0%", "0%", "", "", "img", "", "", "", "", ""}),
        args({"0%", "0%", "9%", "9%", "src", "dst", "1%", "2%", "3%", "4%"}),
        args({"", "", "", "", "", "dst", "", "", "", ""}),
        args({"", "", "", "", "s", "d", "", "", "", ""}),
    };
    // Commas decide the slot. In "_PUTIMAGE , img" one comma skips the first rectangle, so img
    // lands in slot 5; in "_PUTIMAGE , , dst" a second comma skips the source as well and dst
    // lands in slot 6. A closing _SMOOTH adds no argument.
    const char* sources[] = {
        "_PUTIMAGE\n",
        "_PUTIMAGE , img\n",
        "_PUTIMAGE (0, 0), img\n",
        "_PUTIMAGE (0, 0)-(9, 9), src, dst, (1, 2)-(3, 4)\n",
        "_PUTIMAGE , , dst\n",
        "_PUTIMAGE , s, d, , _SMOOTH\n",
    };
    // Sources and wants are paired by index, so a new row must go into both lists at the same
    // place. The c_str() pointers stay valid only while wants is alive and unchanged, which is why
    // it is complete before this loop.
    for (std::size_t i = 0; i < wants.size(); ++i) cases.push_back({sources[i], wants[i].c_str()});
    parser_test::expect_descriptions(cases);
}

// The same word can map to different integers: _SMOOTH is 2 in _RESIZE but 1 as the second
// argument of _FULLSCREEN. For _RESIZE a missing option is -1, yet a bare _RESIZE means ON and
// gives 1 and -1. The $RESIZE metacommand uses 0 for a missing second option.
TEST(Extension, OptionWordsBecomeIntegers) {
    parser_test::expect_descriptions({
        {"_PRINTSTRING (1, 2), \"hi\"\n", "CALL name=_PRINTSTRING args=1%|2%|\"hi\"|-999999&"},
        {"_printstring STEP(1, 2), t$, img\n", "CALL name=_PRINTSTRING args=1%|2%|t$$|img"},
        {"_RESIZE\n", "CALL name=_RESIZE args=1%|-1%"},
        {"_RESIZE OFF\n", "CALL name=_RESIZE args=0%|-1%"},
        {"_RESIZE ON, _SMOOTH\n", "CALL name=_RESIZE args=1%|2%"},
        {"_RESIZE _ON, _STRETCH\n", "CALL name=_RESIZE args=1%|1%"},
        {"_RESIZE , _STRETCH\n", "CALL name=_RESIZE args=-1%|1%"},
        {"CAPSLOCK ON\n", "CALL name=_CAPSLOCK args=1%"},
        {"_CAPSLOCK ON\n", "CALL name=_CAPSLOCK args=1%"},
        {"_NumLock OFF\n", "CALL name=_NUMLOCK args=0%"},
        {"SCROLLLOCK TOGGLE\n", "CALL name=_SCROLLLOCK args=2%"},
        {"_SCROLLLOCK _TOGGLE\n", "CALL name=_SCROLLLOCK args=2%"},
        {"_FULLSCREEN\n", "CALL name=_FULLSCREEN args="},
        {"_FULLSCREEN _SQUAREPIXELS, _SMOOTH\n", "CALL name=_FULLSCREEN args=2%|1%"},
        {"_FULLSCREEN OFF\n", "CALL name=_FULLSCREEN args=0%"},
        {"_FULLSCREEN _OFF\n", "CALL name=_FULLSCREEN args=0%"},
        {"_FULLSCREEN _STRETCH, mode\n", "CALL name=_FULLSCREEN args=1%|mode"},
        {"_ALLOWFULLSCREEN _STRETCH\n", "CALL name=_ALLOWFULLSCREEN args=1%"},
        {"REM $RESIZE:ON\n", "CALL name=$RESIZE args=1%|0%"},
        {"$RESIZE:STRETCH\n", "CALL name=$RESIZE args=1%|1%"},
        {"REM $RESIZE : SMOOTH\n", "CALL name=$RESIZE args=1%|2%"},
        {"REM $resize:off\n", "CALL name=$RESIZE args=0%|0%"},
    });
}

TEST(Extension, LiteralsCarryTheCallsSpanAndKind) {
    auto p = parse("PRINT\n  _SNDPLAY , 2\n");
    auto& call = p.as<ast::CallStmt>(1);
    // The cast is unchecked and relies on the first argument being a literal, which the leading
    // comma brings about.
    auto& omitted = static_cast<ast::LiteralExpr&>(*call.args[0]);
    // -999999 does not fit a 16-bit Integer, so the literal has to be a Long; the small option
    // values below are Integers.
    EXPECT_EQ(omitted.value.kind, ts::lexer::NumericValue::Long);
    EXPECT_EQ(omitted.value.long_value, -999999);
    EXPECT_EQ(omitted.span.start.line, 2u);
    EXPECT_EQ(omitted.span.start.column, 3u);
    auto q = parse("_RESIZE OFF\n");
    auto& off = static_cast<ast::LiteralExpr&>(*q.as<ast::CallStmt>(0).args[0]);
    EXPECT_EQ(off.value.kind, ts::lexer::NumericValue::Integer);
}

// A name that is no keyword keeps the case it was typed in, unlike the upper-case names of the
// built-in calls. A keyword followed by "=" is read as the target of an assignment.
TEST(Extension, UnderscoreNamesThatAreNoKeywordsAreUserCalls) {
    auto p = parse("_MySub 1, 2\n_RESIZE = 3\n");
    EXPECT_EQ(p.as<ast::CallStmt>(0).name, "_MySub");
    EXPECT_EQ(p.stmt(1).to_string(), "_RESIZE = 3%");
}

TEST(Extension, Messages) {
    // A failed expect() skips ahead even over the line end, so in these one-line sources the later
    // messages stand at 2:1, the end of the text. Problems with an option word or STEP give one
    // message each and start no such chain.
    parser_test::expect_messages({
        {"_RESIZE ON, _FAST\n", {"_RESIZE: expected _STRETCH or _SMOOTH at 1:13"}},
        {"$RESIZE:FAST\n", {"$RESIZE: expected ON, OFF, STRETCH or SMOOTH at 1:1"}},
        {"REM $RESIZE\n", {"$RESIZE: expected ON, OFF, STRETCH or SMOOTH at 1:5"}},
        {"_PRINTSTRING 1, 2\n",
         {"Expected '(', found '1' at 1:14", "Expected expression, got end of file at 2:1",
          "Expected ',', found end of file at 2:1", "Expected expression, got end of file at 2:1",
          "Expected ')', found end of file at 2:1", "Expected ',', found end of file at 2:1",
          "Expected expression, got end of file at 2:1"}},
        {"_PRINTSTRING (1 2), t$\n",
         {"Expected ',', found '2' at 1:17", "Expected expression, got end of file at 2:1",
          "Expected ')', found end of file at 2:1", "Expected ',', found end of file at 2:1",
          "Expected expression, got end of file at 2:1"}},
        {"_PRINTSTRING (1, 2) t$\n",
         {"Expected ',', found 't$' at 1:21", "Expected expression, got end of file at 2:1"}},
        {"_PUTIMAGE (0, 0)-(1 1)\n",
         {"Expected ',', found '1' at 1:21", "Expected expression, got end of file at 2:1",
          "Expected ')', found end of file at 2:1"}},
        {"_PUTIMAGE STEP(1, 2), , , (0, 0)-STEP(5, 6)\n",
         {"STEP in _PUTIMAGE is not supported yet at 1:11", "STEP in _PUTIMAGE is not supported yet at 1:34"}},
    });
    // The statement survives the bad option: its second argument is -1, just as if the option had
    // been left out.
    auto p = parse("_RESIZE ON, _FAST\nPRINT\n");
    EXPECT_EQ(parser_test::describe(p.stmt(0)), "CALL name=_RESIZE args=1%|-1%");
}

}  // namespace
