/*
 * Makes semantic types from name suffixes and from parsed types, then compares, prints and mangles
 * them. Conversion from the syntax tree recurses through element, return and parameter types, and
 * a missing one becomes Single. Equality recurses the same way, and can_convert_to builds on it.
 */
#include "semantic/type_info.h"

namespace ts::semantic {

using ts::ast::BuiltinType;

std::string builtin_type_name(BuiltinType b) { return ts::ast::Type(b).to_string(); }

// Any suffix not listed gives Single, so DEFtype letter ranges play no part here. own_suffix stays
// empty, as the type comes from no AS clause.
TypeRef TypeInfo::from_suffix(ts::lexer::TypeSuffix suffix) {
    switch (static_cast<char>(suffix)) {
    case '%': return make_builtin(BuiltinType::Integer);
    case '&': return make_builtin(BuiltinType::Long);
    case '#': return make_builtin(BuiltinType::Double);
    case '$': return make_builtin(BuiltinType::String);
    case '@': return make_builtin(BuiltinType::Currency);
    default: return make_builtin(BuiltinType::Single);
    }
}

TypeRef TypeInfo::from_ast_type(const ts::ast::Type& type) {
    auto info = std::make_shared<TypeInfo>();
    info->own_suffix = type.own_suffix();
    switch (type.category) {
    case ts::ast::Type::Category::Builtin:
        info->builtin_type = type.builtin;
        // A fixed-length string keeps kind Builtin and carries its length beside it, so is_string
        // holds through the builtin type and not through FixedString.
        if (type.builtin == BuiltinType::String && type.is_fixed_string) {
            info->has_fixed_length = true;
            info->fixed_length = type.fixed_length;
        }
        break;
    case ts::ast::Type::Category::UserDefined:
        info->kind = UserDefined;
        info->type_name = type.name;
        break;
    // array_size keeps its 0, so arrays made here are told apart by element type alone.
    case ts::ast::Type::Category::Array:
        info->kind = Array;
        info->element_type = type.element_type ? from_ast_type(*type.element_type) : make_builtin(BuiltinType::Single);
        break;
    case ts::ast::Type::Category::Function:
        info->kind = Function;
        info->return_type = type.return_type ? from_ast_type(*type.return_type) : make_builtin(BuiltinType::Single);
        for (const auto& p : type.param_types)
            info->param_types.push_back(p ? from_ast_type(*p) : make_builtin(BuiltinType::Single));
        break;
    }
    return info;
}

std::string TypeInfo::to_string() const {
    switch (kind) {
    case Builtin: return builtin_type_name(builtin_type);
    case UserDefined: return type_name;
    case Array: return (element_type ? element_type->to_string() : std::string("UNKNOWN")) + "()";
    case FixedString: return has_fixed_length ? "STRING * " + std::to_string(fixed_length) : std::string("STRING");
    case Function: return "FUNCTION returning " + (return_type ? return_type->to_string() : std::string("UNKNOWN"));
    }
    return "UNKNOWN";
}

// Builtin types other than String count as numeric, Currency included.
bool TypeInfo::is_numeric() const { return kind == Builtin && builtin_type != BuiltinType::String; }

bool TypeInfo::is_string() const {
    return (kind == Builtin && builtin_type == BuiltinType::String) || kind == FixedString;
}

// Two null types are equal and a null never equals a real type; both are tested before either is
// dereferenced.
static bool same(const TypeRef& a, const TypeRef& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
}

// own_suffix takes no part, so an Integer from the suffix % equals one from an AS clause. For kind
// Builtin the fixed length is not compared either.
bool TypeInfo::operator==(const TypeInfo& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
    case Builtin: return builtin_type == other.builtin_type;
    case UserDefined: return type_name == other.type_name;
    case Array: return same(element_type, other.element_type) && array_size == other.array_size;
    case FixedString: return has_fixed_length == other.has_fixed_length && fixed_length == other.fixed_length;
    case Function:
        // The counts must match before the loop, which indexes both lists by one i.
        if (!same(return_type, other.return_type) || param_types.size() != other.param_types.size()) return false;
        for (std::size_t i = 0; i < param_types.size(); ++i)
            if (!same(param_types[i], other.param_types[i])) return false;
        return true;
    }
    return true;
}

// Numeric types convert in both directions, narrowing included: Double to Integer passes as
// Integer to Double does. A string and a number do not convert.
bool TypeInfo::can_convert_to(const TypeInfo& other) const {
    return *this == other || (is_numeric() && other.is_numeric());
}

// String takes T because S is Single's letter. Arrays, user types and the other kinds that are not
// Builtin share U.
static char mangle_letter(const TypeInfo& t) {
    if (t.kind != TypeInfo::Builtin) return 'U';
    switch (t.builtin_type) {
    case BuiltinType::Integer: return 'I';
    case BuiltinType::Long: return 'L';
    case BuiltinType::Single: return 'S';
    case BuiltinType::Double: return 'D';
    case BuiltinType::String: return 'T';
    case BuiltinType::Currency: return 'C';
    }
    // A zero tells mangle_name to add no letter for a value outside the enum.
    return 0;
}

// Foo with an Integer and a String parameter gives Foo$IT, and with none it stays Foo. A null
// parameter type counts as U. Letters follow parameter order, so swapping the two gives Foo$TI.
std::string mangle_name(const std::string& name, const std::vector<TypeRef>& param_types) {
    std::string out = name;
    if (param_types.empty()) return out;
    out += '$';
    for (const auto& p : param_types) {
        char c = p ? mangle_letter(*p) : 'U';
        if (c) out += c;
    }
    return out;
}

// The same form Symbol::qualified_name gives a symbol in a TYPE scope, as in Point::x; the two
// must change together if their results are to match.
std::string mangle_udt_field(const std::string& type_name, const std::string& field_name) {
    return type_name + "::" + field_name;
}

}  // namespace ts::semantic
