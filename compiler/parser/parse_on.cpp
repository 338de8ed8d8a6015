// ON forms other than ON ERROR, ON KEY and ON TIMER: the computed jumps ON n GOTO and ON n GOSUB,
// and the event traps (ON PEN GOSUB, ON STRIG(n) GOSUB, ...), whose event part is skipped.
//
// The computed jumps become OnGotoStmt / OnGosubStmt nodes that hold the selector once, so that a
// selector with side effects (a function call) runs exactly once, whichever target is taken.
#include "parser/parser.h"

namespace ts::parser {

using lexer::Token;
using lexer::TokenKind;

namespace {

bool is_jump_word(TokenKind k) { return k == TokenKind::KwGosub || k == TokenKind::KwGoto; }

bool is_target_token(TokenKind k) {
    return k == TokenKind::IntegerLit || k == TokenKind::Identifier || k == TokenKind::AlphaLabel ||
           k == TokenKind::SingleLit || k == TokenKind::DoubleLit;
}

bool ends_statement(TokenKind k) {
    return k == TokenKind::Eof || k == TokenKind::Newline || k == TokenKind::Colon || k == TokenKind::KwElse;
}

// ", found 'x'" for a token that stands in the statement; nothing at its end.
std::string found(const Token& t) { return ends_statement(t.kind) ? std::string() : ", found " + token_shown(t); }

}  // namespace

// The event words take the statement only in their trap form, the word (with its parenthesised
// number where it has one) straight before GOSUB or GOTO; anything else after ON is a selector,
// PEN(3) and PLAY(0) included.
bool Parser::at_event_trap() const {
    switch (current().kind) {
    case TokenKind::KwPen:
    case TokenKind::KwUevent: return is_jump_word(peek(1).kind);
    case TokenKind::KwPlay:
    case TokenKind::KwStrig:
    case TokenKind::KwCom: {
        if (peek(1).kind != TokenKind::LParen) return false;
        int depth = 0;
        for (std::size_t i = 1;; ++i) {
            const TokenKind k = peek(i).kind;
            if (k == TokenKind::Eof || k == TokenKind::Newline || k == TokenKind::Colon) return false;
            if (k == TokenKind::LParen) ++depth;
            else if (k == TokenKind::RParen && --depth == 0) return is_jump_word(peek(i + 1).kind);
        }
    }
    default: return false;
    }
}

// ON event-spec GOSUB|GOTO target   |   ON selector GOTO|GOSUB target {, target}
StmtPtr Parser::parse_on_event() {
    const lexer::SourceLocation start = location();
    if (at_event_trap()) {
        auto event = std::make_unique<ast::OnEventStmt>();
        event->event = upper_ascii(current().text);
        advance();
        if (match(TokenKind::LParen)) {
            event->number = parse_expression(0);
            expect(TokenKind::RParen, "Expected ')'");
        }
        while (!is_jump_word(current().kind)) advance();
        const std::string word = upper_ascii(current().text);
        advance();
        const Token& t = current();
        if (t.kind == TokenKind::IntegerLit) event->line_number = line_target(t);
        else if (is_target_token(t.kind)) event->label = t.text;
        else report_error("Expected line number or label after " + word + found(t), t.location);
        if (is_target_token(t.kind)) advance();
        event->span = span_from(start);
        return event;
    }

    // Every expression selects; what follows it must be GOTO or GOSUB and at least one target.
    if (ends_statement(current().kind)) {
        report_error("Expected expression after ON", location());
        return skip_rest_of_statement();
    }
    const std::size_t errors = error_count;
    ExprPtr selector = parse_expression(0);
    if (error_count != errors) return skip_rest_of_statement();
    if (!is_jump_word(current().kind)) {
        report_error("Expected GOTO or GOSUB after the ON selector" + found(current()), location());
        return skip_rest_of_statement();
    }
    const bool is_gosub = check(TokenKind::KwGosub);
    const std::string word = upper_ascii(current().text);
    advance();
    std::vector<std::string> targets;
    do {
        const Token& t = current();
        if (!is_target_token(t.kind)) {
            report_error("Expected line number or label after " + (targets.empty() ? word : "','") + found(t),
                         t.location);
            return skip_rest_of_statement();
        }
        if (t.kind == TokenKind::IntegerLit) line_target(t);
        targets.push_back(t.text);
        advance();
    } while (match(TokenKind::Comma));
    if (!ends_statement(current().kind)) {
        report_error("Expected ',' or end of statement" + found(current()), location());
        return skip_rest_of_statement();
    }

    if (is_gosub) {
        auto node = std::make_unique<ast::OnGosubStmt>();
        node->selector = std::move(selector);
        node->targets = std::move(targets);
        node->span = span_from(start);
        return node;
    }
    auto node = std::make_unique<ast::OnGotoStmt>();
    node->selector = std::move(selector);
    node->targets = std::move(targets);
    node->span = span_from(start);
    return node;
}

// After a statement that cannot be built: the rest of it would only bring more messages.
StmtPtr Parser::skip_rest_of_statement() {
    while (!is_eof() && !check_any({TokenKind::Newline, TokenKind::Colon})) advance();
    return nullptr;
}

// PEN ON|OFF|STOP, STRIG [(n)] ON|OFF|STOP, UEVENT ON|OFF|STOP switch traps whose events never
// come here: the node says so when lowered.
StmtPtr Parser::parse_event_switch() {
    auto node = node_at<ast::OnEventStmt>(*this);
    node->event = upper_ascii(current().text);
    advance();
    if (match(TokenKind::LParen)) {
        node->number = parse_expression(0);
        expect(TokenKind::RParen, "Expected ')'");
    }
    const Token& word = current();
    if (!check_any({TokenKind::KwOn, TokenKind::KwOff, TokenKind::KwStop})) {
        report_error("Expected ON, OFF or STOP after " + node->event, word.location);
        return node;
    }
    node->switch_word = upper_ascii(word.text);
    advance();
    return node;
}

}  // namespace ts::parser
