// The built-in function rows agree with the lexer's words, and the lists made from them keep what
// the stages expect.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lexer/builtin_functions.h"
#include "lexer/lexer.h"
#include "semantic/symbol_table.h"

namespace {

using ts::lexer::BuiltinFunctionRow;
using ts::lexer::BuiltinParse;

// The kind the lexer gives the word standing as an operand.
ts::lexer::TokenKind lexed_kind(const std::string& word) {
    // In this text x is token 0, the equals sign token 1 and the word token 2, which is the one
    // returned below.
    const std::string source = "x = " + word;  // the lexer reads the text where it stands
    ts::lexer::Lexer lexer(source, "t.bas");
    std::vector<ts::lexer::Token> tokens = lexer.tokenize_all();
    return tokens.size() > 2 ? tokens[2].kind : ts::lexer::TokenKind::Eof;
}

TEST(BuiltinRows, EachRowNamesItsLexerWordAndSaneCounts) {
    // insert reports false in its second part when the name is there already, which is how a
    // repeated row shows.
    std::set<std::string> seen;
    for (const BuiltinFunctionRow& row : ts::lexer::builtin_function_rows()) {
        const std::string name = row.name;
        EXPECT_TRUE(seen.insert(name).second) << name << " has two rows";
        EXPECT_LE(row.min_args, row.max_args) << name;
        EXPECT_EQ(lexed_kind(name), row.token) << name << ": its token column is not what the lexer gives";
        if (row.token != ts::lexer::TokenKind::Identifier) {
            // Addresses are compared, not contents: if two rows had the same token, the lookup
            // could give only one of them and the check would fail for the other.
            EXPECT_EQ(ts::lexer::find_builtin_function(row.token), &row) << name << " shares its token";
        } else {
            EXPECT_TRUE(row.parse == BuiltinParse::Name || row.parse == BuiltinParse::BareCall)
                << name << ": the parser reads a plain name as a name";
        }
        EXPECT_EQ(ts::lexer::find_builtin_function(name), &row) << name;
        // The bare name is the name without its last character, as LEFT$ gives LEFT. It is looked
        // up only for rows that say they have such a form, and it must lead to the very same row.
        const std::string bare = name.substr(0, name.size() - 1);
        if (row.bare) {
            EXPECT_EQ(ts::lexer::find_builtin_function(bare), &row) << bare;
        }
    }
    // Both spellings must give the same row, so the lookup by name ignores case.
    EXPECT_EQ(ts::lexer::find_builtin_function("left$"), ts::lexer::find_builtin_function("LEFT$"));
    EXPECT_EQ(ts::lexer::find_builtin_function("DATE"), nullptr) << "DATE$ has no bare form";
    // The token's name and the row's name differ here: KwEri leads to the row called ERL. Making
    // one side a std::string compares the text, not two pointers.
    EXPECT_EQ(ts::lexer::find_builtin_function(ts::lexer::TokenKind::KwEri)->name, std::string("ERL"));
}

TEST(BuiltinRows, SemanticTypesComeFromTheRows) {
    // These names are kept for the last loop, which checks that the resolver's own list repeats
    // none of them. EOF must therefore be missing here if the resolver's list is to hold it.
    std::set<std::string> core;
    for (const auto& builtin : ts::semantic::core_builtin_functions()) core.insert(builtin.name);
    EXPECT_TRUE(core.count("MID$") && core.count("TIMER") && !core.count("EOF"));
    ts::semantic::SymbolTable table;
    // The lower-case name must find the symbol in a table that nothing has been added to since it
    // was made.
    const ts::semantic::Symbol* val = table.lookup("val");
    ASSERT_NE(val, nullptr);
    EXPECT_EQ(val->type->to_string(), "SINGLE") << "analysis keeps its own type where the lowering's differs";
    for (const auto& builtin : ts::semantic::resolver_builtin_functions())
        EXPECT_FALSE(core.count(builtin.name)) << builtin.name << " is registered twice";
}

TEST(BuiltinRows, CountsAreSaidAsAPersonWould) {
    const auto* left = ts::lexer::find_builtin_function("LEFT$");
    const auto* mid = ts::lexer::find_builtin_function("MID$");
    const auto* timer = ts::lexer::find_builtin_function("TIMER");
    const auto* message = ts::lexer::find_builtin_function("_MESSAGEBOX");
    // The rows are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(left && mid && timer && message);
    // Equal limits give one number, limits one apart are joined with "or", a wider range with
    // "to", and a limit of zero is said as "no".
    EXPECT_EQ(ts::lexer::builtin_argument_counts(*left), "takes 2 arguments");
    EXPECT_EQ(ts::lexer::builtin_argument_counts(*mid), "takes 2 or 3 arguments");
    EXPECT_EQ(ts::lexer::builtin_argument_counts(*timer), "takes no arguments");
    EXPECT_EQ(ts::lexer::builtin_argument_counts(*message), "takes 2 to 5 arguments");
}

}  // namespace
