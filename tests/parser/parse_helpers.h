// Lexes and parses a source text the way the driver does, collecting the parser's messages as
// "<message> at <line>:<column>" lines.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ast/ast.h"
#include "lexer/lexer.h"
#include "parser/parser.h"

namespace parser_test {

struct Parsed {
    std::vector<ts::lexer::Token> tokens;
    std::unique_ptr<ts::ast::Program> program;
    std::vector<std::string> messages;
    std::size_t errors = 0;
    std::size_t warnings = 0;
    std::string exeicon_path;
    bool option_explicit = false;

    std::string render() const { return program->to_string(); }
    ts::ast::Stmt& stmt(std::size_t i) const { return *program->statements.at(i); }
    template <typename T>
    T& as(std::size_t i) const {
        auto* p = dynamic_cast<T*>(program->statements.at(i).get());
        if (p == nullptr) throw std::runtime_error("statement " + std::to_string(i) + " has another class");
        return *p;
    }
};

inline std::vector<ts::lexer::Token> lex(std::string_view source) {
    static const std::string file = "test.bas";
    ts::lexer::Lexer lexer(source, file);
    lexer.set_error_handler([](const ts::lexer::LexerError&) {});
    return lexer.tokenize_all();
}

inline std::string format(const std::string& message, const ts::lexer::SourceLocation& at) {
    return message + " at " + std::to_string(at.line) + ":" + std::to_string(at.column);
}

inline Parsed parse(std::string_view source) {
    Parsed out;
    out.tokens = lex(source);
    ts::parser::Parser parser(out.tokens);
    parser.set_error_handler(
        [&](const ts::parser::ParserError& e) { out.messages.push_back(format(e.message, e.location)); });
    parser.source_text = source;
    out.program = parser.parse_program();
    out.errors = parser.error_count;
    out.warnings = parser.warning_count;
    out.exeicon_path = parser.exeicon_path;
    out.option_explicit = parser.option_explicit;
    return out;
}

// The rendering of one expression, read with parse_expression(0) from the text after "= " (so
// that a leading number is no line number; columns in messages count those two characters).
inline std::string render_expression(std::string_view source, std::vector<std::string>* messages = nullptr) {
    std::string text = "= " + std::string(source);
    auto tokens = lex(text);
    ts::parser::Parser parser(tokens);
    parser.source_text = text;
    parser.advance();
    parser.set_error_handler([&](const ts::parser::ParserError& e) {
        if (messages) messages->push_back(format(e.message, e.location));
    });
    auto e = parser.parse_expression(0);
    return e ? e->to_string() : "<null>";
}

}  // namespace parser_test
