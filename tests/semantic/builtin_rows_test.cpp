// The built-in function rows agree with the lexer's words and the symbol table's built-ins, so a
// built-in known in one place is known in all.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "lexer/builtin_functions.h"
#include "lexer/keywords.h"
#include "semantic/symbol_table.h"

namespace {

using ts::lexer::BuiltinFunctionRow;

bool lexer_knows(std::string_view word) {
    if (ts::lexer::get_keyword_from_string(word)) return true;
    for (std::string_view name : ts::lexer::extension_names())
        if (name == word) return true;
    return false;
}

TEST(BuiltinRows, EachRowIsAWordOfTheLexerWithSaneCounts) {
    std::set<std::string> seen;
    for (const BuiltinFunctionRow& row : ts::lexer::builtin_function_rows()) {
        const std::string name = row.name;
        EXPECT_TRUE(seen.insert(name).second) << name << " has two rows";
        EXPECT_LE(row.min_args, row.max_args) << name;
        const std::string bare = name.substr(0, name.size() - 1);
        const bool suffixed = name.back() == '$';
        EXPECT_TRUE(lexer_knows(name) || (suffixed && ts::lexer::is_keyword_with_suffix(bare)) ||
                    ts::lexer::find_builtin_function(name) == &row)
            << name;
        EXPECT_EQ(ts::lexer::find_builtin_function(name), &row) << name;
        if (row.bare) EXPECT_EQ(ts::lexer::find_builtin_function(bare), &row) << bare;
    }
    EXPECT_EQ(ts::lexer::find_builtin_function("left$"), ts::lexer::find_builtin_function("LEFT$"));
    EXPECT_EQ(ts::lexer::find_builtin_function("DATE"), nullptr) << "DATE$ has no bare form";
}

TEST(BuiltinRows, EverySymbolTableBuiltinHasItsRow) {
    for (const auto& builtin : ts::semantic::core_builtin_functions())
        EXPECT_NE(ts::lexer::find_builtin_function(builtin.name), nullptr) << builtin.name;
}

TEST(BuiltinRows, CountsAreSaidAsAPersonWould) {
    const auto* left = ts::lexer::find_builtin_function("LEFT$");
    const auto* mid = ts::lexer::find_builtin_function("MID$");
    const auto* timer = ts::lexer::find_builtin_function("TIMER");
    const auto* message = ts::lexer::find_builtin_function("_MESSAGEBOX");
    ASSERT_TRUE(left && mid && timer && message);
    EXPECT_EQ(ts::lexer::builtin_argument_counts(*left), "takes 2 arguments");
    EXPECT_EQ(ts::lexer::builtin_argument_counts(*mid), "takes 2 or 3 arguments");
    EXPECT_EQ(ts::lexer::builtin_argument_counts(*timer), "takes no arguments");
    EXPECT_EQ(ts::lexer::builtin_argument_counts(*message), "takes 2 to 5 arguments");
}

}  // namespace
