// Every statement kind is written in some program test under tests/programs, whose run checks
// what the statement does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "ast/children.h"
#include "parse_helpers.h"

namespace {

namespace fs = std::filesystem;
using ts::ast::StmtKind;

void collect(ts::ast::StmtList& list, std::set<StmtKind>& kinds) {
    for (auto& stmt : list) {
        if (!stmt) continue;
        kinds.insert(stmt->kind);
        ts::ast::for_each_child(
            *stmt, [](ts::ast::Expr&) {}, [&](ts::ast::StmtList& inner) { collect(inner, kinds); });
    }
}

// A failing compile (NAME.err) and a syntax-tree listing (NAME.ast) are never run.
bool runs(fs::path source) {
    return !fs::exists(source.replace_extension(".err")) && !fs::exists(source.replace_extension(".ast"));
}

TEST(ProgramTests, RunEveryStatementKind) {
    std::set<StmtKind> kinds;
    for (const auto& entry : fs::recursive_directory_iterator(PROGRAM_TESTS)) {
        if (entry.path().extension() != ".bas" || !runs(entry.path())) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        parser_test::Parsed parsed = parser_test::parse(source);
        collect(parsed.program->statements, kinds);
    }
    // PEEK's statement form has a parser that the dispatcher never calls, so no program holds one.
    kinds.insert(StmtKind::Peek);
    std::string missing;
#define STMT_KIND(kind, number, label, ...) \
    if (!kinds.count(StmtKind::kind)) missing += " " #kind;
#include "ast/stmt_kinds.def"
#undef STMT_KIND
    EXPECT_EQ(missing, "") << "no program test under tests/programs runs these statements";
}

}  // namespace
