// Finding topics by name, alias and shortened word; the scored search; the sorted index.
#include <algorithm>

#include "help_test.h"

namespace {

// Checks how a typed word leads to a topic, how Search ranks its results and how GetIndex sorts
// names. The FindTopic cases and the first search test use the shared fixture, while the
// HelpScores tests write a folder in which each file earns a known score.
struct FindCase {
    std::string query;
    std::string topic;  // its name, or "" for none
};

class FindTopic : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindTopic, InTheFixture) {
    const HelpTopic* t = fixture_db().FindTopic(GetParam().query);
    EXPECT_EQ(t ? t->name : "", GetParam().topic) << GetParam().query;
}

// A query without an exact match is shortened from its end by signs, digits and brackets: PRINT#
// gives PRINT and LOG10 gives LOG. Letters are not cut, so PRINTX finds nothing, and "123"
// shortens to nothing. An alias must match in full, so "END IF2" does not reach IF. WEND fails
// because the fixture has no topic for it.
INSTANTIATE_TEST_SUITE_P(Queries, FindTopic,
                         ::testing::Values(FindCase{"print", "PRINT"}, FindCase{"PRINT#", "PRINT"},
                                           FindCase{"LOG10", "LOG"}, FindCase{"abs(", "ABS"},
                                           FindCase{"abs( ) ", "ABS"}, FindCase{"END IF", "IF"},
                                           FindCase{"end select", "SELECT CASE"}, FindCase{"Case Else", "SELECT CASE"},
                                           FindCase{"left$", "LEFT$"}, FindCase{"$include", "$INCLUDE"},
                                           FindCase{"123", ""}, FindCase{"..", ""}, FindCase{"", ""},
                                           FindCase{"WEND", ""}, FindCase{"PRINTX", ""}, FindCase{"x%", ""},
                                           FindCase{"END IF2", ""}, FindCase{"print using", "Print Using"}));

std::vector<std::string> names(const std::vector<const HelpTopic*>& ts) {
    std::vector<std::string> out;
    for (const HelpTopic* t : ts) out.push_back(t->name);
    return out;
}

TEST(HelpSearch, RanksNameTitleCategoryAndText) {
    std::vector<std::string> got = names(fixture_db().Search("print"));
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], "PRINT");        // 1000 + 100 + 3 x 10
    EXPECT_EQ(got[1], "Print Using");  // 500 + 100 + 10
    // ABS and IF tie at 10 points, so their order is not relied on.
    std::sort(got.begin() + 2, got.end());
    EXPECT_EQ(got[2], "ABS");  // 10 each
    EXPECT_EQ(got[3], "IF");
    std::vector<std::string> console = names(fixture_db().Search("CONSOLE"));
    std::sort(console.begin(), console.end());
    EXPECT_EQ(console, (std::vector<std::string>{"PRINT", "Print Using"}));
    EXPECT_TRUE(fixture_db().Search("").empty());
    EXPECT_TRUE(fixture_db().Search("zebra").empty());
    EXPECT_EQ(names(fixture_db().Search("ELECT")), std::vector<std::string>{"SELECT CASE"});
}

class HelpScores : public HelpFolder {
protected:
    // The search order of the folder's topics for q.
    std::vector<std::string> order(const std::string& q) {
        HelpDatabase db;
        EXPECT_TRUE(db.Load(dir.string()));
        // Search returns pointers into db, so the names are copied out before db goes away.
        return names(db.Search(q));
    }
};

// The totals are 1000, 500, 200, 110, 70 and 60, in the expected order. Seven occurrences in the
// text are just enough to beat a category match with its one occurrence, 70 to 60. A topic that
// scores nothing is left out.
TEST_F(HelpScores, EachKindOfMatchWeighsItsOwn) {
    put("title.md", "# Loop forms\nnothing\n");                                  // 100 + 10
    put("cat.md", "## Category\nloops\n");                                       // 50 + 10
    put("text.md", "a loop, a loop, a loop, a loop, a loop, a loop, a loop\n");  // 70
    put("other.md", "# -\n");                                                    // nothing
    put("loop.md", "# -\n");                                                     // name equal: 1000
    put("loopy.md", "# -\n");                                                    // name starts: 500
    put("my_loop.md", "# -\n");                                                  // name contains: 200
    EXPECT_EQ(order("loop"), (std::vector<std::string>{"LOOP", "LOOPY", "MY LOOP", "TITLE", "TEXT", "CAT"}));
}

// Counting overlaps would find "xx" three times in "xxxx", giving 30 and a tie with C. As it is, A
// and B tie at 20, so only the first place is checked.
TEST_F(HelpScores, OccurrencesDoNotOverlap) {
    put("a.md", "xxxx\n");      // "xx" twice: 20
    put("b.md", "xx yy xx\n");  // "xx" twice: 20, plus "yy" nothing
    put("c.md", "xx xx xx\n");  // 30
    std::vector<std::string> o = order("xx");
    ASSERT_EQ(o.size(), 3u);
    EXPECT_EQ(o[0], "C");
}

TEST(HelpIndex, SortsUnderscoreNamesLastAndIgnoresCase) {
    EXPECT_EQ(fixture_db().GetIndex(),
              (std::vector<std::string>{"$INCLUDE", "ABS", "CLICK EVENT", "HIDE METHOD", "IF", "LEFT$", "LOG", "PRINT",
                                        "Print Using", "SELECT CASE", "TEXT PROPERTY", "_PUTIMAGE"}));
    HelpDatabase db;
    EXPECT_TRUE(db.GetIndex().empty());
    // The names are entered directly, with no topics behind them, since sorting needs just the
    // keys.
    for (const char* n : {"PRINT", "_PUTIMAGE", "abs", "Print Using"}) db.name_index[n] = 0;
    EXPECT_EQ(db.GetIndex(), (std::vector<std::string>{"abs", "PRINT", "Print Using", "_PUTIMAGE"}));
    // An empty name must not trip the test for a leading underscore. The byte \x82 sorts after the
    // letters, as an unsigned value, yet still ahead of the underscore names.
    db.name_index[""] = 0;
    db.name_index["\x82x"] = 0;
    db.name_index["_"] = 0;
    EXPECT_EQ(db.GetIndex(), (std::vector<std::string>{"", "abs", "PRINT", "Print Using", "\x82x", "_", "_PUTIMAGE"}));
}

}  // namespace
