// Text screen statements (CLS, COLOR, SCREEN, LOCATE), the viewport and coordinate statements
// (WINDOW, VIEW, VIEW PRINT), PCOPY, PALETTE and sound (PLAY, SOUND, BEEP). The drawing
// statements are in parse_graphics.cpp.
//
// Each statement ends at its own set of tokens: an argument left out leaves its field absent, so
// lowering can tell "not written" from any value.
#include "parser/parser.h"

namespace ts::parser {

using lexer::TokenKind;

namespace {

bool at_end(const Parser& p, KindList ends) { return p.is_eof() || p.check_any(ends); }

// ( x1 , y1 ) - ( x2 , y2 ) after its opening parenthesis.
template <typename Field>
void read_rectangle_rest(Parser& p, Field& x1, Field& y1, Field& x2, Field& y2) {
    x1 = p.parse_expression(0);
    p.expect(TokenKind::Comma, "Expected ','");
    y1 = p.parse_expression(0);
    p.expect(TokenKind::RParen, "Expected ')'");
    p.expect(TokenKind::Minus, "Expected '-'");
    p.expect(TokenKind::LParen, "Expected '('");
    x2 = p.parse_expression(0);
    p.expect(TokenKind::Comma, "Expected ','");
    y2 = p.parse_expression(0);
    p.expect(TokenKind::RParen, "Expected ')'");
}

// VIEW PRINT [top [TO bottom]] as the call "__VIEW_PRINT__" (the VIEW token already consumed).
StmtPtr parse_view_print(Parser& p, const lexer::SourceLocation& start) {
    auto call = std::make_unique<ast::CallStmt>();
    call->name = "__VIEW_PRINT__";
    p.advance();
    if (!at_end(p, {TokenKind::Newline, TokenKind::Colon})) {
        call->args.push_back(p.parse_expression(0));
        if (p.match(TokenKind::KwTo)) call->args.push_back(p.parse_expression(0));
    }
    call->span = p.span_from(start);
    return call;
}

}  // namespace

// CLS [mode] [, colour]
StmtPtr Parser::parse_cls() {
    auto node = node_at<ast::ClsStmt>(*this);
    advance();
    if (!at_end(*this, {TokenKind::Colon, TokenKind::Newline, TokenKind::Comma, TokenKind::KwElse}))
        node->mode = parse_expression(0);
    if (match(TokenKind::Comma)) node->color = parse_expression(0);
    return node;
}

// COLOR [foreground] [, [background] [, [border] [, dest]]]
StmtPtr Parser::parse_color() {
    auto node = node_at<ast::ColorStmt>(*this);
    advance();
    auto slot = [&](ast::OptExpr& field) {
        if (!at_end(*this, {TokenKind::Comma, TokenKind::Newline, TokenKind::Colon})) field = parse_expression(0);
    };
    slot(node->foreground);
    if (match(TokenKind::Comma)) {
        slot(node->background);
        if (match(TokenKind::Comma)) {
            slot(node->border);
            if (match(TokenKind::Comma) && !at_end(*this, {TokenKind::Newline, TokenKind::Colon}))
                node->dest = parse_expression(0);
        }
    }
    return node;
}

// SCREEN [mode] [, [colour-switch] [, [active-page] [, visual-page]]]
StmtPtr Parser::parse_screen() {
    auto node = node_at<ast::ScreenStmt>(*this);
    advance();
    const KindList ends = {TokenKind::Colon, TokenKind::Newline, TokenKind::KwElse};
    if (at_end(*this, ends)) return node;
    ast::OptExpr* slots[] = {&node->mode, &node->color_switch, &node->active_page, &node->visual_page};
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0 && !match(TokenKind::Comma)) break;
        if (!at_end(*this, ends) && !check(TokenKind::Comma)) *slots[i] = parse_expression(0);
    }
    return node;
}

// LOCATE [row] [, [column] [, [cursor] [, [start] [, stop]]]]
StmtPtr Parser::parse_locate() {
    auto node = node_at<ast::LocateStmt>(*this);
    advance();
    const KindList ends = {TokenKind::Colon, TokenKind::Newline, TokenKind::KwElse};
    auto present = [&] { return !at_end(*this, ends) && !check(TokenKind::Comma); };
    if (present()) node->row = parse_expression(0);
    ast::OptExpr* slots[] = {&node->column, &node->cursor, &node->start, &node->stop};
    for (ast::OptExpr* slot : slots) {
        if (!match(TokenKind::Comma)) break;
        if (present()) *slot = parse_expression(0);
    }
    return node;
}

// WINDOW [[SCREEN] (x1, y1)-(x2, y2)]
StmtPtr Parser::parse_window() {
    auto node = node_at<ast::WindowStmt>(*this);
    advance();
    node->screen = match(TokenKind::KwScreen);
    if (match(TokenKind::LParen)) read_rectangle_rest(*this, node->x1, node->y1, node->x2, node->y2);
    return node;
}

// VIEW [[SCREEN] (x1, y1)-(x2, y2) [, [colour] [, border]]]  |  VIEW PRINT [top TO bottom]
StmtPtr Parser::parse_view() {
    lexer::SourceLocation start = location();
    advance();
    if (check(TokenKind::KwPrint)) return parse_view_print(*this, start);
    auto node = std::make_unique<ast::ViewStmt>();
    node->span = span_from(start);
    node->screen = match(TokenKind::KwScreen);
    if (!match(TokenKind::LParen)) return node;
    read_rectangle_rest(*this, node->x1, node->y1, node->x2, node->y2);
    if (match(TokenKind::Comma)) {
        if (!check(TokenKind::Comma)) node->color = parse_expression(0);
        if (match(TokenKind::Comma)) node->border = parse_expression(0);
    }
    return node;
}

// PCOPY source, destination
StmtPtr Parser::parse_pcopy() {
    auto node = node_at<ast::PcopyStmt>(*this);
    advance();
    node->source_page = parse_expression(0);
    expect(TokenKind::Comma, "Expected ','");
    node->dest_page = parse_expression(0);
    return node;
}

// PALETTE [attribute, colour]  |  PALETTE USING array[(start [, count])]
StmtPtr Parser::parse_palette() {
    auto node = node_at<ast::PaletteStmt>(*this);
    advance();
    if (at_end(*this, {TokenKind::Colon, TokenKind::Newline})) return node;
    if (match(TokenKind::KwUsing)) {
        node->using_array = parse_primary();
        if (match(TokenKind::LParen)) {
            node->using_start = parse_expression(0);
            if (match(TokenKind::Comma)) node->using_count = parse_expression(0);
            expect(TokenKind::RParen, "Expected ')' in PALETTE USING");
        }
        return node;
    }
    node->attribute = parse_expression(0);
    if (match(TokenKind::Comma)) node->color = parse_expression(0);
    return node;
}

// PLAY commands
StmtPtr Parser::parse_play() {
    auto node = node_at<ast::PlayStmt>(*this);
    advance();
    node->commands = parse_expression(0);
    return node;
}

// SOUND frequency, duration
StmtPtr Parser::parse_sound() {
    auto node = node_at<ast::SoundStmt>(*this);
    advance();
    node->frequency = parse_expression(0);
    expect(TokenKind::Comma, "Expected ','");
    node->duration = parse_expression(0);
    return node;
}

// BEEP
StmtPtr Parser::parse_beep() {
    auto node = node_at<ast::BeepStmt>(*this);
    advance();
    return node;
}

}  // namespace ts::parser
