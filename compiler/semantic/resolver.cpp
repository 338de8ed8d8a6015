#include "semantic/resolver.h"

namespace ts::semantic {

bool Resolver::resolve(ts::ast::Program* prog) {
    program = prog;
    option_base = 0;
    option_base_seen = false;
    error_count = 0;
    warning_count = 0;
    if (!prog) return true;
    register_builtins();
    collect_declarations(prog);
    collect_line_labels(prog);
    resolve_program(prog);
    check_file_handle_usage(prog->statements);
    validate_labels();
    return error_count == 0;
}

void Resolver::resolve_program(ts::ast::Program* prog) {
    collect_gui_controls(prog->statements);
    for (ts::ast::FunctionStmt* func : prog->functions)
        if (func) collect_gui_controls(func->body);
    if (!gui_controls.empty())
        for (auto& stmt : prog->statements)
            if (auto* sub = dynamic_cast<ts::ast::SubStmt*>(stmt.get())) check_gui_event_sub(*sub);
    // OPTION BASE applies to the whole module wherever it stands.
    for (auto& stmt : prog->statements)
        if (auto* ob = dynamic_cast<ts::ast::OptionBaseStmt*>(stmt.get())) resolve_option_base(*ob);
    for (auto& stmt : prog->statements)
        if (!dynamic_cast<ts::ast::OptionBaseStmt*>(stmt.get())) resolve_statement(stmt.get());
}

void Resolver::report_error(const std::string& message, const ts::ast::SourceSpan& span) {
    ++error_count;
    if (error_handler) error_handler(ResolverError(message, span, ResolverError::Error));
    else symbol_table.report_error(message, span);
}

void Resolver::report_warning(const std::string& message, const ts::ast::SourceSpan& span) {
    ++warning_count;
    if (error_handler) error_handler(ResolverError(message, span, ResolverError::Warning));
}

Symbol* Resolver::get_symbol_for_expr(const ts::ast::Expr* expr) const {
    auto it = expr_symbols.find(expr);
    return it == expr_symbols.end() ? nullptr : it->second;
}

TypeRef Resolver::get_type_for_expr(const ts::ast::Expr* expr) const {
    auto it = expr_types.find(expr);
    return it == expr_types.end() ? nullptr : it->second;
}

void Resolver::process_def_type(const ts::ast::DefTypeStmt& stmt) {
    for (const auto& range : stmt.ranges)
        symbol_table.add_def_type(range.first, range.last, static_cast<ts::ast::BuiltinType>(stmt.type));
}

Resolver::LabelScope& Resolver::current_label_scope() {
    if (current_function) return label_scopes[current_function->name];
    if (current_sub) return label_scopes[current_sub->name];
    return label_scopes[""];
}

// Recorded built-in types are never changed afterwards, so one instance per type serves every node.
void Resolver::record_type(const ts::ast::Expr* expr, ts::ast::BuiltinType type) {
    auto index = static_cast<std::size_t>(type);
    if (index >= recorded_builtins.size()) {
        expr_types[expr] = make_builtin(type);
        return;
    }
    if (!recorded_builtins[index]) recorded_builtins[index] = make_builtin(type);
    expr_types[expr] = recorded_builtins[index];
}

void Resolver::record_symbol(const ts::ast::Expr* expr, Symbol* symbol) {
    expr_symbols[expr] = symbol;
    expr_types[expr] = symbol->type;
}

void Resolver::resolve_body(StmtList& body) {
    for (auto& stmt : body) resolve_statement(stmt.get());
}

}  // namespace ts::semantic
