// DATA, RESTORE, DEFtype and OPTION BASE.
//
// DATA items are not expressions: the lexer already hands every item over as a string token, and
// anything else that turns up (a parser fed tokens from elsewhere) is taken as the source text it
// covers, so that an unquoted item always reaches the DATA pool exactly as written.
#include <cctype>

#include "parser/parser.h"

namespace ts::parser {

using lexer::Token;
using lexer::TokenKind;

namespace {

bool ends_data_item(const Parser& p) {
    return p.is_eof() || p.check_any({TokenKind::Comma, TokenKind::Newline, TokenKind::Colon});
}

bool is_word_token(TokenKind k) {
    return k == TokenKind::Identifier || k == TokenKind::LongLit || k == TokenKind::SingleLit ||
           k == TokenKind::DoubleLit || k == TokenKind::StringLit;
}

std::unique_ptr<ast::StringLiteralExpr> data_item(std::string text, const ast::SourceSpan& span) {
    auto item = std::make_unique<ast::StringLiteralExpr>(std::move(text));
    item->span = span;
    return item;
}

// The source bytes from `start` to `end`, without trailing blanks, tabs and carriage returns.
std::string source_slice(std::string_view source, std::size_t start, std::size_t end) {
    if (start >= end || end > source.size()) return {};
    std::string_view text = source.substr(start, end - start);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return std::string(text);
}

// One DATA item: a string token, an empty position, or the text of the tokens up to the next
// separator.
ExprPtr read_data_item(Parser& p) {
    ast::SourceSpan span = p.current_span();
    if (p.check(TokenKind::StringLit)) {
        auto item = data_item(p.current().text, span);
        p.advance();
        return item;
    }
    if (ends_data_item(p)) return data_item("", span);
    if (!p.source_text.empty()) {
        std::size_t start = p.current().location.offset;
        while (!ends_data_item(p)) p.advance();
        std::size_t end = p.is_eof() ? p.source_text.size() : p.current().location.offset;
        return data_item(source_slice(p.source_text, start, end), span);
    }
    std::string joined;
    TokenKind previous = TokenKind::Eof;
    while (!ends_data_item(p)) {
        const Token& t = p.current();
        if (!joined.empty() && is_word_token(previous) && is_word_token(t.kind)) joined += ' ';
        joined += t.text;
        previous = t.kind;
        p.advance();
    }
    return data_item(std::move(joined), span);
}

int32_t deftype_of(TokenKind keyword) {
    switch (keyword) {
    case TokenKind::KwDefint: return 0;
    case TokenKind::KwDeflng: return 1;
    case TokenKind::KwDefdbl: return 3;
    case TokenKind::KwDefstr: return 4;
    case TokenKind::KwDefcur: return 5;
    default: return 2;
    }
}

char first_letter(const Parser& p) {
    const std::string& text = p.current().text;
    unsigned char c = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    return static_cast<char>(std::toupper(c));
}

// 0 or 1 when the literal is that number (whatever its kind: 1&, 1@), else -1.
int32_t base_value(const lexer::PackedNumber& packed) {
    if (!packed) return -1;
    const lexer::NumericValue v = *packed;
    double x = -1;
    switch (v.kind) {
    case lexer::NumericValue::Integer: x = v.int_value; break;
    case lexer::NumericValue::Long:
    case lexer::NumericValue::Integer64: x = static_cast<double>(v.long_value); break;
    case lexer::NumericValue::Currency: x = static_cast<double>(v.currency_value) / 10000; break;
    case lexer::NumericValue::Unsigned64: break;
    default: x = v.double_value; break;
    }
    return x == 0 || x == 1 ? static_cast<int32_t>(x) : -1;
}

}  // namespace

// DATA item {, item}
StmtPtr Parser::parse_data() {
    auto node = node_at<ast::DataStmt>(*this);
    advance();
    // A long DATA line would otherwise grow its list by copying, with the old copy alive.
    std::size_t commas = 0;
    for (std::size_t i = 0;; ++i) {
        TokenKind k = peek(i).kind;
        if (k == TokenKind::Newline || k == TokenKind::Colon || k == TokenKind::Eof) break;
        commas += k == TokenKind::Comma;
    }
    node->items.reserve(commas + 1);
    do {
        node->items.push_back(read_data_item(*this));
    } while (match(TokenKind::Comma));
    return node;
}

// RESTORE [line-number | label]
StmtPtr Parser::parse_restore() {
    auto node = node_at<ast::RestoreStmt>(*this);
    advance();
    const Token& t = current();
    if (t.kind == TokenKind::IntegerLit) {
        node->line_number = line_target(t);
        advance();
    } else if (t.kind == TokenKind::Identifier || t.kind == TokenKind::SingleLit || t.kind == TokenKind::DoubleLit) {
        node->label = t.text;
        advance();
    }
    return node;
}

// DEFtype letter[-letter] {, letter[-letter]}
StmtPtr Parser::parse_def_type() {
    auto node = node_at<ast::DefTypeStmt>(*this);
    int32_t type = deftype_of(current().kind);
    node->type = static_cast<ast::BuiltinType>(type);
    advance();
    do {
        char first = first_letter(*this);
        expect(TokenKind::Identifier, "Expected letter");
        char last = first;
        if (match(TokenKind::Minus)) {
            last = first_letter(*this);
            expect(TokenKind::Identifier, "Expected letter");
        }
        node->ranges.push_back({first, last});
        deftype_ranges.push_back({first, last, type});
    } while (match(TokenKind::Comma));
    return node;
}

// OPTION BASE 0 | 1
StmtPtr Parser::parse_option_base() {
    auto node = std::make_unique<ast::OptionBaseStmt>();
    lexer::SourceLocation start = location();
    advance();
    expect(TokenKind::KwBase, "Expected BASE after OPTION");
    if (check(TokenKind::IntegerLit)) {
        const int32_t value = base_value(current().value);
        if (value < 0) report_error("OPTION BASE must be 0 or 1", location());
        node->base = value < 0 ? 0 : value;
        advance();
    } else {
        report_error("Expected 0 or 1 after OPTION BASE", location());
    }
    node->span = span_from(start);
    return node;
}

}  // namespace ts::parser
