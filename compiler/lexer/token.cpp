#include "lexer/token.h"

#include <array>
#include <sstream>

namespace ts::lexer {

namespace {

// Display names indexed by kind number; null entries print as "UNKNOWN".
constexpr std::size_t kKindSlots = 336;

constexpr std::array<const char*, kKindSlots> make_kind_names() {
    std::array<const char*, kKindSlots> names{};
#define TOKEN_KIND(name, number, display) names[number] = display;
#include "lexer/token_kinds.def"
#undef TOKEN_KIND
    return names;
}

constexpr std::array<const char*, kKindSlots> kKindNames = make_kind_names();

constexpr std::array<bool, 256> make_suffix_table() {
    std::array<bool, 256> table{};
    for (char c : std::string_view("%&!#$@")) table[static_cast<unsigned char>(c)] = true;
    return table;
}

constexpr std::array<bool, 256> kIsSuffix = make_suffix_table();

}  // namespace

std::string SourceLocation::to_string() const {
    std::string out(file);
    out += ':';
    out += std::to_string(line);
    out += ':';
    out += std::to_string(column);
    return out;
}

bool is_type_suffix(char c) { return kIsSuffix[static_cast<unsigned char>(c)]; }

TypeSuffix char_to_type_suffix(char c) {
    return is_type_suffix(c) ? static_cast<TypeSuffix>(c) : TypeSuffix::None;
}

std::string NumericValue::to_string() const {
    std::ostringstream out;
    switch (kind) {
    case Integer: out << int_value << '%'; break;
    case Long: out << long_value << '&'; break;
    case Single: out << static_cast<double>(single_value) << '!'; break;
    case Double: out << double_value << '#'; break;
    case Currency: out << currency_value << '@'; break;
    }
    return out.str();
}

std::string_view token_kind_name(TokenKind kind) {
    auto n = static_cast<std::size_t>(kind);
    if (n < kKindSlots && kKindNames[n] != nullptr) return kKindNames[n];
    return "UNKNOWN";
}

bool is_keyword(TokenKind kind) {
    auto n = static_cast<unsigned>(kind);
    return n >= 45 && n <= 269;
}

bool is_operator(TokenKind kind) {
    auto n = static_cast<unsigned>(kind);
    return n >= 15 && n <= 35;
}

bool is_literal(TokenKind kind) {
    auto n = static_cast<unsigned>(kind);
    return n >= 8 && n <= 14;
}

const char* Token::kind_name() const { return token_kind_name(kind).data(); }

std::string Token::to_string() const {
    std::string out = "Token(";
    out += token_kind_name(kind);
    out += ", \"";
    out += text;
    out += '"';
    if (value) {
        out += ", value=";
        out += value->to_string();
    }
    if (suffix != TypeSuffix::None) {
        out += ", suffix=";
        out += static_cast<char>(suffix);
    }
    out += ", ";
    out += location.to_string();
    out += ')';
    return out;
}

}  // namespace ts::lexer
