// The verbose statistics box (-V) and the syntax-tree listing (--emit-ast). The listing prints one
// line per top-level statement: the word of eleven kinds (LET, IF, FOR ...) and "Statement" for
// every other. The statistics count statement nodes, nested ones included.
#include <cstdio>
#include <iostream>
#include <string>

#include "ast/ast.h"
#include "driver/basic_compiler.h"
#include "driver/report_boxes.h"

namespace ast = ts::ast;

namespace {

// Recurses with count_ast_stmt_nodes: this sums a list, that one adds a statement to the lists
// nested in it. A null entry still adds 1.
int64_t count_body(const ast::StmtList& body) {
    int64_t n = 0;
    for (const auto& s : body) n += count_ast_stmt_nodes(s.get());
    return n;
}

// Two spaces, the label padded to 22 columns and the value right-aligned in 10 give 34 characters.
// A longer label or value widens the row, and snprintf cuts it at 127 characters.
std::string row(const std::string& label, const std::string& value) {
    char text[128];
    std::snprintf(text, sizeof text, "  %-22s%10s", label.c_str(), value.c_str());
    return text;
}

// Rounds to milliseconds: 0.0126 becomes "0.013s", and a stage under half a millisecond shows
// "0.000s".
std::string seconds_text(double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3fs", seconds);
    return text;
}

const char* kind_word(ast::StmtKind kind) {
    switch (kind) {
    case ast::StmtKind::Let: return "LET";
    case ast::StmtKind::If: return "IF";
    case ast::StmtKind::For: return "FOR";
    case ast::StmtKind::While: return "WHILE";
    case ast::StmtKind::Do: return "DO";
    case ast::StmtKind::Goto: return "GOTO";
    case ast::StmtKind::Gosub: return "GOSUB";
    case ast::StmtKind::Print: return "PRINT";
    case ast::StmtKind::Dim: return "DIM";
    case ast::StmtKind::Sub: return "SUB";
    case ast::StmtKind::Function: return "FUNCTION";
    default: return "Statement";
    }
}

}  // namespace

// Counts the statement itself plus all statements in its bodies, so a FOR around two PRINTs gives
// 1 + 2 = 3.
int64_t count_ast_stmt_nodes(ast::Stmt* stmt) {
    if (stmt == nullptr) return 1;
    int64_t n = 1;
    // Expressions get an empty callback, so they add nothing to the count.
    ast::for_each_child(
        *stmt, [](ast::Expr&) {}, [&](ast::StmtList& body) { n += count_body(body); });
    return n;
}

// Without a program the count is 0, unlike a null statement, which counts as 1.
int64_t BasicCompiler::count_ast_nodes(ast::Program* program) {
    return program == nullptr ? 0 : count_body(program->statements);
}

// Prints the counters and times as the members hold them and computes none, so the stages must
// have filled them first. The total is a field of its own, not the sum of the three times above
// it.
void BasicCompiler::print_stats() {
    std::cout << "\n"
              << box_top() << "\n"
              << box_line(std::string(17, ' ') + "COMPILATION STATISTICS") << "\n"
              << box_mid() << "\n"
              << box_line(row("Lines processed:", std::to_string(line_count))) << "\n"
              << box_line(row("Tokens lexed:", std::to_string(token_count))) << "\n"
              << box_line(row("AST nodes:", std::to_string(ast_node_count))) << "\n"
              << box_line(row("IR instructions:", std::to_string(ir_instruction_count))) << "\n"
              << box_line(row("Errors:", std::to_string(error_count))) << "\n"
              << box_line(row("Warnings:", std::to_string(warning_count))) << "\n"
              << box_mid() << "\n"
              << box_line(row("Lexical analysis:", seconds_text(lex_seconds))) << "\n"
              << box_line(row("Parsing:", seconds_text(parse_seconds))) << "\n"
              << box_line(row("Semantic analysis:", seconds_text(semantic_seconds))) << "\n"
              << box_line(row("TOTAL TIME:", seconds_text(total_seconds))) << "\n"
              << box_bot() << std::endl;
}

void BasicCompiler::print_ast(ast::Program* program) {
    // The rule is 64 characters wide with its corners. The title row matches it: 27 + 10 + 25 = 62
    // characters between the bars.
    const std::string rule = "+" + std::string(62, '-') + "+";
    std::cout << "\n"
              << rule << "\n|" << std::string(27, ' ') << "AST OUTPUT" << std::string(25, ' ') << "|\n"
              << rule << "\n\n";
    // A null program still prints the heading, with no lines below it.
    if (program != nullptr)
        for (const auto& stmt : program->statements) print_ast_node(stmt.get(), 0);
    std::cout << std::flush;
}

// Indents by two spaces per depth level and does not descend into nested bodies. The depth must
// not be negative, since the cast would turn it into a huge length.
void BasicCompiler::print_ast_node(ast::Stmt* stmt, int depth) {
    if (stmt == nullptr) return;
    std::cout << std::string(static_cast<std::size_t>(2 * depth), ' ') << kind_word(stmt->kind) << "\n";
}
