// Fuzz target for the parser: every input is lexed and parsed as the compiler does. A parse may
// report anything, but must end, must not crash, and must leave the program's lists and maps
// consistent; an error-free program must also render.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ast/ast.h"
#include "lexer/lexer.h"
#include "parser/parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    ts::lexer::Lexer lexer(text, "fuzz.bas");
    lexer.set_error_handler([](const ts::lexer::LexerError&) {});
    auto tokens = lexer.tokenize_all();

    ts::parser::Parser parser(tokens);
    std::size_t reports = 0;
    parser.set_error_handler([&](const ts::parser::ParserError& e) {
        ++reports;
        if (e.location.line == 0 || e.location.column == 0) __builtin_trap();
    });
    parser.source_text = text;
    auto program = parser.parse_program();
    if (!program || reports != parser.error_count + parser.warning_count) __builtin_trap();

    const std::size_t count = program->statements.size();
    for (const auto& [line, index] : program->line_map)
        if (index > count) __builtin_trap();
    for (const auto& [label, index] : program->label_map)
        if (index > count) __builtin_trap();
    for (const auto* sub : program->subs) {
        bool found = false;
        for (const auto& s : program->statements) found = found || s.get() == sub;
        if (!found) __builtin_trap();
    }
    if (parser.error_count == 0) (void)program->to_string();
    return 0;
}
