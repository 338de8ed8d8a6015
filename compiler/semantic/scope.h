// A scope is one node of the symbol table's tree. It owns its symbols under case-folded keys; an
// array and a TYPE get their own key forms so a variable, an array and a TYPE of one name coexist.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "semantic/symbol.h"

namespace ts::semantic {

// ASCII a-z folded to A-Z, every other byte kept.
std::string upper_ascii(const std::string& s);

// The key a symbol is stored under: upper-cased name, "()" for arrays, " TYPE" for TYPEs.
std::string symbol_key(const std::string& name, SymbolKind kind);

class Scope {
public:
    enum class Kind : std::uint32_t { Global = 0, Sub = 1, Function = 2, Type = 3, Block = 4, With = 5 };

    Kind kind;
    std::string name;
    Scope* parent = nullptr;
    std::vector<std::unique_ptr<Scope>> children;
    std::unordered_map<std::string, std::unique_ptr<Symbol>> symbols;
    // The same symbols by their names' stems (ts::lexer::stem_key: no suffix, upper case), so that
    // the ones whose names differ only in their suffix are found at once.
    std::unordered_map<std::string, std::vector<Symbol*>> by_stem;

    Scope(Kind kind_, std::string name_, Scope* parent_ = nullptr)
        : kind(kind_), name(std::move(name_)), parent(parent_) {}

    Scope* create_child(Kind child_kind, const std::string& child_name);
    // Takes the symbol unless its key is taken; on refusal the caller keeps it.
    Symbol* add_symbol(std::unique_ptr<Symbol>& symbol);
    Symbol* add_symbol(std::unique_ptr<Symbol>&& symbol) { return add_symbol(symbol); }
    // The symbol stored under exactly this (upper-cased) key.
    Symbol* lookup(const std::string& key_name) const;
    Symbol* lookup_local(const std::string& key_name) const { return lookup(key_name); }
    Symbol* lookup_recursive(const std::string& key_name) const;

    std::string to_string() const;
    void print(std::ostream& out, int indent) const;
};

}  // namespace ts::semantic
