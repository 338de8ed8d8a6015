// What a procedure sees of the module: variables that DIM SHARED made visible, the names its
// SHARED statements list (wherever they stand in the body, they hold from its first statement
// on), and for a DEF FN function the module variables its body uses. All of them bind the
// module's own storage; nothing is emitted. Shared names live in module globals, created here
// when the main program never used them.
#include <functional>

#include "ast/ast.h"
#include "lower/arrays/array_state.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/core/prescan_state.h"
#include "lower/core/stmt_lists.h"

using ts::lower::ArrayKin;
using ts::lower::StmtList;

namespace {

// The keys of the module's arrays that stand under `key`. The module's arrays are settled once
// the main program is lowered, so they are sorted by the keys they stand under once.
const std::vector<std::pair<std::string, ArrayKin>>& family_of(
    ts::lower::ArrayState& state, const std::unordered_map<std::string, BasicLowerer::ArrayVar>& module_arrays,
    const std::string& key) {
    auto& families = state.module_array_families;
    if (!state.families_known) {
        state.families_known = true;
        for (const auto& entry : module_arrays) {
            const std::string& k = entry.first;
            families[k].emplace_back(k, ArrayKin::Same);
            if (!k.empty() && ts::lexer::is_type_suffix(k.back()))
                families[k.substr(0, k.size() - 1)].emplace_back(k, ArrayKin::Variant);
            for (size_t dot = k.find('.'); dot != std::string::npos && dot + 1 < k.size(); dot = k.find('.', dot + 1))
                families[k.substr(0, dot)].emplace_back(k, ArrayKin::Field);
        }
    }
    static const std::vector<std::pair<std::string, ArrayKin>> none;
    auto it = families.find(key);
    return it == families.end() ? none : it->second;
}

}  // namespace

// The procedure's maps lie over the module's, so nothing is copied here: what the body names is
// taken over when it is first looked up.
void BasicLowerer::import_module_shared() {
    body.variables.show(&module_variables, &module_shared_scalars);
    if (!module_arrays) return;
    if (!array_state->shared_entries_known) {
        array_state->shared_entries_known = true;
        for (const std::string& key : array_state->module_shared_arrays)
            for (const auto& [k, kind] : family_of(*array_state, *module_arrays, key))
                array_state->shared_array_entries.insert(k);
    }
    body.arrays.show(module_arrays, &array_state->shared_array_entries);
}

// The module's array of that key, its typed spellings (X# beside X) and, for an array of records,
// its field arrays ("PTS.X"). A name the module has no array of binds nothing.
void BasicLowerer::import_module_array(const std::string& key, bool with_variants) {
    if (!module_arrays) return;
    for (const auto& [k, kind] : family_of(*array_state, *module_arrays, key))
        if (with_variants || kind != ArrayKin::Variant) body.arrays[k] = module_arrays->at(k);
}

void BasicLowerer::import_shared_statements(const StmtList& body) {
    std::function<void(const StmtList&)> walk = [&](const StmtList& list) {
        for (const auto& owned : list) {
            auto* shared = ts::ast::try_as<ts::ast::SharedStmt>(owned.get());
            if (!shared) {
                ts::lower::for_each_block_list(owned.get(), walk);
                continue;
            }
            for (size_t i = 0; i < shared->names.size(); ++i) {
                if (i < shared->is_array.size() && shared->is_array[i]) {
                    const ts::ast::Type* type = i < shared->types.size() ? shared->types[i].get() : nullptr;
                    const std::string key = shared_array_key(shared->names[i]);
                    const std::string typed = typed_shared_array_key(shared->names[i], type);
                    if (!typed.empty()) {
                        // x() AS INTEGER of the module's x%(): the body names it x.
                        import_module_array(typed, true);
                        ArrayVar& alias = this->body.arrays[key] = module_arrays->at(typed);
                        if (alias.bound_key.empty()) alias.bound_key = typed;
                        if (type->int_kind != 0 && alias.storage)
                            value_kinds[alias.storage] = static_cast<int32_t>(type->int_kind);
                        continue;
                    }
                    import_module_array(key, true);
                    continue;
                }
                const std::string upper = ts::lower::upper_ascii(shared->names[i]);
                if (this->body.udt_of_name.count(upper) &&
                    refuse_array_fields(this->body.udt_of_name.at(upper), "SHARED " + shared->names[i], shared->span))
                    continue;
                import_shared_scalar(shared->names[i], i < shared->types.size() ? shared->types[i].get() : nullptr);
            }
        }
    };
    walk(body);
}

// A module-level declaration may enter one variable under several keys (X and X%); the procedure
// receives every key that names the same storage.
void BasicLowerer::import_shared_scalar(const std::string& name, const ts::ast::Type* type) {
    const ts::lexer::NameSpelling spelled = ts::lexer::spell_name(name);
    const ts::lexer::TypeSuffix suffix = spelled.type;
    const std::string base(spelled.stem);
    const std::string upper = ts::lower::upper_ascii(base);
    std::string record;
    if (type && type->category == ts::ast::Type::Category::UserDefined &&
        udt_layout(ts::lower::upper_ascii(type->name)))
        record = ts::lower::upper_ascii(type->name);
    else if (!type && spelled.suffix.empty() && body.udt_of_name.count(upper)) record = body.udt_of_name.at(upper);
    if (!record.empty()) {
        import_shared_record(upper, record);
        return;
    }
    std::string key = module_name_key(name);
    auto it = module_variables.find(key);
    // x% of the module's DIM x AS INTEGER, and x AS INTEGER of the module's x%, are that variable.
    const std::string declared = it == module_variables.end() ? module_declared_key(name) : "";
    const std::string own = type && spelled.suffix.empty() ? type->own_suffix() : "";
    // z AS INTEGER is the module's z%, even beside a z! of its own.
    const std::string typed = declared.empty() && !own.empty()
                                  ? typed_entry_key(module_variables, key, module_name_key(name + own), name + own)
                                  : "";
    if (!declared.empty()) {
        it = module_variables.find(key = declared);
    } else if (!typed.empty()) {
        it = module_variables.find(typed);
        body.variables[key] = it->second;
        if (type->int_kind != 0) value_kinds[it->second.storage] = static_cast<int32_t>(type->int_kind);
        key = typed;
    }
    if (it == module_variables.end()) {
        const bool fixed = type && type->is_fixed_string && type->fixed_length > 0;
        auto t = suffix != ts::lexer::TypeSuffix::None ? ir_type_from_suffix(suffix)
                 : fixed                               ? ts::ir::IrType::get_string()
                 : type                                ? ir_type_from_ast(type)
                                                       : default_type_for_name(base);
        Var var{module.create_global("var_" + key, t), t, fixed ? type->fixed_length : 0};
        note_own_suffix(var.storage, name, type);
        it = module_variables.emplace(key, var).first;
    }
    if (it->second.fixed_length > 0) ensure_fixed_buffer(it->second.storage, it->second.fixed_length);
    body.variables[key] = it->second;
    static const char kSfx[] = "%&!#$@";
    std::vector<std::string> aliases{var_key(base, ts::lexer::TypeSuffix::None)};
    for (const char* s = kSfx; *s; ++s) aliases.push_back(var_key(base, static_cast<ts::lexer::TypeSuffix>(*s)));
    for (const std::string& alias : aliases) {
        auto other = module_variables.find(alias);
        if (other != module_variables.end() && other->second.storage == it->second.storage)
            body.variables[alias] = other->second;
    }
}

// Every field of the module's record variable; a record the main program never used gets its
// globals here, fixed-length string fields with their buffers, made on the first call.
void BasicLowerer::import_shared_record(const std::string& upper_name, const std::string& record) {
    const std::string prefix = upper_name + ".";
    bool found = false;
    for (const auto& [key, var] : module_variables)
        if (key.compare(0, prefix.size(), prefix) == 0) {
            body.variables[key] = var;
            found = true;
        }
    body.udt_of_name[upper_name] = record;
    if (found) return;
    for (const UdtFieldInfo& f : udt_layouts[record].fields) {
        const std::string key = prefix + f.name;
        const int32_t width = f.is_fixed_string ? static_cast<int32_t>(f.fixed_length) : 0;
        auto type = width > 0 ? ts::ir::IrType::get_string() : f.type;
        ts::ir::Value* g = module.get_global("udt_" + key);
        if (!g) g = module.create_global("udt_" + key, type);
        if (width > 0) ensure_fixed_buffer(g, width);
        module_variables[key] = Var{g, type, width};
        body.variables[key] = module_variables[key];
    }
}

// A DEF FN body reads and creates the module's variables, never its own, and sees every array.
void BasicLowerer::import_def_fn_globals() {
    if (module_arrays) body.arrays.show(module_arrays);
    for (const std::string& key : prescan_state->def_fn_global_keys) {
        if (auto it = module_variables.find(key); it != module_variables.end()) {
            body.variables[key] = it->second;
            continue;
        }
        auto rec = prescan_state->def_fn_vars.find(key);
        if (rec == prescan_state->def_fn_vars.end()) continue;
        if (const Var* declared = module_declared(rec->second.first)) {
            body.variables[key] = *declared;
            continue;
        }
        const bool was_inside = body.inside_procedure;
        body.inside_procedure = false;
        body.variables.erase(key);
        Var var = get_or_create_var(rec->second.first, rec->second.second);
        body.inside_procedure = was_inside;
        module_variables.emplace(key, var);
        body.variables[key] = module_variables.at(key);
    }
    // Each spelling the body uses means what it means in the main program: a! there is the main
    // program's a!, also beside its a AS DOUBLE.
    for (const auto& [stem, spellings] : prescan_state->def_fn_spellings)
        for (const auto& [name, suffix] : spellings)
            if (auto it = module_variables.find(module_var_key(name, suffix)); it != module_variables.end())
                body.variables[it->first] = it->second;
}

// The module variable a name written with its own suffix names (x%% of DIM x AS _BYTE), if any.
const BasicLowerer::Var* BasicLowerer::module_declared(const std::string& name) const {
    const std::string key = module_declared_key(name);
    return key.empty() ? nullptr : &module_variables.at(key);
}

std::string BasicLowerer::module_declared_key(const std::string& name) const {
    return declared_key_in(module_variables, name);
}

// The module's array a SHARED name() stands for: its own key, else arr%%() names the array of
// DIM arr(3) AS _BYTE.
std::string BasicLowerer::shared_array_key(const std::string& name) const {
    const std::string key = array_key(name);
    if (!module_arrays || module_arrays->count(key)) return key;
    const std::string stem = array_key(std::string(ts::lexer::spell_name(name).stem));
    auto it = stem.size() < key.size() ? module_arrays->find(stem) : module_arrays->end();
    return it != module_arrays->end() && written_as_declared(it->second.storage, name) ? stem : key;
}

// The module's array SHARED name() AS type stands for when the module writes it with that type's
// own suffix (x%() for x() AS INTEGER); empty when it has no such array.
std::string BasicLowerer::typed_shared_array_key(const std::string& name, const ts::ast::Type* type) const {
    if (!module_arrays || !type || !ts::lexer::spell_name(name).suffix.empty()) return "";
    const std::string own = type->own_suffix();
    if (own.empty()) return "";
    return typed_entry_key(*module_arrays, array_key(name), array_key(name + own), name + own);
}
