// Assignment (with its two look-alikes: a control method call and a SUB call without CALL),
// INPUT, READ and FIELD.
#include <cctype>

#include "parser/parser.h"

namespace ts::parser {

using lexer::TokenKind;

namespace {

bool at_line_end(const Parser& p) {
    return p.is_eof() || p.check_any({TokenKind::Colon, TokenKind::Newline, TokenKind::KwElse});
}

}  // namespace

// [LET] target = value   |   object.method [args]   |   name(args)   (the last two without LET)
StmtPtr Parser::parse_let_or_assignment() {
    auto let = std::make_unique<ast::LetStmt>();
    lexer::SourceLocation start = location();
    let->has_let = match(TokenKind::KwLet);
    // A name the lexer took apart at its periods (a record or a control) may read object.member(...).
    const bool split_name = check(TokenKind::Identifier) && std::string(current().text).find('.') == std::string::npos;
    let->target = parse_primary();
    if (!let->target) {
        report_error("Expected variable name", location());
        advance();
        return nullptr;
    }
    if (!check(TokenKind::Equal) && !let->has_let) {
        if (auto* member = ast::try_as<ast::MemberAccessExpr>(let->target.get())) {
            if (auto* object = ast::try_as<ast::IdentifierExpr>(member->object.get())) {
                auto method = std::make_unique<ast::GuiMethodStmt>();
                method->span = span_from(start);
                method->object = object->name;
                method->method = member->member;
                bool paren = match(TokenKind::LParen);
                while (!at_line_end(*this) && !check(TokenKind::RParen)) {
                    if (ExprPtr arg = parse_expression(0)) method->args.push_back(std::move(arg));
                    if (!match(TokenKind::Comma)) break;
                }
                if (paren) expect(TokenKind::RParen, "Expected ')'");
                return method;
            }
        }
        auto* call_expr = ast::try_as<ast::FunctionCallExpr>(let->target.get());
        const size_t dot = call_expr ? call_expr->name.find('.') : std::string::npos;
        if (call_expr && split_name && dot != std::string::npos &&
            call_expr->name.find('.', dot + 1) == std::string::npos) {
            // object.method(args) without '=': a control's method, as object.method args is
            auto method = std::make_unique<ast::GuiMethodStmt>();
            method->span = span_from(start);
            method->object = call_expr->name.substr(0, dot);
            method->method = call_expr->name.substr(dot + 1);
            method->args = std::move(call_expr->arguments);
            return method;
        }
        if (call_expr) {
            auto call = std::make_unique<ast::CallStmt>();
            call->span = call_expr->span;
            call->name = call_expr->name;
            call->args = std::move(call_expr->arguments);
            return call;
        }
    }
    expect(TokenKind::Equal, "Expected '='");
    let->value = parse_expression(0);
    let->span = span_from(start);
    return let;
}

namespace {

// target {, target}: variables of INPUT and READ, each with the name it is known by.
void parse_targets(Parser& p, std::vector<std::string>& names, ast::ExprList& targets) {
    for (;;) {
        std::string name = p.current().text;
        ExprPtr target;
        if (p.check(TokenKind::Identifier)) {
            target = p.parse_primary();
            if (auto* id = ast::try_as<ast::IdentifierExpr>(target.get())) name = id->name;
            else if (auto* call = ast::try_as<ast::FunctionCallExpr>(target.get())) name = call->name;
        } else {
            p.report_error("Expected variable name", p.location());
            p.advance();
        }
        names.push_back(std::move(name));
        targets.push_back(std::move(target));
        if (!p.match(TokenKind::Comma)) return;
    }
}

}  // namespace

// INPUT [; | #file,] ["prompt" (; | ,)] target {, target}
StmtPtr Parser::parse_input() {
    auto node = std::make_unique<ast::InputStmt>();
    lexer::SourceLocation start = location();
    advance();
    if (match(TokenKind::Hash)) {
        ExprPtr file = parse_expression(0);
        int32_t number = 0;
        if (literal_file_number(file, number)) node->file_number = number;
        else node->file_number_expr = std::move(file);
        expect(TokenKind::Comma, "Expected ','");
    } else if (match(TokenKind::Semicolon)) {
        node->same_line = true;
    }
    if (check(TokenKind::StringLit)) {
        node->prompt = current().text;
        advance();
        if (match(TokenKind::Semicolon)) node->question_mark = true;
        else if (match(TokenKind::Comma)) node->question_mark = false;
    }
    parse_targets(*this, node->names, node->targets);
    node->span = span_from(start);
    return node;
}

// READ target {, target}
StmtPtr Parser::parse_read() {
    auto node = std::make_unique<ast::ReadStmt>();
    node->span = current_span();
    advance();
    parse_targets(*this, node->names, node->targets);
    return node;
}

namespace {

// The name after FIELD's AS, whatever its token: an identifier, or with subscripts the call node
// that holds them; a number or a string stays the literal it is, and a sign or the end of the
// line the text it is, for the check of FIELD's variables to refuse.
ExprPtr field_variable(Parser& p) {
    if (p.check_any({TokenKind::IntegerLit, TokenKind::LongLit, TokenKind::SingleLit, TokenKind::DoubleLit,
                     TokenKind::HexLit, TokenKind::OctalLit, TokenKind::StringLit}))
        return p.parse_primary();
    const std::string& text = p.current().text;
    if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_')) {
        auto sign = node_at<ast::StringLiteralExpr>(p);
        sign->value = text;
        p.advance();
        return sign;
    }
    auto id = node_at<ast::IdentifierExpr>(p);
    id->name = p.current().text;
    id->suffix = p.current().suffix;
    p.advance();
    if (!p.match(TokenKind::LParen)) return id;
    auto call = std::make_unique<ast::FunctionCallExpr>();
    call->name = id->name;
    call->span = id->span;
    p.parse_parenthesised([&] { call->arguments.push_back(p.parse_expression(0)); });
    return call;
}

}  // namespace

// FIELD [#]file, width AS name[(subscripts)] {, width AS name[(subscripts)]}
StmtPtr Parser::parse_field() {
    auto node = std::make_unique<ast::FieldStmt>();
    lexer::SourceLocation start = location();
    advance();
    match(TokenKind::Hash);
    node->file_number = parse_expression(1);
    expect(TokenKind::Comma, "Expected ','");
    do {
        ast::FieldStmt::FieldVar field;
        field.width = parse_expression(0);
        expect(TokenKind::KwAs, "Expected AS");
        field.name = current().text;
        field.variable = field_variable(*this);
        node->fields.push_back(std::move(field));
    } while (match(TokenKind::Comma));
    node->span = span_from(start);
    return node;
}

}  // namespace ts::parser
