// Loading the help folder: the index file, the directory pass, topic files and aliases.
#include "help_test.h"

namespace {

// Loads small help folders into HelpDatabase and checks what Load leaves in topics, name_index,
// aliases and loaded_files. One test reads the shared fixture; the HelpFolder tests write their
// own files first and then load them. Index entries take effect ahead of the directory pass, which
// adds files not loaded yet. Sections are compared as one flat string of [heading|body] pairs, so
// their order, number and text are checked at once.
std::string section_list(const HelpTopic& t) {
    std::string out;
    for (const HelpSection& s : t.sections) out += "[" + s.heading + "|" + s.body + "]";
    return out;
}

TEST(HelpText, UpperTrimAndTheFunctors) {
    EXPECT_EQ(to_upper("abc$ Zz\x82"), "ABC$ ZZ\x82");
    EXPECT_EQ(trim(" \t\r\nx y\n\r "), "x y");
    EXPECT_EQ(trim(" \r\n"), "");
    EXPECT_EQ(CIHashHelp()(""), 5381u);
    EXPECT_EQ(CIHashHelp()("Print"), CIHashHelp()("pRINT"));
    EXPECT_TRUE(CIEqualHelp()("End If", "END IF"));
    // The two bytes differ by 0x20, just as B (0x42) and b (0x62) do, so folding case by that bit
    // without a check for ASCII letters would make them equal.
    EXPECT_FALSE(CIEqualHelp()("\x82", "\xa2"));
    EXPECT_FALSE(CIEqualHelp()("ab", "abc"));
}

struct NameCase {
    std::string file, name;
};

class TopicNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(TopicNames, FromFileName) { EXPECT_EQ(HelpDatabase::TopicNameFromFile(GetParam().file), GetParam().name); }

// Lower-case _dollar becomes $, twice in mid_dollar_dollar.md, while upper-case _DOLLAR stays a
// word. Other underscores turn into spaces unless the name starts with one: _new_image.md keeps
// both of its own.
INSTANTIATE_TEST_SUITE_P(
    Files, TopicNames,
    ::testing::Values(NameCase{"left_dollar.md", "LEFT$"}, NameCase{"_dollarinclude.md", "$INCLUDE"},
                      NameCase{"print_using.md", "PRINT USING"}, NameCase{"_putimage.md", "_PUTIMAGE"},
                      NameCase{"a.b.md", "A.B"}, NameCase{"_new_image.md", "_NEW_IMAGE"}, NameCase{".md", ""},
                      NameCase{"mid_dollar_dollar.md", "MID$$"}, NameCase{"x_DOLLAR.md", "X DOLLAR"}));

TEST(HelpFixture, LoadsIndexedAndDirectoryTopics) {
    const HelpDatabase& db = fixture_db();
    EXPECT_EQ(db.topics.size(), 12u);
    EXPECT_EQ(db.name_index.size(), 12u);
    EXPECT_EQ(db.topics[0].name, "PRINT");
    EXPECT_EQ(db.topics[1].name, "Print Using");
    EXPECT_EQ(db.name_index.count("GONE"), 0u);
    EXPECT_EQ(db.name_index.count("DEEP"), 0u);  // a folder, not a file
    EXPECT_EQ(db.name_index.count("NOTES"), 0u);
    const HelpTopic& print = db.topics[0];
    EXPECT_EQ(print.title, "PRINT Statement");
    EXPECT_EQ(print.category, "Console");
    EXPECT_EQ(print.see_also, (std::vector<std::string>{"Print Using", "LOG"}));
    // The blank item between the commas stays in the section's body, although see_also above
    // leaves it out.
    EXPECT_EQ(
        section_list(print),
        "[Syntax|Writes values to the screen.\nPRINT [expressionlist]][Category|Console][See Also|Print Using, , LOG]");
    EXPECT_EQ(db.topics[1].content, "# PRINT USING\nFormats output.\n## Category\nConsole\n");
    EXPECT_EQ(db.aliases.size(), 8u);  // those of IF and SELECT CASE
    EXPECT_EQ(db.aliases.at("end select"), "SELECT CASE");
}

TEST_F(HelpFolder, FileWithoutIndexIsNamedAfterItsFile) {
    put("print.md", "# PRINT\n");
    HelpDatabase db;
    ASSERT_TRUE(db.Load(dir.string()));
    ASSERT_EQ(db.topics.size(), 1u);
    EXPECT_EQ(db.topics[0].name, "PRINT");
    // The index now names a file that the directory pass meets as well; it must still give one
    // topic.
    put("INDEX.txt", "PRINT|print.md\n");
    ASSERT_TRUE(db.Load(dir.string()));
    EXPECT_EQ(db.topics.size(), 1u);
    EXPECT_EQ(db.loaded_files.size(), 1u);
}

// The first index line to name a file gives the topic its name, and later lines only add entries
// to name_index that lead to the same topic.
TEST_F(HelpFolder, SeveralNamesForOneFileReadItOnce) {
    put("print.md", "# PRINT\n");
    put("INDEX.txt", "PRINT USING|print.md\nPRINT|print.md\nAlso|PRINT.MD\n");
    HelpDatabase db;
    ASSERT_TRUE(db.Load(dir.string()));
    ASSERT_EQ(db.topics.size(), 1u);
    EXPECT_EQ(db.topics[0].name, "PRINT USING");
    EXPECT_EQ(db.FindTopic("print"), &db.topics[0]);
    EXPECT_EQ(db.FindTopic("Print Using"), &db.topics[0]);
    EXPECT_EQ(db.name_index.size(), 3u);  // PRINT.MD names the same file key
}

// Spaces around an index name are part of it, so " LEFT$ " is found only when asked for with its
// spaces. The carriage return at the line's end does not become part of the file name.
TEST_F(HelpFolder, IndexNamesAreTakenAsWritten) {
    put("x.md", "# X\n");
    put("INDEX.txt", " LEFT$ |x.md\r\nTwice|x.md\nTwice|y.md\n");
    put("y.md", "# Y\n");
    HelpDatabase db;
    ASSERT_TRUE(db.Load(dir.string()));
    EXPECT_EQ(db.FindTopic("LEFT$"), nullptr);
    ASSERT_NE(db.FindTopic(" left$ "), nullptr);
    EXPECT_EQ(db.FindTopic("twice")->title, "Y");  // the later line wins
    EXPECT_EQ(db.topics.size(), 2u);
}

// The folder is itself called sub.md, so neither the index entry nor the directory pass may take
// it for a file. No topic is left, and Load reports failure.
TEST_F(HelpFolder, IndexEntryNamingAFolderIsIgnored) {
    put("inner.md", "# I\n", dir / "sub.md");
    put("INDEX.txt", "SUB|sub.md\n");
    HelpDatabase db;
    EXPECT_FALSE(db.Load(dir.string()));
}

// The index gives a.md the name B. The directory pass then derives B from b.md, finds it taken and
// skips that file, so the title under B remains A.
TEST_F(HelpFolder, DerivedNameTakenByTheIndexIsNotLoaded) {
    put("a.md", "# A\n");
    put("b.md", "# B\n");
    put("INDEX.txt", "B|a.md\n");
    HelpDatabase db;
    ASSERT_TRUE(db.Load(dir.string()));
    ASSERT_EQ(db.topics.size(), 1u);
    EXPECT_EQ(db.FindTopic("B")->title, "A");
}

// Carriage returns are dropped and a missing last line end is added, so content too is equal for
// all three forms.
TEST_F(HelpFolder, LineEndsDoNotChangeTheTopic) {
    HelpTopic lf = topic_of("# T\nx\n## S\nbody\n");
    HelpTopic crlf = topic_of("# T\r\nx\r\n## S\r\nbody\r\n");
    HelpTopic open = topic_of("# T\nx\n## S\nbody");
    for (const HelpTopic* t : {&crlf, &open}) {
        EXPECT_EQ(t->title, lf.title);
        EXPECT_EQ(t->content, lf.content);
        EXPECT_EQ(section_list(*t), section_list(lf));
    }
    EXPECT_EQ(section_list(lf), "[S|x\nbody]");
}

TEST_F(HelpFolder, LastTitleWinsAndTextWithoutSectionsStaysInContent) {
    HelpTopic t = topic_of("# One\ntext\n# Two\n");
    EXPECT_EQ(t.title, "Two");
    EXPECT_TRUE(t.sections.empty());
    EXPECT_EQ(t.content, "# One\ntext\n# Two\n");
}

// Text ahead of the first ## heading is held back and put before that section's own body.
TEST_F(HelpFolder, IntroTextLeadsTheFirstSection) {
    HelpTopic t = topic_of("# T\nintro\n## A\na text\n## B\nb text\n");
    EXPECT_EQ(section_list(t), "[A|intro\na text][B|b text]");
}

// A blank heading ends section A without opening another. The text after it waits for the next
// real heading, as "lost?" does for B, and is dropped from the sections if none comes. A named
// heading with no text still gives a section with an empty body.
TEST_F(HelpFolder, BlankHeadingOpensNoSection) {
    EXPECT_EQ(section_list(topic_of("## A\na\n##   \nlost?\n## B\nb\n")), "[A|a][B|lost?\nb]");
    EXPECT_EQ(section_list(topic_of("## A\na\n## \ndropped\n")), "[A|a]");
    EXPECT_EQ(section_list(topic_of("## A\na\n## Last\n")), "[A|a][Last|]");
}

// A heading needs its one or two hash signs followed by a space; these lines lack that and remain
// body text.
TEST_F(HelpFolder, OtherHashLinesAreText) {
    EXPECT_EQ(section_list(topic_of("## A\n### three\n##two\n#one\n#\n##\n")), "[A|### three\n##two\n#one\n#\n##]");
}

// Headings match in any case. Repeated See Also sections add to one list, split at commas but not
// at line ends, hence the single item "d\ne". For Category the first section wins.
TEST_F(HelpFolder, SeeAlsoAndCategorySections) {
    HelpTopic t = topic_of("## see also\na, ,b ,c \n## Category\nFirst\n## SEE ALSO\nd\ne\n## category\nSecond\n");
    EXPECT_EQ(t.see_also, (std::vector<std::string>{"a", "b", "c", "d\ne"}));
    EXPECT_EQ(t.category, "First");
    EXPECT_EQ(t.sections.size(), 4u);
}

TEST_F(HelpFolder, EmptyFileIsAnEmptyTopic) {
    HelpTopic t = topic_of("");
    EXPECT_EQ(t.name, "T");
    EXPECT_TRUE(t.title.empty() && t.category.empty() && t.sections.empty() && t.see_also.empty() && t.content.empty());
}

// An alias is entered only when the topic it leads to was loaded: WHILE brings in WEND, but
// without IF there is no END IF.
TEST_F(HelpFolder, AliasesNeedTheirTarget) {
    put("while.md", "# WHILE\n");
    HelpDatabase db;
    ASSERT_TRUE(db.Load(dir.string()));
    EXPECT_EQ(db.aliases.size(), 2u);
    EXPECT_EQ(db.FindTopic("wend"), &db.topics[0]);
    EXPECT_EQ(db.FindTopic("END IF"), nullptr);
}

TEST_F(HelpFolder, ReloadForgetsTheFirstFolder) {
    put("if.md", "# IF\n");
    put("print.md", "# PRINT\n", dir / "second");
    HelpDatabase db;
    ASSERT_TRUE(db.Load(dir.string()));
    ASSERT_TRUE(db.Load((dir / "second").string()));
    EXPECT_EQ(db.topics.size(), 1u);
    EXPECT_EQ(db.FindTopic("IF"), nullptr);
    EXPECT_TRUE(db.aliases.empty());
    // A failed load also clears the old contents, so no topics of the previous folder remain.
    EXPECT_FALSE(db.Load((dir / "missing").string()));
    EXPECT_TRUE(db.topics.empty() && db.name_index.empty() && db.loaded_files.empty());
}

}  // namespace
