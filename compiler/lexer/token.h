// Tokens and source positions shared by every phase of the compiler.
//
// A token is a small value: its kind (a fixed 16-bit number that the token dump prints), the location
// of its first byte, its text, and for numeric literals the converted value. A token file holds
// millions of them, so every field is packed: a location names its file by a number in the process's
// file-name table, and the numeric value takes one 8-byte slot beside the kind.
#pragma once

#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "lexer/token_text.h"

namespace ts::lexer {

// The number that stands for a file name in source locations; 0 is the empty name. Names are kept
// for the life of the process, and one name always gets the same number.
uint32_t file_name_id(std::string_view name);
std::string_view file_name_of(uint32_t id);

struct SourceLocation {
    uint32_t file_id = 0;
    uint32_t line = 1;
    uint32_t column = 1;
    uint32_t offset = 0;

    std::string_view file() const { return file_name_of(file_id); }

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
    // Integer64 is an _INTEGER64 literal (&&, or beyond LONG's range); Unsigned64 one of
    // _UNSIGNED _INTEGER64 beyond 2^63 - 1, its bits in long_value.
    enum Kind : int32_t { Integer = 0, Long = 1, Single = 2, Double = 3, Currency = 4, Integer64 = 5, Unsigned64 = 6 };

    // The narrow or unsigned extension kind a suffix gave a literal that holds its value (1%% is
    // a _BYTE, 1~& an _UNSIGNED LONG); the value stays in the slot of `kind`. An unsigned
    // _INTEGER64 literal is kind Unsigned64 instead.
    enum Extension : int32_t { Plain = 0, Byte = 1, UnsignedByte = 2, UnsignedInteger = 3, UnsignedLong = 4 };

    Kind kind = Integer;
    Extension extension = Plain;
    int32_t int_value = 0;
    int64_t long_value = 0;
    float single_value = 0.0f;
    double double_value = 0.0;
    int64_t currency_value = 0;

    // The value as an output stream writes it, followed by the kind's suffix character.
    std::string to_string() const;
};

// A token's numeric value: the kind and the one field that kind uses, in 9 unaligned bytes so that
// it fills the gap beside the token's kind. Reads like an std::optional<NumericValue>.
class PackedNumber {
public:
    PackedNumber() = default;
    PackedNumber(const NumericValue& v) { *this = v; }
    PackedNumber& operator=(const NumericValue& v);
    PackedNumber& operator=(std::nullopt_t) {
        kind_ = kNone;
        return *this;
    }

    bool has_value() const { return kind_ != kNone; }
    explicit operator bool() const { return has_value(); }
    NumericValue operator*() const;

    // value->field reads a field of the unpacked value.
    struct Unpacked {
        NumericValue value;
        const NumericValue* operator->() const { return &value; }
    };
    Unpacked operator->() const { return {**this}; }

private:
    static constexpr int8_t kNone = -1;
    int8_t kind_ = kNone;
    unsigned char bits_[8] = {};
};

enum class TokenKind : uint16_t {
#define TOKEN_KIND(name, number, ...) name = number,
#include "lexer/token_kinds.def"
#undef TOKEN_KIND
};

// Display name of a kind; "UNKNOWN" for kinds without one.
std::string_view token_kind_name(TokenKind kind);
bool is_keyword(TokenKind kind);
bool is_operator(TokenKind kind);
bool is_literal(TokenKind kind);

// The small fields come first, so that they share two words instead of padding more.
struct Token {
    TokenKind kind = TokenKind::Eof;
    TypeSuffix suffix = TypeSuffix::None;
    PackedNumber value;
    // Logical line: 1 plus the number of Newline tokens before this one.
    uint32_t line_index = 1;
    SourceLocation location;
    TokenText text;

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
