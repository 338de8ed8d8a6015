// Tokens and source positions shared by every phase of the compiler.
//
// A token is a small value: its kind (a fixed 16-bit number that the token dump prints), the location
// of its first byte, its text, and for numeric literals the converted value. Locations hold a view of
// the file name that the driver owns, so copying tokens and spans never copies the name.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace ts::lexer {

struct SourceLocation {
    std::string_view file;
    uint32_t line = 1;
    uint32_t column = 1;
    uint32_t offset = 0;

    // Moves over one consumed byte; only a line feed starts a new line.
    void advance(char c) {
        ++offset;
        if (c == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    void newline() {
        ++line;
        ++offset;
        column = 1;
    }
    // "file:line:column"
    std::string to_string() const;
};

enum class TypeSuffix : char {
    None = 0,
    Integer = '%',
    Long = '&',
    Single = '!',
    Double = '#',
    String = '$',
    Currency = '@',
};

bool is_type_suffix(char c);
TypeSuffix char_to_type_suffix(char c);

struct NumericValue {
    enum Kind : int32_t { Integer = 0, Long = 1, Single = 2, Double = 3, Currency = 4 };

    Kind kind = Integer;
    int32_t int_value = 0;
    int64_t long_value = 0;
    float single_value = 0.0f;
    double double_value = 0.0;
    int64_t currency_value = 0;

    // The value as an output stream writes it, followed by the kind's suffix character.
    std::string to_string() const;
};

enum class TokenKind : uint16_t {
#define TOKEN_KIND(name, number, display) name = number,
#include "lexer/token_kinds.def"
#undef TOKEN_KIND
};

// Display name of a kind; "UNKNOWN" for kinds without one.
std::string_view token_kind_name(TokenKind kind);
bool is_keyword(TokenKind kind);
bool is_operator(TokenKind kind);
bool is_literal(TokenKind kind);

// The small fields come first, so that they share one word instead of padding two.
struct Token {
    TokenKind kind = TokenKind::Eof;
    TypeSuffix suffix = TypeSuffix::None;
    // Logical line: 1 plus the number of Newline tokens before this one.
    uint32_t line_index = 1;
    SourceLocation location;
    std::string text;
    std::optional<NumericValue> value;

    const char* kind_name() const;
    std::string to_string() const;
};

class LexerError : public std::exception {
public:
    LexerError(std::string msg, SourceLocation loc) : message(std::move(msg)), location(loc) {}
    ~LexerError() override = default;
    const char* what() const noexcept override { return message.c_str(); }

    std::string message;
    SourceLocation location;
};

}  // namespace ts::lexer
