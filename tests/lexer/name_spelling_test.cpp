/*
 * Checks how a BASIC name is split into its stem and type suffix, and what type and integer kind
 * the suffix stands for. One table of names drives two tests: the first reads them with
 * spell_name, the second runs them through the lexer, so the two readings cannot drift apart
 * unnoticed. The later tests go the other way, from a kind back to its suffix, and then cover the
 * comparison of suffixes and the key made from a stem.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "lexer/lexer.h"
#include "lexer/name_spelling.h"

using namespace ts::lexer;

namespace {

// An int_kind of 0 means that the type alone says everything. Bit types pack two numbers: 7 for
// signed or 8 for unsigned, plus the width times 256.
struct Row {
    const char* name;
    const char* stem;
    const char* suffix;
    TypeSuffix type;
    int32_t int_kind;
};

// A backquote without a width, or with width 0, counts as one bit: 7 + 1 * 256 = 263. Width 100 is
// cut to 64, giving 7 + 64 * 256 = 16391. Signed 32 bits still fit Integer, but unsigned 32 bits
// need Long. A suffix needs a stem before it, so `5 and $RESIZE are left whole.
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
        // Names that do not begin with a letter are skipped: the lexer reads a leading backquote
        // as a suffix token and a leading dollar sign as a metacommand.
        if (!std::isalpha(static_cast<unsigned char>(*row.name))) continue;
        Lexer lexer(row.name, "t.bas");
        const auto tokens = lexer.tokenize_all();
        ASSERT_FALSE(tokens.empty()) << row.name;
        // The token's text keeps the suffix.
        EXPECT_EQ(tokens[0].text, row.name);
        EXPECT_EQ(tokens[0].suffix, row.type) << row.name;
    }
}

// The own suffix of each kind is the suffix the name reading gives that kind back from.
TEST(NameSpelling, OwnSuffixReadsBackAsItsKind) {
    // The two flags choose between spellings that share a type and kind: Long with kind 5 is
    // written && or, with offset_word, %&.
    struct Own {
        TypeSuffix type;
        int32_t int_kind;
        bool float_word, offset_word;
        const char* suffix;
    };
    const Own kOwn[] = {
        {TypeSuffix::Integer, 0, false, false, "%"},
        {TypeSuffix::String, 0, false, false, "$"},
        {TypeSuffix::Double, 0, true, false, "##"},
        {TypeSuffix::Integer, 1, false, false, "%%"},
        {TypeSuffix::Integer, 2, false, false, "~%%"},
        {TypeSuffix::Integer, 3, false, false, "~%"},
        {TypeSuffix::Long, 4, false, false, "~&"},
        {TypeSuffix::Long, 5, false, false, "&&"},
        {TypeSuffix::Long, 5, false, true, "%&"},
        {TypeSuffix::Long, 6, false, false, "~&&"},
        {TypeSuffix::Long, 6, false, true, "~%&"},
        {TypeSuffix::Integer, 7 + 256, false, false, "`"},
        {TypeSuffix::Integer, 7 + 5 * 256, false, false, "`5"},
        {TypeSuffix::Long, 8 + 40 * 256, false, false, "~`40"},
        {TypeSuffix::None, 0, false, false, ""},
    };
    for (const Own& own : kOwn) {
        EXPECT_EQ(own_suffix(own.type, own.int_kind, own.float_word, own.offset_word), own.suffix) << own.suffix;
        // Without a suffix there is nothing to read back.
        if (!*own.suffix) continue;
        EXPECT_EQ(spell_name(std::string("x") + own.suffix).int_kind, own.int_kind) << own.suffix;
    }
}

// Another type's suffix is another name; a _BIT's width is a number however it is written.
TEST(NameSpelling, OwnSuffixMatchesTheSameKindOnly) {
    // Widths compare as numbers, so ~`05 matches ~`5 and a bare backquote matches `1. Other
    // suffixes must match as written: && and %& differ although spell_name gives both the kind 5.
    EXPECT_TRUE(is_own_suffix("%%", "%%"));
    EXPECT_TRUE(is_own_suffix("`1", "`"));
    EXPECT_TRUE(is_own_suffix("~`05", "~`5"));
    EXPECT_FALSE(is_own_suffix("%", "%%"));
    EXPECT_FALSE(is_own_suffix("&&", "%&"));
    EXPECT_FALSE(is_own_suffix("#", "##"));
    EXPECT_FALSE(is_own_suffix("`4", "`3"));
    EXPECT_FALSE(is_own_suffix("~`3", "`3"));
    EXPECT_FALSE(is_own_suffix("%", ""));
    EXPECT_FALSE(is_own_suffix("", "%"));
}

// The suffix is dropped, so names that differ only in suffix share a key; points in the name stay.
TEST(NameSpelling, StemKeyFoldsCaseOnly) {
    EXPECT_EQ(stem_key("Total~%%"), "TOTAL");
    EXPECT_EQ(stem_key("my.var$"), "MY.VAR");
    EXPECT_EQ(stem_key("b`4"), "B");
}

}  // namespace
