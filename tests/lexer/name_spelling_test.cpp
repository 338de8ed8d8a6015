#include <gtest/gtest.h>

#include <cctype>

#include "lexer/lexer.h"
#include "lexer/name_spelling.h"

using namespace ts::lexer;

namespace {

struct Row {
    const char* name;
    const char* stem;
    const char* suffix;
    TypeSuffix type;
    int32_t int_kind;
};

const Row kRows[] = {
    {"Total", "Total", "", TypeSuffix::None, 0},
    {"a$", "a", "$", TypeSuffix::String, 0},
    {"my.var!", "my.var", "!", TypeSuffix::Single, 0},
    {"n%%", "n", "%%", TypeSuffix::Integer, 1},
    {"n~%%", "n", "~%%", TypeSuffix::Integer, 2},
    {"n~%", "n", "~%", TypeSuffix::Integer, 3},
    {"n~&", "n", "~&", TypeSuffix::Long, 4},
    {"n&&", "n", "&&", TypeSuffix::Long, 5},
    {"n%&", "n", "%&", TypeSuffix::Long, 5},
    {"n~&&", "n", "~&&", TypeSuffix::Long, 6},
    {"n~%&", "n", "~%&", TypeSuffix::Long, 6},
    {"n##", "n", "##", TypeSuffix::Double, 0},
    {"g~", "g", "~", TypeSuffix::None, 0},
    {"f`", "f", "`", TypeSuffix::Integer, 263},
    {"f`0", "f", "`0", TypeSuffix::Integer, 263},
    {"f`100", "f", "`100", TypeSuffix::Long, 16391},
    {"f~`12", "f", "~`12", TypeSuffix::Integer, 3080},
    {"w`32", "w", "`32", TypeSuffix::Integer, 7 + 32 * 256},
    {"v~`32", "v", "~`32", TypeSuffix::Long, 8 + 32 * 256},
    {"`5", "`5", "", TypeSuffix::None, 0},
    {"$RESIZE", "$RESIZE", "", TypeSuffix::None, 0},
};

TEST(NameSpelling, ReadsStemSuffixTypeAndKind) {
    for (const Row& row : kRows) {
        const NameSpelling s = spell_name(row.name);
        EXPECT_EQ(s.stem, row.stem) << row.name;
        EXPECT_EQ(s.suffix, row.suffix) << row.name;
        EXPECT_EQ(s.type, row.type) << row.name;
        EXPECT_EQ(s.int_kind, row.int_kind) << row.name;
    }
}

// The lexer gives a name's token the suffix every other phase reads from the name's text.
TEST(NameSpelling, AgreesWithTheLexer) {
    for (const Row& row : kRows) {
        if (!std::isalpha(static_cast<unsigned char>(*row.name))) continue;
        Lexer lexer(row.name, "t.bas");
        const auto tokens = lexer.tokenize_all();
        ASSERT_FALSE(tokens.empty()) << row.name;
        EXPECT_EQ(tokens[0].text, row.name);
        EXPECT_EQ(tokens[0].suffix, row.type) << row.name;
    }
}

TEST(NameSpelling, StemKeyFoldsCaseOnly) {
    EXPECT_EQ(stem_key("Total~%%"), "TOTAL");
    EXPECT_EQ(stem_key("my.var$"), "MY.VAR");
    EXPECT_EQ(stem_key("b`4"), "B");
}

}  // namespace
