// Jumps and block structure: the line numbers and labels each procedure defines, the targets its
// statements jump to, loop nesting for EXIT, the block statements and the SUB and FUNCTION bodies.
//
// A jump whose target is defined nowhere it can reach is an error: such a program would build and
// the jump would silently do nothing at run time.
#include <algorithm>
#include <cctype>
#include <climits>

#include "semantic/resolver.h"

namespace ts::semantic {

namespace {

// The span that stands for a label: the statement it precedes, else the one before it, else a
// position on the line the number names.
template <class Key>
ts::ast::SourceSpan label_span(const StmtList& list, std::size_t index, const Key& key) {
    if (index < list.size() && list[index]) return list[index]->span;
    if (index > 0 && index - 1 < list.size() && list[index - 1]) return list[index - 1]->span;
    ts::ast::SourceSpan span;
    span.start.file_id = 0;
    span.start.line = 0;
    if constexpr (std::is_same_v<Key, int>) span.start.line = key > 0 ? static_cast<std::uint32_t>(key) : 0;
    span.start.column = 1;
    span.end = span.start;
    return span;
}

void fill_label_scope(Resolver::LabelScope& scope, const std::unordered_map<int, std::size_t>& line_map,
                      const ts::ast::LabelMap& label_map, const StmtList& list) {
    for (const auto& [line, index] : line_map) scope.line_numbers[line] = label_span(list, index, line);
    for (const auto& [label, index] : label_map) scope.labels[label] = label_span(list, index, label);
}

// An ON ... GOTO target is kept as text: the digits of a line number or a label's name.
bool parse_line_number(const std::string& text, std::int32_t& out) {
    if (text.empty() || text.size() > 10) return false;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value > INT32_MAX) return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

}  // namespace

void Resolver::collect_line_labels(ts::ast::Program* prog) {
    fill_label_scope(label_scopes[""], prog->line_map, prog->label_map, prog->statements);
    for (auto& stmt : prog->statements) {
        if (auto* sub = ts::ast::try_as<ts::ast::SubStmt>(stmt.get()))
            fill_label_scope(label_scopes[sub->name], sub->line_map, sub->label_map, sub->body);
        else if (auto* func = ts::ast::try_as<ts::ast::FunctionStmt>(stmt.get()))
            fill_label_scope(label_scopes[func->name], func->line_map, func->label_map, func->body);
    }
}

void Resolver::record_line_ref(LabelScope& scope, std::int32_t line, const ts::ast::SourceSpan& span) {
    scope.line_refs[line] = span;
}

void Resolver::record_label_ref(LabelScope& scope, const std::string& label, const ts::ast::SourceSpan& span) {
    scope.label_refs[label] = span;
}

// RESUME, RESTORE and ON ERROR may name a line of the main program from inside a procedure.
Resolver::LabelScope& Resolver::scope_defining_line(std::int32_t line) {
    LabelScope& current = current_label_scope();
    return current.line_numbers.count(line) ? current : label_scopes[""];
}

Resolver::LabelScope& Resolver::scope_defining_label(const std::string& label) {
    LabelScope& current = current_label_scope();
    return current.labels.count(label) ? current : label_scopes[""];
}

void Resolver::record_target(const std::variant<int, std::string>& target, const ts::ast::SourceSpan& span) {
    LabelScope& scope = current_label_scope();
    if (const int* line = std::get_if<int>(&target)) record_line_ref(scope, *line, span);
    else record_label_ref(scope, std::get<std::string>(target), span);
}

void Resolver::resolve_goto(ts::ast::GotoStmt& stmt) { record_target(stmt.target, stmt.span); }

void Resolver::resolve_gosub(ts::ast::GosubStmt& stmt) { record_target(stmt.target, stmt.span); }

void Resolver::resolve_return(ts::ast::ReturnStmt& stmt) {
    if (stmt.line_number) record_line_ref(current_label_scope(), *stmt.line_number, stmt.span);
    if (current_function) function_returns = true;
}

void Resolver::resolve_resume(ts::ast::ResumeStmt& stmt) {
    if (stmt.mode == ts::ast::ResumeMode::Line) {
        int line = std::get_if<int>(&stmt.target) ? std::get<int>(stmt.target) : 0;
        if (line != 0) record_line_ref(scope_defining_line(line), line, stmt.span);
    } else if (stmt.mode == ts::ast::ResumeMode::Label) {
        if (const auto* label = std::get_if<std::string>(&stmt.target))
            record_label_ref(scope_defining_label(*label), *label, stmt.span);
    }
}

// RESTORE may also name a SUB or FUNCTION: the DATA from the start of its body on.
void Resolver::resolve_restore(ts::ast::RestoreStmt& stmt) {
    if (stmt.line_number) record_line_ref(scope_defining_line(*stmt.line_number), *stmt.line_number, stmt.span);
    if (!stmt.label) return;
    if (const Symbol* sym = symbol_table.lookup(*stmt.label);
        sym && (sym->kind == SymbolKind::Sub || sym->kind == SymbolKind::Function) &&
        !scope_defining_label(*stmt.label).labels.count(*stmt.label))
        return;
    record_label_ref(scope_defining_label(*stmt.label), *stmt.label, stmt.span);
}

void Resolver::resolve_on_error(ts::ast::OnErrorStmt& stmt) {
    if (stmt.line_number) record_line_ref(scope_defining_line(*stmt.line_number), *stmt.line_number, stmt.span);
    if (stmt.label) record_label_ref(scope_defining_label(*stmt.label), *stmt.label, stmt.span);
}

// ON n GOTO / ON n GOSUB: each target must exist in the procedure, like a GOTO's.
void Resolver::resolve_on_jump(ts::ast::Expr* selector, const std::vector<std::string>& targets,
                               const ts::ast::SourceSpan& span) {
    resolve_operand(selector, ts::ast::roles::OnGotoStmt::selector);
    LabelScope& scope = current_label_scope();
    for (const auto& target : targets) {
        std::int32_t line = 0;
        if (parse_line_number(target, line)) record_line_ref(scope, line, span);
        else if (!target.empty()) record_label_ref(scope, target, span);
    }
}

// A trap's handler is entered from the main program's event frame, so its target is a line or
// label of the main program wherever the trap statement stands. Line 0 names no handler.
template <class Trap>
void Resolver::resolve_trap_target(Trap& stmt) {
    LabelScope& main = label_scopes[""];
    if (stmt.has_target_label && !stmt.target_label.empty()) record_label_ref(main, stmt.target_label, stmt.span);
    else if (stmt.has_target_line && stmt.target_line >= 1) record_line_ref(main, stmt.target_line, stmt.span);
}
template void Resolver::resolve_trap_target(ts::ast::KeyEventStmt&);
template void Resolver::resolve_trap_target(ts::ast::TimerEventStmt&);

void Resolver::validate_labels() {
    struct Finding {
        std::string message;
        ts::ast::SourceSpan span;
    };
    std::vector<Finding> findings;
    for (const auto& [key, scope] : label_scopes) {
        std::string suffix = key.empty() ? std::string() : " in " + key;
        for (const auto& [line, span] : scope.line_refs)
            if (!scope.line_numbers.count(line))
                findings.push_back({"Undefined line number " + std::to_string(line) + suffix, span});
        for (const auto& [label, span] : scope.label_refs)
            if (!scope.labels.count(label)) findings.push_back({"Undefined label '" + label + "'" + suffix, span});
    }
    // The maps have no order of their own; report in source order.
    std::sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        if (a.span.start.line != b.span.start.line) return a.span.start.line < b.span.start.line;
        if (a.span.start.column != b.span.start.column) return a.span.start.column < b.span.start.column;
        return a.message < b.message;
    });
    for (const auto& f : findings) report_error(f.message, f.span);
}

void Resolver::resolve_exit(ts::ast::ExitStmt& stmt) {
    using ts::ast::ExitKind;
    if (loop_depth == 0 && stmt.exit_kind != ExitKind::Sub && stmt.exit_kind != ExitKind::Function)
        report_warning("EXIT outside of loop", stmt.span);
    // At module level there is no procedure to leave: the statement would do nothing.
    if (!current_sub && !current_function) {
        if (stmt.exit_kind == ExitKind::Sub) report_error("EXIT SUB outside a SUB", stmt.span);
        if (stmt.exit_kind == ExitKind::Function)
            report_error("EXIT FUNCTION or EXIT DEF outside a FUNCTION or DEF FN", stmt.span);
    }
    if (stmt.exit_kind == ExitKind::Function) function_returns = true;
}

void Resolver::resolve_if(ts::ast::IfStmt& stmt) { resolve_children(stmt); }

void Resolver::resolve_select_case(ts::ast::SelectCaseStmt& stmt) {
    namespace roles = ts::ast::roles;
    resolve_operand(stmt.selector.get(), roles::SelectCaseStmt::selector);
    bool else_seen = false;
    for (auto& entry : stmt.cases) {
        if (entry.is_else) {
            if (else_seen) report_error("Multiple CASE ELSE in SELECT CASE", stmt.span);
            else_seen = true;
        } else if (entry.uses_is) {
            if (entry.relation.empty()) report_error("CASE IS requires a relational operator", stmt.span);
            resolve_operand(entry.value.get(), roles::SelectCaseStmt::value);
        } else {
            resolve_operand(entry.value.get(), roles::SelectCaseStmt::value);
            resolve_operand(entry.upper.get(), roles::SelectCaseStmt::upper);
        }
        resolve_body(entry.body);
    }
}

// The counter is declared where it is first met, of its name's type, unless it names a variable
// the loop can already see (or a CONST, which its role check refuses).
void Resolver::resolve_for(ts::ast::ForStmt& stmt) {
    Symbol* known = symbol_table.lookup(stmt.variable);
    if (hidden_here(known)) known = nullptr;
    if (!known) known = symbol_table.lookup_declared(stmt.variable, false);
    if (hidden_here(known)) known = nullptr;
    if (!known && !names_constant(stmt.variable))
        declare_variable(stmt.variable, get_default_type_for_name(stmt.variable), false, false, false);
    ++loop_depth;
    resolve_children(stmt);
    --loop_depth;
}

void Resolver::resolve_while(ts::ast::WhileStmt& stmt) {
    ++loop_depth;
    resolve_children(stmt);
    --loop_depth;
}

void Resolver::resolve_do(ts::ast::DoStmt& stmt) {
    ++loop_depth;
    resolve_children(stmt);
    --loop_depth;
}

// Opens the procedure's scope with copies of its parameters, checks the body, closes the scope.
// A DEFtype statement inside the body holds only there.
template <class Proc>
void Resolver::resolve_procedure_body(Proc& proc, Scope::Kind kind, const std::string& name) {
    Symbol* sym = symbol_table.lookup(name);
    if (!sym) return;
    const auto def_types = symbol_table.def_types;
    push_scope(kind, name);
    for (const auto& param : sym->params) symbol_table.add_symbol(std::make_unique<Symbol>(*param));
    for (const auto& p : proc.params)
        if (!p.is_array && !p.is_shared) refuse_constant_name(p.name, p.span);
    if (kind == Scope::Kind::Function) {
        auto result = std::make_unique<Symbol>(name, SymbolKind::Var);
        result->type = sym->type;
        symbol_table.add_symbol(std::move(result));
    }
    resolve_body(proc.body);
    check_file_handle_usage(proc.body);
    pop_scope();
    symbol_table.def_types = def_types;
}

void Resolver::resolve_sub_body(ts::ast::SubStmt& sub) {
    meet_procedure(sub.name, sub.name_span, "SUB");
    current_sub = &sub;
    resolve_procedure_body(sub, Scope::Kind::Sub, sub.name);
    current_sub = nullptr;
}

void Resolver::resolve_function_body(ts::ast::FunctionStmt& func) {
    if (!symbol_table.lookup(func.name)) return;
    meet_procedure(func.name, func.name_span, func.is_def_fn ? "DEF FN" : "FUNCTION");
    current_function = &func;
    function_returns = false;
    resolve_procedure_body(func, Scope::Kind::Function, func.name);
    if (!function_returns && func.name != "MAIN")
        report_warning("FUNCTION '" + func.name + "' may not return a value on all paths", func.span);
    current_function = nullptr;
}

}  // namespace ts::semantic
