#include "semantic/symbol_table.h"

namespace ts::semantic {

using ts::ast::BuiltinType;

SymbolTable::SymbolTable()
    : global_scope(std::make_unique<Scope>(Scope::Kind::Global, "global")), current_scope(global_scope.get()) {
    initialize_builtins();
}

Scope* SymbolTable::push_scope(Scope::Kind kind, const std::string& name) {
    current_scope = current_scope->create_child(kind, name);
    ++scope_count;
    return current_scope;
}

void SymbolTable::pop_scope() {
    if (current_scope->parent) current_scope = current_scope->parent;
}

static char upper_char(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

void SymbolTable::add_def_type(char first, char last, BuiltinType type) {
    def_types.emplace_back(upper_char(first), upper_char(last), type);
}

BuiltinType SymbolTable::get_default_type(char letter) const {
    signed char c = static_cast<signed char>(upper_char(letter));
    for (auto it = def_types.rbegin(); it != def_types.rend(); ++it) {
        auto [first, last, type] = *it;
        if (static_cast<signed char>(first) <= c && c <= static_cast<signed char>(last)) return type;
    }
    return BuiltinType::Single;
}

Symbol* SymbolTable::add_symbol(std::unique_ptr<Symbol> symbol) {
    Symbol* added = current_scope->add_symbol(symbol);
    if (added) ++symbol_count;
    return added;
}

Symbol* SymbolTable::find_builtin(const std::string& name) const {
    auto it = builtins.find(upper_ascii(name));
    return it == builtins.end() ? nullptr : it->second;
}

// The key is made once for the built-ins and every scope out to the global one; names are
// looked up for every identifier of the program.
Symbol* SymbolTable::lookup(const std::string& name) const {
    std::string key = upper_ascii(name);
    if (auto it = builtins.find(key); it != builtins.end()) return it->second;
    for (const Scope* s = current_scope; s; s = s->parent) {
        auto it = s->symbols.find(key);
        if (it != s->symbols.end()) return it->second.get();
    }
    return nullptr;
}

Symbol* SymbolTable::lookup_current_scope(const std::string& name) const { return current_scope->lookup(name); }

Symbol* SymbolTable::lookup_array_current_scope(const std::string& name) const {
    return current_scope->lookup(name + "()");
}

Symbol* SymbolTable::lookup_array(const std::string& name) const {
    return current_scope->lookup_recursive(name + "()");
}

Symbol* SymbolTable::lookup_udt(const std::string& name) const {
    return current_scope->lookup_recursive(name + " TYPE");
}

void SymbolTable::report_error(const std::string& message, const ts::ast::SourceSpan& span) const {
    if (error_handler) error_handler(message, span);
}

void SymbolTable::print(std::ostream& out) const {
    out << "Symbol Table:\n=============\n";
    global_scope->print(out, 0);
    out << "\nTotal symbols: " << symbol_count << "\n"
        << "Total scopes: " << scope_count << "\n";
}

std::span<const BuiltinFunction> core_builtin_functions() {
    static const BuiltinFunction kBuiltins[] = {
        {"ABS", BuiltinType::Single},    {"ASC", BuiltinType::Integer},     {"ATN", BuiltinType::Single},
        {"CINT", BuiltinType::Integer},  {"CLNG", BuiltinType::Long},       {"COS", BuiltinType::Single},
        {"CSNG", BuiltinType::Single},   {"EXP", BuiltinType::Single},      {"FIX", BuiltinType::Integer},
        {"INT", BuiltinType::Integer},   {"LEN", BuiltinType::Integer},     {"LOG", BuiltinType::Single},
        {"RND", BuiltinType::Single},    {"SGN", BuiltinType::Integer},     {"SIN", BuiltinType::Single},
        {"SQR", BuiltinType::Single},    {"TAN", BuiltinType::Single},      {"TIMER", BuiltinType::Single},
        {"VAL", BuiltinType::Single},    {"CHR$", BuiltinType::String},     {"COMMAND$", BuiltinType::String},
        {"DATE$", BuiltinType::String},  {"ENVIRON$", BuiltinType::String}, {"HEX$", BuiltinType::String},
        {"INKEY$", BuiltinType::String}, {"LCASE$", BuiltinType::String},   {"LEFT$", BuiltinType::String},
        {"LTRIM$", BuiltinType::String}, {"MID$", BuiltinType::String},     {"OCT$", BuiltinType::String},
        {"RIGHT$", BuiltinType::String}, {"RTRIM$", BuiltinType::String},   {"SPACE$", BuiltinType::String},
        {"STR$", BuiltinType::String},   {"STRING$", BuiltinType::String},  {"TIME$", BuiltinType::String},
        {"UCASE$", BuiltinType::String},
    };
    return kBuiltins;
}

void SymbolTable::initialize_builtins() {
    for (const auto& [name, type] : core_builtin_functions()) {
        auto sym = std::make_unique<Symbol>(name, SymbolKind::BuiltinFunction);
        sym->type = make_builtin(type);
        if (Symbol* added = global_scope->add_symbol(sym)) builtins.emplace(name, added);
    }
}

}  // namespace ts::semantic
