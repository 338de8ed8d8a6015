/*
 * Keeps scopes as a tree in which a parent owns its children and a scope owns its symbols. Storing
 * and searching both fold the key through upper_ascii, so a name is found whatever case it is
 * written in. Adding a symbol also files it under its stem, while the searches here go by the
 * exact key.
 */
#include "semantic/scope.h"

#include "lexer/name_spelling.h"

namespace ts::semantic {

std::string upper_ascii(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Kinds other than Array and Type share the plain key, so a variable and a SUB of one name collide
// within a scope.
std::string symbol_key(const std::string& name, SymbolKind kind) {
    std::string key = upper_ascii(name);
    if (kind == SymbolKind::Array) key += "()";
    else if (kind == SymbolKind::Type) key += " TYPE";
    return key;
}

Scope* Scope::create_child(Kind child_kind, const std::string& child_name) {
    children.push_back(std::make_unique<Scope>(child_kind, child_name, this));
    return children.back().get();
}

Symbol* Scope::add_symbol(std::unique_ptr<Symbol>& symbol) {
    std::string key = symbol_key(symbol->name, symbol->kind);
    // A new key gets an empty slot, filled just below; by_stem then takes a raw pointer to the
    // symbol the slot owns.
    auto [it, inserted] = symbols.try_emplace(std::move(key));
    if (!inserted) return nullptr;
    symbol->scope = this;
    it->second = std::move(symbol);
    by_stem[ts::lexer::stem_key(it->second->name)].push_back(it->second.get());
    return it->second.get();
}

// The caller adds the ending itself: "c()" is folded to "C()" and finds the array, "c" finds what
// holds the plain key.
Symbol* Scope::lookup(const std::string& key_name) const {
    auto it = symbols.find(upper_ascii(key_name));
    return it == symbols.end() ? nullptr : it->second.get();
}

Symbol* Scope::lookup_recursive(const std::string& key_name) const {
    std::string key = upper_ascii(key_name);
    for (const Scope* s = this; s; s = s->parent) {
        auto it = s->symbols.find(key);
        if (it != s->symbols.end()) return it->second.get();
    }
    return nullptr;
}

std::string Scope::to_string() const {
    switch (kind) {
    case Kind::Global: return "Global";
    case Kind::Sub: return "SUB " + name;
    case Kind::Function: return "FUNCTION " + name;
    case Kind::Type: return "TYPE " + name;
    case Kind::Block: return "Block";
    case Kind::With: return "WITH";
    }
    return "Unknown";
}

void Scope::print(std::ostream& out, int indent) const {
    std::string pad(static_cast<std::size_t>(indent), ' ');
    out << pad << to_string() << " {\n";
    for (const auto& [key, sym] : symbols) out << pad << "  " << sym->to_string() << "\n";
    for (const auto& child : children) child->print(out, indent + 2);
    out << pad << "}\n";
}

}  // namespace ts::semantic
