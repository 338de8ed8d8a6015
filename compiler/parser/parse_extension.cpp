// Underscore extension statements, which become calls of the runtime routine named after their
// keyword. Their argument lists are fixed here: option words become INTEGER literals, and an
// argument left out becomes the omitted-argument literal (-999999) wherever the routine takes a
// fixed number of arguments, so that lowering can pass every argument by position.
#include <array>

#include "parser/call_args.h"
#include "parser/parser.h"

namespace ts::parser {

using lexer::TokenKind;

namespace {

std::unique_ptr<ast::CallStmt> call_at(Parser& p, std::string name) {
    auto call = node_at<ast::CallStmt>(p);
    call->name = std::move(name);
    return call;
}

// The call named after the current keyword in upper case; the keyword is consumed.
std::unique_ptr<ast::CallStmt> keyword_call(Parser& p) {
    auto call = call_at(p, upper_ascii(p.current().text));
    p.advance();
    return call;
}

bool at_line_end(const Parser& p) { return p.is_eof() || p.check_any({TokenKind::Newline, TokenKind::Colon}); }

// One _FULLSCREEN argument: an option word, the keyword OFF (first argument only), or an expression.
ExprPtr fullscreen_argument(Parser& p, const CallArgs& args, bool accept_off_keyword) {
    int mode = args.fullscreen_mode();
    if (mode >= 0) {
        p.advance();
        return args.int_literal(mode);
    }
    if (accept_off_keyword && p.match(TokenKind::KwOff)) return args.int_literal(0);
    return p.parse_expression(0);
}

}  // namespace

// _PRINTSTRING [STEP] (x, y), text [, image]
StmtPtr Parser::parse_printstring() {
    auto call = keyword_call(*this);
    CallArgs args(*this, call->span);
    match(TokenKind::KwStep);
    expect(TokenKind::LParen, "Expected '('");
    call->args.push_back(parse_expression(0));
    expect(TokenKind::Comma, "Expected ','");
    call->args.push_back(parse_expression(0));
    expect(TokenKind::RParen, "Expected ')'");
    expect(TokenKind::Comma, "Expected ','");
    call->args.push_back(parse_expression(0));
    call->args.push_back(match(TokenKind::Comma) ? parse_expression(0) : args.omitted_argument());
    return call;
}

// _RESIZE [ON | OFF] [, _STRETCH | _SMOOTH]
StmtPtr Parser::parse_resize_statement() {
    auto call = keyword_call(*this);
    CallArgs args(*this, call->span);
    int on = 1;
    int mode = -1;
    if (!at_line_end(*this)) {
        std::string word = args.keyword_word();
        if (word == "_ON" || word == "ON") {
            advance();
        } else if (word == "_OFF" || word == "OFF") {
            on = 0;
            advance();
        } else {
            on = -1;
        }
        if (match(TokenKind::Comma)) {
            word = args.keyword_word();
            if (word == "_STRETCH" || word == "_SMOOTH") {
                mode = word == "_STRETCH" ? 1 : 2;
                advance();
            } else {
                report_error("_RESIZE: expected _STRETCH or _SMOOTH", location());
            }
        }
    }
    call->args.push_back(args.int_literal(on));
    call->args.push_back(args.int_literal(mode));
    return call;
}

// _CAPSLOCK | _NUMLOCK | _SCROLLLOCK (with or without the underscore) ON | OFF | [_]TOGGLE
StmtPtr Parser::parse_lock_key() {
    std::string name = upper_ascii(current().text);
    if (name[0] != '_') name.insert(name.begin(), '_');
    auto call = call_at(*this, std::move(name));
    advance();
    CallArgs args(*this, call->span);
    int state = check(TokenKind::KwOn) ? 1 : check(TokenKind::KwOff) ? 0 : 2;
    advance();
    call->args.push_back(args.int_literal(state));
    return call;
}

// _FULLSCREEN | _ALLOWFULLSCREEN [mode [, smoothing]]
StmtPtr Parser::parse_fullscreen_call() {
    auto call = keyword_call(*this);
    CallArgs args(*this, call->span);
    if (at_line_end(*this)) return call;
    call->args.push_back(fullscreen_argument(*this, args, true));
    if (match(TokenKind::Comma)) call->args.push_back(fullscreen_argument(*this, args, false));
    return call;
}

// _LIMIT, _TITLE, _DISPLAY, ... [argument {, argument}]: only the arguments written.
StmtPtr Parser::parse_plain_call() {
    auto call = keyword_call(*this);
    CallArgs args(*this, call->span);
    while (!args.at_argument_end()) {
        if (ExprPtr e = parse_expression(0)) call->args.push_back(std::move(e));
        if (!match(TokenKind::Comma)) break;
    }
    return call;
}

// _PUTIMAGE [rect] [, [source] [, [dest] [, [rect] [, ...]]]]: always ten arguments.
StmtPtr Parser::parse_putimage() {
    auto call = keyword_call(*this);
    CallArgs args(*this, call->span);
    std::array<ExprPtr, 10> slots;
    for (ExprPtr& slot : slots) slot = args.omitted_argument();
    auto starts_rectangle = [&] { return check_any({TokenKind::LParen, TokenKind::KwStep}); };
    auto read_image = [&](std::size_t i) {
        if (!check(TokenKind::Comma) && !args.at_argument_end()) slots[i] = parse_expression(0);
    };
    if (starts_rectangle()) args.read_rectangle(slots, 0);
    if (match(TokenKind::Comma)) {
        read_image(4);
        if (match(TokenKind::Comma)) {
            read_image(5);
            if (match(TokenKind::Comma)) {
                if (starts_rectangle()) args.read_rectangle(slots, 6);
                if (match(TokenKind::Comma))
                    while (!args.at_argument_end()) advance();
            }
        }
    }
    for (ExprPtr& slot : slots) call->args.push_back(std::move(slot));
    return call;
}

// _KEYWORD [argument] {, [argument]}: every empty position is the omitted-argument literal.
StmtPtr Parser::parse_generic_call() {
    auto call = keyword_call(*this);
    CallArgs args(*this, call->span);
    if (args.at_argument_end()) return call;
    for (;;) {
        if (match(TokenKind::Comma)) {
            call->args.push_back(args.omitted_argument());
        } else {
            if (ExprPtr e = parse_expression(0)) call->args.push_back(std::move(e));
            if (!match(TokenKind::Comma)) break;
        }
        if (args.at_argument_end()) {
            call->args.push_back(args.omitted_argument());
            break;
        }
    }
    return call;
}

}  // namespace ts::parser
