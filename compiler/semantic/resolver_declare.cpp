// The declaration pass: built-in functions, then the procedures, TYPEs, COMMON members and DEFtype
// ranges of the program's top level, so that every statement check sees them wherever they stand.
#include "semantic/resolver.h"

#include "ast/children.h"

namespace ts::semantic {

using ts::ast::BuiltinType;

// The core functions again (the symbol table's own symbols stay), then the rest.
void Resolver::register_builtins() {
    // PLAY(n) and CURDIR$ have types here but are no built-in functions of the compiler.
    static const BuiltinFunction kMore[] = {{"PLAY", BuiltinType::Integer}, {"CURDIR$", BuiltinType::String}};
    auto add = [this](const BuiltinFunction& e) {
        auto sym = std::make_unique<Symbol>(e.name, SymbolKind::BuiltinFunction);
        sym->type = make_builtin(e.result);
        symbol_table.add_symbol(std::move(sym));
    };
    for (const auto& e : core_builtin_functions()) add(e);
    for (const auto& e : resolver_builtin_functions()) add(e);
    for (const auto& e : kMore) add(e);
}

// A procedure's parameters and result take the DEFtype ranges in force where it stands; the walk
// over the statements applies the ranges again as it meets them.
void Resolver::collect_declarations(ts::ast::Program* prog) {
    collect_module_constants(prog->statements);
    for (auto& stmt : prog->statements) {
        ts::ast::Stmt* s = stmt.get();
        if (auto* dt = ts::ast::try_as<ts::ast::DefTypeStmt>(s)) process_def_type(*dt);
        else if (auto* sub = ts::ast::try_as<ts::ast::SubStmt>(s)) declare_sub(*sub);
        else if (auto* func = ts::ast::try_as<ts::ast::FunctionStmt>(s)) declare_function(*func);
        else if (auto* td = ts::ast::try_as<ts::ast::TypeDeclStmt>(s)) declare_type(*td);
        else if (auto* common = ts::ast::try_as<ts::ast::CommonStmt>(s)) declare_common(*common);
        else if (auto* decl = ts::ast::try_as<ts::ast::DeclareStmt>(s)) declare_declare(*decl);
        else if (auto* block = ts::ast::try_as<ts::ast::DeclareLibraryBlock>(s))
            for (auto& d : block->declarations)
                if (d) declare_declare(*d);
    }
    symbol_table.def_types.clear();
}

// The main program's CONST names, in blocks too, not in procedures.
void Resolver::collect_module_constants(ts::ast::StmtList& list) {
    for (auto& stmt : list) {
        if (!stmt) continue;
        if (auto* c = ts::ast::try_as<ts::ast::ConstStmt>(stmt.get()))
            for (const auto& constant : c->constants) module_constants.insert(ts::lexer::stem_key(constant.name));
        ts::ast::for_each_block_list(*stmt, [this](ts::ast::StmtList& inner) { collect_module_constants(inner); });
    }
}

std::shared_ptr<Symbol> Resolver::make_param(const std::string& name, const std::shared_ptr<ts::ast::Type>& type,
                                             bool is_array, std::int32_t index) {
    auto sym = std::make_shared<Symbol>(name, is_array ? SymbolKind::Array : SymbolKind::Param);
    sym->type = type ? TypeInfo::from_ast_type(*type) : get_default_type_for_name(name);
    sym->param_index = index;
    return sym;
}

// Parameters of a SUB or FUNCTION (procedure) or of a DECLARE (no array kind, no index).
template <class Params>
std::vector<std::shared_ptr<Symbol>> Resolver::make_params(const Params& params, bool procedure) {
    std::vector<std::shared_ptr<Symbol>> out;
    std::int32_t index = 0;
    for (const auto& p : params) {
        out.push_back(make_param(p.name, p.type, procedure && p.is_array, procedure ? index : -1));
        ++index;
    }
    return out;
}

// The name of a procedure without its suffix: F%, F& and F are one name.
static std::string procedure_key(const std::string& name) { return ts::lexer::stem_key(name); }

// Adds a new SUB or FUNCTION, or turns an earlier DECLARE of it into the definition. A second
// definition of the name is refused, also under another suffix.
Symbol* Resolver::declare_procedure(std::unique_ptr<Symbol> sym, SymbolKind declared_kind, const char* what) {
    auto [first, fresh] = defined_procedures.emplace(procedure_key(sym->name), upper_ascii(sym->name));
    if (!fresh && first->second != upper_ascii(sym->name)) {
        report_error(std::string("Duplicate ") + what + " name '" + sym->name + "'", sym->span);
        return nullptr;
    }
    Symbol* existing = symbol_table.lookup_current_scope(sym->name);
    if (!existing) return symbol_table.add_symbol(std::move(sym));
    if (existing->kind == declared_kind) {
        existing->kind = sym->kind;
        existing->span = sym->span;
        existing->is_static = sym->is_static;
        existing->params = std::move(sym->params);
        if (sym->kind == SymbolKind::Function) existing->type = sym->type;
        return existing;
    }
    report_error(std::string("Duplicate ") + what + " name '" + sym->name + "'", sym->span);
    return nullptr;
}

void Resolver::declare_sub(ts::ast::SubStmt& sub) {
    auto sym = std::make_unique<Symbol>(sub.name, SymbolKind::Sub);
    sym->span = sub.span;
    sym->is_static = sub.is_static;
    sym->params = make_params(sub.params, true);
    check_parameter_names(sub.params, sub.name);
    declare_procedure(std::move(sym), SymbolKind::DeclareSub, "SUB");
}

static TypeRef function_result_type(const ts::ast::FunctionStmt& func) {
    if (func.return_type) return TypeInfo::from_ast_type(*func.return_type);
    return TypeInfo::from_suffix(ts::lexer::spell_name(func.name).type);
}

void Resolver::declare_function(ts::ast::FunctionStmt& func) {
    auto sym = std::make_unique<Symbol>(func.name, SymbolKind::Function);
    sym->span = func.span;
    sym->is_static = func.is_static;
    sym->type = function_result_type(func);
    sym->params = make_params(func.params, true);
    check_parameter_names(func.params, func.name);
    declare_procedure(std::move(sym), SymbolKind::DeclareFunction, "FUNCTION");
}

void Resolver::declare_declare(ts::ast::DeclareStmt& decl) {
    auto sym =
        std::make_unique<Symbol>(decl.name, decl.is_function ? SymbolKind::DeclareFunction : SymbolKind::DeclareSub);
    sym->span = decl.span;
    sym->params = make_params(decl.parameters, false);
    check_parameter_names(decl.parameters, decl.name);
    if (decl.is_function && decl.return_type) sym->type = TypeInfo::from_ast_type(*decl.return_type);
    symbol_table.add_symbol(std::move(sym));
}

void Resolver::declare_type(ts::ast::TypeDeclStmt& type_decl) {
    if (symbol_table.lookup_udt(type_decl.name)) {
        report_error("Duplicate TYPE name '" + type_decl.name + "'", type_decl.span);
        return;
    }
    auto type_sym = std::make_unique<Symbol>(type_decl.name, SymbolKind::Type);
    type_sym->span = type_decl.span;
    Symbol* added = symbol_table.add_symbol(std::move(type_sym));
    push_scope(Scope::Kind::Type, type_decl.name);
    current_type = &type_decl;
    for (const auto& field : type_decl.fields) {
        auto sym = std::make_unique<Symbol>(field.name, field.is_array ? SymbolKind::Array : SymbolKind::Field);
        if (field.is_array) sym->dimensions.assign(field.dimensions.begin(), field.dimensions.end());
        sym->type = field.type ? TypeInfo::from_ast_type(*field.type) : make_builtin(BuiltinType::Single);
        sym->span = type_decl.span;
        if (added) added->fields.push_back(std::make_shared<Symbol>(*sym));
        symbol_table.add_symbol(std::move(sym));
    }
    pop_scope();
    current_type = nullptr;
}

void Resolver::declare_common(ts::ast::CommonStmt& common) {
    for (const auto& var : common.variables) {
        if (!var.is_array && refuse_constant_name(var.name, var.span)) continue;
        TypeRef declared = var.type ? TypeInfo::from_ast_type(*var.type) : nullptr;
        // One variable cannot hold two places of a block: the name would be read at one and
        // written at the other.
        if (const Symbol* existing = same_variable_here(var.name, declared, var.is_array);
            existing && existing->is_common) {
            report_error("Duplicate definition: " + var.name, var.span);
            continue;
        }
        auto sym = std::make_unique<Symbol>(var.name, var.is_array ? SymbolKind::Array : SymbolKind::Var);
        sym->is_common = true;
        sym->span = common.span;
        sym->type = declared ? declared : get_default_type_for_name(var.name);
        symbol_table.add_symbol(std::move(sym));
    }
}

Symbol* Resolver::declare_variable(const std::string& name, TypeRef type, bool is_shared, bool is_static,
                                   bool is_array) {
    auto sym = std::make_unique<Symbol>(name, is_array ? SymbolKind::Array : SymbolKind::Var);
    sym->type = std::move(type);
    sym->is_shared = is_shared;
    sym->is_static = is_static;
    return symbol_table.add_symbol(std::move(sym));
}

}  // namespace ts::semantic
