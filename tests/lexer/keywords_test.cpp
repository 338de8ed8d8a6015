/*
 * Checks how words are turned into token kinds: a fixed table of spellings goes through the
 * lookup, then the whole keyword map is walked and each entry is looked up again in lower case.
 * The remaining tests cover the fallback to an identifier, the names that exist with a dollar
 * suffix, and the hash and equality that ignore case.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "lexer/keywords.h"

using namespace ts::lexer;

namespace {

// An empty kind means the lookup must find nothing.
struct KeywordRow {
    const char* word;
    std::optional<TokenKind> kind;
};

// Some words are found with and without their dollar sign, such as STRING, but CHR needs it. PRINT
// USING is a single entry with exactly one blank, so two blanks or none miss it.
const KeywordRow kKeywordRows[] = {
    {"print", TokenKind::KwPrint},
    {"Print", TokenKind::KwPrint},
    {"PRINT", TokenKind::KwPrint},
    {"erl", TokenKind::KwEri},
    {"ERI", TokenKind::KwEri},
    {"and", TokenKind::And},
    {"MOD", TokenKind::Mod},
    {"not", TokenKind::Not},
    {"Or", TokenKind::Or},
    {"xor", TokenKind::Xor},
    {"EQV", TokenKind::Eqv},
    {"imp", TokenKind::Imp},
    {"STRING", TokenKind::KwStringStr},
    {"string$", TokenKind::KwStringStr},
    {"ENVIRON", TokenKind::KwEnvironStr},
    {"_explicit", TokenKind::KwExplicit},
    {"_PRESERVE", TokenKind::KwPreserve},
    {"_EMBEDDED$", TokenKind::ExtEmbedded},
    {"_embedded", TokenKind::ExtEmbedded},
    {"chr$", TokenKind::KwChrStr},
    {"MsgBox", TokenKind::KwMsgbox},
    {"_NewImage", TokenKind::ExtNewimage},
    {"_delay", TokenKind::ExtDelay},
    {"PRINT USING", TokenKind::KwPrintUsing},
    {"input using", TokenKind::KwInputUsing},
    {"PRINT  USING", std::nullopt},
    {"PRINTUSING", std::nullopt},
    {"CHR", std::nullopt},
    {"GO", std::nullopt},
    {"#", std::nullopt},
    {"$STATIC", std::nullopt},
    {"", std::nullopt},
    {"PRINTX", std::nullopt},
};

TEST(KeywordTable, LookupIgnoresCase) {
    for (const auto& row : kKeywordRows) EXPECT_EQ(get_keyword_from_string(row.word), row.kind) << row.word;
}

TEST(KeywordTable, EveryEntryIsFoundInAnyCaseAndNoneIsALogicalKeywordKind) {
    const auto& map = get_keywords();
    // With an empty map the loop would pass without checking anything.
    ASSERT_FALSE(map.empty());
    for (const auto& [word, kind] : map) {
        std::string lower(word);
        // The cast matters because tolower is undefined for negative char values.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(get_keyword_from_string(lower), kind) << word;
        // Operator words give the operator kinds, AND giving And and not KwAnd, so a parser must
        // not wait for these kinds from the table.
        for (TokenKind never :
             {TokenKind::KwAnd, TokenKind::KwEqv, TokenKind::KwImp, TokenKind::KwMod, TokenKind::KwNot, TokenKind::KwOr,
              TokenKind::KwXor, TokenKind::KwGo, TokenKind::Hash, TokenKind::MetaInclude})
            EXPECT_NE(kind, never) << word;
    }
}

TEST(KeywordTable, BaseTypeFallsBackToIdentifier) {
    EXPECT_EQ(get_keyword_base_type("FOO"), TokenKind::Identifier);
    EXPECT_EQ(get_keyword_base_type("_width"), TokenKind::ExtWidth);
}

// Takes the name without its dollar sign and matches it whole: CHR is accepted, but CHR$, LEF and
// LEFTX are not.
TEST(KeywordTable, SuffixedFunctionNames) {
    for (const char* yes : {"chr", "CHR", "Left", "mksmbf", "CVDMBF", "VARPTR", "string"})
        EXPECT_TRUE(is_keyword_with_suffix(yes)) << yes;
    for (const char* no : {"CHR$", "PRINT", "", "LEF", "LEFTX"}) EXPECT_FALSE(is_keyword_with_suffix(no)) << no;
}

// Starts at 5381, then multiplies by 33 and adds the lower-case byte, so "a" gives 177573 + 97 =
// 177670. Bytes 0xC9 and 0xE9 differ by 0x20 just as ASCII cases do, yet must stay distinct in
// both hash and equality, which have to agree.
TEST(KeywordTable, HashFoldsOnlyAsciiCapitals) {
    CaseInsensitiveHash h;
    EXPECT_EQ(h(""), 5381u);
    EXPECT_EQ(h("a"), 5381u * 33 + 'a');
    EXPECT_EQ(h("PRINT"), h("print"));
    EXPECT_NE(h("\xC9"), h("\xE9"));
    CaseInsensitiveEqual eq;
    EXPECT_TRUE(eq("Print", "pRINT"));
    EXPECT_FALSE(eq("PRINT", "PRINTS"));
    EXPECT_FALSE(eq("\xC9", "\xE9"));
}

}  // namespace
