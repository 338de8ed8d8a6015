// Small text rules of BASIC names that several lowering files share: ASCII-only upper-casing
// (bytes above 127 stay as they are) and type-suffix characters.
#pragma once

#include <string>

#include "ast/ast.h"
#include "ir/ir_type.h"
#include "lexer/name_spelling.h"

namespace ts::lower {

inline std::string upper_ascii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

inline bool is_suffix_char(char c) { return c == '!' || c == '#' || c == '$' || c == '%' || c == '&' || c == '@'; }

// The suffix where the value of a name lives, as the lexer reads it (% for x%% and for b`4, & for
// x~%&), or none.
inline ts::lexer::TypeSuffix trailing_suffix(const std::string& name) { return ts::lexer::spell_name(name).type; }

// The suffix character of a BASIC type, 0 for none.
inline char suffix_of_kind(ts::ir::IrTypeKind k) {
    switch (k) {
    case ts::ir::IrTypeKind::Int32: return '%';
    case ts::ir::IrTypeKind::Int64: return '&';
    case ts::ir::IrTypeKind::Float: return '!';
    case ts::ir::IrTypeKind::Double: return '#';
    case ts::ir::IrTypeKind::String: return '$';
    case ts::ir::IrTypeKind::Currency: return '@';
    default: return 0;
    }
}

// The suffix written after an identifier, else one its name ends in.
inline ts::lexer::TypeSuffix written_suffix(const ts::ast::IdentifierExpr* id) {
    return id->suffix != ts::lexer::TypeSuffix::None ? id->suffix : trailing_suffix(id->name);
}

// An expression as the program writes it: a name that carries its suffix in its text shows it
// once (to_string repeats it).
inline std::string written_text(const ts::ast::Expr* e) {
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(e); id && !ts::lexer::spell_name(id->name).suffix.empty())
        return id->name;
    return e->to_string();
}

// "line:column" of a node's start, as diagnostics name a place.
template <typename Node>
std::string position_of(const Node* node) {
    return std::to_string(node->span.start.line) + ":" + std::to_string(node->span.start.column);
}

}  // namespace ts::lower
