// Keys under which the lowering's maps hold variables, arrays and event targets.
#include <utility>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/core/prescan_state.h"

namespace {

char to_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char to_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// The main program's variables with one more entry, the variable about to be made under `key`:
// what a DEF FN body's spellings name once it exists, found without making it.
struct BasicLowerer::VarsWithNew {
    using Entry = std::pair<const std::string, Var>;
    const ts::lower::LayeredMap<Var>& variables;
    const Entry added;

    std::size_t count(const std::string& key) const { return key == added.first || variables.count(key) ? 1 : 0; }
    const Entry* find(const std::string& key) const {
        if (key == added.first) return &added;
        auto it = variables.find(key);
        return it == variables.end() ? nullptr : &*it;
    }
    const Entry* end() const { return nullptr; }
};

// A name written with the own suffix of the type its stem was declared AS (c% or c%% beside DIM c
// AS INTEGER or AS _BYTE) names that variable, unless the name as written names one of its own.
std::string BasicLowerer::var_key(const std::string& name, ts::lexer::TypeSuffix suffix) const {
    return var_key_in(body.variables, name, suffix);
}

template <class Vars>
std::string BasicLowerer::var_key_in(const Vars& variables, const std::string& name,
                                     ts::lexer::TypeSuffix suffix) const {
    std::string key = spelled_key_in(variables, name, suffix);
    if (variables.count(key) != 0) return key;
    std::string declared = declared_key_in(variables, name);
    return declared.empty() ? key : declared;
}

std::string BasicLowerer::declared_key(const std::string& name) const { return declared_key_in(body.variables, name); }

// The key in `variables` of the variable a name written with its own suffix names, or "".
template <class Vars>
std::string BasicLowerer::declared_key_in(const Vars& variables, const std::string& name) const {
    const ts::lexer::NameSpelling spelled = ts::lexer::spell_name(name);
    if (spelled.suffix.empty()) return "";
    std::string key = spelled_key_in(variables, std::string(spelled.stem), ts::lexer::TypeSuffix::None);
    auto it = variables.find(key);
    return it != variables.end() && written_as_declared(it->second.storage, name) ? key : "";
}

void BasicLowerer::note_own_suffix(const ts::ir::Value* storage, const std::string& name, const ts::ast::Type* type) {
    if (!storage || !type || !ts::lexer::spell_name(name).suffix.empty()) return;
    if (std::string own = type->own_suffix(); !own.empty()) own_suffixes[storage] = std::move(own);
}

bool BasicLowerer::written_as_declared(const ts::ir::Value* storage, const std::string& name) const {
    auto it = own_suffixes.find(storage);
    return it != own_suffixes.end() && ts::lexer::is_own_suffix(ts::lexer::spell_name(name).suffix, it->second);
}

std::string BasicLowerer::spelled_key(const std::string& name, ts::lexer::TypeSuffix suffix) const {
    return spelled_key_in(body.variables, name, suffix);
}

// A suffix that only repeats the default of the name's first letter leaves the key; a string
// suffix always stays, so S and S$ differ after DEFSTR S.
template <class Vars>
std::string BasicLowerer::spelled_key_in(const Vars& variables, const std::string& name,
                                         ts::lexer::TypeSuffix suffix) const {
    std::string key = name;
    char c = '_';
    const char s = static_cast<char>(suffix);
    if (suffix == ts::lexer::TypeSuffix::None) {
        c = '_';
        if (std::string own = default_suffixed_key_in(variables, name); !own.empty()) return own;
    } else if (s == '$') {
        c = '$';
    } else {
        char first = name.empty() ? '\0' : to_upper(name[0]);
        bool letter = first >= 'A' && first <= 'Z';
        char def = letter ? static_cast<char>(body.deftype[first - 'A']) : '\0';
        if (letter && (def == '\0' ? '!' : def) == s) {
            if (!key.empty() && key.back() == s) key.pop_back();
            c = '_';
        } else {
            c = s;
        }
        if (letter) return suffixed_key_in(variables, key, c, s);
    }
    // A name that ends in "_" still gets its own marker: a_ and a are different variables.
    if (c == '_' || key.empty() || key.back() != c) key += c;
    for (size_t i = 0; i + 1 < key.size(); ++i) key[i] = to_lower(key[i]);
    return key;
}

// A name without a suffix first used after a DEFtype statement names the variable its letter's
// kind gives it, the one the name with that suffix has made already (X% before DEFINT X is X
// after it); empty when the usual key holds.
template <class Vars>
std::string BasicLowerer::default_suffixed_key_in(const Vars& variables, const std::string& name) const {
    const char first = name.empty() ? '\0' : to_upper(name[0]);
    if (first < 'A' || first > 'Z') return "";
    const char def = static_cast<char>(body.deftype[first - 'A']);
    if (def == '$') return "";
    std::string bare = name;
    for (char& ch : bare) ch = to_lower(ch);
    const std::string own = bare + (def == '\0' ? '!' : def);
    return !variables.count(bare + '_') && variables.count(own) ? own : "";
}

// A name with a suffix is always a variable of its suffix's kind, whatever DEFtype statements
// came between its uses: the variable made without a suffix before DEFINT X is still X! after
// it, and X% is then an INTEGER of its own. `bare` is the name without its suffix when `c` is
// "_", else the name as written.
template <class Vars>
std::string BasicLowerer::suffixed_key_in(const Vars& variables, std::string bare, char c, char s) const {
    if (c == '_' && bare.empty()) return "_";
    if (c != '_' && bare.back() == s) bare.pop_back();
    for (char& ch : bare) ch = to_lower(ch);
    const std::string own = bare + s, folded = bare + '_';
    auto made = variables.find(folded);
    if (made == variables.end()) return c == '_' && !variables.count(own) ? folded : own;
    const bool same_kind = made->second.type->kind == ir_type_from_suffix(static_cast<ts::lexer::TypeSuffix>(s))->kind;
    return same_kind && (c == '_' || !variables.count(own)) ? folded : own;
}

// Whether a DEF FN body's spelling of the name names the main program's variable about to be
// made under `key` (its a! beside DIM a AS DOUBLE is the main program's a!).
bool BasicLowerer::def_fn_reaches(const std::string& name, const std::string& key,
                                  const std::shared_ptr<ts::ir::IrType>& type) const {
    auto spellings = prescan_state->def_fn_spellings.find(ts::lexer::stem_key(name));
    if (body.inside_procedure || spellings == prescan_state->def_fn_spellings.end()) return false;
    const VarsWithNew with_new{body.variables, {key, Var{nullptr, type, 0}}};
    for (const auto& [spelled, suffix] : spellings->second)
        if (var_key_in(with_new, spelled, suffix) == key) return true;
    return false;
}

// The key the main program gives the name as written: a! beside DIM a AS DOUBLE is its a!, not
// the a a procedure that has no a of its own would take it for.
std::string BasicLowerer::module_var_key(const std::string& name, ts::lexer::TypeSuffix suffix) const {
    return var_key_in(module_variables, name, suffix);
}

std::string BasicLowerer::module_name_key(const std::string& name) const {
    return module_var_key(name, ts::lower::trailing_suffix(name));
}

template std::string BasicLowerer::declared_key_in(const std::unordered_map<std::string, Var>&,
                                                   const std::string&) const;
template std::string BasicLowerer::declared_key_in(const ts::lower::LayeredMap<Var>&, const std::string&) const;

std::string BasicLowerer::name_key(const std::string& name) const {
    return var_key(name, ts::lower::trailing_suffix(name));
}

std::string BasicLowerer::array_key(const std::string& name) {
    std::string key = name;
    for (char& ch : key) ch = to_upper(ch);
    return key;
}

// "L:" + label, else "N:" + line for a line of 1 or more, else "" (no usable target).
std::string BasicLowerer::ev_target_key(bool has_label, const std::string& label, bool has_line, int32_t line) {
    if (has_label && !label.empty()) return "L:" + label;
    if (has_line && line >= 1) return "N:" + std::to_string(line);
    return "";
}

// DEFINT A-C and its kin: later ranges overwrite earlier ones letter by letter; a range whose
// first end is no letter or lies above its last changes nothing.
void BasicLowerer::apply_def_type(ts::ast::DefTypeStmt* stmt) {
    const auto number = static_cast<uint32_t>(stmt->type);
    if (number > 5) return;
    const auto suffix = static_cast<ts::lexer::TypeSuffix>("%&!#$@"[number]);
    for (const auto& range : stmt->ranges) {
        char first = to_upper(range.first), last = to_upper(range.last);
        if (first < 'A' || first > 'Z' || first > last) continue;
        for (char c = first; c <= last && c <= 'Z'; ++c) body.deftype[c - 'A'] = suffix;
    }
}
