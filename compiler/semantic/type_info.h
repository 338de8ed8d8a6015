// Types as semantic analysis sees them. A TypeInfo is shared between symbols and the resolver's
// per-expression records, so it is always held through a shared pointer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ast/ast.h"
#include "lexer/token.h"

namespace ts::semantic {

struct TypeInfo {
    enum Kind : std::uint32_t { Builtin = 0, UserDefined = 1, Array = 2, FixedString = 3, Function = 4 };

    std::uint32_t kind = Builtin;
    ts::ast::BuiltinType builtin_type = ts::ast::BuiltinType::Single;
    std::string type_name;
    std::shared_ptr<TypeInfo> element_type;
    std::int32_t array_size = 0;
    std::shared_ptr<TypeInfo> return_type;
    std::vector<std::shared_ptr<TypeInfo>> param_types;
    bool has_fixed_length = false;
    std::int32_t fixed_length = 0;
    // The suffix with which a name declared AS this type may also be written ("%%" for _BYTE);
    // empty for a type no AS clause gave.
    std::string own_suffix;

    TypeInfo() = default;
    explicit TypeInfo(ts::ast::BuiltinType b) : builtin_type(b) {}

    static std::shared_ptr<TypeInfo> from_suffix(ts::lexer::TypeSuffix suffix);
    static std::shared_ptr<TypeInfo> from_ast_type(const ts::ast::Type& type);

    std::string to_string() const;
    bool is_numeric() const;
    bool is_string() const;
    bool can_convert_to(const TypeInfo& other) const;
    bool operator==(const TypeInfo& other) const;
};

using TypeRef = std::shared_ptr<TypeInfo>;

inline TypeRef make_builtin(ts::ast::BuiltinType b) { return std::make_shared<TypeInfo>(b); }

// The word that names a built-in type ("UNKNOWN" outside the six).
std::string builtin_type_name(ts::ast::BuiltinType b);

// name, then "$" and one letter per parameter type when there are parameters.
std::string mangle_name(const std::string& name, const std::vector<TypeRef>& param_types);
std::string mangle_udt_field(const std::string& type_name, const std::string& field_name);

}  // namespace ts::semantic
