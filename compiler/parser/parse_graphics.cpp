// Drawing statements: CIRCLE, PAINT, PSET, PRESET, the graphics LINE and DRAW.
#include "parser/parser.h"

namespace ts::parser {

using lexer::TokenKind;

void parse_point(Parser& p, ExprPtr& x, ExprPtr& y) {
    p.expect(TokenKind::LParen, "Expected '('");
    x = p.parse_expression(0);
    p.expect(TokenKind::Comma, "Expected ','");
    y = p.parse_expression(0);
    p.expect(TokenKind::RParen, "Expected ')'");
}

namespace {

// [STEP] (x, y) [, colour] — PSET and PRESET.
StmtPtr parse_point_statement(Parser& p, bool is_preset) {
    auto node = node_at<ast::PsetStmt>(p);
    node->is_preset = is_preset;
    p.advance();
    node->step = p.match(TokenKind::KwStep);
    parse_point(p, node->x, node->y);
    if (p.match(TokenKind::Comma)) node->color = p.parse_expression(0);
    return node;
}

}  // namespace

// CIRCLE [STEP] (x, y), radius [, [colour] [, [start] [, [end] [, aspect]]]]
StmtPtr Parser::parse_circle() {
    auto node = node_at<ast::CircleStmt>(*this);
    advance();
    node->step = match(TokenKind::KwStep);
    parse_point(*this, node->x, node->y);
    expect(TokenKind::Comma, "Expected ','");
    node->radius = parse_expression(0);
    ast::OptExpr* slots[] = {&node->color, &node->start, &node->end};
    for (ast::OptExpr* slot : slots) {
        if (!match(TokenKind::Comma)) return node;
        if (!check(TokenKind::Comma)) *slot = parse_expression(0);
    }
    if (match(TokenKind::Comma)) node->aspect = parse_expression(0);
    return node;
}

// PAINT [STEP] (x, y) [, paint-colour [, border-colour]]
StmtPtr Parser::parse_paint() {
    auto node = node_at<ast::PaintStmt>(*this);
    advance();
    node->step = match(TokenKind::KwStep);
    parse_point(*this, node->x, node->y);
    // PAINT (x, y) [, [paint] [, [border] [, background]]]: each may be left out before a comma.
    if (!match(TokenKind::Comma)) return node;
    if (!check(TokenKind::Comma)) node->paint_color = parse_expression(0);
    if (!match(TokenKind::Comma)) return node;
    if (!check(TokenKind::Comma)) node->border_color = parse_expression(0);
    if (match(TokenKind::Comma)) node->extra = parse_expression(0);
    return node;
}

// PSET [STEP] (x, y) [, colour]
StmtPtr Parser::parse_pset() { return parse_point_statement(*this, false); }

// PRESET [STEP] (x, y) [, colour]
StmtPtr Parser::parse_preset() { return parse_point_statement(*this, true); }

// LINE [[STEP] (x1, y1)] - [STEP] (x2, y2) [, [colour] [, [B | BF] [, style]]]
StmtPtr Parser::parse_graphics_line() {
    auto node = node_at<ast::GraphicsLineStmt>(*this);
    advance();
    if (check_any({TokenKind::LParen, TokenKind::KwStep})) {
        node->step1 = match(TokenKind::KwStep);
        if (match(TokenKind::LParen)) {
            node->x1 = parse_expression(0);
            expect(TokenKind::Comma, "Expected ','");
            node->y1 = parse_expression(0);
            expect(TokenKind::RParen, "Expected ')'");
            node->has_start = true;
        }
    }
    expect(TokenKind::Minus, "Expected '-' in LINE");
    node->step2 = match(TokenKind::KwStep);
    parse_point(*this, node->x2, node->y2);
    if (!match(TokenKind::Comma)) return node;
    if (!is_eof() && !check_any({TokenKind::Comma, TokenKind::Newline})) node->color = parse_expression(0);
    if (!match(TokenKind::Comma)) return node;
    if (check(TokenKind::Identifier)) {
        std::string word = upper_ascii(current().text);
        if (word == "BF" || word == "B") {
            node->box_mode = word == "BF" ? 2 : 1;
            advance();
        }
    }
    if (match(TokenKind::Comma) && !is_eof() && !check(TokenKind::Newline)) node->style = parse_expression(0);
    return node;
}

// DRAW commands
StmtPtr Parser::parse_draw() {
    auto node = node_at<ast::DrawStmt>(*this);
    advance();
    node->commands = parse_expression(0);
    return node;
}

}  // namespace ts::parser
