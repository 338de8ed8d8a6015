// The type that declarations, parameters, record fields and functions carry. Types are shared
// (std::shared_ptr) between nodes and between phases; only a TYPE name's type has a span (the
// name's), the others keep the default one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ast/node.h"

namespace ts::ast {

enum class BuiltinType : std::uint32_t {
    Integer = 0,
    Long = 1,
    Single = 2,  // the default type of unsuffixed names
    Double = 3,
    String = 4,
    Currency = 5,
};

class Type : public AstNode {
public:
    enum class Category : std::uint32_t { Builtin = 0, UserDefined = 1, Array = 2, Function = 3 };

    Type() = default;
    explicit Type(BuiltinType b) : builtin(b) {}

    // INTEGER, LONG, SINGLE, DOUBLE, STRING or CURRENCY by suffix; SINGLE for any other value.
    static std::shared_ptr<Type> from_suffix(ts::lexer::TypeSuffix suffix);
    // The four type keywords, an identifier by its suffix, SINGLE for anything else.
    static std::shared_ptr<Type> from_token(const ts::lexer::Token& token);
    // The suffix with which a name declared AS this type may also be written (an array's, its
    // elements'); empty for a record, a control and ANY.
    std::string own_suffix() const;

    std::string to_string() const override;

    Category category = Category::Builtin;
    BuiltinType builtin = BuiltinType::Integer;
    // UserDefined: the TYPE name as written, or "GUI:" and the control-kind number.
    std::string name;
    std::shared_ptr<Type> element_type;              // Array
    std::shared_ptr<Type> return_type;               // Function
    std::vector<std::shared_ptr<Type>> param_types;  // Function
    bool is_fixed_string = false;                    // STRING * n ("has_fixed_length")
    std::int32_t fixed_length = 0;                   // n, a number or a CONST's value; 0 when it was neither
    // Extension integer kind: 1 _BYTE, 2 _UNSIGNED _BYTE, 3 _UNSIGNED INTEGER, 4 _UNSIGNED LONG,
    // 5 _INTEGER64/_OFFSET, 6 their _UNSIGNED forms, 7 + 256*width _BIT, 8 + 256*width _UNSIGNED _BIT.
    std::uint32_t int_kind = 0;
    bool float_word = false;   // written _FLOAT, which is a DOUBLE here
    bool offset_word = false;  // written _OFFSET, which is an _INTEGER64 here
    bool is_any = false;       // AS ANY: a library parameter that takes whatever is passed
};

}  // namespace ts::ast
