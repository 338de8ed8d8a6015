// Name lookup. BASIC declares names on first use, so most lookups that fail declare the name;
// a type suffix that only restates a name's default type names the same variable.
#include <algorithm>
#include <cctype>

#include "semantic/optional_argument_functions.h"
#include "semantic/qb64_keywords.h"
#include "semantic/resolver.h"

namespace ts::semantic {

using ts::ast::BuiltinType;

static char suffix_of(BuiltinType t) {
    switch (t) {
    case BuiltinType::Integer: return '%';
    case BuiltinType::Long: return '&';
    case BuiltinType::Single: return '!';
    case BuiltinType::Double: return '#';
    case BuiltinType::String: return '$';
    case BuiltinType::Currency: return '@';
    }
    return '!';
}

static bool is_procedure_kind(SymbolKind k) {
    return k == SymbolKind::Function || k == SymbolKind::Sub || k == SymbolKind::DeclareSub ||
           k == SymbolKind::DeclareFunction || k == SymbolKind::BuiltinFunction || k == SymbolKind::BuiltinSub;
}

static bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

TypeRef Resolver::get_default_type_for_name(const std::string& name) const {
    if (name.empty()) return make_builtin(BuiltinType::Single);
    const auto spelled = ts::lexer::spell_name(name);
    if (spelled.type != ts::lexer::TypeSuffix::None) return TypeInfo::from_suffix(spelled.type);
    return make_builtin(symbol_table.get_default_type(name.front()));
}

// A SUB or FUNCTION sees the main program's variables only through SHARED or COMMON (a DEF FN
// sees them all): any other name there is a variable of its own, of the DEFtype in force there.
bool Resolver::hidden_here(const Symbol* sym) const { return sym && sym->kind == SymbolKind::Var && module_only(sym); }

bool Resolver::module_only(const Symbol* sym) const {
    const bool in_procedure = current_sub || (current_function && !current_function->is_def_fn);
    return in_procedure && sym->scope == symbol_table.global_scope.get() && !sym->is_shared && !sym->is_common;
}

// name(...) beside a SUB of that name is an element of the array of that name; with no such
// array here, the name is the SUB's, which neither stores nor gives a value.
bool Resolver::refuse_sub_element(const ts::ast::Expr* expr) {
    auto* element = ts::ast::try_as<ts::ast::FunctionCallExpr>(expr);
    if (!element) return false;
    if (const Symbol* array = symbol_table.lookup_array(element->name); array && !module_only(array)) return false;
    const Symbol* proc = lookup_procedure_relaxed(element->name);
    if (!proc || (proc->kind != SymbolKind::Sub && proc->kind != SymbolKind::DeclareSub)) return false;
    report_error(proc->name + " is a SUB, and no array " + element->name + "() is declared here", element->span);
    return true;
}

Symbol* Resolver::lookup_variable(const std::string& name, const ts::ast::SourceSpan& span) {
    // A constant's suffix is no part of its name: n, n% and n! all read CONST n% = 5.
    Symbol* constant = nullptr;
    if (constant_in_scopes(name, false, constant) == ConstantSeen::Declared && constant &&
        constant->kind == SymbolKind::Const)
        return constant;
    // A procedure that stands before the main program's CONST reads that constant too; it is no
    // variable to declare.
    if (!constant && names_constant(name)) return nullptr;
    Symbol* sym = symbol_table.lookup(name);
    if (hidden_here(sym)) sym = nullptr;
    if (!sym) sym = symbol_table.lookup_declared(name, false);
    if (hidden_here(sym)) sym = nullptr;
    const auto spelled = ts::lexer::spell_name(name);
    const bool has_suffix = !spelled.suffix.empty();
    if (!sym && (!has_suffix || (spelled.suffix.size() == 1 && spelled.type != ts::lexer::TypeSuffix::None &&
                                 spelled.type != ts::lexer::TypeSuffix::String))) {
        // X and X! are one variable under the default SINGLE; X and X% under DEFINT.
        const char last = static_cast<char>(spelled.type);
        const std::string base(spelled.stem);
        if (!base.empty() && is_ascii_letter(base.front())) {
            char def = suffix_of(symbol_table.get_default_type(base.front()));
            Symbol* alias = nullptr;
            if (has_suffix && last == def) alias = symbol_table.lookup(base);
            else if (!has_suffix) alias = symbol_table.lookup(base + def);
            // x! is not the x of DIM x AS STRING (or AS DOUBLE): that one is written x$ (x#).
            if (alias && has_suffix && alias->type &&
                (alias->type->kind != TypeInfo::Builtin ||
                 alias->type->builtin_type != symbol_table.get_default_type(base.front())))
                alias = nullptr;
            if (alias && (alias->kind == SymbolKind::Var || alias->kind == SymbolKind::Param) && !hidden_here(alias))
                sym = alias;
        }
    }
    // A bare name calls a FUNCTION of any suffix, as lowering does, and so does the name with the
    // own suffix of the FUNCTION's AS type; another suffix (F% beside F$) names a variable, which
    // the exact lookup above left alone.
    if (!sym) {
        Symbol* proc = lookup_procedure_relaxed(name);
        const bool function = proc && (proc->kind == SymbolKind::Function || proc->kind == SymbolKind::DeclareFunction);
        if (function && (spelled.type == ts::lexer::TypeSuffix::None ||
                         (proc->type && ts::lexer::is_own_suffix(spelled.suffix, proc->type->own_suffix))))
            sym = proc;
    }
    if (!sym) sym = implicitly_declare_variable(name, span);
    if (!sym) return nullptr;
    note_module_variable(sym);
    switch (sym->kind) {
    case SymbolKind::Var:
    case SymbolKind::Array:
    case SymbolKind::Function:
    case SymbolKind::Param:
    case SymbolKind::Const:
    case SymbolKind::DeclareFunction:
    case SymbolKind::BuiltinFunction: return sym;
    default: report_warning("'" + name + "' is not a variable", span); return nullptr;
    }
}

// A CONST's own value reads no variable a procedure keeps (see constant_operands).
void Resolver::note_module_variable(const Symbol* sym) {
    const Scope* here = symbol_table.current_scope;
    if (sym->kind != SymbolKind::Var || sym->scope != symbol_table.global_scope.get() ||
        here == symbol_table.global_scope.get())
        return;
    if (current_statement && current_statement->kind == ts::ast::StmtKind::Const) return;
    module_variables_used[here].insert(ts::lexer::stem_key(sym->name));
}

// The variable or parameter of the current scope that `name` (declared AS `type`, when given)
// is: the name as written, its stem declared AS a type whose own suffix it carries, or the
// name with the own suffix of `type` (x%% beside x AS _BYTE).
Symbol* Resolver::same_variable_here(const std::string& name, const TypeRef& type, bool is_array) const {
    const std::string tail = is_array ? "()" : "";
    const Scope& scope = *symbol_table.current_scope;
    if (Symbol* sym = scope.lookup(name + tail)) return sym;
    auto variable = [](Symbol* sym) {
        return sym && (sym->kind == SymbolKind::Var || sym->kind == SymbolKind::Param || sym->kind == SymbolKind::Array)
                   ? sym
                   : nullptr;
    };
    const auto spelled = ts::lexer::spell_name(name);
    if (spelled.suffix.empty())
        return type && !type->own_suffix.empty() ? variable(scope.lookup(name + type->own_suffix + tail)) : nullptr;
    Symbol* stem = variable(scope.lookup(std::string(spelled.stem) + tail));
    return stem && stem->type && ts::lexer::is_own_suffix(spelled.suffix, stem->type->own_suffix) ? stem : nullptr;
}

Symbol* Resolver::implicitly_declare_variable(const std::string& name, const ts::ast::SourceSpan& span) {
    if (option_explicit && !name.empty() && name.front() != '_')
        report_error("Variable '" + name + "' not defined (OPTION _EXPLICIT)", span);
    auto sym = std::make_unique<Symbol>(name, SymbolKind::Var);
    sym->type = get_default_type_for_name(name);
    sym->span = span;
    sym->is_implicit = true;
    Symbol* added = symbol_table.add_symbol(std::move(sym));
    if (added && current_statement && current_statement->kind == ts::ast::StmtKind::Const)
        constant_operands.insert(added);
    return added ? added : symbol_table.lookup_current_scope(name);
}

Symbol* Resolver::lookup_procedure_relaxed(const std::string& name) const {
    if (name.empty()) return nullptr;
    Symbol* sym = symbol_table.lookup(name);
    if (sym && is_procedure_kind(sym->kind)) return sym;
    const std::string base(ts::lexer::spell_name(name).stem);
    if (base.empty()) return nullptr;
    if (base.size() != name.size()) {
        sym = symbol_table.lookup(base);
        if (sym && is_procedure_kind(sym->kind)) return sym;
    }
    static const char* const kSuffixes[] = {"%",  "&",  "!",  "#",  "$",   "@",   "%%", "&&",
                                            "##", "%&", "~%", "~&", "~%%", "~&&", "~%&"};
    for (const char* suffix : kSuffixes) {
        sym = symbol_table.lookup(base + suffix);
        if (sym && is_procedure_kind(sym->kind)) return sym;
    }
    return nullptr;
}

// Inside FUNCTION F, F(...) means the function, not its result variable.
static Symbol* global_procedure_named(const SymbolTable& table, const std::string& name) {
    auto is_proc = [](Symbol* s) { return s && is_procedure_kind(s->kind); };
    const Scope& global = *table.global_scope;
    if (Symbol* s = global.lookup(name); is_proc(s)) return s;
    const std::string base(ts::lexer::spell_name(name).stem);
    if (Symbol* s = global.lookup(base); is_proc(s)) return s;
    for (const char* suffix : {"%", "&", "!", "#", "$", "@"})
        if (Symbol* s = global.lookup(base + suffix); is_proc(s)) return s;
    return nullptr;
}

Symbol* Resolver::lookup_function(const std::string& name, const ts::ast::SourceSpan& span) {
    Symbol* sym = symbol_table.lookup(name);
    // A bare use of such a function declared a variable of its name on the way; this is the call.
    if (sym && sym->kind == SymbolKind::Var && sym->is_implicit && takes_optional_arguments(name)) return nullptr;
    // x(1) beside an x that no declaration made is an array of its own, as it is in a SUB that
    // does not see the main program's x.
    if (hidden_here(sym) || (sym && sym->kind == SymbolKind::Var && sym->is_implicit)) sym = nullptr;
    // A declared variable given subscripts is refused at its place by the lowering ("t$ is not an
    // array"); here it keeps its own type, so that nothing else is said of it. A record's type is
    // no element's.
    if (sym && (sym->kind == SymbolKind::Var || sym->kind == SymbolKind::Param)) {
        Symbol* proc =
            current_function && sym->kind == SymbolKind::Var ? global_procedure_named(symbol_table, name) : nullptr;
        if (proc) return proc;
        return sym->type && sym->type->kind == TypeInfo::UserDefined ? nullptr : sym;
    }
    if (!sym) sym = lookup_procedure_relaxed(name);
    if (!sym) {
        auto arr = std::make_unique<Symbol>(name, SymbolKind::Array);
        arr->span = span;
        arr->type = get_default_type_for_name(name);
        arr->assumed_array = true;
        sym = symbol_table.add_symbol(std::move(arr));
        if (!sym) sym = symbol_table.lookup_array_current_scope(name);
        return sym;
    }
    switch (sym->kind) {
    case SymbolKind::DeclareFunction:
    case SymbolKind::BuiltinFunction:
    case SymbolKind::Array:
    case SymbolKind::Function: return sym;
    default: report_warning("'" + name + "' is not a function", span); return nullptr;
    }
}

static bool needs_no_declaration(const std::string& upper) {
    static const char* const kNames[] = {
        "_TITLE",
        "_SCREENMOVE",
        "_DISPLAY",
        "_LIMIT",
        "_ICON",
        "_FREEIMAGE",
        "_KEYCLEAR",
        "_FULLSCREEN",
        "_DELAY",
        "_FONT",
        "_MESSAGEBOX",
        "__VIEW_PRINT__",
        "_ALLOWFULLSCREEN",
        "_AUTODISPLAY",
        "_RESIZE",
        "$RESIZE",
        "_PUTIMAGE",
        "_FREEFONT",
        "_SCREENHIDE",
        "_SCREENSHOW",
        "BSORTFILE",
        "ABSOLUTE",
        "_SNDPLAY",
        "_SNDLOOP",
        "_SNDSTOP",
        "_SNDPAUSE",
        "_SNDCLOSE",
        "_SNDPLAYCOPY",
        "_SNDVOL",
        "_SNDBAL",
        "_SNDSETPOS",
        "_SNDPLAYFILE",
        "_SETALPHA",
        "_CLEARCOLOR",
        "_DEST",
        "_SOURCE",
        "_PRINTSTRING",
        "_PRINTMODE",
        "MSGBOX",
        "DOEVENTS",
        "_SNDRAW",
        "_MOUSEMOVE",
        "_FPS",
        "_WRITEFILE",
        "_ECHO",
        "_SCREENICON",
        "_CAPSLOCK",
        "_NUMLOCK",
        "_SCROLLLOCK",
    };
    for (const char* n : kNames) {
        std::string_view entry(n);
        if (upper == entry) return true;
        if (entry.front() == '_' && upper == entry.substr(1)) return true;
    }
    return false;
}

Symbol* Resolver::lookup_subprogram(const std::string& name, const ts::ast::SourceSpan& span) {
    if (needs_no_declaration(upper_ascii(name))) return nullptr;
    Symbol* sym = symbol_table.lookup(name);
    if (!sym) sym = lookup_procedure_relaxed(name);
    if (!sym) {
        // An underscore word is lowering's to tell: an extension statement, or an error at its place.
        if (!qb64_unsupported_keyword(name) && name[0] != '_')
            report_warning("Subprogram '" + name + "' not declared", span);
        return nullptr;
    }
    if (sym->kind == SymbolKind::Sub || sym->kind == SymbolKind::DeclareSub) return sym;
    report_warning("'" + name + "' is not a subprogram", span);
    return nullptr;
}

Symbol* Resolver::lookup_udt(const std::string& name, const ts::ast::SourceSpan& span) {
    Symbol* sym = symbol_table.lookup_udt(name);
    if (sym && sym->kind == SymbolKind::Type) return sym;
    if (!sym && !unknown_types.count(upper_ascii(name))) report_warning("Type '" + name + "' not defined", span);
    return nullptr;
}

// A statement of the compiler that the parser writes as a call (_LIMIT, VIEW PRINT, MSGBOX ...).
bool Resolver::is_builtin_subprogram(const std::string& name) const { return needs_no_declaration(upper_ascii(name)); }

bool Resolver::is_builtin_function(const std::string& name) const {
    Symbol* sym = symbol_table.find_builtin(name);
    return sym && sym->kind == SymbolKind::BuiltinFunction;
}

TypeRef Resolver::infer_expression_type(const ts::ast::Expr* expr) const {
    if (TypeRef t = get_type_for_expr(expr)) return t;
    return shared_builtin(BuiltinType::Single);
}

TypeRef Resolver::literal_type(const ts::ast::Expr& literal) const {
    if (auto* number = ts::ast::try_as<ts::ast::LiteralExpr>(&literal)) {
        switch (number->value.kind) {
        case ts::lexer::NumericValue::Integer: return shared_builtin(BuiltinType::Integer);
        case ts::lexer::NumericValue::Long:
        case ts::lexer::NumericValue::Integer64:
        case ts::lexer::NumericValue::Unsigned64: return shared_builtin(BuiltinType::Long);
        case ts::lexer::NumericValue::Single: return shared_builtin(BuiltinType::Single);
        case ts::lexer::NumericValue::Double: return shared_builtin(BuiltinType::Double);
        case ts::lexer::NumericValue::Currency: return shared_builtin(BuiltinType::Currency);
        }
        return shared_builtin(BuiltinType::Single);
    }
    if (ts::ast::try_as<ts::ast::StringLiteralExpr>(&literal)) return shared_builtin(BuiltinType::String);
    return shared_builtin(BuiltinType::Single);
}

// A SUB or FUNCTION of the program, or one it declares from a library, whatever built-in shares the name.
bool Resolver::names_own_procedure(const std::string& name) const {
    const Symbol* sym = lookup_procedure_relaxed(name);
    return sym && sym->kind != SymbolKind::BuiltinFunction && sym->kind != SymbolKind::BuiltinSub;
}

}  // namespace ts::semantic
