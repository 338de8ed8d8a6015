/*
 * Turns the tokens at the parser's position into arguments for runtime calls. The predicates and
 * word readers only look at the current token and leave advancing to the caller, while
 * read_rectangle consumes the coordinate pairs and stores them in the caller's slots.
 * Parser::parse_resize_comment builds a whole call itself, decoding the comment's text into two
 * integer literals that carry the call's span.
 */
#include "parser/call_args.h"

#include <algorithm>

namespace ts::parser {

using lexer::TokenKind;

ExprPtr CallArgs::int_literal(int64_t n) const {
    auto lit = std::make_unique<ast::LiteralExpr>();
    lit->span = span_;
    lit->value.kind = lexer::NumericValue::Integer;
    lit->value.int_value = static_cast<int32_t>(n);
    return lit;
}

ExprPtr CallArgs::omitted_argument() const {
    auto lit = std::make_unique<ast::LiteralExpr>();
    lit->span = span_;
    lit->value.kind = lexer::NumericValue::Long;
    lit->value.long_value = kOmitted;
    return lit;
}

bool CallArgs::at_argument_end() const {
    return parser_.is_eof() || parser_.check_any({TokenKind::Colon, TokenKind::Newline, TokenKind::KwElse});
}

std::string CallArgs::keyword_word() const {
    if (!parser_.check_any({TokenKind::Identifier, TokenKind::KwOn, TokenKind::KwOff})) return {};
    return upper_ascii(parser_.current().text);
}

int CallArgs::fullscreen_mode() const {
    if (!parser_.check(TokenKind::Identifier)) return -1;
    std::string word = upper_ascii(parser_.current().text);
    if (word == "_OFF" || word == "OFF") return 0;
    if (word == "_STRETCH" || word == "_SMOOTH") return 1;
    if (word == "_SQUAREPIXELS") return 2;
    return -1;
}

// slots is indexed without a check, so i can be at most 6. Without a second corner, slots i+2 and
// i+3 keep what the caller put there.
void CallArgs::read_rectangle(std::array<ExprPtr, 10>& slots, std::size_t i) {
    auto corner = [&](std::size_t at) {
        // The runtime takes absolute corners: a relative one would be drawn in the wrong place.
        if (parser_.check(TokenKind::KwStep)) {
            // STEP is skipped after the error, so the corner itself still parses.
            parser_.report_error("STEP in _PUTIMAGE is not supported yet", parser_.location());
            parser_.advance();
        }
        parser_.expect(TokenKind::LParen, "Expected '('");
        slots[at] = parser_.parse_expression(0);
        parser_.expect(TokenKind::Comma, "Expected ','");
        slots[at + 1] = parser_.parse_expression(0);
        parser_.expect(TokenKind::RParen, "Expected ')'");
    };
    corner(i);
    if (parser_.match(TokenKind::Minus)) corner(i + 2);
}

// REM $RESIZE:ON | OFF | STRETCH | SMOOTH  ->  CALL "$RESIZE"(switch, mode)
StmtPtr Parser::parse_resize_comment() {
    auto call = std::make_unique<ast::CallStmt>();
    call->span = current_span();
    call->name = "$RESIZE";
    std::string squeezed;
    for (char c : current().text)
        if (c != ' ' && c != '\t') squeezed += c;
    // Drops the 8 characters of "$RESIZE:" once blanks are gone: "$RESIZE: off" leaves "OFF". The
    // min keeps substr from throwing on a shorter text, which gives an empty word and is reported
    // below.
    std::string word = upper_ascii(squeezed).substr(std::min<std::size_t>(8, squeezed.size()));
    int on = 1;
    int mode = 0;
    if (word == "OFF") {
        on = 0;
    } else if (word == "STRETCH") {
        mode = 1;
    } else if (word == "SMOOTH") {
        mode = 2;
    } else if (word != "ON") {
        // A wrong word still yields a call, with the values of ON.
        report_error("$RESIZE: expected ON, OFF, STRETCH or SMOOTH", location());
    }
    CallArgs args(*this, call->span);
    call->args.push_back(args.int_literal(on));
    call->args.push_back(args.int_literal(mode));
    advance();
    return call;
}

}  // namespace ts::parser
