// PRINT (also "?") and LPRINT. Every position of the item list gets an item, an empty one too,
// so that each separator is recorded on the item before it. Items written side by side in PRINT
// print as if separated by ";"; LPRINT has no such implicit separator.
#include "parser/parser.h"

namespace ts::parser {

using lexer::TokenKind;

namespace {

// PRINT passes else_ends as true, so that IF a THEN PRINT b ELSE ... stops at ELSE; LPRINT passes
// false.
bool at_print_end(const Parser& p, bool else_ends) {
    return p.is_eof() || p.check_any({TokenKind::Newline, TokenKind::Colon}) ||
           (else_ends && p.check(TokenKind::KwElse));
}

// TAB(n) and SPC(n) [+ expr ...]: calls named TAB and SPC.
ExprPtr parse_tab_spc(Parser& p, const char* name) {
    bool spc = std::string(name) == "SPC";
    p.advance();
    p.expect(TokenKind::LParen, "Expected '('");
    ExprPtr arg = p.parse_expression(0);
    p.expect(TokenKind::RParen, "Expected ')'");
    auto call = std::make_unique<ast::FunctionCallExpr>();
    call->span = p.current_span();
    call->name = name;
    call->arguments.push_back(std::move(arg));
    ExprPtr item = std::move(call);
    // Only SPC absorbs a following "+"; after TAB(n) it is left to the caller. Parsing each right
    // operand at prec + 1 keeps the next "+" for this loop, so SPC(2) + a$ + b$ becomes (SPC(2) +
    // a$) + b$.
    while (spc && p.check(TokenKind::Plus)) {
        int prec = ast::get_operator_precedence(TokenKind::Plus);
        p.advance();
        const std::size_t errors_before = p.error_count;
        ExprPtr right = p.parse_expression(prec + 1);
        if (!right) {
            // Reported only if parse_expression was silent, so one mistake gives one message. The
            // item built so far is still returned.
            if (p.error_count == errors_before) p.report_error("Expected expression after operator", p.location());
            break;
        }
        auto sum = std::make_unique<ast::BinaryExpr>();
        // The span must be copied before item is moved into left, as item is null after the move.
        sum->span.start = item->span.start;
        sum->span.end = right->span.end;
        sum->op = ast::BinaryExpr::Op::Add;
        sum->left = std::move(item);
        sum->right = std::move(right);
        item = std::move(sum);
    }
    return item;
}

// Consumes no separator; the callers do that and record it on the item. At a separator or an end,
// expr stays null, which is how PRINT , a gets an empty first item carrying the comma.
ast::PrintStmt::Item parse_item(Parser& p, bool else_is_empty) {
    ast::PrintStmt::Item item;
    if (p.check(TokenKind::KwTab)) {
        item.expr = parse_tab_spc(p, "TAB");
    } else if (p.check(TokenKind::KwSpc)) {
        item.expr = parse_tab_spc(p, "SPC");
    } else if (!p.check_any({TokenKind::Comma, TokenKind::Semicolon, TokenKind::Newline, TokenKind::Colon}) &&
               !(else_is_empty && p.check(TokenKind::KwElse))) {
        item.expr = p.parse_expression(0);
    }
    return item;
}

// USING format: a string literal alone (PRINT: only when ";" or "," follows it) or an expression.
ExprPtr parse_using_format(Parser& p, bool lprint) {
    ExprPtr format;
    // In PRINT, USING "##" + a$; x must reach parse_expression whole, so the literal is taken
    // alone only if a separator follows it.
    bool literal = p.check(TokenKind::StringLit) &&
                   (lprint || p.peek(1).kind == TokenKind::Semicolon || p.peek(1).kind == TokenKind::Comma);
    if (literal) {
        auto lit = std::make_unique<ast::StringLiteralExpr>(p.current().text);
        lit->span = p.current_span();
        p.advance();
        format = std::move(lit);
    } else {
        format = p.parse_expression(0);
    }
    // Both separators are optional, and one of each is accepted in this order.
    p.match(TokenKind::Semicolon);
    p.match(TokenKind::Comma);
    return format;
}

}  // namespace

// PRINT [#file[,]] [USING format;] {item (, | ;)} [item]
StmtPtr Parser::parse_print() {
    auto node = std::make_unique<ast::PrintStmt>();
    lexer::SourceLocation start = location();
    // The keyword may already have been consumed by the caller, so it is skipped only when
    // present.
    if (check_any({TokenKind::KwPrint, TokenKind::QuestionPrint})) advance();
    if (match(TokenKind::Hash)) {
        ExprPtr file = parse_expression(0);
        // A literal number is stored straight into file_number; otherwise the expression is kept
        // in file_number_expr.
        if (!literal_output_file_number(file, node->file_number)) node->file_number_expr = std::move(file);
        match(TokenKind::Comma);
    }
    if (match(TokenKind::KwUsing)) {
        node->has_using = true;
        node->using_format = parse_using_format(*this, false);
    }
    while (!at_print_end(*this, true)) {
        if (check(TokenKind::KwUsing)) {
            // The statement keeps one format: a second would silently replace the first.
            if (node->has_using) report_error("Only one USING per PRINT statement", location());
            advance();
            // Remembers how many items precede the format: PRINT a; USING "##"; b sets it to 1, so
            // b is the first item after USING. A USING ahead of all items does not set it.
            node->using_item_index = node->items.size();
            node->has_using = true;
            node->using_format = parse_using_format(*this, false);
            continue;
        }
        node->items.push_back(parse_item(*this, true));
        // The reference holds only until the next push_back, which may move the items.
        ast::PrintStmt::Item& item = node->items.back();
        if (match(TokenKind::Comma)) {
            item.comma = true;
        } else if (match(TokenKind::Semicolon)) {
            item.semicolon = true;
        } else {
            // Nothing is recorded on a last item without a separator, so PRINT a b marks only a
            // with a semicolon, while PRINT a; marks a and adds no empty item.
            if (at_print_end(*this, true)) break;
            item.semicolon = true;
        }
    }
    node->span = span_from(start);
    return node;
}

// LPRINT [USING format;] {item (, | ;)} [item]
StmtPtr Parser::parse_lprint() {
    auto node = std::make_unique<ast::LPrintStmt>();
    lexer::SourceLocation start = location();
    // The list also ends where a token has another line index, even if no Newline token stands
    // between.
    uint32_t line = current().line_index;
    advance();
    if (match(TokenKind::KwUsing)) {
        node->has_using = true;
        node->using_format = parse_using_format(*this, true);
    }
    while (!at_print_end(*this, false) && current().line_index == line) {
        if (check(TokenKind::KwUsing)) {
            if (node->has_using) report_error("Only one USING per LPRINT statement", location());
            advance();
            node->has_using = true;
            // Unlike in PRINT, no item index is recorded for a USING in mid-list.
            node->using_format = parse_using_format(*this, true);
            continue;
        }
        node->items.push_back(parse_item(*this, false));
        ast::PrintStmt::Item& item = node->items.back();
        // Without a separator the list ends here, so in LPRINT a b the b stays unread.
        if (match(TokenKind::Comma)) item.comma = true;
        else if (match(TokenKind::Semicolon)) item.semicolon = true;
        else break;
    }
    node->span = span_from(start);
    return node;
}

}  // namespace ts::parser
