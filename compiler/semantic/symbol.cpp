/*
 * Builds the text that shows a symbol, either as a listing line of label, name, type and flags or
 * as a name qualified by its scope.
 */
#include "semantic/symbol.h"

#include "semantic/scope.h"

namespace ts::semantic {

const char* symbol_kind_label(SymbolKind kind) {
    switch (kind) {
    case SymbolKind::Var: return "VAR ";
    case SymbolKind::Array: return "ARRAY ";
    case SymbolKind::Function: return "FUNCTION ";
    case SymbolKind::Sub: return "SUB ";
    case SymbolKind::Param: return "PARAM ";
    case SymbolKind::Type: return "TYPE ";
    case SymbolKind::Field: return "FIELD ";
    case SymbolKind::Const: return "CONST ";
    case SymbolKind::Label: return "LABEL ";
    case SymbolKind::Common: return "COMMON ";
    case SymbolKind::DeclareSub: return "DECLARE SUB ";
    case SymbolKind::DeclareFunction: return "DECLARE FUNCTION ";
    case SymbolKind::BuiltinFunction: return "BUILTIN FUNCTION ";
    case SymbolKind::BuiltinSub: return "BUILTIN SUB ";
    }
    return "";
}

// A shared variable p of user type Point gives "VAR p : Point SHARED"; with no type the colon part
// is left out.
std::string Symbol::to_string() const {
    std::string out = symbol_kind_label(kind);
    out += name;
    if (type) out += " : " + type->to_string();
    if (is_shared) out += " SHARED";
    if (is_static) out += " STATIC";
    if (is_common) out += " COMMON";
    return out;
}

// While scope is null, as it is until Scope::add_symbol sets it, the bare name is returned. In SUB
// Draw, x becomes Draw.x; in TYPE Point it becomes Point::x.
std::string Symbol::qualified_name() const {
    if (!scope) return name;
    switch (scope->kind) {
    case Scope::Kind::Sub:
    case Scope::Kind::Function: return scope->name + "." + name;
    case Scope::Kind::Type: return scope->name + "::" + name;
    default: return name;
    }
}

}  // namespace ts::semantic
