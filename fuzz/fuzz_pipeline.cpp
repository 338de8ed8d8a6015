// Fuzz target for the whole module pipeline in process: lex, parse, and for a program without
// errors semantic analysis, lowering to an IR module and code generation to assembly text, as the
// driver runs them (without the preprocessor and the DLL rewrite, which read files). Each phase may
// report anything; none may crash, hang or throw. The lowerer prints its diagnostics, so the error
// stream is silenced once at start-up.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <streambuf>
#include <string>

#include "ast/ast.h"
#include "codegen/code_generator.h"
#include "ir/ir.h"
#include "lexer/lexer.h"
#include "lower/basic_lowerer.h"
#include "parser/parser.h"
#include "semantic/resolver.h"

namespace {

class NullBuffer : public std::streambuf {
protected:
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
    return ok || errors == 0;
}

void lower_and_generate(ts::ast::Program& program) {
    ts::ir::Module module("fuzz");
    BasicLowerer lowerer(module, nullptr);
    lowerer.lower(&program);
    if (lowerer.error_count > 0) return;
    ts::codegen::CodeGenerator generator(module);
    (void)generator.generate();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static NullBuffer sink;
    std::cerr.rdbuf(&sink);
    std::cout.rdbuf(&sink);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    ts::lexer::Lexer lexer(text, "fuzz.bas");
    bool lex_errors = false;
    lexer.set_error_handler([&](const ts::lexer::LexerError&) { lex_errors = true; });
    auto tokens = lexer.tokenize_all();
    if (lex_errors) return 0;

    ts::parser::Parser parser(tokens);
    parser.set_error_handler([](const ts::parser::ParserError&) {});
    parser.source_text = text;
    auto program = parser.parse_program();
    if (!program || parser.error_count != 0) return 0;

    if (!analyse(*program, parser.option_explicit)) return 0;
    lower_and_generate(*program);
    return 0;
}
