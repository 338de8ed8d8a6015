/*
 * Resolves names against the built-in functions and the scope tree, and supplies the default type
 * of a first letter. Construction makes the global scope and registers the core built-ins there;
 * push_scope and pop_scope then move the cursor from which lookups walk outward. The tables at the
 * end are worked out at compile time from the built-in function list.
 */
#include "semantic/symbol_table.h"

#include <array>

#include "lexer/name_spelling.h"

namespace ts::semantic {

using ts::ast::BuiltinType;

// global_scope is declared before current_scope, so the scope exists by the time the cursor takes
// its address.
SymbolTable::SymbolTable()
    : global_scope(std::make_unique<Scope>(Scope::Kind::Global, "global")), current_scope(global_scope.get()) {
    initialize_builtins();
}

// The global scope is not included in scope_count.
Scope* SymbolTable::push_scope(Scope::Kind kind, const std::string& name) {
    current_scope = current_scope->create_child(kind, name);
    ++scope_count;
    return current_scope;
}

// Moves the cursor only: the scope left behind stays in the tree, where print still reaches it. At
// the global scope this does nothing.
void SymbolTable::pop_scope() {
    if (current_scope->parent) current_scope = current_scope->parent;
}

static char upper_char(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

void SymbolTable::add_def_type(char first, char last, BuiltinType type) {
    def_types.emplace_back(upper_char(first), upper_char(last), type);
}

// Ranges are searched newest first, so a later one overrides an earlier one. After A-Z as Integer
// and then S-S as String, 's' gives String and 'b' Integer. Comparing as signed char gives bytes
// above 127 the same order whether or not plain char is signed.
BuiltinType SymbolTable::get_default_type(char letter) const {
    signed char c = static_cast<signed char>(upper_char(letter));
    for (auto it = def_types.rbegin(); it != def_types.rend(); ++it) {
        auto [first, last, type] = *it;
        if (static_cast<signed char>(first) <= c && c <= static_cast<signed char>(last)) return type;
    }
    return BuiltinType::Single;
}

// Ownership passes in here, so a symbol refused for a taken key is destroyed on return and the
// caller gets null.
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
    // Built-ins come first, so a symbol in any scope with the same key as one is not reached
    // through this lookup.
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

// For c%() beside DIM c(5) AS INTEGER the key "C%()" is missing, and lookup_declared then finds
// "C()" by its stem.
Symbol* SymbolTable::lookup_array(const std::string& name) const {
    if (Symbol* array = current_scope->lookup_recursive(name + "()")) return array;
    return lookup_declared(name, true);
}

Symbol* SymbolTable::lookup_declared(const std::string& name, bool array) const {
    const ts::lexer::NameSpelling spelled = ts::lexer::spell_name(name);
    if (spelled.suffix.empty()) return nullptr;
    const std::string stem(spelled.stem);
    Symbol* sym = array ? current_scope->lookup_recursive(stem + "()") : lookup(stem);
    // The scalar path goes through lookup, which may return a built-in, a procedure or a constant;
    // these are turned away here because a declared type's suffix applies to variables and
    // parameters.
    if (!sym || (!array && sym->kind != SymbolKind::Var && sym->kind != SymbolKind::Param)) return nullptr;
    return sym->type && ts::lexer::is_own_suffix(spelled.suffix, sym->type->own_suffix) ? sym : nullptr;
}

Symbol* SymbolTable::lookup_udt(const std::string& name) const {
    return current_scope->lookup_recursive(name + " TYPE");
}

// With no handler set the message is dropped.
void SymbolTable::report_error(const std::string& message, const ts::ast::SourceSpan& span) const {
    if (error_handler) error_handler(message, span);
}

void SymbolTable::print(std::ostream& out) const {
    out << "Symbol Table:\n=============\n";
    global_scope->print(out, 0);
    out << "\nTotal symbols: " << symbol_count << "\n"
        << "Total scopes: " << scope_count << "\n";
}

namespace {

enum class Registered : uint8_t { No, ByResolver, BySymbolTable };

struct TypedRow {
    const char* name;
    Registered registered;
    BuiltinType result;
};

// Each row of the included list becomes one TypedRow, its typed column expanding to the last two
// members: Typed(Long) gives ByResolver and Long. The Single in Untyped merely fills the member,
// since typed_rows is never asked for the No rows.
constexpr TypedRow kTypedRows[] = {
#define Untyped Registered::No, BuiltinType::Single
#define Typed(type) Registered::ByResolver, BuiltinType::type
#define CoreTyped(type) Registered::BySymbolTable, BuiltinType::type
#define BUILTIN_FUNCTION(name, bare, min, max, result, family, token, parse, typed) {name, typed},
#include "lexer/builtin_functions.def"
#undef BUILTIN_FUNCTION
#undef CoreTyped
#undef Typed
#undef Untyped
};

template <Registered by>
constexpr auto typed_rows() {
    // An array's size must be a constant expression, so the matching rows are counted first and
    // copied in a second pass.
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (const TypedRow& row : kTypedRows) n += row.registered == by;
        return n;
    }();
    std::array<BuiltinFunction, count> out{};
    std::size_t n = 0;
    for (const TypedRow& row : kTypedRows)
        if (row.registered == by) out[n++] = {row.name, row.result};
    return out;
}

constexpr auto kCoreBuiltins = typed_rows<Registered::BySymbolTable>();
constexpr auto kResolverBuiltins = typed_rows<Registered::ByResolver>();

}  // namespace

std::span<const BuiltinFunction> core_builtin_functions() { return kCoreBuiltins; }

std::span<const BuiltinFunction> resolver_builtin_functions() { return kResolverBuiltins; }

void SymbolTable::initialize_builtins() {
    for (const auto& [name, type] : core_builtin_functions()) {
        auto sym = std::make_unique<Symbol>(name, SymbolKind::BuiltinFunction);
        sym->type = make_builtin(type);
        // The index key is the name as the list spells it, while lookups fold theirs, so list
        // names must be in upper case to be found. Adding straight to the scope leaves built-ins
        // out of symbol_count.
        if (Symbol* added = global_scope->add_symbol(sym)) builtins.emplace(name, added);
    }
}

}  // namespace ts::semantic
