/*
 * Drives the checking passes over one program and holds the helpers they share: message counting,
 * the records kept per expression and the labels of the current procedure. The record functions
 * write symbols and types into expr_records, and the two getters read them back. The result
 * depends on error_count alone, so warnings never make it false.
 */
#include "semantic/resolver.h"

namespace ts::semantic {

bool Resolver::resolve(ts::ast::Program* prog) {
    program = prog;
    option_base = 0;
    option_base_seen = false;
    error_count = 0;
    warning_count = 0;
    // A null program counts as success, with the counters already reset.
    if (!prog) return true;
    register_builtins();
    collect_declarations(prog);
    check_declared_types(prog);
    collect_line_labels(prog);
    resolve_program(prog);
    check_file_handle_usage(prog->statements);
    validate_labels();
    return error_count == 0;
}

void Resolver::resolve_program(ts::ast::Program* prog) {
    // Controls are gathered before any statement is resolved, so gui_controls is filled whatever
    // order the source has. Event SUBs are checked only if that found at least one.
    collect_gui_controls(prog->statements);
    for (ts::ast::FunctionStmt* func : prog->functions)
        if (func) collect_gui_controls(func->body);
    if (!gui_controls.empty())
        for (auto& stmt : prog->statements)
            if (auto* sub = ts::ast::try_as<ts::ast::SubStmt>(stmt.get())) check_gui_event_sub(*sub);
    // OPTION BASE applies to the whole module wherever it stands.
    for (auto& stmt : prog->statements)
        if (auto* ob = ts::ast::try_as<ts::ast::OptionBaseStmt>(stmt.get())) resolve_option_base(*ob);
    // OPTION BASE statements were handled by the loop above and are skipped here, so none is
    // processed twice.
    for (auto& stmt : prog->statements)
        if (!ts::ast::try_as<ts::ast::OptionBaseStmt>(stmt.get())) resolve_statement(stmt.get());
}

void Resolver::report_error(const std::string& message, const ts::ast::SourceSpan& span) {
    ++error_count;
    if (error_handler) error_handler(ResolverError(message, span, ResolverError::Error));
    else symbol_table.report_error(message, span);
}

// With no handler set a warning is only counted, whereas an error goes to the symbol table.
void Resolver::report_warning(const std::string& message, const ts::ast::SourceSpan& span) {
    ++warning_count;
    if (error_handler) error_handler(ResolverError(message, span, ResolverError::Warning));
}

Symbol* Resolver::get_symbol_for_expr(const ts::ast::Expr* expr) const {
    const ExprRecords::Record* found = expr_records.find(expr);
    return found ? found->symbol : nullptr;
}

// Literals are never recorded: their type follows from the node, and DATA lines hold millions.
TypeRef Resolver::get_type_for_expr(const ts::ast::Expr* expr) const {
    if (expr && expr->kind == ts::ast::ExprKind::Literal) return literal_type(*expr);
    const ExprRecords::Record* found = expr_records.find(expr);
    return found ? found->type : nullptr;
}

void Resolver::process_def_type(const ts::ast::DefTypeStmt& stmt) {
    for (const auto& range : stmt.ranges)
        symbol_table.add_def_type(range.first, range.last, static_cast<ts::ast::BuiltinType>(stmt.type));
}

// Keyed by procedure name, with "" for the main program; the entry is created on first use.
Resolver::LabelScope& Resolver::current_label_scope() {
    if (current_function) return label_scopes[current_function->name];
    if (current_sub) return label_scopes[current_sub->name];
    return label_scopes[""];
}

// The enum value is the index into six slots, filled on demand. A value of 6 or more gets a new
// instance on each call.
TypeRef Resolver::shared_builtin(ts::ast::BuiltinType type) const {
    auto index = static_cast<std::size_t>(type);
    if (index >= shared_builtins.size()) return make_builtin(type);
    if (!shared_builtins[index]) shared_builtins[index] = make_builtin(type);
    return shared_builtins[index];
}

// Sets the type only; a symbol recorded earlier for the node stays.
void Resolver::record_type(const ts::ast::Expr* expr, ts::ast::BuiltinType type) {
    expr_records[expr].type = shared_builtin(type);
}

// The symbol must not be null, because its type is read here.
void Resolver::record_symbol(const ts::ast::Expr* expr, Symbol* symbol) { record(expr, symbol, symbol->type); }

// The entry reference holds only until another node gets its first record, since the array may
// then move.
void Resolver::record(const ts::ast::Expr* expr, Symbol* symbol, TypeRef type) {
    ExprRecords::Record& entry = expr_records[expr];
    entry.symbol = symbol;
    entry.type = std::move(type);
}

void Resolver::resolve_body(StmtList& body) {
    for (auto& stmt : body) resolve_statement(stmt.get());
}

}  // namespace ts::semantic
