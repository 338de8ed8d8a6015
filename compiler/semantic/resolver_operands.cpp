// The checks of operands by their roles (ast/roles.def). A statement's rows in stmt_kinds.def give
// each of its expression slots a role; resolve_operand resolves the operand and then checks it
// against that role, so that a place that stores into a name is held to what it may store into,
// and a place that takes a value refuses a whole record or a whole array, in every statement alike.
//
// What the lowering already refuses by the kinds it meets (a string where a number belongs) is left
// to it: only an operand it never evaluates has its kind checked here.
#include "ast/statement_names.h"
#include "lexer/builtin_functions.h"
#include "lexer/name_spelling.h"
#include "semantic/resolver.h"

namespace ts::semantic {

using ts::ast::Role;

namespace {

// The built-ins whose arguments are not plain values: an array, a whole record, or a number that
// is never evaluated (COMMAND$(n) and CSRLIN(n) ignore it, so nothing else would check it).
struct BuiltinRoles {
    const char* name;
    std::vector<Role> roles;  // the last role holds for any further argument
};

const BuiltinRoles kBuiltinRoles[] = {
    {"LBOUND", {Role::Array, Role::Number}},
    {"UBOUND", {Role::Array, Role::Number}},
    {"LEN", {Role::Datum}},
    {"VARPTR", {Role::Datum}},
    {"VARPTR$", {Role::Datum}},
    {"VARSEG", {Role::Datum}},
    {"COMMAND$", {Role::UnusedNumber}},
    {"COMMAND", {Role::UnusedNumber}},
    {"CSRLIN", {Role::UnusedNumber}},
};

const char* variable_wanted(Role role) {
    if (role == Role::NumberVariable) return "a numeric variable";
    if (role == Role::TextVariable || role == Role::TextOrRecord) return "a string variable";
    return "a variable";
}

}  // namespace

Role builtin_argument_role(const std::string& upper_name, std::size_t index) {
    for (const BuiltinRoles& row : kBuiltinRoles)
        if (upper_name == row.name) return row.roles[std::min(index, row.roles.size() - 1)];
    return Role::Value;
}

std::vector<std::pair<std::string, std::vector<Role>>> builtin_argument_roles() {
    std::vector<std::pair<std::string, std::vector<Role>>> rows;
    for (const BuiltinRoles& row : kBuiltinRoles) rows.emplace_back(row.name, row.roles);
    return rows;
}

void Resolver::resolve_operand(ts::ast::Expr* expr, Role role, const ts::ast::Expr* target, const char* builtin) {
    if (!expr) return;
    switch (ts::ast::role_group(role)) {
    case ts::ast::RoleGroup::Array:
        resolve_array_operand(expr);
        check_array(*expr, role, builtin ? builtin : ts::ast::statement_name(current_statement));
        return;
    case ts::ast::RoleGroup::Free: resolve_expression(expr); return;
    case ts::ast::RoleGroup::Target:
        resolve_expression(expr);
        note_function_result(*expr);
        check_target(*expr, role);
        return;
    case ts::ast::RoleGroup::Value:
        resolve_expression(expr);
        check_value(*expr, role, target);
        return;
    }
}

// Inside a FUNCTION, any statement that stores into its name sets its result: an assignment, READ,
// INPUT, a FOR counter, SWAP and the rest; F~% names the result of FUNCTION F AS _UNSIGNED INTEGER.
void Resolver::note_function_result(const ts::ast::Expr& target) {
    auto* ident = ts::ast::try_as<ts::ast::IdentifierExpr>(&target);
    if (!current_function || !ident) return;
    if (ident->name == current_function->name) {
        function_returns = true;
        return;
    }
    // The name is compared as written, its own suffix aside.
    const Symbol* sym = get_symbol_for_expr(ident);
    if (ts::lexer::spell_name(ident->name).stem == current_function->name && sym && sym->kind == SymbolKind::Var &&
        sym->name == current_function->name)
        function_returns = true;
}

// `a()`: the whole array where its name stands with empty parentheses. An array only assumed for
// a name called with arguments may be a FUNCTION the resolver cannot see; the lowering knows.
bool Resolver::is_whole_array(const ts::ast::Expr& expr) const {
    auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(&expr);
    if (!call || !call->arguments.empty()) return false;
    const Symbol* sym = get_symbol_for_expr(call);
    return sym && sym->kind == SymbolKind::Array && !sym->assumed_array;
}

void Resolver::report_whole_array(const ts::ast::Expr& expr, const char* belongs) {
    const auto& call = ts::ast::as<ts::ast::FunctionCallExpr>(expr);
    report_error("Type mismatch: the whole array " + call.name + "() stands where a single " + belongs + " belongs",
                 expr.span);
}

// A value: never a whole array, and a whole record only where the role takes one. (The switch
// names every role, so that a new one says here what it checks.)
void Resolver::check_value(ts::ast::Expr& expr, Role role, const ts::ast::Expr* target) {
    bool records = false;
    switch (role) {
    case Role::Record:
    case Role::Argument:
    case Role::Array:
    case Role::NumberArray:
    case Role::Variable:
    case Role::NumberVariable:
    case Role::TextVariable:
    case Role::Destination:
    case Role::TextOrRecord: return;
    case Role::Datum:
    case Role::Source: records = true; break;
    case Role::Value:
    case Role::Number:
    case Role::UnusedNumber:
    case Role::Text:
    case Role::String:
    case Role::FileNumber: break;
    }
    if (is_whole_array(expr)) {
        report_whole_array(expr, "value");
        return;
    }
    const bool record = is_record(&expr);
    if (role == Role::Source && target && record != is_record(target)) report_error("Type mismatch", expr.span);
    else if (record && !records) report_error("Type mismatch", expr.span);
    else if (role == Role::UnusedNumber && !record && is_string_expression(&expr))
        report_error("Type mismatch", expr.span);
}

// An array, named whole (an array field of a record, r.scores, too): what LBOUND and UBOUND read,
// the block of a graphics GET or PUT and PALETTE's colours. The last three copy bytes, from the
// first element or from the one named, which an array of strings or of records does not hold.
void Resolver::check_array(ts::ast::Expr& expr, Role role, const std::string& where) {
    const Symbol* array = nullptr;
    auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(&expr);
    if (auto* ident = ts::ast::try_as<ts::ast::IdentifierExpr>(&expr)) array = symbol_table.lookup_array(ident->name);
    else if (!call || role == Role::NumberArray || call->arguments.empty()) array = get_symbol_for_expr(&expr);
    if (array && array->kind != SymbolKind::Array) array = nullptr;
    if (role == Role::Array && !array) report_error("Expected an array in " + where, expr.span);
    if (role != Role::NumberArray) return;
    if (!array || !array->type || array->type->kind != TypeInfo::Builtin || array->type->is_string())
        report_error("Expected an array of numbers in " + where, expr.span);
}

// What the place is declared as: its variable's, element's or field's type; null when it names
// nothing the resolver knows (a dotted name that is no field, say), so that nothing is guessed.
TypeRef Resolver::declared_type(const ts::ast::Expr& place) const {
    const Symbol* sym = get_symbol_for_expr(&place);
    return sym ? sym->type : nullptr;
}

bool Resolver::is_control_property(const ts::ast::Expr& expr) const {
    auto* member = ts::ast::try_as<ts::ast::MemberAccessExpr>(&expr);
    auto* object = member ? ts::ast::try_as<ts::ast::IdentifierExpr>(member->object.get()) : nullptr;
    return object && gui_control_kind(object->name);
}

// A literal, an operation, or a call of a function holds nothing to store into.
bool Resolver::is_place(const ts::ast::Expr& expr) const {
    switch (expr.kind) {
    case ts::ast::ExprKind::Identifier:
    case ts::ast::ExprKind::ArrayAccess:
    case ts::ast::ExprKind::MemberAccess: return true;
    case ts::ast::ExprKind::FunctionCall: {
        const Symbol* sym = get_symbol_for_expr(&expr);
        return !sym || sym->kind == SymbolKind::Array || sym->kind == SymbolKind::Field ||
               sym->kind == SymbolKind::Var || sym->kind == SymbolKind::Param;
    }
    case ts::ast::ExprKind::Literal:
    case ts::ast::ExprKind::Unary:
    case ts::ast::ExprKind::Binary:
    case ts::ast::ExprKind::Lbound:
    case ts::ast::ExprKind::Ubound: return false;
    }
    return false;
}

// A place the statement stores into. A CONST keeps its value, so naming one is the error that
// assigning it is; a whole array, an expression, a record where the role takes none and a place
// of the other kind (a number where text is stored) are type mismatches at the place.
void Resolver::check_target(ts::ast::Expr& expr, Role role) {
    if (auto* ident = ts::ast::try_as<ts::ast::IdentifierExpr>(&expr); ident && names_constant(ident->name)) {
        report_error("Duplicate definition: " + ident->name + " is a constant", expr.span);
        return;
    }
    // A control's property is set by its own routine, which an assignment calls; READ, INPUT,
    // SWAP, MID$, LSET and the rest would store into a place the control does not have.
    if (is_control_property(expr) && !ts::ast::try_as<ts::ast::LetStmt>(current_statement)) {
        report_error("The property " + expr.to_string() + " takes its value by = only, not by " +
                         ts::ast::statement_name(current_statement),
                     expr.span);
        return;
    }
    if (is_whole_array(expr)) {
        report_whole_array(expr, "variable");
        return;
    }
    // ERDEV$ and the like are called where their bare name is read, so a variable of that name
    // would take a value that nothing could read back.
    if (auto* ident = ts::ast::try_as<ts::ast::IdentifierExpr>(&expr)) {
        const ts::lexer::BuiltinFunctionRow* row = ts::lexer::find_builtin_function(ident->name);
        if (row && row->parse == ts::lexer::BuiltinParse::BareCall &&
            ts::lexer::spell_name(ident->name).suffix == ts::lexer::spell_name(row->name).suffix) {
            report_error(std::string("Expected ") + variable_wanted(role) + " in " +
                             ts::ast::statement_name(current_statement) + ": " + ident->name +
                             " is a built-in function",
                         expr.span);
            return;
        }
    }
    if (!is_place(expr)) {
        report_error(
            std::string("Expected ") + variable_wanted(role) + " in " + ts::ast::statement_name(current_statement),
            expr.span);
        return;
    }
    if (is_record(&expr)) {
        if (role != Role::Destination && role != Role::TextOrRecord) report_error("Type mismatch", expr.span);
        return;
    }
    TypeRef type = declared_type(expr);
    if (!type || type->kind != TypeInfo::Builtin) return;
    if (role == Role::NumberVariable && type->is_string()) {
        auto* ident = ts::ast::try_as<ts::ast::IdentifierExpr>(&expr);
        report_error("Type mismatch: FOR counter '" + (ident ? ident->name : expr.to_string()) + "' must be numeric",
                     expr.span);
    } else if ((role == Role::TextVariable || role == Role::TextOrRecord) && !type->is_string()) {
        report_error("Type mismatch", expr.span);
    }
}

}  // namespace ts::semantic
