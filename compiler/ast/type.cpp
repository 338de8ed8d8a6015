/*
 * Converts between the lexer's view of a type (a suffix character or a type token) and the Type
 * node, and turns a Type back into a suffix or printable text. Tokens that are identifiers go
 * through the suffix route, and both builders end at SINGLE. The reverse direction branches on
 * category first, because builtin has a meaning only for Builtin types.
 */
#include "ast/type.h"

#include "lexer/name_spelling.h"

namespace ts::ast {

using ts::lexer::TokenKind;
using ts::lexer::TypeSuffix;

namespace {

const char* builtin_type_name(BuiltinType b) {
    switch (b) {
    case BuiltinType::Integer: return "INTEGER";
    case BuiltinType::Long: return "LONG";
    case BuiltinType::Single: return "SINGLE";
    case BuiltinType::Double: return "DOUBLE";
    case BuiltinType::String: return "STRING";
    case BuiltinType::Currency: return "CURRENCY";
    }
    return "UNKNOWN";
}

}  // namespace

// Each call makes a new Type, so a caller can set further fields on the result without changing
// another declaration's type.
std::shared_ptr<Type> Type::from_suffix(TypeSuffix suffix) {
    switch (suffix) {
    case TypeSuffix::Integer: return std::make_shared<Type>(BuiltinType::Integer);
    case TypeSuffix::Long: return std::make_shared<Type>(BuiltinType::Long);
    case TypeSuffix::Double: return std::make_shared<Type>(BuiltinType::Double);
    case TypeSuffix::String: return std::make_shared<Type>(BuiltinType::String);
    case TypeSuffix::Currency: return std::make_shared<Type>(BuiltinType::Currency);
    // TypeSuffix::Single has no case of its own and ends here together with an absent suffix.
    default: return std::make_shared<Type>(BuiltinType::Single);
    }
}

std::shared_ptr<Type> Type::from_token(const ts::lexer::Token& token) {
    switch (token.kind) {
    case TokenKind::KwInteger: return std::make_shared<Type>(BuiltinType::Integer);
    case TokenKind::KwLong: return std::make_shared<Type>(BuiltinType::Long);
    case TokenKind::KwDouble: return std::make_shared<Type>(BuiltinType::Double);
    case TokenKind::KwStringStr: return std::make_shared<Type>(BuiltinType::String);
    case TokenKind::Identifier: return from_suffix(token.suffix);
    default: return std::make_shared<Type>(BuiltinType::Single);
    }
}

std::string Type::own_suffix() const {
    // An array defers to its elements, through nested arrays too; without an element type it has
    // no suffix.
    if (category == Category::Array) return element_type ? element_type->own_suffix() : "";
    if (category != Category::Builtin || is_any) return "";
    // Indexed by the number of the BuiltinType, so the order must follow that enum: 3 is Double in
    // both.
    static const TypeSuffix kSuffixes[] = {TypeSuffix::Integer, TypeSuffix::Long,   TypeSuffix::Single,
                                           TypeSuffix::Double,  TypeSuffix::String, TypeSuffix::Currency};
    const auto number = static_cast<std::uint32_t>(builtin);
    // Keeps the index within the six entries; a type added to the enum needs both a new entry and
    // a higher bound.
    if (number > 5) return "";
    return ts::lexer::own_suffix(kSuffixes[number], static_cast<std::int32_t>(int_kind), float_word, offset_word);
}

std::string Type::to_string() const {
    switch (category) {
    case Category::Builtin: return builtin_type_name(builtin);
    case Category::UserDefined: return name;
    // The element's text comes first, so an array of LONG reads "LONG()" and one without an
    // element type just "()".
    case Category::Array: return (element_type ? element_type->to_string() : std::string()) + "()";
    case Category::Function: return "FUNCTION";
    }
    return "UNKNOWN";
}

}  // namespace ts::ast
