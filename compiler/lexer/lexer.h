// The lexer: one preprocessed source text to a vector of tokens.
//
// The lexer works on bytes (code page 437) and is run once over the whole text. A few pieces of
// per-line state steer it: `at_line_start` (line numbers, labels and meta-commands are recognised
// only there), `in_data` (DATA items are taken verbatim) and `after_period` (a field name after a
// member access never swallows a further period). Errors go to the installed handler and lexing goes
// on after the offending bytes; without a handler the first error is thrown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "lexer/token.h"

namespace ts::lexer {

// Names (variables, procedures, labels, ALIAS names) longer than this are refused: the assembler
// cannot take symbols built from them.
constexpr std::size_t kMaxNameLength = 255;
std::string name_too_long_message();

class Lexer {
public:
    Lexer(std::string_view source_text, std::string_view file_name);
    ~Lexer();
    Lexer(const Lexer&) = delete;
    Lexer& operator=(const Lexer&) = delete;

    void set_error_handler(std::function<void(const LexerError&)> handler);
    std::vector<Token> tokenize_all();
    Token next_token();
    Token peek_token(std::size_t n);

    // Token production (lexer.cpp).
    Token lex_token();
    Token lex_token_impl();
    Token make_token(TokenKind kind, std::string_view text);
    Token make_error(std::string message);
    void report_error(const std::string& message);
    void skip_whitespace();
    void skip_line_continuation();
    Token skip_comment();
    Token lex_rem_or_identifier();
    Token lex_data_item();
    bool else_word_at(std::size_t p) const;
    Token lex_operator_or_punctuation();
    Token lex_unreadable_bytes(char first);

    // Literals (lexer_literals.cpp).
    Token lex_number();
    static std::optional<NumericValue> parse_decimal_number(std::string_view text);
    Token lex_hex_or_octal();
    static std::optional<NumericValue> parse_hex_number(std::string_view digits);
    static std::optional<NumericValue> parse_octal_number(std::string_view digits);
    Token lex_string();

    // Words, line heads and meta-commands (lexer_words.cpp).
    void scan_udt_variables();
    Token lex_identifier_or_keyword();
    Token lex_line_label();
    bool starts_metacommand() const;
    bool metacommand_position(std::size_t dollar) const;
    Token lex_metacommand();

    // Character primitives, inline because the lexer calls them for every byte.
    static bool is_identifier_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
    static bool is_identifier_continue(char c) { return is_identifier_start(c) || is_digit(c); }
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }
    static bool is_hex_digit(char c) { return is_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
    static bool is_octal_digit(char c) { return c >= '0' && c <= '7'; }
    static bool is_whitespace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
    static bool is_line_end(char c) { return c == '\n' || c == '\r'; }
    char current_char() const { return at_end() ? '\0' : source[position]; }
    char peek_char(std::size_t n = 1) const { return position + n < source.size() ? source[position + n] : '\0'; }
    bool at_end() const { return position >= source.size(); }
    void advance() {
        if (at_end()) return;
        current.advance(source[position]);
        ++position;
    }
    // Moves over n bytes that hold no line feed.
    void advance_in_line(std::size_t n) {
        position += n;
        current.column += static_cast<uint32_t>(n);
        current.offset += static_cast<uint32_t>(n);
    }
    void advance(std::size_t n);
    bool match(char c);
    bool match_sequence(std::string_view s);

    std::string_view source;
    std::string_view filename;
    std::size_t position = 0;
    SourceLocation current;
    SourceLocation token_start;
    bool in_data = false;
    bool line_has_then = false;  // THEN stood on this line: a DATA item there ends at ELSE
    bool at_line_start = true;
    bool after_period = false;
    bool no_prefix = false;
    // A source that is not UTF-8 as a whole holds code page 437 bytes, read byte for byte.
    bool utf8_source = false;
    // The source line of the last report of bytes that are no text: one such report a line.
    uint32_t unreadable_line = 0;
    std::unordered_set<std::string> udt_variables;
    uint32_t line_index = 1;
    std::vector<Token> lookahead;
    std::function<void(const LexerError&)> error_handler;

private:
    void collect_suffix_run(std::size_t begin, TypeSuffix& suffix, bool& marked);
    void consume_literal_suffix(TypeSuffix& suffix, bool* doubled = nullptr, bool* tilde = nullptr);
    std::string_view upper_word(std::string_view word);
    Token finish_word(std::string_view name, TypeSuffix suffix, bool marked, bool was_line_start);
    bool period_ends_name(std::string_view name) const;
    std::string rest_of_line();

    std::string upper_word_;
};

}  // namespace ts::lexer
