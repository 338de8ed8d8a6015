// OPEN, CLOSE, WRITE and LINE INPUT: the statements that keep a literal file number apart from
// an expression one. The record, device and file-system statements are in parse_file_cmds.cpp.
#include <cctype>

#include "parser/parser.h"

namespace ts::parser {

using lexer::TokenKind;

namespace {

// A file number read as an expression: a literal goes to `number`, anything else to `expr`.
template <typename Number>
void read_file_number(Parser& p, Number& number, ExprPtr& expr) {
    ExprPtr e = p.parse_expression(0);
    int32_t value = 0;
    if (literal_file_number(e, value)) {
        number = value;
        return;
    }
    expr = std::move(e);
}

// The file name as text: a string literal's text, an identifier's name, else the rendering.
std::string file_name_text(const ExprPtr& e) {
    if (!e) return {};
    if (auto* s = ast::try_as<ast::StringLiteralExpr>(e.get())) return s->value;
    if (auto* id = ast::try_as<ast::IdentifierExpr>(e.get())) return id->name;
    return e->to_string();
}

bool at_list_end(const Parser& p) { return p.is_eof() || p.check_any({TokenKind::Newline, TokenKind::Colon}); }

// Mode of the short OPEN form, by the first letter of the mode text; -1 for an unknown letter.
int short_open_mode(const std::string& mode) {
    if (mode.empty()) return 3;
    switch (std::toupper(static_cast<unsigned char>(mode[0]))) {
    case 'A': return 2;
    case 'B': return 4;
    case 'I': return 0;
    case 'O': return 1;
    case 'R': return 3;
    default: return -1;
    }
}

// OPEN mode, [#]n, file [, length]  (after OPEN)
void parse_short_open(Parser& p, ast::OpenStmt& node) {
    std::string mode = p.current().text;
    lexer::SourceLocation mode_at = p.location();
    p.advance();
    p.advance();
    p.match(TokenKind::Hash);
    read_file_number(p, node.file_number, node.file_number_expr);
    p.expect(TokenKind::Comma, "Expected ','");
    node.file_name_expr = p.parse_expression(0);
    node.file_name = file_name_text(node.file_name_expr);
    if (p.match(TokenKind::Comma)) node.record_length = p.parse_expression(0);
    int m = short_open_mode(mode);
    if (m < 0) {
        p.report_error("Unknown OPEN mode \"" + mode + "\"", mode_at);
        m = 3;
    }
    node.mode = static_cast<uint32_t>(m);
}

// OPEN file [FOR mode] [ACCESS access] [SHARED | LOCK lock] AS [#]n [LEN = length]  (after OPEN)
void parse_keyword_open(Parser& p, ast::OpenStmt& node) {
    node.file_name_expr = p.parse_expression(0);
    node.file_name = file_name_text(node.file_name_expr);
    if (p.match(TokenKind::KwFor)) {
        if (p.match(TokenKind::KwInput)) node.mode = 0;
        else if (p.match(TokenKind::KwOutput)) node.mode = 1;
        else if (p.match(TokenKind::KwAppend)) node.mode = 2;
        else if (p.match(TokenKind::KwRandom)) node.mode = 3;
        else if (p.match(TokenKind::KwBinary)) node.mode = 4;
    }
    if (p.match(TokenKind::KwAccess)) {
        if (p.match(TokenKind::KwRead)) node.access = p.match(TokenKind::KwWrite) ? 3u : 1u;
        else if (p.match(TokenKind::KwWrite)) node.access = 2u;
    }
    if (p.match(TokenKind::KwShared)) {
        node.lock = 1u;
    } else if (p.match(TokenKind::KwLock)) {
        if (p.match(TokenKind::KwShared)) node.lock = 1u;
        else if (p.match(TokenKind::KwRead)) node.lock = p.match(TokenKind::KwWrite) ? 4u : 2u;
        else if (p.match(TokenKind::KwWrite)) node.lock = 3u;
    }
    p.expect(TokenKind::KwAs, "Expected AS");
    p.match(TokenKind::Hash);
    read_file_number(p, node.file_number, node.file_number_expr);
    if (p.match(TokenKind::KwLen)) {
        p.expect(TokenKind::Equal, "Expected '='");
        node.record_length = p.parse_expression(0);
    }
}

}  // namespace

// OPEN file [FOR mode] ... AS [#]n [LEN = length]  |  OPEN mode, [#]n, file [, length]
StmtPtr Parser::parse_open() {
    auto node = std::make_unique<ast::OpenStmt>();
    lexer::SourceLocation start = location();
    advance();
    if (check(TokenKind::StringLit) && peek(1).kind == TokenKind::Comma) parse_short_open(*this, *node);
    else parse_keyword_open(*this, *node);
    node->span = span_from(start);
    return node;
}

// CLOSE [[#]n {, [#]n}]
StmtPtr Parser::parse_close() {
    auto node = node_at<ast::CloseStmt>(*this);
    advance();
    if (at_list_end(*this)) return node;
    do {
        match(TokenKind::Hash);
        ExprPtr e = parse_expression(0);
        int32_t number = 0;
        if (literal_file_number(e, number)) node->file_numbers.push_back(number);
        else node->file_number_exprs.push_back(std::move(e));
    } while (match(TokenKind::Comma));
    return node;
}

// WRITE [#n,] [expression {, expression}]
StmtPtr Parser::parse_write() {
    auto node = std::make_unique<ast::WriteStmt>();
    lexer::SourceLocation start = location();
    advance();
    if (match(TokenKind::Hash)) {
        ExprPtr file = parse_expression(0);
        if (!literal_output_file_number(file, node->file_number)) node->file_number_expr = std::move(file);
        expect(TokenKind::Comma, "Expected ','");
    }
    if (!at_list_end(*this) && !check(TokenKind::KwElse)) {
        do {
            node->items.push_back(parse_expression(0));
        } while (match(TokenKind::Comma));
    }
    node->span = span_from(start);
    return node;
}

// LINE INPUT [;] ["prompt" {;|,}] variable  |  LINE INPUT #n, variable
StmtPtr Parser::parse_line_input() {
    auto node = node_at<ast::LineInputStmt>(*this);
    advance();
    if (!match(TokenKind::KwInput)) {
        report_error("Expected INPUT after LINE", location());
        return nullptr;
    }
    if (match(TokenKind::Hash)) {
        read_file_number(*this, node->file_number, node->file_number_expr);
        match(TokenKind::Comma);
    } else if (match(TokenKind::Semicolon)) {
        node->same_line = true;
    }
    if (check(TokenKind::StringLit)) {
        auto prompt = std::make_unique<ast::StringLiteralExpr>(current().text);
        prompt->span = current_span();
        node->prompt = std::move(prompt);
        advance();
        if (!match(TokenKind::Semicolon)) match(TokenKind::Comma);
    }
    std::string text = current().text;
    node->variable = parse_primary();
    if (auto* id = ast::try_as<ast::IdentifierExpr>(node->variable.get())) node->variable_name = id->name;
    else if (auto* call = ast::try_as<ast::FunctionCallExpr>(node->variable.get())) node->variable_name = call->name;
    else node->variable_name = text;
    return node;
}

}  // namespace ts::parser
