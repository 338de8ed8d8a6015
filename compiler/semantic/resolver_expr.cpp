// Expression checks. Each check records, for its node, the symbol it names and a type; the
// assignment, PRINT USING, CONST and member-access checks read those records back.
#include "semantic/resolver.h"

#include "lexer/builtin_functions.h"

namespace ts::semantic {

using ts::ast::BuiltinType;

namespace {

const char* control_kind_name(std::int32_t kind) {
    return ts::ast::GuiControlStmt::control_name(static_cast<ts::ast::GuiControlStmt::Control>(kind));
}

// The identifier's name with its separate suffix character appended, unless the name has a suffix.
std::string full_identifier_name(const ts::ast::IdentifierExpr& ident) {
    // The suffix's enumerator value is the character itself, and 0 means none. A name A with a
    // separate % becomes "A%", while a name already spelled "A%" is returned as it stands, so the
    // suffix is never doubled.
    char suffix = static_cast<char>(ident.suffix);
    if (suffix == 0 || !ts::lexer::spell_name(ident.name).suffix.empty()) return ident.name;
    return ident.name + suffix;
}

}  // namespace

// Dispatches on the node's kind, then makes sure the node ends up with a type. A null expression
// is accepted, since optional operands may be missing, and literals leave early without a record
// of their own.
void Resolver::resolve_expression(ts::ast::Expr* expr) {
    if (!expr) return;
    switch (expr->kind) {
    case ts::ast::ExprKind::Literal: return;  // typed by get_type_for_expr
    case ts::ast::ExprKind::Identifier: resolve_identifier(ts::ast::as<ts::ast::IdentifierExpr>(*expr)); break;
    case ts::ast::ExprKind::Unary: resolve_value(ts::ast::as<ts::ast::UnaryExpr>(*expr).operand.get()); break;
    case ts::ast::ExprKind::Binary: resolve_binary(ts::ast::as<ts::ast::BinaryExpr>(*expr)); break;
    case ts::ast::ExprKind::FunctionCall: resolve_function_call(ts::ast::as<ts::ast::FunctionCallExpr>(*expr)); break;
    case ts::ast::ExprKind::ArrayAccess: resolve_array_access(ts::ast::as<ts::ast::ArrayAccessExpr>(*expr)); break;
    case ts::ast::ExprKind::MemberAccess: resolve_member_access(ts::ast::as<ts::ast::MemberAccessExpr>(*expr)); break;
    // These nodes get INTEGER, while UBOUND or LBOUND arriving as a function call is typed LONG in
    // resolve_function_call.
    case ts::ast::ExprKind::Lbound:
    case ts::ast::ExprKind::Ubound: record_type(expr, BuiltinType::Integer); break;
    }
    // A handler that stopped at an error, or that only checks operands as the unary case does, may
    // have left no type. Inference fills just that gap, so a type the handler chose is kept.
    ExprRecords::Record& entry = expr_records[expr];
    if (!entry.type) entry.type = infer_expression_type(expr);
}

// A value of a TYPE already told as not defined is no record either: nothing more is said of it.
bool Resolver::is_record(const ts::ast::Expr* expr) const {
    TypeRef type = expr ? get_type_for_expr(expr) : nullptr;
    return type && type->kind == TypeInfo::UserDefined && !of_unknown_type(type);
}

// An operand of an operator or a built-in: a number or a string, never a whole record or array.
void Resolver::resolve_value(ts::ast::Expr* expr) { resolve_operand(expr, ts::ast::Role::Value); }

// The order decides what a bare name means: a VB constant, then a GUI control, then a variable. A
// name with a separate suffix character skips the constant test.
void Resolver::resolve_identifier(ts::ast::IdentifierExpr& ident) {
    if (ident.suffix == ts::lexer::TypeSuffix::None) {
        int value = 0;
        // The cheap name test stands first, so upper-casing and the lookups run only for names
        // that pass it. A symbol of the program with the same name wins over the constant. The
        // value itself is not kept here, only its type.
        if (ts::ast::gui::may_name_vb_constant(ident.name) &&
            ts::ast::gui::vb_constant(upper_ascii(ident.name), value) && !symbol_table.lookup(ident.name)) {
            record_type(&ident, BuiltinType::Long);
            return;
        }
    }
    // A control's name alone is no value. The return leaves the node without a symbol, and
    // resolve_expression then infers a type for it.
    if (const std::int32_t* kind = gui_control_kind(ident.name)) {
        const char* example = *kind == 2 ? ".Text)" : (*kind == 4 || *kind == 5) ? ".Value)" : ".Caption)";
        report_error(std::string(control_kind_name(*kind)) + " " + ident.name +
                         " is used without a property (for example " + ident.name + example,
                     ident.span);
        return;
    }
    // With name A and suffix %, "A%" is looked up first and plain "A" only if that finds nothing.
    // If both fail, no symbol is recorded.
    std::string full = full_identifier_name(ident);
    Symbol* sym = lookup_variable(full, ident.span);
    if (!sym && full != ident.name) sym = symbol_table.lookup(ident.name);
    if (sym) record_symbol(&ident, sym);
}

// Calls and array elements share one syntax, so this method decides which one the name means. The
// first match wins: MSGBOX, a bound of a known array, an array field of a record, a refused
// element, an array, and last a function. Moving a step changes which meaning a shared name gets.
void Resolver::resolve_function_call(ts::ast::FunctionCallExpr& call) {
    std::string upper = upper_ascii(call.name);
    // A built-in's arguments take the roles of its row in builtin_argument_role (values, most of
    // them); a procedure of the program may take a record or a whole array.
    auto check_args = [this, &upper](auto& args, std::size_t from, bool own = false) {
        // The index stays the argument's real position even when earlier ones are skipped, because
        // the role depends on it: for UBOUND(A, 2) the loop starts at 1 and asks for the role of
        // argument 1.
        for (std::size_t i = from; i < args.size(); ++i) {
            if (own) resolve_expression(args[i].get());
            else resolve_operand(args[i].get(), builtin_argument_role(upper, i), nullptr, upper.c_str());
        }
    };
    // A name that is no built-in, called with arguments, may be a FUNCTION of another module or
    // library that the resolver cannot see: the lowering checks its arguments.
    const bool unknown_callee = !ts::lexer::find_builtin_function(call.name);
    // A symbol marked assumed_array may really be such an outside function, so its arguments are
    // resolved without the subscript role, which is applied to the indices of other arrays.
    auto check_subscripts = [&](auto& args, const Symbol& array) {
        for (auto& arg : args) {
            if (array.assumed_array && unknown_callee) resolve_expression(arg.get());
            else resolve_operand(arg.get(), ts::ast::roles::ArrayAccessExpr::indices);
        }
    };
    // A procedure of the program named MSGBOX takes precedence over the built-in. A wrong argument
    // count is reported, but the arguments are still checked and the call still gets its type.
    if (upper == "MSGBOX" && !lookup_procedure_relaxed(call.name)) {
        if (call.arguments.empty() || call.arguments.size() > 3)
            report_error("MsgBox needs a prompt and at most buttons and a title", call.span);
        check_args(call.arguments, 0);
        record_type(&call, BuiltinType::Long);
        return;
    }
    // The first argument names a whole array, which the value role does not admit, so it is
    // recorded here and checking starts at the second. If no such array is known, the call goes on
    // as an ordinary built-in.
    if ((upper == "UBOUND" || upper == "LBOUND") && !call.arguments.empty()) {
        if (auto* ident = ts::ast::try_as<ts::ast::IdentifierExpr>(call.arguments[0].get())) {
            std::string array_name = full_identifier_name(*ident);
            Symbol* array = symbol_table.lookup_array(array_name);
            if (!array && array_name != ident->name) array = symbol_table.lookup_array(ident->name);
            if (array) {
                record_symbol(ident, array);
                check_args(call.arguments, 1);
                record_type(&call, BuiltinType::Long);
                return;
            }
        }
    }
    // This only reports and does not return. The count is not held against a name that the program
    // uses for an array, a record's array field or its own procedure, since the built-in is not
    // what is meant there.
    if (const ts::lexer::BuiltinFunctionRow* row = ts::lexer::find_builtin_function(call.name)) {
        const int given = static_cast<int>(call.arguments.size());
        if ((given < row->min_args || given > row->max_args) && !symbol_table.lookup_array(call.name) &&
            !record_array_field(call.name) && !names_own_procedure(call.name))
            report_error("Argument count mismatch: " + std::string(row->name) + " " +
                             ts::lexer::builtin_argument_counts(*row) + ", " + std::to_string(given) + " given",
                         call.span);
    }
    if (Symbol* field = record_array_field(call.name)) {
        check_subscripts(call.arguments, *field);
        record(&call, field, field->type);
        return;
    }
    // The element has been refused, but its arguments are still resolved so that their nodes get
    // records too.
    if (refuse_sub_element(&call)) {
        check_args(call.arguments, 0, true);
        return;
    }
    if (Symbol* array = symbol_table.lookup_array(call.name)) {
        check_subscripts(call.arguments, *array);
        TypeRef type = array->type ? array->type : get_default_type_for_name(call.name);
        record(&call, array, type ? type : shared_builtin(BuiltinType::Single));
        return;
    }
    Symbol* sym = lookup_function(call.name, call.span);
    const bool own = sym && (sym->kind == SymbolKind::Function || sym->kind == SymbolKind::DeclareFunction);
    // Arguments are checked even when no symbol was found. Only a FUNCTION or DECLARE FUNCTION has
    // its parameter count compared below.
    check_args(call.arguments, 0, own || (sym && sym->assumed_array && unknown_callee));
    if (sym && (sym->kind == SymbolKind::Function || sym->kind == SymbolKind::DeclareFunction) &&
        sym->params.size() != call.arguments.size())
        report_argument_count(call.name, sym->params.size(), call.arguments.size(), call.span);
    if (sym) {
        record(&call, sym, sym->type ? sym->type : shared_builtin(BuiltinType::Single));
    }
}

void Resolver::resolve_array_access(ts::ast::ArrayAccessExpr& access) {
    Symbol* array = symbol_table.lookup_array(access.name);
    // An array not declared before is declared at its first use with the default type of its name.
    // It has no dimensions yet, so the count test below passes over it; a known array of two
    // dimensions used with one index gets a warning.
    if (!array) array = declare_variable(access.name, get_default_type_for_name(access.name), false, false, true);
    if (!array) return;
    if (!array->dimensions.empty() && array->dimensions.size() != access.indices.size())
        report_warning("Dimension mismatch", access.span);
    for (auto& index : access.indices) resolve_expression(index.get());
    record_symbol(&access, array);
}

namespace {

// p.x names field X; so does p.x% when X is an INTEGER field (a type suffix the field's type has).
bool names_field(const std::string& member, const Symbol& field) {
    // The caller passes the member in upper case; only the field's name is converted here.
    std::string name = upper_ascii(field.name);
    if (member == name) return true;
    // Only one extra character may follow the name: for field X, "X%" goes on to the suffix test,
    // while "XY%" and "Y%" fail here.
    if (member.size() != name.size() + 1 || member.compare(0, name.size(), name) != 0) return false;
    ts::lexer::TypeSuffix suffix = ts::lexer::char_to_type_suffix(member.back());
    const TypeRef& type = field.type;
    return suffix != ts::lexer::TypeSuffix::None && type && type->kind == TypeInfo::Builtin &&
           type->builtin_type == TypeInfo::from_suffix(suffix)->builtin_type;
}

}  // namespace

// r.scores(2) reaches here as the call of "r.scores" (the parser joins an array field's names):
// the field of the record variable's type, through nested records, or null.
Symbol* Resolver::record_array_field(const std::string& dotted) const {
    std::size_t dot = dotted.find('.');
    if (dot == std::string::npos || dot == 0) return nullptr;
    Symbol* variable = symbol_table.lookup(dotted.substr(0, dot));
    TypeRef type = variable && (variable->kind == SymbolKind::Var || variable->kind == SymbolKind::Param)
                       ? variable->type
                       : nullptr;
    // Each round steps one record deeper. For "r.pos.scores" the first dot is at 1 and the next at
    // 5, so the member is the 3 characters "POS"; its type becomes the record to search, and the
    // second round finds no further dot, takes "SCORES" and returns that field.
    for (;;) {
        if (!type || type->kind != TypeInfo::UserDefined) return nullptr;
        Symbol* udt = symbol_table.lookup_udt(type->type_name);
        if (!udt || udt->kind != SymbolKind::Type) return nullptr;
        const std::size_t next = dotted.find('.', dot + 1);
        const std::string member =
            upper_ascii(dotted.substr(dot + 1, next == std::string::npos ? next : next - dot - 1));
        Symbol* found = nullptr;
        for (const auto& field : udt->fields)
            if (!found && names_field(member, *field)) found = field.get();
        if (!found || next == std::string::npos) return found;
        type = found->type;
        dot = next;
    }
}

void Resolver::resolve_member_access(ts::ast::MemberAccessExpr& access) {
    if (auto* ident = ts::ast::try_as<ts::ast::IdentifierExpr>(access.object.get())) {
        // Controls must be handled before the object is resolved, because resolve_identifier would
        // report the control's name as used without a property.
        if (const std::int32_t* kind = gui_control_kind(ident->name)) {
            const std::string prop = ts::lexer::stem_key(access.member);
            std::string control = std::string(control_kind_name(*kind)) + " " + ident->name;
            const auto* info = ts::ast::gui::find_property(prop);
            if (!info) {
                report_error("'" + access.member + "' is not a property of " + control, access.span);
            } else if (*kind < 0 || *kind > 5 || !(info->controls & (1u << *kind))) {
                report_error(control + " has no " + access.member + " property", access.span);
            } else {
                record_type(&access, info->is_string ? BuiltinType::String : BuiltinType::Long);
            }
            return;
        }
    }
    // The object goes first, since its type is read from the record this call leaves; in a.b.c the
    // type of a.b must be known before c can be looked up.
    resolve_expression(access.object.get());
    TypeRef object_type = get_type_for_expr(access.object.get());
    if (!object_type || object_type->kind != TypeInfo::UserDefined) {
        report_warning("Member access requires UDT", access.span);
        return;
    }
    Symbol* udt = symbol_table.lookup_udt(object_type->type_name);
    if (!udt || udt->kind != SymbolKind::Type) {
        // A type already reported as not defined is not reported again at each member access.
        if (!unknown_types.count(upper_ascii(object_type->type_name)))
            report_warning("Type '" + object_type->type_name + "' not defined", access.span);
        return;
    }
    std::string member = upper_ascii(access.member);
    for (const auto& field : udt->fields) {
        if (!names_field(member, *field)) continue;
        record(&access, field.get(), field->type);
        return;
    }
    report_error("'" + object_type->type_name + "' has no member '" + access.member + "'", access.span);
}

// Both operands are resolved before their types are read. One string operand is enough to make
// operator 0 a STRING; operators 7 to 12 give INTEGER and the others SINGLE, whatever the operands
// are.
void Resolver::resolve_binary(ts::ast::BinaryExpr& binary) {
    resolve_value(binary.left.get());
    resolve_value(binary.right.get());
    auto is_string_operand = [this](const ts::ast::Expr* e) {
        TypeRef t = get_type_for_expr(e);
        return (t && t->is_string()) || is_string_expression(e);
    };
    unsigned op = static_cast<unsigned>(binary.op);
    if (op == 0) {
        bool str = is_string_operand(binary.left.get()) || is_string_operand(binary.right.get());
        record_type(&binary, str ? BuiltinType::String : BuiltinType::Single);
    } else if (op >= 7 && op <= 12) {
        record_type(&binary, BuiltinType::Integer);
    } else {
        record_type(&binary, BuiltinType::Single);
    }
}

// Looks past the recorded type: a call counts as a string by its symbol's type or by a name ending
// in $, even with no symbol, and operator 0 counts if either side does, at any depth. Null is not
// a string.
bool Resolver::is_string_expression(const ts::ast::Expr* expr) const {
    if (!expr) return false;
    if (TypeRef t = get_type_for_expr(expr); t && t->is_string()) return true;
    if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(expr)) {
        Symbol* sym = get_symbol_for_expr(call);
        return (sym && sym->type && sym->type->is_string()) || (!call->name.empty() && call->name.back() == '$');
    }
    if (auto* bin = ts::ast::try_as<ts::ast::BinaryExpr>(expr))
        return static_cast<unsigned>(bin->op) == 0 &&
               (is_string_expression(bin->left.get()) || is_string_expression(bin->right.get()));
    return ts::ast::try_as<ts::ast::StringLiteralExpr>(expr) != nullptr;
}

}  // namespace ts::semantic
