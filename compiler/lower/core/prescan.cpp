// The statement pre-scan: the OPTION BASE in force at every DIM, REDIM and STATIC, the FIELD
// variable names, and the module-level variables that DEF FN bodies use. It walks the program in
// order, entering SUB and FUNCTION bodies where they stand, and emits nothing.
#include "lexer/name_spelling.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/prescan_state.h"
#include "lower/core/stmt_lists.h"

using ts::lexer::stem_key;

void BasicLowerer::pre_scan(ts::ast::Program* program) {
    if (!program) return;
    for (auto& stmt : program->statements) pre_scan_stmt(stmt.get());
    for (ts::ast::FunctionStmt* fn : program->functions) def_fn_scan(fn);
}

void BasicLowerer::pre_scan_stmt(ts::ast::Stmt* stmt) {
    if (!stmt) return;
    if (auto* field = ts::ast::try_as<ts::ast::FieldStmt>(stmt)) {
        for (const auto& var : field->fields)
            if (!ts::ast::field_element(var)) prescan_state->field_var_names.insert(array_key(var.name));
    } else if (ts::ast::try_as<ts::ast::DimStmt>(stmt) || ts::ast::try_as<ts::ast::RedimStmt>(stmt) ||
               ts::ast::try_as<ts::ast::StaticStmt>(stmt)) {
        prescan_state->option_base_at[stmt] = current_option_base;
    } else if (auto* body = ts::lower::procedure_body(stmt)) {
        for (auto& inner : *body) pre_scan_stmt(inner.get());
    } else if (auto* ob = ts::ast::try_as<ts::ast::OptionBaseStmt>(stmt)) {
        current_option_base = ob->base;
    } else {
        ts::lower::for_each_block_list(stmt, [this](ts::lower::StmtList& list) {
            for (auto& inner : list) pre_scan_stmt(inner.get());
        });
    }
}

// Identifiers of a DEF FN body that are neither the function, another FN function nor a
// parameter are module variables and arrays: they must be globals the function can reach.
void BasicLowerer::def_fn_scan(ts::ast::FunctionStmt* fn) {
    if (!fn || !fn->is_def_fn) return;
    const std::string own = stem_key(fn->name);
    std::unordered_set<std::string> params;
    for (const auto& p : fn->params) params.insert(stem_key(p.name));
    for (const auto& [name, suffix] : fn->body_identifiers) {
        std::string up = stem_key(name);
        if (up == own || (up.size() >= 2 && up.compare(0, 2, "FN") == 0)) continue;
        if (params.count(up) != 0) continue;
        std::string key = var_key(name, suffix);
        prescan_state->def_fn_global_keys.insert(key);
        // An array it names is the module's: kept where the function reaches it, as SHARED does.
        prescan_state->shared_stmt_arrays.insert(array_key(name));
        prescan_state->def_fn_vars.emplace(key, std::make_pair(name, suffix));
        prescan_state->def_fn_spellings[up].emplace_back(name, suffix);
    }
}

// A variable or array of the main program declared AS a type, which a DEF FN body or a SHARED
// statement names with that type's own suffix (x%% of DIM x AS _BYTE), lives where the procedure
// reaches it.
void BasicLowerer::reach_from_def_fn(const std::string& name, const ts::ast::Type* type, bool array) {
    if (body.inside_procedure || !type || !ts::lexer::spell_name(name).suffix.empty()) return;
    const std::string own = type->own_suffix(), stem = stem_key(name);
    if (array)
        for (const std::string& shared : prescan_state->shared_stmt_arrays)
            if (stem_key(shared) == stem && ts::lexer::is_own_suffix(ts::lexer::spell_name(shared).suffix, own)) {
                prescan_state->shared_stmt_arrays.insert(array_key(name));
                return;
            }
    for (const auto& [key, used] : prescan_state->def_fn_vars) {
        if (stem_key(used.first) != stem || !ts::lexer::is_own_suffix(ts::lexer::spell_name(used.first).suffix, own))
            continue;
        if (array) prescan_state->shared_stmt_arrays.insert(array_key(name));
        else prescan_state->def_fn_global_keys.insert(var_key(name, ts::lexer::TypeSuffix::None));
        return;
    }
}
