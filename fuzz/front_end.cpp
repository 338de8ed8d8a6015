/*
 * Runs BASIC text through lexer, parser, resolver, lowerer and code generator, and reduces the
 * outcome to one yes or no. Each phase starts only when the one before it accepted the text, so
 * the later phases see far fewer inputs than the lexer. The parsed program is the object they
 * share: it goes by reference to analysis and then to lowering.
 */
#include "front_end.h"

#include <iostream>
#include <streambuf>

#include "ast/ast.h"
#include "codegen/code_generator.h"
#include "ir/ir.h"
#include "lexer/lexer.h"
#include "lower/core/basic_lowerer.h"
#include "parser/parser.h"
#include "semantic/resolver.h"

namespace fuzz {

namespace {

class NullBuffer : public std::streambuf {
protected:
    // Swaps the end-of-file value for another, since returning it would report failure and put the
    // stream in an error state.
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

bool analyse(ts::ast::Program& program, bool option_explicit) {
    ts::semantic::SymbolTable table;
    ts::semantic::Resolver resolver(table);
    resolver.option_explicit = option_explicit;
    std::size_t errors = 0;
    resolver.set_error_handler([&](const ts::semantic::ResolverError& e) {
        if (e.severity != ts::semantic::ResolverError::Warning) ++errors;
    });
    table.set_error_handler([&](const std::string&, const ts::ast::SourceSpan&) { ++errors; });
    bool ok = resolver.resolve(&program);
    // A false result from resolve still passes if neither handler counted an error; resolver
    // warnings alone leave the count at 0.
    return ok || errors == 0;
}

bool lower_and_generate(ts::ast::Program& program) {
    ts::ir::Module module("fuzz");
    BasicLowerer lowerer(module, nullptr);
    lowerer.lower(&program);
    if (lowerer.error_count > 0) return false;
    ts::codegen::CodeGenerator generator(module);
    (void)generator.generate();
    return true;
}

}  // namespace

void silence_streams() {
    // Static, because both streams keep this pointer after the function returns.
    static NullBuffer sink;
    std::cerr.rdbuf(&sink);
    std::cout.rdbuf(&sink);
}

bool front_end_accepts(const std::string& text) {
    ts::lexer::Lexer lexer(text, "fuzz.bas");
    bool lex_errors = false;
    lexer.set_error_handler([&](const ts::lexer::LexerError&) { lex_errors = true; });
    auto tokens = lexer.tokenize_all();
    if (lex_errors) return false;

    ts::parser::Parser parser(tokens);
    parser.set_error_handler([](const ts::parser::ParserError&) {});
    parser.source_text = text;
    auto program = parser.parse_program();
    if (!program || parser.error_count != 0) return false;

    if (!analyse(*program, parser.option_explicit)) return false;
    return lower_and_generate(*program);
}

}  // namespace fuzz
