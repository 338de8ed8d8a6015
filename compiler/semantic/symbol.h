// One named thing of a BASIC program: variable, array, procedure, parameter, TYPE, field or constant.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "semantic/type_info.h"

namespace ts::semantic {

class Scope;

enum class SymbolKind : std::uint8_t {
    Var = 0,
    Array = 1,
    Function = 2,
    Sub = 3,
    Param = 4,
    Type = 5,
    Field = 6,
    Const = 7,
    Label = 8,
    Common = 9,
    DeclareSub = 10,
    DeclareFunction = 11,
    BuiltinFunction = 12,
    BuiltinSub = 13,
};

// The text the symbol listing prints before a name ("VAR ", "DECLARE SUB ", ...).
const char* symbol_kind_label(SymbolKind kind);

struct Symbol {
    std::string name;
    SymbolKind kind;
    TypeRef type;
    ts::ast::SourceSpan span;
    Scope* scope = nullptr;
    std::int32_t param_index = -1;
    std::vector<std::int32_t> dimensions;
    bool is_dynamic = false;
    std::vector<std::shared_ptr<Symbol>> params;
    std::vector<std::shared_ptr<Symbol>> fields;
    bool is_static = false;
    bool is_shared = false;
    bool is_implicit = false;
    bool is_common = false;
    // An array assumed for a name called with arguments that names nothing declared: an implicit
    // array, or a FUNCTION of another module or library that the resolver cannot see.
    bool assumed_array = false;

    Symbol(std::string name_, SymbolKind kind_) : name(std::move(name_)), kind(kind_) {}
    Symbol(const Symbol&) = default;
    Symbol& operator=(const Symbol&) = default;

    std::string to_string() const;
    std::string qualified_name() const;
};

}  // namespace ts::semantic
