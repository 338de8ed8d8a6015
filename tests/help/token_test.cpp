// The context-help token at several cursor columns of real lines.
#include "help/help_parser.h"
#include "help_test.h"

namespace {

// Asks HelpParser for the help token under a cursor column and compares its text and its span in
// the line. The fixture database is passed along with each line, and the text that comes back is
// the upper-case name to look up in the help. The span runs from start up to but not including
// end.
struct TokenCase {
    std::string line;
    int column;
    std::string text;
    int start, end;
};

class ContextToken : public ::testing::TestWithParam<TokenCase> {};

TEST_P(ContextToken, AtColumn) {
    const TokenCase& c = GetParam();
    HelpToken t = HelpParser::GetTokenAt(c.line, c.column, fixture_db());
    EXPECT_EQ(t.text, c.text) << c.line << " @" << c.column;
    EXPECT_EQ(t.start, c.start);
    EXPECT_EQ(t.end, c.end);
}

//                       0         1         2         3         4
//                       0123456789012345678901234567890123456789012345
const char kLine[] = "  END IF: x = left$(a$, 2): frm.Text = btnOk_Click";

// Column 8 is just past END IF and still gives it; column 99 acts as the line's end, and -1 gives
// nothing. Extra spaces are reduced to one in the text but stay in the span, 0 to 10 for "end
// if". After a dot, Text becomes TEXT PROPERTY with only its own four columns, while btnOk_Click
// becomes CLICK EVENT over the whole name. With no name before the underscore, _click stays as it
// is. The $ in "line input$" makes another word, which leaves LINE alone.
INSTANTIATE_TEST_SUITE_P(
    Columns, ContextToken,
    ::testing::Values(TokenCase{kLine, 2, "END IF", 2, 8}, TokenCase{kLine, 6, "END IF", 2, 8},
                      TokenCase{kLine, 8, "END IF", 2, 8}, TokenCase{kLine, 0, "", 0, 0},
                      TokenCase{kLine, 14, "LEFT$", 14, 19}, TokenCase{kLine, 20, "A$", 20, 22},
                      TokenCase{kLine, 32, "TEXT PROPERTY", 32, 36}, TokenCase{kLine, 29, "FRM", 28, 31},
                      TokenCase{kLine, 45, "CLICK EVENT", 39, 50}, TokenCase{kLine, 99, "CLICK EVENT", 39, 50},
                      TokenCase{"END", 0, "END", 0, 3}, TokenCase{"end     if", 0, "END IF", 0, 10},
                      TokenCase{"end     if", 9, "END IF", 0, 10},
                      TokenCase{"PRINT USING f$; x", 1, "PRINT USING", 0, 11}, TokenCase{"print x", 2, "PRINT", 0, 5},
                      TokenCase{"form.Hide", 6, "HIDE METHOD", 5, 9}, TokenCase{"Hide", 1, "HIDE", 0, 4},
                      TokenCase{"y = ABS#(z)", 5, "ABS#", 4, 8}, TokenCase{"y% = 1", 0, "Y%", 0, 2},
                      TokenCase{"_click = 1", 1, "_CLICK", 0, 6}, TokenCase{"a_click_ = 1", 1, "A_CLICK_", 0, 8},
                      TokenCase{"log10(x)", 2, "LOG10", 0, 5}, TokenCase{"x = 1", 3, "", 0, 0},
                      TokenCase{"", 0, "", 0, 0}, TokenCase{"abc", -1, "", 0, 0},
                      TokenCase{"CASE ELSE", 6, "CASE ELSE", 0, 9}, TokenCase{"LINE INPUT a$", 0, "LINE INPUT", 0, 10},
                      TokenCase{"line input$", 0, "LINE", 0, 4}, TokenCase{"x = lpos", 5, "LPOS", 4, 8}));

TEST(ContextTokenList, TwentyNineTwoWordKeywords) {
    const auto& mw = HelpParser::MultiWordKeywords();
    EXPECT_EQ(mw.size(), 29u);
    EXPECT_EQ(mw.front(), "LINE INPUT");
    EXPECT_EQ(mw.back(), "OPTION BUTTON");
    // Each call must return the same list, not a fresh copy.
    EXPECT_EQ(&mw, &HelpParser::MultiWordKeywords());
}

}  // namespace
