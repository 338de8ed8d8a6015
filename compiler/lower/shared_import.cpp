// What a procedure sees of the module: variables that DIM SHARED made visible, the names its
// SHARED statements list (wherever they stand in the body, they hold from its first statement
// on), and for a DEF FN function the module variables its body uses. All of them bind the
// module's own storage; nothing is emitted. Shared names live in module globals, created here
// when the main program never used them.
#include <functional>

#include "ast/ast.h"
#include "lower/basic_lowerer.h"
#include "lower/name_text.h"
#include "lower/stmt_lists.h"

using ts::lower::StmtList;

void BasicLowerer::import_module_shared() {
    for (const std::string& key : module_shared_scalars)
        if (auto it = module_variables.find(key); it != module_variables.end()) variables[key] = it->second;
}

void BasicLowerer::import_shared_statements(const StmtList& body) {
    std::function<void(const StmtList&)> walk = [&](const StmtList& list) {
        for (const auto& owned : list) {
            auto* shared = dynamic_cast<ts::ast::SharedStmt*>(owned.get());
            if (!shared) {
                ts::lower::for_each_block_list(owned.get(), walk);
                continue;
            }
            for (size_t i = 0; i < shared->names.size(); ++i) {
                if (i < shared->is_array.size() && shared->is_array[i]) continue;  // no module arrays yet
                import_shared_scalar(shared->names[i], i < shared->types.size() ? shared->types[i].get() : nullptr);
            }
        }
    };
    walk(body);
}

// A module-level declaration may enter one variable under several keys (X and X%); the procedure
// receives every key that names the same storage.
void BasicLowerer::import_shared_scalar(const std::string& name, const ts::ast::Type* type) {
    const ts::lexer::TypeSuffix suffix = ts::lower::trailing_suffix(name);
    const std::string base = suffix == ts::lexer::TypeSuffix::None ? name : name.substr(0, name.size() - 1);
    const std::string key = var_key(base, suffix);
    auto it = module_variables.find(key);
    if (it == module_variables.end()) {
        auto t = suffix != ts::lexer::TypeSuffix::None ? ir_type_from_suffix(suffix)
                 : type                                ? ir_type_from_ast(type)
                                                       : default_type_for_name(base);
        it = module_variables.emplace(key, Var{module.create_global("var_" + key, t), t, 0}).first;
    }
    variables[key] = it->second;
    static const char kSfx[] = "%&!#$@";
    std::vector<std::string> aliases{var_key(base, ts::lexer::TypeSuffix::None)};
    for (const char* s = kSfx; *s; ++s) aliases.push_back(var_key(base, static_cast<ts::lexer::TypeSuffix>(*s)));
    for (const std::string& alias : aliases) {
        auto other = module_variables.find(alias);
        if (other != module_variables.end() && other->second.storage == it->second.storage) variables[alias] = other->second;
    }
}

// A DEF FN body reads and creates the module's variables, never its own.
void BasicLowerer::import_def_fn_globals() {
    for (const std::string& key : def_fn_global_keys) {
        if (auto it = module_variables.find(key); it != module_variables.end()) {
            variables[key] = it->second;
            continue;
        }
        auto rec = def_fn_vars.find(key);
        if (rec == def_fn_vars.end()) continue;
        const bool was_inside = inside_procedure;
        inside_procedure = false;
        variables.erase(key);
        Var var = get_or_create_var(rec->second.first, rec->second.second);
        inside_procedure = was_inside;
        module_variables.emplace(key, var);
        variables[key] = module_variables.at(key);
    }
}
