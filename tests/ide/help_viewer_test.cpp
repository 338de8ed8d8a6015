// The help window's display lines, history, links, selection and index type-ahead.
#include <SDL.h>
#include <gtest/gtest.h>

#include "help_manager.h"

namespace {

// Builds a topic whose title repeats its name; the category is the same for each topic made here.
// The lists are taken by value and moved in.
HelpTopic topic(const std::string& name, std::vector<HelpSection> sections, std::vector<std::string> see_also = {}) {
    HelpTopic t;
    t.name = name;
    t.title = name;
    t.category = "Console";
    t.sections = std::move(sections);
    t.see_also = std::move(see_also);
    return t;
}

std::vector<std::string> wrapped(const std::string& s) {
    // A fresh state for each call, so the lines returned come from this text alone.
    HelpViewerState st;
    help_wrap(s, 72, kHelpText, st);
    return st.lines;
}

TEST(HelpLines, WrapAtSpacesOrCutLongWords) {
    std::string a71(71, 'a'), a72(72, 'a');
    // A line of exactly 72 characters still fits. With 71, a blank and "b" it would be 73, so it
    // breaks at the blank, which is dropped.
    EXPECT_EQ(wrapped(a72), std::vector<std::string>{a72});
    EXPECT_EQ(wrapped(a71 + " b"), (std::vector<std::string>{a71, "b"}));
    // A word with no blank to break at is cut at the full width: 150 is 72, 72 and 6.
    EXPECT_EQ(wrapped(std::string(150, 'x')),
              (std::vector<std::string>{std::string(72, 'x'), std::string(72, 'x'), "xxxxxx"}));
    // Exactly one space goes at a break; further spaces begin the next piece.
    EXPECT_EQ(wrapped(a71 + "   b"), (std::vector<std::string>{a71 + " ", " b"}));
}

TEST(HelpLines, SectionsBecomeKindsOfLines) {
    HelpTopic t =
        topic("DEMO",
              {{"Category", "Console"},
               {"Syntax", "DEMO x"},
               {"Description", "Some **bold** and *one* star.\n\n- a bullet\n| A | B |\n|---|:=:|\n```\ncode *x*\n```"},
               {"Examples", "PRINT 1\n\nPRINT 2"},
               {"Notes", ""},
               {"See Also", "ignored"}},
              {"WRITE", "LPRINT ...and more"});
    HelpViewerState st;
    HelpViewer::BuildRenderedLines(&t, st, 76);
    std::vector<std::pair<std::string, int>> got;
    // Text and kind are compared as pairs, so a line with the right words but the wrong kind fails
    // as well.
    for (int i = 0; i < st.line_count; ++i) got.push_back({st.lines[i], st.line_kinds[i]});
    // As the pairs show, 0 is text, 1 a heading, 2 code, 3 a link, 4 a blank line, 5 a bullet and
    // 6 a table row. Bold marks are removed, but single stars stay, and the fences around code
    // give no line. The text of the See Also section is replaced by the topic's own list of links.
    std::vector<std::pair<std::string, int>> want = {{"DEMO", 1},
                                                     {"Console", 0},
                                                     {"", 4},
                                                     {"Syntax", 1},
                                                     {"DEMO x", 2},
                                                     {"", 4},
                                                     {"Description", 1},
                                                     {"Some bold and *one* star.", 0},
                                                     {"", 4},
                                                     {"- a bullet", 5},
                                                     {"A \xB3 B", 6},
                                                     {"\xC4\xC4\xC5\xC4\xC4", 6},
                                                     {"code *x*", 2},
                                                     {"", 4},
                                                     {"Examples", 1},
                                                     {"PRINT 1", 2},
                                                     {"", 4},
                                                     {"PRINT 2", 2},
                                                     {"", 4},
                                                     {"Notes", 1},
                                                     {"", 4},
                                                     {"", 4},
                                                     {"See Also", 1},
                                                     {"  WRITE", 3},
                                                     {"  LPRINT ...and more", 3},
                                                     {"", 4}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(st.line_links[23], "WRITE");
    // The link target is the first word of the entry, while the line shows all of it.
    EXPECT_EQ(st.line_links[24], "LPRINT");
}

// A table becomes aligned columns within the text width: each cell's words wrap inside its
// column, the bars between columns stand in one screen column on every line, and nothing of
// the text is lost.
TEST(HelpLines, TablesBecomeAlignedColumns) {
    // Far too long for one row, so this cell has to wrap inside its column.
    const std::string long_cell =
        "the character code (upper case letters with Shift or Caps Lock) and more words to wrap";
    HelpTopic t = topic("KEYS",
                        {{"Description",
                          "Codes:\n| Key | Code | Note |\n|-----|------|---|\n| letters, digits, "
                          "signs, Enter (13), Esc (27) | " +
                              long_cell + " | x |\n| F1 | 15104 | |\nAfter."}},
                        {});
    HelpViewerState st;
    HelpViewer::BuildRenderedLines(&t, st, 78);
    std::vector<std::string> table;
    // Kind 6 marks table lines, which separates them from the text before and after.
    for (int i = 0; i < st.line_count; ++i)
        if (st.line_kinds[i] == 6) table.push_back(st.lines[i]);
    ASSERT_GE(table.size(), 4u);
    EXPECT_EQ(table[0].substr(0, 3), "Key");
    // The header gives the column of the first bar, and the lines below are held to that position.
    size_t bar = table[0].find('\xB3');
    ASSERT_NE(bar, std::string::npos);
    std::string joined;
    for (const std::string& l : table) {
        // The limit is the width of 78 passed in, less four.
        EXPECT_LE(l.size(), 74u) << l;
        EXPECT_EQ(l.find('|'), std::string::npos) << l;
        // The second line is the rule under the header, where the bar becomes a crossing.
        EXPECT_EQ(l[bar], l == table[1] ? '\xC5' : '\xB3') << l;
        // Wrapping spreads a cell over several lines, so single words are looked for in the joined
        // text instead of whole phrases.
        joined += l + " ";
    }
    for (const char* word : {"Esc", "(27)", "Caps", "Lock)", "wrap", "15104", "x"})
        EXPECT_NE(joined.find(word), std::string::npos) << word;
    // The last line is a blank one, so the text after the table is the line before it. It follows
    // the table with no empty line between, and must not be taken for a row.
    EXPECT_EQ(st.lines[st.line_count - 2], "After.");
}

class HelpNavigation : public ::testing::Test {
protected:
    HelpDatabase db;
    HelpViewerState st;
    void SetUp() override {
        for (const char* n : {"ABS", "BEEP", "CLS", "EOF", "_TITLE"}) {
            // The topics all link to BEEP and CLS, so the focus tests know the first and the last
            // link.
            db.topics.push_back(topic(n, {{"Example", std::string("PRINT ") + n}, {"See Also", ""}}, {"BEEP", "CLS"}));
        }
        // The index maps a name to its position in the topics, so it is filled once they are all
        // in place.
        for (size_t i = 0; i < db.topics.size(); ++i) db.name_index[db.topics[i].name] = static_cast<int>(i);
    }
    bool key(int k, bool ctrl = false, bool shift = false, bool alt = false) {
        return HelpViewer::HandleKey(k, ctrl, shift, alt, st, db);
    }
    // An empty string stands for a closed topic, which lets the tests compare names without
    // checking the pointer first.
    std::string shown() const { return st.topic_open && st.topic ? st.topic->name : ""; }
};

TEST_F(HelpNavigation, HistoryBackForwardAndTruncation) {
    HelpViewer::NavigateTo("ABS", st, db);
    // Opening the topic already shown adds a second history entry.
    HelpViewer::NavigateTo("ABS", st, db);
    EXPECT_EQ(st.history, (std::vector<std::string>{"ABS", "ABS"}));
    HelpViewer::NavigateTo("CLS", st, db);
    key(SDLK_F1, false, false, true);  // Alt+F1: back
    EXPECT_EQ(shown(), "ABS");
    key(SDLK_RIGHT, false, false, true);  // Alt+Right: forward
    EXPECT_EQ(shown(), "CLS");
    // Back once more from CLS, so CLS lies ahead in the history; opening BEEP then drops it.
    key(SDLK_LEFT, false, false, true);
    HelpViewer::NavigateTo("BEEP", st, db);
    EXPECT_EQ(st.history, (std::vector<std::string>{"ABS", "ABS", "BEEP"}));
    // An unknown name leaves the shown topic in place.
    HelpViewer::NavigateTo("NOPE", st, db);
    EXPECT_EQ(shown(), "BEEP");
}

TEST_F(HelpNavigation, LinksFocusWrapAndFollow) {
    HelpViewer::NavigateTo("ABS", st, db);
    // No window is drawn here, so the number of visible rows is set by hand.
    st.text_rows = 20;
    key(SDLK_TAB, false, true);  // Shift+Tab with no focus: the last link
    EXPECT_EQ(st.line_links[st.link_focus], "CLS");
    key(SDLK_TAB);  // wraps to the first
    EXPECT_EQ(st.line_links[st.link_focus], "BEEP");
    key(SDLK_RETURN);
    EXPECT_EQ(shown(), "BEEP");
}

TEST_F(HelpNavigation, ShiftArrowsSelectAndEscapeCloses) {
    HelpViewer::NavigateTo("ABS", st, db);
    st.text_rows = 20;
    key(SDLK_DOWN, false, true);
    // The first Shift+Down selects the line it starts on, so both ends are 0; the second one moves
    // the end to 1 and leaves the anchor.
    EXPECT_TRUE(st.sel_active);
    EXPECT_EQ(st.sel_anchor, 0);
    EXPECT_EQ(st.sel_end, 0);
    key(SDLK_DOWN, false, true);
    EXPECT_EQ(st.sel_end, 1);
    key(SDLK_c);  // C alone keeps the selection
    EXPECT_TRUE(st.sel_active);
    // An arrow without Shift drops the selection.
    key(SDLK_DOWN);
    EXPECT_FALSE(st.sel_active);
    key(SDLK_ESCAPE);
    EXPECT_EQ(shown(), "");
    // Closing clears the pointer as well as the open flag.
    EXPECT_EQ(st.topic, nullptr);
}

TEST_F(HelpNavigation, IndexTypeAheadAndEscape) {
    HelpViewer::NavigateTo("ABS", st, db);
    key(SDLK_F1, false, true);  // Shift+F1: the index at the topic
    EXPECT_TRUE(st.index_open);
    EXPECT_EQ(st.index_names[st.index_sel], "ABS");
    HelpViewer::HandleTextInput("c", st, db);
    EXPECT_EQ(st.index_names[st.index_sel], "CLS");
    // Each typed letter starts a new search: "b" after "c" finds BEEP and is not joined to "cb".
    HelpViewer::HandleTextInput("b", st, db);
    EXPECT_EQ(st.index_names[st.index_sel], "BEEP");
    HelpViewer::HandleTextInput("d", st, db);  // no D: the first name of a later letter
    EXPECT_EQ(st.index_names[st.index_sel], "EOF");
    // The name found is scrolled to the top row of the index.
    EXPECT_EQ(st.index_top, st.index_sel);
    HelpViewer::HandleTextInput("_", st, db);
    EXPECT_EQ(st.index_names[st.index_sel], "_TITLE");
    // Escape closes just the index and returns to the topic beneath it.
    key(SDLK_ESCAPE);
    EXPECT_EQ(shown(), "ABS");
    // The step starts from the topic shown, ABS, and not from _TITLE, which was last selected in
    // the index.
    key(SDLK_F1, true);  // Ctrl+F1: the next topic in index order
    EXPECT_EQ(shown(), "BEEP");
}

}  // namespace
