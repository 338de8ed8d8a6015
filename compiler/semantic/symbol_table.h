// The program's names for one run of semantic analysis: the scope tree with a cursor on the current
// scope, the DEFtype letter ranges, and an index of the built-in functions registered at start.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "semantic/scope.h"

namespace ts::semantic {

struct BuiltinFunction {
    const char* name;
    ts::ast::BuiltinType result;
};

// The built-in functions every symbol table starts with, and those the resolver adds to them
// (builtin_functions.def's typed column).
std::span<const BuiltinFunction> core_builtin_functions();
std::span<const BuiltinFunction> resolver_builtin_functions();

class SymbolTable {
public:
    using ErrorHandler = std::function<void(const std::string&, const ts::ast::SourceSpan&)>;

    std::unique_ptr<Scope> global_scope;
    Scope* current_scope;
    std::vector<std::tuple<char, char, ts::ast::BuiltinType>> def_types;
    ErrorHandler error_handler;
    std::uint64_t symbol_count = 0;
    std::uint64_t scope_count = 0;
    std::unordered_map<std::string, Symbol*> builtins;

    SymbolTable();
    SymbolTable(const SymbolTable&) = delete;
    SymbolTable& operator=(const SymbolTable&) = delete;

    Scope* push_scope(Scope::Kind kind, const std::string& name);
    void pop_scope();

    void add_def_type(char first, char last, ts::ast::BuiltinType type);
    ts::ast::BuiltinType get_default_type(char letter) const;

    Symbol* add_symbol(std::unique_ptr<Symbol> symbol);
    Symbol* find_builtin(const std::string& name) const;
    Symbol* lookup(const std::string& name) const;
    Symbol* lookup_current_scope(const std::string& name) const;
    Symbol* lookup_array_current_scope(const std::string& name) const;
    Symbol* lookup_array(const std::string& name) const;
    // The variable (or array) that a name written with the own suffix of the type its stem was
    // declared AS names: c% and c%% beside DIM c AS INTEGER and DIM c AS _BYTE; null for none.
    Symbol* lookup_declared(const std::string& name, bool array) const;
    Symbol* lookup_udt(const std::string& name) const;

    void set_error_handler(ErrorHandler handler) { error_handler = std::move(handler); }
    void report_error(const std::string& message, const ts::ast::SourceSpan& span) const;
    void print(std::ostream& out) const;

private:
    void initialize_builtins();
};

}  // namespace ts::semantic
