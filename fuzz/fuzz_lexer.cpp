// Fuzz target for the preprocessor and the lexer: every input is lexed as it is, and again after
// the conditional and include passes, as the compiler does. Errors are collected, never thrown.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>

#include "driver/preprocessor.h"
#include "preprocessor_fuzz_state.h"
#include "lexer/lexer.h"

namespace {

void lex(const std::string& text) {
    ts::lexer::Lexer lexer(text, "fuzz.bas");
    std::size_t errors = 0;
    lexer.set_error_handler([&](const ts::lexer::LexerError& e) {
        ++errors;
        (void)source_position(e.location.line, e.location.column);
    });
    auto tokens = lexer.tokenize_all();
    for (const auto& t : tokens)
        if (t.kind == ts::lexer::TokenKind::Eof || t.kind == ts::lexer::TokenKind::Error) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    keep_initial_preprocessor_state();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    reset_preprocessor_state();
    lex(text);
    std::string expanded = preprocess_includes(text, "no-such-folder", 0, {});
    lex(expanded);
    return 0;
}
