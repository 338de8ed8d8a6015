// SUB and FUNCTION definitions. A procedure body records its top-level line numbers and labels in
// the procedure's own maps, so each procedure is a label scope of its own.
#include <utility>

#include "parser/parser.h"

namespace ts::parser {

using lexer::TokenKind;

namespace {

// Parses a procedure body into `node`'s body and maps, with the parser state of a procedure.
template <typename Node>
void parse_procedure_body(Parser& p, Node& node) {
    bool saved_block = p.in_block;
    bool saved_in_proc = p.in_procedure;
    std::string saved_name = std::move(p.current_procedure);
    LineMap* saved_lines = p.current_line_map;
    LabelMap* saved_labels = p.current_label_map;
    p.current_line_map = &node.line_map;
    p.current_label_map = &node.label_map;
    p.in_block = false;
    p.in_procedure = true;
    p.current_procedure = node.name;
    Parser::LabelsSeen saved_seen = std::exchange(p.labels_seen, {});
    node.body = p.parse_statement_list({TokenKind::KwEnd}, &node.line_map, &node.label_map);
    p.labels_seen = std::move(saved_seen);
    p.in_block = saved_block;
    p.in_procedure = saved_in_proc;
    p.current_procedure = std::move(saved_name);
    p.current_line_map = saved_lines;
    p.current_label_map = saved_labels;
}

template <typename Param, typename ReadParam>
void parse_parameter_list(Parser& p, std::vector<Param>& params, ReadParam read) {
    if (!p.match(TokenKind::LParen)) return;
    while (!p.check(TokenKind::RParen) && !p.is_eof()) {
        params.push_back(read());
        if (!p.match(TokenKind::Comma)) break;
    }
    p.expect(TokenKind::RParen, "Expected ')'");
}

}  // namespace

// Only the program's own list makes its definitions: one inside a procedure or a block would be
// parsed and never made, and a call of it would fail only at link time.
void Parser::refuse_nested_definition(std::string_view what, const lexer::SourceLocation& at) {
    if (statement_depth <= 1) return;
    report_error(std::string(what) + " belongs at module level, not inside " +
                     (in_procedure ? "a SUB or FUNCTION" : "another statement"),
                 at);
}

// SUB name [(params)] [STATIC] ... END SUB
StmtPtr Parser::parse_sub() {
    auto node = std::make_unique<ast::SubStmt>();
    lexer::SourceLocation start = location();
    refuse_nested_definition("SUB", start);
    BlockScope scope(*this, Block::Sub, current().line_index);
    advance();
    node->name = current().text;
    const lexer::SourceLocation at = location();
    expect(TokenKind::Identifier, "Expected procedure name");
    node->name_span = span_from(at);
    parse_parameter_list(*this, node->params, [&] { return parse_parameter(); });
    node->is_static = match(TokenKind::KwStatic);
    parse_procedure_body(*this, *node);
    close_block(TokenKind::KwSub, "SUB without END SUB", start);
    node->span = span_from(start);
    return node;
}

// FUNCTION name[suffix] [(params)] [AS type] [STATIC] ... END FUNCTION
StmtPtr Parser::parse_function() {
    auto node = std::make_unique<ast::FunctionStmt>();
    lexer::SourceLocation start = location();
    refuse_nested_definition("FUNCTION", start);
    BlockScope scope(*this, Block::Function, current().line_index);
    advance();
    node->name = current().text;
    lexer::TypeSuffix suffix = current().suffix;
    const lexer::SourceLocation at = location();
    expect(TokenKind::Identifier, "Expected function name");
    node->name_span = span_from(at);
    parse_parameter_list(*this, node->params, [&] { return parse_function_parameter(); });
    node->return_type = parse_as_clause();
    if (!node->return_type) node->return_type = default_type_for(node->name, suffix);
    node->is_static = match(TokenKind::KwStatic);
    parse_procedure_body(*this, *node);
    close_block(TokenKind::KwFunction, "FUNCTION without END FUNCTION", start);
    node->span = span_from(start);
    return node;
}

}  // namespace ts::parser
