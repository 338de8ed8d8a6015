// The checking pass of semantic analysis. It walks the syntax tree once, declares the program's
// names in a SymbolTable, resolves every name that statements and expressions use, and reports
// what it finds through a callback. Its only result is whether an error was reported: nothing after
// it reads its tables. Checks never throw and never stop the walk.
//
// Pass order: built-in names, declarations (procedures, TYPEs, COMMON, DEFtype ranges), the line
// numbers and labels of every procedure, the statements, the file-number walk of the main program,
// and last the jump targets, which can only be judged once every label has been seen.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "ast/ast.h"
#include "lexer/name_spelling.h"
#include "semantic/expr_records.h"
#include "semantic/symbol_table.h"

namespace ts::semantic {

class ResolverError : public std::exception {
public:
    enum Severity : std::int32_t { Error = 0, Warning = 1 };

    std::string message;
    ts::ast::SourceSpan span;
    std::int32_t severity = Error;

    ResolverError(std::string message_, ts::ast::SourceSpan span_, std::int32_t severity_)
        : message(std::move(message_)), span(span_), severity(severity_) {}
    const char* what() const noexcept override { return message.c_str(); }
};

using StmtList = ts::ast::StmtList;

// The role of a built-in function's argument at `index`: an array, a whole record, a number never
// evaluated; Value for every other built-in. The rows, for the tests that try each of them.
ts::ast::Role builtin_argument_role(const std::string& upper_name, std::size_t index);
std::vector<std::pair<std::string, std::vector<ts::ast::Role>>> builtin_argument_roles();

class Resolver {
public:
    struct LabelScope {
        std::unordered_map<std::int32_t, ts::ast::SourceSpan> line_numbers;
        ts::ast::LabelKeyed<ts::ast::SourceSpan> labels;
        std::unordered_map<std::int32_t, ts::ast::SourceSpan> line_refs;
        ts::ast::LabelKeyed<ts::ast::SourceSpan> label_refs;
    };
    using ErrorHandler = std::function<void(const ResolverError&)>;

    SymbolTable& symbol_table;
    ts::ast::Program* program = nullptr;
    ErrorHandler error_handler;
    std::uint64_t error_count = 0;
    std::uint64_t warning_count = 0;
    ts::ast::SubStmt* current_sub = nullptr;
    ts::ast::FunctionStmt* current_function = nullptr;
    ts::ast::TypeDeclStmt* current_type = nullptr;
    std::uint32_t loop_depth = 0;
    bool function_returns = false;
    std::uint32_t option_base = 0;
    bool option_base_seen = false;
    bool option_explicit = false;
    std::unordered_map<std::string, std::int32_t> gui_controls;
    ExprRecords expr_records;
    std::unordered_map<std::string, LabelScope> label_scopes;
    // Each SUB and FUNCTION defined, by its name without suffixes, to its name as first written.
    std::unordered_map<std::string, std::string> defined_procedures;
    // The stems of the main program's CONST names (a CONST of the module holds in every
    // procedure, wherever it stands) and, per scope, of the constants declared there so far, each
    // with its symbol.
    std::unordered_set<std::string> module_constants;
    std::unordered_map<const Scope*, std::unordered_map<std::string, Symbol*>> constant_stems;
    // The stems of the SUBs, FUNCTIONs and DEF FNs whose definitions the walk has passed, to "SUB",
    // "FUNCTION" or "DEF FN".
    std::unordered_map<std::string, const char*> procedures_met;
    // The variables first met in a CONST's value, which are no variables the program uses: the
    // lowering refuses the CONST that names one.
    std::unordered_set<const Symbol*> constant_operands;
    // Per procedure scope, the stems of the main program's variables it used or SHARED so far: a
    // CONST of such a name there would read apart from where the procedure stored.
    std::unordered_map<const Scope*, std::unordered_set<std::string>> module_variables_used;
    // The TYPE names an AS clause named without a TYPE of that name, upper-cased: told once there.
    std::unordered_set<std::string> unknown_types;
    std::unordered_set<const ts::ast::Type*> checked_types;
    // The statement whose operands are being checked, which messages name.
    const ts::ast::Stmt* current_statement = nullptr;

    explicit Resolver(SymbolTable& table) : symbol_table(table) {}
    Resolver(const Resolver&) = delete;
    Resolver& operator=(const Resolver&) = delete;

    void set_error_handler(ErrorHandler handler) { error_handler = std::move(handler); }
    bool resolve(ts::ast::Program* prog);

    void report_error(const std::string& message, const ts::ast::SourceSpan& span);
    void report_warning(const std::string& message, const ts::ast::SourceSpan& span);
    bool names_constant(const std::string& name, bool here = false) const;
    enum class ConstantSeen { Declared, Hidden, Unknown };
    ConstantSeen constant_in_scopes(const std::string& name, bool here, Symbol*& symbol) const;
    bool refuse_constant_name(const std::string& name, const ts::ast::SourceSpan& span);
    bool names_own_variable(const std::string& name) const;
    void meet_procedure(const std::string& name, const ts::ast::SourceSpan& span, const char* what);
    bool refuse_procedure_constant(const std::string& name, const ts::ast::SourceSpan& span);
    void report_argument_count(const std::string& name, std::size_t params, std::size_t args,
                               const ts::ast::SourceSpan& span);

    Symbol* get_symbol_for_expr(const ts::ast::Expr* expr) const;
    TypeRef get_type_for_expr(const ts::ast::Expr* expr) const;

    void push_scope(Scope::Kind kind, const std::string& name) { symbol_table.push_scope(kind, name); }
    void pop_scope() { symbol_table.pop_scope(); }
    void process_def_type(const ts::ast::DefTypeStmt& stmt);
    TypeRef resolve_type(const ts::ast::Type& type) { return TypeInfo::from_ast_type(type); }
    LabelScope& current_label_scope();

    // Declarations (resolver_declare.cpp)
    void register_builtins();
    void collect_declarations(ts::ast::Program* prog);
    void collect_module_constants(ts::ast::StmtList& list);
    void declare_sub(ts::ast::SubStmt& sub);
    void declare_function(ts::ast::FunctionStmt& func);
    void declare_declare(ts::ast::DeclareStmt& decl);
    void declare_type(ts::ast::TypeDeclStmt& type_decl);
    void declare_common(ts::ast::CommonStmt& common);
    Symbol* declare_variable(const std::string& name, TypeRef type, bool is_shared, bool is_static, bool is_array);

    // Name lookup (resolver_lookup.cpp)
    TypeRef get_default_type_for_name(const std::string& name) const;
    bool hidden_here(const Symbol* sym) const;
    bool module_only(const Symbol* sym) const;
    bool refuse_sub_element(const ts::ast::Expr* expr);
    Symbol* lookup_variable(const std::string& name, const ts::ast::SourceSpan& span);
    Symbol* same_variable_here(const std::string& name, const TypeRef& type, bool is_array) const;
    void note_module_variable(const Symbol* sym);
    Symbol* implicitly_declare_variable(const std::string& name, const ts::ast::SourceSpan& span);
    Symbol* lookup_function(const std::string& name, const ts::ast::SourceSpan& span);
    Symbol* lookup_subprogram(const std::string& name, const ts::ast::SourceSpan& span);
    Symbol* lookup_udt(const std::string& name, const ts::ast::SourceSpan& span);
    Symbol* lookup_procedure_relaxed(const std::string& name) const;
    bool names_own_procedure(const std::string& name) const;
    bool is_builtin_function(const std::string& name) const;
    bool is_builtin_subprogram(const std::string& name) const;
    TypeRef infer_expression_type(const ts::ast::Expr* expr) const;
    TypeRef literal_type(const ts::ast::Expr& literal) const;
    // One instance per built-in type for the types nothing changes afterwards.
    TypeRef shared_builtin(ts::ast::BuiltinType type) const;

    // Program walk, labels and control flow (resolver_flow.cpp)
    void resolve_program(ts::ast::Program* prog);
    void collect_line_labels(ts::ast::Program* prog);
    void validate_labels();
    void validate_returns() {}
    void resolve_goto(ts::ast::GotoStmt& stmt);
    void resolve_gosub(ts::ast::GosubStmt& stmt);
    void resolve_return(ts::ast::ReturnStmt& stmt);
    void resolve_resume(ts::ast::ResumeStmt& stmt);
    void resolve_restore(ts::ast::RestoreStmt& stmt);
    template <class Trap>
    void resolve_trap_target(Trap& stmt);
    void resolve_on_error(ts::ast::OnErrorStmt& stmt);
    void resolve_on_jump(ts::ast::Expr* selector, const std::vector<std::string>& targets,
                         const ts::ast::SourceSpan& span);
    void resolve_exit(ts::ast::ExitStmt& stmt);
    void resolve_if(ts::ast::IfStmt& stmt);
    void resolve_select_case(ts::ast::SelectCaseStmt& stmt);
    void resolve_for(ts::ast::ForStmt& stmt);
    void resolve_while(ts::ast::WhileStmt& stmt);
    void resolve_do(ts::ast::DoStmt& stmt);
    void resolve_sub_body(ts::ast::SubStmt& sub);
    void resolve_function_body(ts::ast::FunctionStmt& func);

    // Expressions (resolver_expr.cpp)
    void resolve_expression(ts::ast::Expr* expr);
    void resolve_value(ts::ast::Expr* expr);
    bool is_record(const ts::ast::Expr* expr) const;
    void resolve_identifier(ts::ast::IdentifierExpr& ident);
    void resolve_function_call(ts::ast::FunctionCallExpr& call);
    Symbol* record_array_field(const std::string& dotted) const;
    void resolve_array_access(ts::ast::ArrayAccessExpr& access);
    void resolve_member_access(ts::ast::MemberAccessExpr& access);
    void resolve_binary(ts::ast::BinaryExpr& binary);
    bool is_string_expression(const ts::ast::Expr* expr) const;

    // Operands by their roles (resolver_operands.cpp): resolved, then checked against the role
    // their statement's row gives them; `target` is the place a Source value is stored into.
    // `builtin` names the built-in function whose argument it is.
    void resolve_operand(ts::ast::Expr* expr, ts::ast::Role role, const ts::ast::Expr* target = nullptr,
                         const char* builtin = nullptr);
    void check_value(ts::ast::Expr& expr, ts::ast::Role role, const ts::ast::Expr* target);
    void check_target(ts::ast::Expr& expr, ts::ast::Role role);
    void check_array(ts::ast::Expr& expr, ts::ast::Role role, const std::string& where);
    bool is_whole_array(const ts::ast::Expr& expr) const;
    void report_whole_array(const ts::ast::Expr& expr, const char* belongs);
    bool is_place(const ts::ast::Expr& expr) const;
    TypeRef declared_type(const ts::ast::Expr& place) const;

    // Statements (resolver_stmt.cpp)
    void resolve_statement(ts::ast::Stmt* stmt);
    void resolve_children(ts::ast::Stmt& stmt);
    void resolve_array_operand(ts::ast::Expr* expr);
    void resolve_let(ts::ast::LetStmt& let);
    void resolve_print(ts::ast::PrintStmt& print);
    void resolve_input(ts::ast::InputStmt& input);
    void resolve_read(ts::ast::ReadStmt& read);
    void resolve_call(ts::ast::CallStmt& call);
    void resolve_dim(ts::ast::DimStmt& dim);
    void resolve_redim(ts::ast::RedimStmt& redim);
    void resolve_static(ts::ast::StaticStmt& stmt);
    void resolve_const(ts::ast::ConstStmt& stmt);
    void resolve_shared(ts::ast::SharedStmt& shared);
    void share_own_spelling(const std::string& name, const ts::ast::Type& type, bool is_array);
    void resolve_erase(ts::ast::EraseStmt& stmt);
    void resolve_option_base(ts::ast::OptionBaseStmt& stmt);
    void check_file_handle_usage(const StmtList& list);

    // Declared types and parameter names (resolver_types.cpp)
    void check_declared_types(ts::ast::Program* prog);
    void check_type(const ts::ast::Type* type);
    void report_unknown_type(const std::string& name, const ts::ast::SourceSpan& span);
    // A value of a TYPE told as not defined: nothing more is said of it.
    bool of_unknown_type(const TypeRef& type) const;
    template <class Params>
    void check_parameter_types(const Params& params);
    template <class Params>
    void check_parameter_names(const Params& params, const std::string& procedure);

    // GUI forms (resolver_gui.cpp)
    const std::int32_t* gui_control_kind(const std::string& name) const;
    // control.property: a place only an assignment stores into.
    bool is_control_property(const ts::ast::Expr& expr) const;
    void note_function_result(const ts::ast::Expr& target);
    void collect_gui_controls(const StmtList& list);
    void collect_gui_declaration(const ts::ast::GuiControlStmt& decl);
    void resolve_gui_control(ts::ast::GuiControlStmt& stmt);
    void check_gui_event_subs(ts::ast::Program* prog);
    void check_gui_event_sub(ts::ast::SubStmt& sub);
    void resolve_gui_method(ts::ast::GuiMethodStmt& call);

private:
    mutable std::array<TypeRef, 6> shared_builtins;

    void resolve_body(StmtList& body);
    void record_type(const ts::ast::Expr* expr, ts::ast::BuiltinType type);
    void record_symbol(const ts::ast::Expr* expr, Symbol* symbol);
    void record(const ts::ast::Expr* expr, Symbol* symbol, TypeRef type);
    void record_line_ref(LabelScope& scope, std::int32_t line, const ts::ast::SourceSpan& span);
    void record_label_ref(LabelScope& scope, const std::string& label, const ts::ast::SourceSpan& span);
    LabelScope& scope_defining_line(std::int32_t line);
    LabelScope& scope_defining_label(const std::string& label);
    void record_target(const std::variant<int, std::string>& target, const ts::ast::SourceSpan& span);
    std::shared_ptr<Symbol> make_param(const std::string& name, const std::shared_ptr<ts::ast::Type>& type,
                                       bool is_array, std::int32_t index);
    template <class Params>
    std::vector<std::shared_ptr<Symbol>> make_params(const Params& params, bool procedure);
    Symbol* declare_procedure(std::unique_ptr<Symbol> sym, SymbolKind declared_kind, const char* what);
    template <class Proc>
    void resolve_procedure_body(Proc& proc, Scope::Kind kind, const std::string& name);
};

}  // namespace ts::semantic
