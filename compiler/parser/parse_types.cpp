// AS clauses and procedure parameters.
//
// The extension integer types of QB64 programs (_BYTE, _UNSIGNED, _BIT * n, _INTEGER64, _OFFSET)
// become a built-in type plus an int_kind code; GUI control words become user types named
// "GUI:" and the control kind, unless the program declares a TYPE of that name.
#include <algorithm>
#include <cmath>

#include "parser/parser.h"

namespace ts::parser {

using lexer::TokenKind;

namespace {

std::shared_ptr<ast::Type> builtin(ast::BuiltinType b, uint32_t int_kind = 0) {
    auto t = std::make_shared<ast::Type>(b);
    t->int_kind = int_kind;
    return t;
}

std::shared_ptr<ast::Type> user_type(std::string name) {
    auto t = std::make_shared<ast::Type>(ast::BuiltinType::Single);
    t->category = ast::Type::Category::UserDefined;
    t->name = std::move(name);
    return t;
}

}  // namespace

// type = ANY | INTEGER | LONG | SINGLE | DOUBLE | STRING [* n] | CURRENCY | extension-type
//      | control-word | type-name
std::shared_ptr<ast::Type> Parser::parse_type_spec() {
    switch (current().kind) {
    case TokenKind::KwAny: {
        advance();
        auto t = builtin(ast::BuiltinType::Single);
        t->is_any = true;
        return t;
    }
    case TokenKind::KwInteger: advance(); return builtin(ast::BuiltinType::Integer);
    case TokenKind::KwLong: advance(); return builtin(ast::BuiltinType::Long);
    case TokenKind::KwSingle: advance(); return builtin(ast::BuiltinType::Single);
    case TokenKind::KwDouble: advance(); return builtin(ast::BuiltinType::Double);
    case TokenKind::KwStringStr: {
        advance();
        auto t = builtin(ast::BuiltinType::String);
        if (!match(TokenKind::Asterisk)) return t;
        t->is_fixed_string = true;
        if (check_any({TokenKind::IntegerLit, TokenKind::LongLit, TokenKind::SingleLit, TokenKind::DoubleLit})) {
            const lexer::SourceLocation at = location();
            // A literal counts by its value (10! and 10& are ten characters), not by a slot its kind
            // leaves unused; a real one is cut to a whole number.
            const double length = current().value ? std::trunc(literal_number(*current().value)) : 0;
            // STRING * 0 would be a field that holds nothing and a record that breaks its neighbours.
            if (length < 1 || length > 32767) report_error("Size out of range", at);
            else t->fixed_length = static_cast<int32_t>(length);
            advance();
        } else {
            const lexer::SourceLocation at = location();
            ExprPtr size = parse_primary();
            t->fixed_length = constant_size(size.get(), at, "Expected numeric constant after '*'", 1).value_or(0);
        }
        return t;
    }
    default: break;
    }

    if (check(TokenKind::Identifier)) {
        std::string word = upper_ascii(current().text);
        if (word == "CURRENCY") {
            advance();
            return builtin(ast::BuiltinType::Currency);
        }
        uint32_t u = 0;
        if (word == "_UNSIGNED" || word == "UNSIGNED") {
            advance();
            if (!check(TokenKind::Identifier)) {
                if (match(TokenKind::KwInteger)) return builtin(ast::BuiltinType::Integer, 3);
                if (match(TokenKind::KwLong)) return builtin(ast::BuiltinType::Long, 4);
                report_error("Expected a type after _UNSIGNED", current().location);
                return builtin(ast::BuiltinType::Long);
            }
            word = upper_ascii(current().text);
            u = 1;
        }
        if (word == "_BYTE") {
            advance();
            return builtin(ast::BuiltinType::Integer, 1 + u);
        }
        if (word == "_BIT") {
            advance();
            int64_t width = 1;
            if (match(TokenKind::Asterisk)) {
                // The width is a number or a named constant; any other word would be read and lost.
                const lexer::SourceLocation at = location();
                ExprPtr size = parse_primary();
                if (auto v = constant_number(size.get())) width = static_cast<int64_t>(std::clamp(*v, 1.0, 64.0));
                else report_error("Expected numeric constant after '*'", at);
            }
            auto b = width <= 31 ? ast::BuiltinType::Integer : ast::BuiltinType::Long;
            return builtin(b, static_cast<uint32_t>(width * 256 + 7 + u));
        }
        if (word == "_INTEGER64" || word == "_OFFSET") {
            advance();
            auto t = builtin(ast::BuiltinType::Long, 5 + u);
            t->offset_word = word == "_OFFSET";
            return t;
        }
        if (word == "_FLOAT" && u == 0) {
            advance();
            auto t = builtin(ast::BuiltinType::Double);
            t->float_word = true;
            return t;
        }
        if (u == 1) {
            report_error("Expected a type after _UNSIGNED", current().location);
            return builtin(ast::BuiltinType::Long);
        }
    }

    int kind = 0;
    int length = 0;
    if (gui_control_word(pos, kind, length) && type_names.count(upper_ascii(current().text)) == 0) {
        for (int i = 0; i < length; ++i) advance();
        return user_type("GUI:" + std::to_string(kind));
    }
    if (check(TokenKind::Identifier)) {
        const lexer::SourceLocation at = location();
        auto t = user_type(current().text);
        advance();
        t->span = span_from(at);
        return t;
    }
    return builtin(ast::BuiltinType::Single);
}

// as-clause = [AS type]
std::shared_ptr<ast::Type> Parser::parse_as_clause() {
    if (!match(TokenKind::KwAs)) return nullptr;
    return parse_type_spec();
}

namespace {

// parameter = [BYVAL] [SHARED] name ["(" ")"] [AS type]
template <typename Param>
Param read_parameter(Parser& p) {
    Param param;
    param.by_val = p.match(TokenKind::KwByval);
    param.is_shared = p.match(TokenKind::KwShared);
    param.name = p.current().text;
    const lexer::SourceLocation at = p.location();
    if (!p.check(TokenKind::Identifier)) p.report_error("Expected parameter name", at);
    p.advance();
    param.span = p.span_from(at);
    if (p.match(TokenKind::LParen)) {
        param.is_array = true;
        p.expect(TokenKind::RParen, "Expected ')'");
    }
    if (p.match(TokenKind::KwAs)) param.type = p.parse_type_spec();
    return param;
}

}  // namespace

ast::SubStmt::Parameter Parser::parse_parameter() { return read_parameter<ast::SubStmt::Parameter>(*this); }

ast::FunctionStmt::Parameter Parser::parse_function_parameter() {
    return read_parameter<ast::FunctionStmt::Parameter>(*this);
}

// control-word = FORM | LABEL | TEXTBOX | [COMMAND] BUTTON | COMMANDBUTTON | CHECKBOX
//              | OPTIONBUTTON | OPTION BUTTON | RADIOBUTTON
namespace {

// Whether the token's text, in upper case, is `word`; no copy is made, as every statement asks.
bool text_is(const lexer::Token& t, std::string_view word) {
    if (t.text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = t.text[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != word[i]) return false;
    }
    return true;
}

}  // namespace

bool Parser::gui_control_word(std::size_t index, int& kind, int& length) const {
    if (tokens == nullptr || index >= tokens->size()) return false;
    const lexer::Token& word = (*tokens)[index];
    length = 1;
    static const struct {
        std::string_view word;
        int kind;
    } words[] = {{"FORM", 0},   {"LABEL", 1},    {"TEXTBOX", 2},      {"COMMANDBUTTON", 3},
                 {"BUTTON", 3}, {"CHECKBOX", 4}, {"OPTIONBUTTON", 5}, {"RADIOBUTTON", 5}};
    for (const auto& w : words) {
        if (text_is(word, w.word)) {
            kind = w.kind;
            return true;
        }
    }
    bool command = text_is(word, "COMMAND");
    if ((command || text_is(word, "OPTION")) && index + 1 < tokens->size() && text_is((*tokens)[index + 1], "BUTTON")) {
        length = 2;
        kind = command ? 3 : 5;
        return true;
    }
    return false;
}

}  // namespace ts::parser
