// Small helpers for the lexer tests: lex a text and render the tokens compactly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "lexer/lexer.h"

namespace lexer_test {

struct Lexed {
    std::vector<ts::lexer::Token> tokens;
    std::vector<std::string> errors;  // "<message> at <line>:<column>"
};

inline Lexed lex(std::string_view source) {
    Lexed out;
    ts::lexer::Lexer lexer(source, "t.bas");
    lexer.set_error_handler([&](const ts::lexer::LexerError& e) {
        out.errors.push_back(e.message + " at " + std::to_string(e.location.line) + ":" +
                             std::to_string(e.location.column));
    });
    out.tokens = lexer.tokenize_all();
    return out;
}

inline std::string_view enumerator_name(ts::lexer::TokenKind kind) {
    switch (kind) {
#define TOKEN_KIND(name, ...)        \
    case ts::lexer::TokenKind::name: \
        return #name;
#include "lexer/token_kinds.def"
#undef TOKEN_KIND
    }
    return "?";
}

// "Kind:text Kind:text ..." with NEWLINE written as "NL".
inline std::string render(const std::vector<ts::lexer::Token>& tokens) {
    std::string out;
    for (const auto& t : tokens) {
        if (!out.empty()) out += ' ';
        if (t.kind == ts::lexer::TokenKind::Newline) {
            out += "NL";
            continue;
        }
        out += enumerator_name(t.kind);
        out += ':';
        out += t.text;
    }
    return out;
}

inline std::string render(std::string_view source) { return render(lex(source).tokens); }

// A source text and the tokens it must give, rendered as above.
struct TokensRow {
    const char* source;
    const char* tokens;
};

// Every row lexes to its tokens without an error.
template <std::size_t N>
void expect_rows(const TokensRow (&rows)[N]) {
    for (const auto& row : rows) {
        auto lexed = lex(row.source);
        EXPECT_EQ(render(lexed.tokens), row.tokens) << row.source;
        EXPECT_TRUE(lexed.errors.empty()) << row.source << ": " << lexed.errors.front();
    }
}

}  // namespace lexer_test
