// The conditional pass: selected lines, kept line structure, $LET, $ERROR and $WARNING.
#include "pp_fixture.h"

namespace {

// The tables run source text through the conditional pass and compare the returned text and the
// messages left in g_pp_errors. A directive or a deselected line turns into an empty line, so
// later text keeps its line number. The $LET tests look at the symbol list the pass leaves behind,
// and the $WARNING test captures stderr, because warnings are not collected with the errors.
struct PassRow {
    const char* text;
    const char* output;
    // The complete contents of g_pp_errors in order; an empty list means the row must raise none.
    std::vector<std::string> errors;
};

// Errors still cost their line: a stray $END IF gives an empty line and a message. A malformed
// $ELSE or $END IF changes nothing in the open block: after "$ENDIF x" the next $END IF still
// finds its $IF. A nested condition is evaluated even in a deselected block, so A == 1 is reported
// there, while $ERROR stays silent. A lone carriage return does not end a line, so the last row is
// one line starting with A.
const PassRow kPassRows[] = {
    {"PRINT 1\nPRINT 2", "PRINT 1\nPRINT 2", {}},
    {"A\n$IF LINUX THEN\nB\nC\n$END IF", "A\n\n\n\n", {}},
    {"A\n$IF LINUX THEN\nB\nC\n$END IF\n", "A\n\n\n\n\n", {}},
    {"$if win then\nb\n$end if\n", "\nb\n\n", {}},
    {"$IF WIN THEN\nA\n$ELSE\nB\n$ENDIF\n", "\nA\n\n\n\n", {}},
    {"$IF LINUX THEN\nA\n$ELSE\nB\n$END IF\n", "\n\n\nB\n\n", {}},
    {"$IF 0 THEN\nA\n$ELSE IF 1 THEN\nB\n$ELSEIF 1 THEN\nC\n$ELSE\nD\n$END IF\n", "\n\n\nB\n\n\n\n\n\n", {}},
    {"$IF LINUX THEN\n$IF WIN THEN\nA\n$ELSE\nB\n$END IF\n$END IF\n", "\n\n\n\n\n\n\n", {}},
    {"$IF LINUX THEN\n$IF A == 1 THEN\n$END IF\n$END IF\n", "\n\n\n\n", {"Duplicate operator (=) in line 2"}},
    {"A\n$END IF\nB\n", "A\n\nB\n", {"$END IF without $IF in line 2"}},
    {"$ELSE\n", "\n", {"$ELSE without $IF in line 1"}},
    {"$IF WIN THEN\n$ELSE\n$ELSE\n$END IF\n", "\n\n\n\n", {"$IF block already has $ELSE statement in it in line 3"}},
    {"$ELSE IF WIN THEN\n", "\n", {"$ELSE IF without $IF in line 1"}},
    {"$IF WIN THEN\n$ELSE\n$ELSE IF WIN THEN\n$END IF\n", "\n\n\n\n", {"$ELSE IF cannot follow $ELSE in line 3"}},
    {"$IF WIN THEN\n$ELSE IF WIN\n$END IF\n", "\n\n\n", {"$ELSE IF without THEN in line 2"}},
    {"$IF WIN\nA\n", "\nA\n", {"$IF without THEN in line 1"}},
    {"$IF WIN THEN\n$IF WIN THEN\nA\n", "\n\nA\n", {"$IF without $END IF"}},
    {"$IF NOT WIN THEN\nA\n$END IF\n", "\n\n\n", {"Invalid Resolution of $IF; check statements in line 1"}},
    {"1\n2\n$ERROR \"Stop here\"\n", "1\n2\n\n", {"Compilation check failed: Stop here in line 3"}},
    {"$ERROR bare words \n", "\n", {"Compilation check failed: bare words in line 1"}},
    {"$IF LINUX THEN\n$ERROR never\n$END IF\n", "\n\n\n", {}},
    {"$ERROR\n$END IF ' note\n",
     "\n\n",
     {"$ERROR without a message in line 1", "$END IF must stand on a line of its own in line 2"}},
    {"$IF LINUX THEN\n$ELSE ' other\nA\n$END IF\n", "\n\n\n\n", {"$ELSE must stand on a line of its own in line 2"}},
    {"$IF\tWIN THEN\nA\n$ENDIF x\n$END IF\n", "\nA\n\n\n", {"$END IF must stand on a line of its own in line 3"}},
    {"$IF WIN THEN\n$ELSEIF\n$END IF\n", "\n\n\n", {"$ELSE IF without THEN in line 2"}},
    {"$WARNING\n", "\n", {"$WARNING without a message in line 1"}},
    {"$LET\n", "\n", {"Invalid Syntax.  $LET <flag> = <value> in line 1"}},
    {"$LET X\n", "\n", {"Invalid Syntax.  $LET <flag> = <value> in line 1"}},
    {"$LET = 1\n", "\n", {"Invalid flag name in line 1"}},
    {"$LET W = A_B\n", "\n", {"Invalid value in line 1"}},
    {"A\rB\r$IF LINUX THEN\rC\r$END IF\r", "A\rB\r$IF LINUX THEN\rC\r$END IF\r", {}},
};

TEST_F(PreprocessorTest, ConditionalPassTable) {
    for (const auto& row : kPassRows) {
        // Errors pile up across calls, so each row starts from an empty list. Symbols are not
        // reset between rows; a row with a valid $LET would affect those after it.
        g_pp_errors.clear();
        EXPECT_EQ(preprocess_conditionals(row.text), row.output) << row.text;
        EXPECT_EQ(g_pp_errors, row.errors) << row.text;
    }
}

const std::string& def_value(const std::string& name) {
    // The first ten entries are the predefined symbols, so the search sees only what $LET added.
    for (std::size_t i = 10; i < g_pp_defs.size(); ++i)
        if (g_pp_defs[i].first == name) return g_pp_defs[i].second;
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none = "<none>";
    return none;
}

TEST_F(PreprocessorTest, LetStoresUpperCaseValues) {
    // Blanks inside a value are dropped, so "1 2" is stored as 12; A_B is rejected and leaves no
    // entry.
    preprocess_conditionals("$LET X = \"1.5\"\n$LET Y = -  2\n$let z = abc\n$LET W = A_B\n$LET V = 1 2\n");
    EXPECT_EQ(def_value("X"), "1.5");
    EXPECT_EQ(def_value("Y"), "-2");
    EXPECT_EQ(def_value("Z"), "ABC");
    EXPECT_EQ(def_value("W"), "<none>");
    EXPECT_EQ(def_value("V"), "12");
    // def_value returns the first match, so reading 3 here shows that a second $LET replaces the
    // value instead of appending another.
    preprocess_conditionals("$LET V = 3\n");
    EXPECT_EQ(def_value("V"), "3");
}

TEST_F(PreprocessorTest, LetOfPredefinedNameAddsASecondEntry) {
    preprocess_conditionals("$LET WIN = 0\n");
    // The predefined entry at index 1 keeps -1 and the new one goes to index 10, which makes 11
    // entries.
    EXPECT_EQ(g_pp_defs[1], (std::pair<std::string, std::string>{"WIN", "-1"}));
    EXPECT_EQ(def_value("WIN"), "0");
    EXPECT_EQ(g_pp_defs.size(), 11u);
}

TEST_F(PreprocessorTest, WarningIsWrittenAtOnceWithItsLine) {
    testing::internal::CaptureStderr();
    std::string out = preprocess_conditionals("1\n2\n3\n4\n5\n6\n$WARNING check me\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), " Warning: check me (line 7)\n");
    EXPECT_EQ(out, "1\n2\n3\n4\n5\n6\n\n");
    EXPECT_TRUE(g_pp_errors.empty());
}

TEST_F(PreprocessorTest, TextWithoutDollarIsUntouched) {
    std::string text = "PRINT 1\r\n  \n";
    EXPECT_EQ(preprocess_conditionals(text), text);
}

}  // namespace
