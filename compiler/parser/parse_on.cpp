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

bool looks_like_expression(TokenKind k) {
    switch (k) {
    case TokenKind::Identifier:
    case TokenKind::IntegerLit:
    case TokenKind::LongLit:
    case TokenKind::SingleLit:
    case TokenKind::DoubleLit:
    case TokenKind::LParen:
    case TokenKind::Plus:
    case TokenKind::Minus: return true;
    default: return false;
    }
}

}  // namespace

// ON selector GOTO|GOSUB target {, target}   |   ON event-spec GOSUB|GOTO target
StmtPtr Parser::parse_on_event() {
    lexer::SourceLocation start = location();
    std::size_t selector_pos = pos;
    const std::string event_word = upper_ascii(current().text);
    bool expression_like = looks_like_expression(current().kind);
    while (!is_eof() && !check_any({TokenKind::KwGosub, TokenKind::KwGoto, TokenKind::Newline, TokenKind::Colon}))
        advance();
    bool is_gosub = check(TokenKind::KwGosub);
    if (!match(TokenKind::KwGosub) && !match(TokenKind::KwGoto)) {
        auto event = std::make_unique<ast::OnEventStmt>();
        event->event = event_word;
        event->span = span_from(start);
        return event;
    }

    struct Target {
        bool is_line;
        int line;
        std::string text;
    };
    std::vector<Target> targets;
    do {
        const Token& t = current();
        if (is_eof() || t.kind == TokenKind::Newline || t.kind == TokenKind::Colon) break;
        if (t.kind == TokenKind::IntegerLit) {
            targets.push_back({true, line_target(t), t.text});
        } else if (t.kind == TokenKind::Identifier || t.kind == TokenKind::AlphaLabel ||
                   t.kind == TokenKind::SingleLit || t.kind == TokenKind::DoubleLit) {
            targets.push_back({false, 0, t.text});
        } else {
            break;
        }
        advance();
    } while (match(TokenKind::Comma));
    std::size_t end_pos = pos;

    if (targets.empty() || !expression_like) {
        auto event = std::make_unique<ast::OnEventStmt>();
        event->event = event_word;
        if (!targets.empty()) {
            if (targets[0].is_line) event->line_number = targets[0].line;
            else event->label = targets[0].text;
        }
        event->span = span_from(start);
        return event;
    }

    // Read the selector once, between ON and the GOTO/GOSUB word.
    pos = selector_pos;
    ExprPtr selector = parse_expression(0);
    if (pos != end_pos && !check_any({TokenKind::KwGoto, TokenKind::KwGosub}))
        report_error(std::string("Expected ") + (is_gosub ? "GOSUB" : "GOTO") + ", found '" + current().text + "'",
                     location());
    pos = end_pos;
    std::vector<std::string> texts;
    for (Target& t : targets) texts.push_back(std::move(t.text));
    if (is_gosub) {
        auto node = std::make_unique<ast::OnGosubStmt>();
        node->selector = std::move(selector);
        node->targets = std::move(texts);
        node->span = span_from(start);
        return node;
    }
    auto node = std::make_unique<ast::OnGotoStmt>();
    node->selector = std::move(selector);
    node->targets = std::move(texts);
    node->span = span_from(start);
    return node;
}

// PEN ON|OFF|STOP, STRIG [(n)] ON|OFF|STOP, UEVENT ON|OFF|STOP switch traps whose events never
// come here: the node says so when lowered.
StmtPtr Parser::parse_event_switch() {
    auto node = node_at<ast::OnEventStmt>(*this);
    node->event = upper_ascii(current().text);
    advance();
    if (match(TokenKind::LParen)) {
        parse_expression(0);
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
