// The editor's fixed keyword list and the info bar's fixed table of syntax hints.
#include <gtest/gtest.h>

#include <string>

#include "editor/keyword_hints.h"
#include "editor/keywords.h"

namespace {

// 318 words in ASCII order, each once: 220 that begin with a letter, then 98 that begin with '_'.
TEST(KeywordList, HoldsItsWordsInAsciiOrder) {
    size_t letters = 0, underscores = 0;
    for (const char* const* k = g_kw_list; *k; ++k) {
        ++((*k)[0] == '_' ? underscores : letters);
        if (k[1]) EXPECT_LT(std::string(k[0]), std::string(k[1])) << "the list is in ASCII order, each word once";
    }
    EXPECT_EQ(letters, 220u);
    EXPECT_EQ(underscores, 98u);
    init_keywords();
    for (const char* word : {"OPTION", "CDECL", "SEG", "_TRIM$", "_WIDTH"}) EXPECT_TRUE(is_keyword(word)) << word;
    for (const char* word : {"IOCTL", "_TRIM", "_MOUSEWHEEL", "CCUR", "MSGBOX"}) EXPECT_FALSE(is_keyword(word)) << word;
}

// 266 rows searched in order: ABS first, _HEIGHT last; a word without a row shows no hint.
TEST(KeywordHints, HoldTheirRowsInTheirOrder) {
    size_t rows = 0;
    for (const KeywordHint* k = g_kwhelp; k->keyword; ++k) ++rows;
    ASSERT_EQ(rows, 266u);
    EXPECT_STREQ(g_kwhelp[0].keyword, "ABS");
    EXPECT_STREQ(g_kwhelp[rows - 1].keyword, "_HEIGHT");
    EXPECT_STREQ(keyword_hint("mid$"), "MID$(stringexpression$, start%[, length%])     ' function");
    EXPECT_STREQ(keyword_hint("$INCLUDE"), "'$INCLUDE: 'filename'");
    for (const char* word : {"OPTION", "IOCTL", "_PI", "MSGBOX"}) EXPECT_EQ(keyword_hint(word), nullptr) << word;
}

}  // namespace
