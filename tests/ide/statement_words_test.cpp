// Every statement the compiler knows has its word in the editor: capitalised and with a hint.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "keyword_hints.h"
#include "keywords.h"
#include "lexer/builtin_functions.h"
#include "lexer/keywords.h"

namespace {

// The first word of each statement's name in messages ("LINE" of "LINE INPUT"), where the
// compiler reads that word as a keyword; names that are descriptions ("assignment", "ON event")
// are left out.
std::vector<std::string> statement_words() {
    std::vector<std::string> words;
    for (std::string name : {
#define STMT_KIND(kind, number, label, ...) std::string(label),
#include "ast/stmt_kinds.def"
#undef STMT_KIND
         }) {
        std::string word = name.substr(0, name.find(' '));
        bool keyword = true;
        for (char c : name)
            if (std::islower(static_cast<unsigned char>(c))) keyword = false;
        if (keyword && ts::lexer::get_keyword_from_string(word)) words.push_back(word);
    }
    return words;
}

TEST(StatementWords, EveryStatementKeywordIsCapitalisedAndHinted) {
    init_keywords();
    const std::vector<std::string> words = statement_words();
    ASSERT_GT(words.size(), 80u);
    for (const std::string& word : words) {
        EXPECT_TRUE(is_keyword(word)) << word << " is not in the editor's keyword list";
        EXPECT_NE(keyword_hint(word.c_str()), nullptr) << word << " has no hint in ide/keyword_hints.def";
    }
}

// The editor capitalises every built-in function the compiler knows.
TEST(KeywordList, TakesEveryBuiltinFunction) {
    init_keywords();
    for (const ts::lexer::BuiltinFunctionRow& row : ts::lexer::builtin_function_rows())
        EXPECT_TRUE(is_keyword(row.name)) << row.name;
    EXPECT_TRUE(is_keyword("_TRIM")) << "an underscore word without its suffix";
}

// The info bar shows the syntax of every built-in function, a line that writes its name.
TEST(KeywordHints, EveryBuiltinFunctionHasOne) {
    for (const ts::lexer::BuiltinFunctionRow& row : ts::lexer::builtin_function_rows()) {
        const char* hint = keyword_hint(row.name);
        if (!hint) {
            ADD_FAILURE() << row.name << " has no hint in ide/keyword_hints.def";
            continue;
        }
        EXPECT_NE(std::string(hint).find(row.name), std::string::npos) << row.name << ": " << hint;
    }
}

// A word's hint is all the editor needs to capitalise the word and offer it.
TEST(KeywordList, TakesEveryHintedWordInAsciiOrder) {
    init_keywords();
    for (const KeywordHint* k = g_kwhelp; k->keyword; ++k)
        if (k->keyword[0] != '$') {
            EXPECT_TRUE(is_keyword(k->keyword)) << k->keyword;
        }
    for (const char* const* k = g_kw_list; k[0] && k[1]; ++k)
        EXPECT_LT(std::string(k[0]), std::string(k[1])) << "the list is in ASCII order, each word once";
}

}  // namespace
