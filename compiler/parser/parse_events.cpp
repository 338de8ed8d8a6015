// Event traps: KEY, ON KEY(n), ON TIMER(n), and TIMER ON/OFF/STOP. ON n GOTO/GOSUB and the other
// ON events are in parse_on.cpp.
#include "parser/parser.h"

namespace ts::parser {

using lexer::Token;
using lexer::TokenKind;

namespace {

// GOSUB|GOTO target of an event trap, into the node's four target fields.
template <typename Node>
void read_trap_handler(Parser& p, Node& node, std::string_view missing_jump) {
    if (p.match(TokenKind::KwGosub)) {
        node.is_gosub = true;
    } else if (!p.match(TokenKind::KwGoto)) {
        p.report_error(std::string(missing_jump), p.location());
        return;
    }
    const Token& t = p.current();
    if (t.kind == TokenKind::IntegerLit) {
        node.target_line = p.line_target(t);
        node.has_target_line = true;
    } else if (t.kind == TokenKind::Identifier || t.kind == TokenKind::AlphaLabel) {
        node.target_label = t.text;
        node.has_target_label = true;
    } else {
        p.report_error("Expected line number or label after GOSUB/GOTO", t.location);
        return;
    }
    p.advance();
}

// A literal interval directly followed by ")": true and `value` set.
bool literal_interval(const Parser& p, double& value) {
    const Token& t = p.current();
    if (!t.value || p.peek(1).kind != TokenKind::RParen) return false;
    switch (t.kind) {
    case TokenKind::IntegerLit: value = t.value->int_value; return true;
    case TokenKind::SingleLit: value = t.value->single_value; return true;
    case TokenKind::DoubleLit: value = t.value->double_value; return true;
    default: return false;
    }
}

// [integer literal] after TIMER ON or TIMER STOP.
int32_t optional_timer_id(Parser& p) {
    if (!is_int_literal(p.current())) return 0;
    int32_t id = p.current().value ? p.current().value->int_value : 0;
    p.advance();
    return id;
}

}  // namespace

// KEY (n) ON|OFF|STOP  |  KEY ON|OFF|LIST  |  KEY n, text  |  KEY
StmtPtr Parser::parse_key() {
    auto node = node_at<ast::KeyStmt>(*this);
    advance();
    if (match(TokenKind::LParen)) {
        node->key = parse_expression(0);
        expect(TokenKind::RParen, "Expected ')' after key number");
        if (match(TokenKind::KwOn)) node->action = 1;
        else if (match(TokenKind::KwOff)) node->action = 0;
        else if (match(TokenKind::KwStop)) node->action = 2;
        else report_error("Expected ON, OFF or STOP after KEY(n)", location());
        return node;
    }
    if (check_any({TokenKind::KwOn, TokenKind::KwOff, TokenKind::KwList})) {
        node->word = upper_ascii(current().text);
        advance();
        return node;
    }
    if (is_eof() || check_any({TokenKind::Colon, TokenKind::Newline})) {
        report_error("Expected ON, OFF, LIST or a key number after KEY", location());
        return node;
    }
    node->key = parse_expression(0);
    if (match(TokenKind::Comma)) node->text = parse_expression(0);
    else report_error("Expected ',' and the key's text after KEY n", location());
    return node;
}

// ON KEY (n) GOSUB|GOTO target  (after ON KEY)
StmtPtr Parser::parse_on_key() {
    auto node = node_at<ast::KeyEventStmt>(*this);
    expect(TokenKind::LParen, "Expected '(' after KEY");
    if (is_int_literal(current()) && peek(1).kind == TokenKind::RParen) {
        node->key_number = current().value ? current().value->int_value : 0;
        advance();
    } else {
        node->key_expr = parse_expression(0);
    }
    expect(TokenKind::RParen, "Expected ')' after key code");
    read_trap_handler(*this, *node, "Expected GOSUB or GOTO after ON KEY");
    return node;
}

// ON TIMER (interval) GOSUB|GOTO target  (after ON TIMER)
StmtPtr Parser::parse_on_timer() {
    auto node = node_at<ast::TimerEventStmt>(*this);
    expect(TokenKind::LParen, "Expected '(' after TIMER");
    if (literal_interval(*this, node->interval)) advance();
    else node->interval_expr = parse_expression(0);
    expect(TokenKind::RParen, "Expected ')' after timer interval");
    read_trap_handler(*this, *node, "Expected GOSUB or GOTO after ON TIMER");
    return node;
}

// TIMER ON [n] | TIMER OFF | TIMER STOP [n]
StmtPtr Parser::parse_timer_stmt() {
    ast::SourceSpan span = current_span();
    advance();
    if (match(TokenKind::KwOff)) {
        auto node = std::make_unique<ast::TimerOffStmt>();
        node->span = span;
        return node;
    }
    if (match(TokenKind::KwStop)) {
        auto node = std::make_unique<ast::TimerStopStmt>();
        node->span = span;
        node->timer_id = optional_timer_id(*this);
        return node;
    }
    if (match(TokenKind::KwOn)) {
        auto node = std::make_unique<ast::TimerOnStmt>();
        node->span = span;
        node->timer_id = optional_timer_id(*this);
        return node;
    }
    report_error("Expected STOP, ON, or OFF after TIMER", location());
    return std::make_unique<ast::TimerOffStmt>();
}

}  // namespace ts::parser
