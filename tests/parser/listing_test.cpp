// The driver's reports over parsed programs: the --emit-ast listing and the statement-node count.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "driver/basic_compiler.h"
#include "parse_helpers.h"

namespace {

// Binary mode keeps line endings as they are, so comparisons are exact. A file that cannot be
// opened yields an empty string and no error, which callers have to check themselves.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Standard output is captured only around print_ast(). Google Test allows one capture at a time,
// so each one has to be fetched before the next begins.
std::string listing(ts::ast::Program* program) {
    BasicCompiler compiler;
    testing::internal::CaptureStdout();
    compiler.print_ast(program);
    return testing::internal::GetCapturedStdout();
}

// One program with every construct of the core statements parses without a message, and its
// listing names each top-level statement.
TEST(Listing, RepresentativeProgram) {
    std::string source = read_file(PARSER_TEST_DATA "/constructs.bas");
    // Without this check a missing data file would be parsed as an empty program, and the failure
    // would show up as a confusing listing difference.
    ASSERT_FALSE(source.empty());
    auto p = parser_test::parse(source);
    EXPECT_EQ(p.messages, std::vector<std::string>{});
    // The listing is compared byte for byte, so a change to the format of print_ast() needs the
    // stored file updated too.
    EXPECT_EQ(listing(p.program.get()), read_file(PARSER_TEST_DATA "/constructs.ast"));
}

TEST(Listing, EmptyProgramIsTheHeaderAlone) {
    auto p = parser_test::parse("");
    EXPECT_EQ(listing(p.program.get()),
              "\n+--------------------------------------------------------------+\n"
              "|                           AST OUTPUT                         |\n"
              "+--------------------------------------------------------------+\n\n");
}

TEST(Listing, NamesOnlyTheListedKinds) {
    auto p = parser_test::parse("SWAP a, b\nPRINT 1\nSELECT CASE x\nEND SELECT\n");
    std::string text = listing(p.program.get());
    // The search from the back finds the end of the header box; adding 3 skips the plus sign and
    // both line ends, leaving the statement lines alone.
    EXPECT_EQ(text.substr(text.rfind("+\n\n") + 3), "Statement\nPRINT\nStatement\n");
}

struct CountCase {
    const char* source;
    int64_t nodes;
};

class NodeCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(NodeCount, CountsNestedStatements) {
    auto p = parser_test::parse(GetParam().source);
    // The streamed text is evaluated only when the assertion fails, so front() is not called on
    // the empty list of a good parse.
    ASSERT_EQ(p.errors, 0u) << p.messages.front();
    BasicCompiler compiler;
    EXPECT_EQ(compiler.count_ast_nodes(p.program.get()), GetParam().nodes);
}

// A statement counts one plus the statements in its bodies. The second program has x = 1, FOR, its
// two assignments and PRINT, which makes 5: NEXT adds nothing. ELSEIF, ELSE and CASE add nothing
// either, only what stands inside them.
INSTANTIATE_TEST_SUITE_P(
    Programs, NodeCount,
    ::testing::Values(CountCase{"", 0}, CountCase{"x = 1\nFOR i = 1 TO 2\na = 1\nb = 2\nNEXT\nPRINT\n", 5},
                      CountCase{"IF x THEN\na = 1\nELSEIF y THEN\nb = 1\nELSE\nc = 1\nEND IF\n", 4},
                      CountCase{"SUB s\nWHILE x\na = 1\nWEND\nEND SUB\n", 3},
                      CountCase{"SELECT CASE x\nCASE 1, 2\na = 1\nCASE ELSE\nb = 1\nEND SELECT\n", 3},
                      CountCase{"DO\nDO\na = 1\nLOOP\nLOOP\n", 3}));

TEST(Statistics, EveryLineOfTheBoxIs64Wide) {
    BasicCompiler compiler;
    compiler.line_count = 12;
    compiler.token_count = 345;
    compiler.lex_seconds = 0.0004;
    compiler.total_seconds = 0.125;
    testing::internal::CaptureStdout();
    compiler.print_stats();
    std::istringstream out(testing::internal::GetCapturedStdout());
    std::vector<std::string> lines;
    // getline() drops the line end, and a final newline produces no extra empty entry, so the 16
    // below are the printed lines.
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "");
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 64u) << i;
    // Position 0 is the border of the box; the next 34 characters hold the label and the
    // right-aligned value. Times have three decimals, so 0.0004 shows as 0.000s.
    EXPECT_EQ(lines[4].substr(1, 34), "  Lines processed:              12");
    EXPECT_EQ(lines[11].substr(1, 34), "  Lexical analysis:         0.000s");
    EXPECT_EQ(lines[14].substr(1, 34), "  TOTAL TIME:               0.125s");
}

// A null statement counts as one, not zero.
TEST(NodeCount, AbsentStatementCountsOne) { EXPECT_EQ(count_ast_stmt_nodes(nullptr), 1); }

}  // namespace
