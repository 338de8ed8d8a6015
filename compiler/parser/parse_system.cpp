// System statements (SLEEP, _DELAY, SHELL, ENVIRON, DATE$, TIME$, OUT, WAIT, POKE, PEEK). The
// event traps (KEY, ON KEY, ON TIMER, TIMER) are in parse_events.cpp.
#include "parser/parser.h"

namespace ts::parser {

using lexer::TokenKind;

namespace {

bool at_command_end(const Parser& p) {
    return p.is_eof() ||
           p.check_any({TokenKind::Newline, TokenKind::Colon, TokenKind::LineNumber, TokenKind::AlphaLabel});
}

// keyword first, "=" or "," (taken by expect), second
template <typename Node>
std::unique_ptr<Node> two_part(Parser& p, ExprPtr Node::*first, ExprPtr Node::*second, TokenKind separator,
                               std::string_view message) {
    auto node = node_at<Node>(p);
    p.advance();
    if (first != nullptr) (*node).*first = p.parse_expression(0);
    p.expect(separator, message);
    (*node).*second = p.parse_expression(0);
    return node;
}

}  // namespace

// SLEEP [seconds]
StmtPtr Parser::parse_sleep() {
    auto node = node_at<ast::SleepStmt>(*this);
    advance();
    if (!at_command_end(*this)) node->seconds = parse_expression(0);
    return node;
}

// _DELAY seconds
StmtPtr Parser::parse_delay() {
    auto node = node_at<ast::DelayStmt>(*this);
    advance();
    if (!is_eof() && !check_any({TokenKind::Newline, TokenKind::Colon})) node->seconds = parse_expression(0);
    return node;
}

// SHELL [_HIDE] [_DONTWAIT] [command]
StmtPtr Parser::parse_shell() {
    auto node = node_at<ast::ShellStmt>(*this);
    advance();
    for (;;) {
        std::string word = upper_ascii(current().text);
        if (word == "_HIDE") {
            node->hide = true;
        } else if (word == "_DONTWAIT") {
            node->dont_wait = true;
        } else {
            break;
        }
        advance();
    }
    if (!at_command_end(*this)) node->command = parse_expression(0);
    return node;
}

// ENVIRON "name=value"
StmtPtr Parser::parse_environ() {
    auto node = node_at<ast::EnvironStmt>(*this);
    advance();
    node->setting = parse_expression(0);
    return node;
}

// DATE$ = date
StmtPtr Parser::parse_date_stmt() {
    return two_part<ast::DateStmt>(*this, nullptr, &ast::DateStmt::value, TokenKind::Equal, "Expected '='");
}

// TIME$ = time
StmtPtr Parser::parse_time_stmt() {
    return two_part<ast::TimeStmt>(*this, nullptr, &ast::TimeStmt::value, TokenKind::Equal, "Expected '='");
}

// OUT port, value
StmtPtr Parser::parse_out() {
    return two_part<ast::OutStmt>(*this, &ast::OutStmt::port, &ast::OutStmt::value, TokenKind::Comma, "Expected ','");
}

// POKE address, value
StmtPtr Parser::parse_poke() {
    return two_part<ast::PokeStmt>(*this, &ast::PokeStmt::address, &ast::PokeStmt::value, TokenKind::Comma,
                                   "Expected ','");
}

// WAIT port, and-mask [, xor-mask]
StmtPtr Parser::parse_wait() {
    auto node = two_part<ast::WaitStmt>(*this, &ast::WaitStmt::port, &ast::WaitStmt::and_mask, TokenKind::Comma,
                                        "Expected ','");
    if (match(TokenKind::Comma)) node->xor_mask = parse_expression(0);
    return node;
}

// PEEK as a statement: nothing to read.
StmtPtr Parser::parse_peek() {
    auto node = node_at<ast::PeekStmt>(*this);
    advance();
    return node;
}

}  // namespace ts::parser
