// The statement dispatcher and the checks of the simple statements, and the file-number walk that
// warns when a program opens a file number that is still open.
#include <utility>

#include "semantic/resolver.h"

namespace ts::semantic {

using ts::ast::BuiltinType;
using ts::ast::StmtKind;

namespace {

namespace roles = ts::ast::roles;

// Every operand of a statement, by the role its row gives it, and its blocks' statements.
class ResolveChildren : public ts::ast::ChildWalk {
public:
    explicit ResolveChildren(Resolver& r) : resolver(r) {}
    void operand(ts::ast::Expr& expr, ts::ast::Role role) override {
        resolver.resolve_operand(&expr, role, target);
        if (ts::ast::is_target(role)) target = &expr;
    }
    void statements(ts::ast::StmtList& list) override {
        for (auto& stmt : list) resolver.resolve_statement(stmt.get());
    }

private:
    Resolver& resolver;
    const ts::ast::Expr* target = nullptr;  // the last place met, which a Source value goes to
};

}  // namespace

void Resolver::resolve_children(ts::ast::Stmt& stmt) {
    ResolveChildren walk(*this);
    ts::ast::for_each_child(stmt, walk);
}

// A whole array given to a graphics statement: its name, which no scalar need have.
void Resolver::resolve_array_operand(ts::ast::Expr* expr) {
    auto* ident = ts::ast::try_as<ts::ast::IdentifierExpr>(expr);
    if (Symbol* array = ident ? symbol_table.lookup_array(ident->name) : nullptr) {
        if (!symbol_table.lookup(ident->name)) {
            record_symbol(ident, array);
            return;
        }
    }
    resolve_expression(expr);
}

// The statements that declare names, assign, jump or hold blocks have their own checks; every
// other statement resolves each of its expressions.
void Resolver::resolve_statement(ts::ast::Stmt* stmt) {
    if (!stmt) return;
    using namespace ts::ast;
    const ts::ast::Stmt* outer = std::exchange(current_statement, stmt);
    switch (stmt->kind) {
    case StmtKind::Let: resolve_let(as<LetStmt>(*stmt)); break;
    case StmtKind::If: resolve_if(as<IfStmt>(*stmt)); break;
    case StmtKind::SelectCase: resolve_select_case(as<SelectCaseStmt>(*stmt)); break;
    case StmtKind::For: resolve_for(as<ForStmt>(*stmt)); break;
    case StmtKind::While: resolve_while(as<WhileStmt>(*stmt)); break;
    case StmtKind::Do: resolve_do(as<DoStmt>(*stmt)); break;
    case StmtKind::Goto: resolve_goto(as<GotoStmt>(*stmt)); break;
    case StmtKind::Gosub: resolve_gosub(as<GosubStmt>(*stmt)); break;
    case StmtKind::Return: resolve_return(as<ReturnStmt>(*stmt)); break;
    case StmtKind::Exit: resolve_exit(as<ExitStmt>(*stmt)); break;
    case StmtKind::Print: resolve_print(as<PrintStmt>(*stmt)); break;
    case StmtKind::Input: resolve_input(as<InputStmt>(*stmt)); break;
    case StmtKind::Read: resolve_read(as<ReadStmt>(*stmt)); break;
    case StmtKind::Restore: resolve_restore(as<RestoreStmt>(*stmt)); break;
    case StmtKind::Dim: resolve_dim(as<DimStmt>(*stmt)); break;
    case StmtKind::Redim: resolve_redim(as<RedimStmt>(*stmt)); break;
    case StmtKind::Static: resolve_static(as<StaticStmt>(*stmt)); break;
    case StmtKind::Shared: resolve_shared(as<SharedStmt>(*stmt)); break;
    case StmtKind::Const: resolve_const(as<ConstStmt>(*stmt)); break;
    case StmtKind::Declare:
        // The procedure of another module or a library: one of this module is met at its definition.
        if (auto* decl = try_as<DeclareStmt>(stmt); decl && !defined_procedures.count(ts::lexer::stem_key(decl->name)))
            meet_procedure(decl->name, decl->name_span, decl->is_function ? "FUNCTION" : "SUB");
        resolve_children(*stmt);
        break;
    // From here on, as the lowering reads them: a name keeps the kind it was first met with.
    case StmtKind::DefType: process_def_type(as<DefTypeStmt>(*stmt)); break;
    case StmtKind::Sub:
        if (auto* sub = try_as<SubStmt>(stmt)) resolve_sub_body(*sub);
        break;
    case StmtKind::Function:
        if (auto* func = try_as<FunctionStmt>(stmt)) resolve_function_body(*func);
        break;
    case StmtKind::Call: resolve_call(as<CallStmt>(*stmt)); break;
    case StmtKind::Resume: resolve_resume(as<ResumeStmt>(*stmt)); break;
    case StmtKind::OnError: resolve_on_error(as<OnErrorStmt>(*stmt)); break;
    case StmtKind::Erase: resolve_erase(as<EraseStmt>(*stmt)); break;
    case StmtKind::OnGosub: {
        auto& on = as<OnGosubStmt>(*stmt);
        resolve_on_jump(on.selector.get(), on.targets, on.span);
        break;
    }
    case StmtKind::OnGoto: {
        auto& on = as<OnGotoStmt>(*stmt);
        resolve_on_jump(on.selector.get(), on.targets, on.span);
        break;
    }
    case StmtKind::Label: {
        auto& label = as<LabelStmt>(*stmt);
        LabelScope& scope = current_label_scope();
        if (label.line_number < 0) scope.labels[label.name] = label.span;
        else scope.line_numbers[label.line_number] = label.span;
        break;
    }
    case StmtKind::KeyEvent:
        resolve_children(*stmt);
        resolve_trap_target(as<KeyEventStmt>(*stmt));
        break;
    case StmtKind::TimerEvent:
        resolve_children(*stmt);
        resolve_trap_target(as<TimerEventStmt>(*stmt));
        break;
    case StmtKind::GuiControl: resolve_gui_control(as<GuiControlStmt>(*stmt)); break;
    case StmtKind::GuiMethod: resolve_gui_method(as<GuiMethodStmt>(*stmt)); break;
    // Every other statement: each operand its row names, by its role.
    case StmtKind::Get:
    case StmtKind::Put:
    case StmtKind::Swap:
    case StmtKind::LSet:
    case StmtKind::GfxGet:
    case StmtKind::GfxPut:
    case StmtKind::Palette:
    case StmtKind::End:
    case StmtKind::Stop:
    case StmtKind::Data:
    case StmtKind::Open:
    case StmtKind::Close:
    case StmtKind::Write:
    case StmtKind::Field:
    case StmtKind::Common:
    case StmtKind::TypeDecl:
    case StmtKind::Rem:
    case StmtKind::Error:
    case StmtKind::OnEvent:
    case StmtKind::OptionBase:
    case StmtKind::Chain:
    case StmtKind::Shell:
    case StmtKind::System:
    case StmtKind::Clear:
    case StmtKind::Lock:
    case StmtKind::Mid:
    case StmtKind::TimerStop:
    case StmtKind::TimerOn:
    case StmtKind::TimerOff:
    case StmtKind::KillTimer:
    case StmtKind::Cls:
    case StmtKind::Color:
    case StmtKind::Locate:
    case StmtKind::Circle:
    case StmtKind::Paint:
    case StmtKind::Pset:
    case StmtKind::Draw:
    case StmtKind::GraphicsLine:
    case StmtKind::Screen:
    case StmtKind::View:
    case StmtKind::Window:
    case StmtKind::Pcopy:
    case StmtKind::Sound:
    case StmtKind::Play:
    case StmtKind::Beep:
    case StmtKind::Seek:
    case StmtKind::Name:
    case StmtKind::Kill:
    case StmtKind::Reset:
    case StmtKind::Mkdir:
    case StmtKind::Rmdir:
    case StmtKind::Chdir:
    case StmtKind::Files:
    case StmtKind::DefSeg:
    case StmtKind::LPrint:
    case StmtKind::BLoad:
    case StmtKind::BSave:
    case StmtKind::Key:
    case StmtKind::Environ:
    case StmtKind::Date:
    case StmtKind::Time:
    case StmtKind::Out:
    case StmtKind::Wait:
    case StmtKind::Ioctl:
    case StmtKind::Peek:
    case StmtKind::Poke:
    case StmtKind::Run:
    case StmtKind::Randomize:
    case StmtKind::LineInput:
    case StmtKind::Width:
    case StmtKind::Sleep:
    case StmtKind::Delay: resolve_children(*stmt); break;
    }
    current_statement = outer;
}

// A constant's name with any suffix, in any case, names the constant; `here` looks in the
// current scope only. A name that a scope declared itself (a parameter refused for its name, say)
// is that scope's own; one merely used there is not. In a procedure a CONST of the module holds
// also where it stands later.
bool Resolver::names_constant(const std::string& name, bool here) const {
    Symbol* symbol = nullptr;
    switch (constant_in_scopes(name, here, symbol)) {
    case ConstantSeen::Declared: return true;
    case ConstantSeen::Hidden: return false;
    case ConstantSeen::Unknown: break;
    }
    return !here && (current_sub || current_function) && module_constants.count(ts::lexer::stem_key(name));
}

// Whether the nearest scope that has the name declared a CONST of its stem (and its symbol), or
// its own variable or parameter of that name, or neither.
Resolver::ConstantSeen Resolver::constant_in_scopes(const std::string& name, bool here, Symbol*& symbol) const {
    const std::string stem = ts::lexer::stem_key(name);
    if (stem.empty()) return ConstantSeen::Unknown;
    for (const Scope* scope = symbol_table.current_scope; scope; scope = here ? nullptr : scope->parent) {
        if (auto it = constant_stems.find(scope); it != constant_stems.end()) {
            if (auto c = it->second.find(stem); c != it->second.end()) {
                symbol = c->second;
                return ConstantSeen::Declared;
            }
        }
        if (const Symbol* own = scope->lookup(name); own && own->kind != SymbolKind::Const && !own->is_implicit)
            return ConstantSeen::Hidden;
    }
    return ConstantSeen::Unknown;
}

// A CONST of the module holds in every procedure and one of a procedure from its place on, so a
// parameter or a variable declared with its name would be read as the constant and stored
// apart: the declaration is refused at its place.
bool Resolver::refuse_constant_name(const std::string& name, const ts::ast::SourceSpan& span) {
    if (!module_constants.count(ts::lexer::stem_key(name)) && !names_constant(name)) return false;
    report_error("Duplicate definition: " + name + " is a constant", span);
    return true;
}

void Resolver::resolve_let(ts::ast::LetStmt& let) {
    if (refuse_sub_element(let.target.get())) {
        resolve_operand(let.value.get(), roles::LetStmt::value);
        return;
    }
    resolve_operand(let.target.get(), roles::LetStmt::target);
    resolve_operand(let.value.get(), roles::LetStmt::value, let.target.get());
    // A constant refused as the target has no type the value must fit.
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(let.target.get()); id && names_constant(id->name)) return;
    TypeRef target = get_type_for_expr(let.target.get());
    TypeRef value = get_type_for_expr(let.value.get());
    if (!target || !value || of_unknown_type(target) || of_unknown_type(value)) return;
    if (target->is_string() && !value->is_string())
        report_warning("Assigning numeric to string variable (will be coerced)", let.span);
    else if (!target->is_string() && value->is_string())
        report_warning("Assigning string to numeric variable (will be coerced)", let.span);
}

void Resolver::resolve_print(ts::ast::PrintStmt& print) {
    if (print.has_using && print.using_format) {
        resolve_operand(print.using_format.get(), roles::PrintStmt::using_format);
        TypeRef format = infer_expression_type(print.using_format.get());
        if (!format->is_string()) report_warning("PRINT USING format should be STRING type", print.span);
    }
    resolve_operand(print.file_number_expr.get(), roles::PrintStmt::file_number_expr);
    for (auto& item : print.items) resolve_operand(item.expr.get(), roles::PrintStmt::expr);
}

// INPUT and READ: a target that the parser could not read as an expression is looked up by name.
template <class Stmt>
static void resolve_targets(Resolver& r, Stmt& stmt, ts::ast::Role role) {
    for (std::size_t i = 0; i < stmt.names.size(); ++i) {
        if (i < stmt.targets.size() && stmt.targets[i]) r.resolve_operand(stmt.targets[i].get(), role);
        else r.lookup_variable(stmt.names[i], stmt.span);
    }
}

void Resolver::resolve_input(ts::ast::InputStmt& input) {
    resolve_operand(input.file_number_expr.get(), roles::InputStmt::file_number_expr);
    resolve_targets(*this, input, roles::InputStmt::targets);
}

void Resolver::resolve_read(ts::ast::ReadStmt& read) { resolve_targets(*this, read, roles::ReadStmt::targets); }

void Resolver::report_argument_count(const std::string& name, std::size_t params, std::size_t args,
                                     const ts::ast::SourceSpan& span) {
    report_error("Argument count mismatch: " + name + " takes " + std::to_string(params) + " argument(s), " +
                     std::to_string(args) + " given",
                 span);
}

// A call with more or fewer arguments than the procedure has parameters would read or leave
// stack slots that no argument fills. A statement written as a call takes numbers and strings.
void Resolver::resolve_call(ts::ast::CallStmt& call) {
    Symbol* sym = lookup_subprogram(call.name, call.span);
    if (sym && sym->kind != SymbolKind::BuiltinSub && sym->params.size() != call.args.size())
        report_argument_count(call.name, sym->params.size(), call.args.size(), call.span);
    const bool statement = is_builtin_subprogram(call.name) && !names_own_procedure(call.name);
    for (auto& arg : call.args) {
        if (statement) resolve_value(arg.get());
        else resolve_expression(arg.get());
    }
}

static bool is_numeric_literal(const ts::ast::Expr* e) { return ts::ast::try_as<ts::ast::LiteralExpr>(e); }

void Resolver::resolve_dim(ts::ast::DimStmt& dim) {
    for (auto& var : dim.variables) {
        check_type(var.type.get());
        resolve_operand(var.initializer.get(), roles::DimStmt::initializer);
        bool is_array = !var.bounds.empty() || var.is_array;
        if (!is_array && refuse_constant_name(var.name, var.span)) continue;
        TypeRef declared = var.type ? TypeInfo::from_ast_type(*var.type) : nullptr;
        Symbol* existing = same_variable_here(var.name, declared, is_array);
        if (existing && !existing->is_implicit && !existing->is_common) {
            report_warning("Duplicate declaration of '" + var.name + "'", var.span);
            continue;
        }
        if (existing) {
            existing->is_implicit = false;
            if (var.is_shared) existing->is_shared = true;
            // A DIM without AS sizes a COMMON array and keeps the type COMMON gave it.
            if (var.type && (var.as_written || !existing->is_common))
                existing->type = TypeInfo::from_ast_type(*var.type);
            continue;
        }
        TypeRef type = declared ? declared : get_default_type_for_name(var.name);
        Symbol* sym = declare_variable(var.name, type, var.is_shared, false, is_array);
        if (!sym) {
            report_warning("Duplicate declaration of '" + var.name + "'", var.span);
            continue;
        }
        if (!is_array) continue;
        bool dynamic = var.is_dynamic || var.is_shared || var.bounds.empty();
        for (auto& [lower, upper] : var.bounds) {
            if ((lower && !is_numeric_literal(lower.get())) || (upper && !is_numeric_literal(upper.get())))
                dynamic = true;
            resolve_operand(lower.get(), roles::DimStmt::first);
            resolve_operand(upper.get(), roles::DimStmt::second);
            auto* lit = ts::ast::try_as<ts::ast::LiteralExpr>(upper.get());
            sym->dimensions.push_back(lit ? lit->value.int_value : 0);
        }
        sym->is_dynamic = dynamic;
    }
}

void Resolver::resolve_redim(ts::ast::RedimStmt& redim) {
    for (auto& var : redim.variables) {
        check_type(var.type.get());
        Symbol* array = symbol_table.lookup_array(var.name);
        // A procedure sees the main program's arrays only through SHARED or COMMON; without
        // either, its REDIM makes an array of its own.
        if (array && array->scope != symbol_table.current_scope &&
            symbol_table.current_scope->kind != Scope::Kind::Global &&
            array->scope == symbol_table.global_scope.get() && !array->is_shared && !array->is_common)
            array = nullptr;
        if (!array) {
            TypeRef type = var.type ? TypeInfo::from_ast_type(*var.type) : get_default_type_for_name(var.name);
            array = declare_variable(var.name, type, redim.is_shared, false, true);
            if (!array) {
                report_warning("Duplicate declaration of '" + var.name + "'", redim.span);
                continue;
            }
            array->is_dynamic = true;
        }
        if (!array->dimensions.empty() && !array->is_dynamic) {
            report_error("Cannot REDIM '" + var.name + "': it was dimensioned $STATIC. Put it under 'REM $DYNAMIC', " +
                             "declare it as DIM " + var.name + "(), or size it with a variable.",
                         redim.span);
            continue;
        }
        array->is_dynamic = true;
        for (auto& lower : var.lower_bounds) resolve_operand(lower.get(), roles::RedimStmt::lower_bounds);
        for (auto& upper : var.upper_bounds) resolve_operand(upper.get(), roles::RedimStmt::upper_bounds);
    }
}

void Resolver::resolve_static(ts::ast::StaticStmt& stmt) {
    for (auto& var : stmt.variables) {
        check_type(var.type.get());
        if (!var.is_array && refuse_constant_name(var.name, var.span)) continue;
        TypeRef declared = var.type ? TypeInfo::from_ast_type(*var.type) : nullptr;
        // A STATIC of a parameter would hide it: the argument would be lost.
        if (const Symbol* param = same_variable_here(var.name, declared, var.is_array);
            param && param->param_index >= 0 &&
            (param->kind == SymbolKind::Param || param->kind == SymbolKind::Array)) {
            report_error("Duplicate definition: " + var.name, var.span);
            continue;
        }
        TypeRef type = declared ? declared : get_default_type_for_name(var.name);
        Symbol* sym = declare_variable(var.name, type, false, true, var.is_array);
        if (sym && var.is_array && var.dimensions.empty()) sym->is_dynamic = true;
        for (auto& dim : var.dimensions) resolve_operand(dim.get(), roles::StaticStmt::dimensions);
    }
}

// A constant keeps its one value: defining it again in its scope is refused, and so is a
// constant named like a variable or parameter its scope already has or used, or like a procedure
// defined before it.
void Resolver::resolve_const(ts::ast::ConstStmt& stmt) {
    for (auto& constant : stmt.constants) {
        bool refused = names_constant(constant.name, true) || names_own_variable(constant.name);
        if (refused) report_error("Duplicate definition: " + constant.name, constant.span);
        else refused = refuse_procedure_constant(constant.name, constant.span);
        resolve_operand(constant.value.get(), roles::ConstStmt::value);
        auto sym = std::make_unique<Symbol>(constant.name, SymbolKind::Const);
        sym->type = get_type_for_expr(constant.value.get());
        sym->span = stmt.span;
        Symbol* added = symbol_table.add_symbol(std::move(sym));
        if (!refused) constant_stems[symbol_table.current_scope][ts::lexer::stem_key(constant.name)] = added;
    }
}

// A variable (declared, or used before) or a parameter of the current scope whose name differs
// from `name` at most in its suffix, or a variable of the main program the procedure used or
// SHARED before.
bool Resolver::names_own_variable(const std::string& name) const {
    const std::string stem = ts::lexer::stem_key(name);
    if (auto used = module_variables_used.find(symbol_table.current_scope);
        used != module_variables_used.end() && used->second.count(stem))
        return true;
    const auto& by_stem = symbol_table.current_scope->by_stem;
    auto same = by_stem.find(stem);
    if (same == by_stem.end()) return false;
    for (const Symbol* sym : same->second)
        if ((sym->kind == SymbolKind::Var || sym->kind == SymbolKind::Param) && !constant_operands.count(sym))
            return true;
    return false;
}

// A CONST of the module and a SUB, FUNCTION or DEF FN of one name would each hide the other in
// some place: of the two, the one that stands later is refused.
void Resolver::meet_procedure(const std::string& name, const ts::ast::SourceSpan& span, const char* what) {
    const std::string stem = ts::lexer::stem_key(name);
    procedures_met.emplace(stem, what);
    if (auto it = constant_stems.find(symbol_table.global_scope.get());
        it != constant_stems.end() && it->second.count(stem))
        report_error("Duplicate definition: " + name + " is a constant", span);
}

bool Resolver::refuse_procedure_constant(const std::string& name, const ts::ast::SourceSpan& span) {
    if (symbol_table.current_scope != symbol_table.global_scope.get()) return false;
    auto it = procedures_met.find(ts::lexer::stem_key(name));
    if (it == procedures_met.end()) return false;
    report_error("Duplicate definition: " + name + " is a " + it->second, span);
    return true;
}

// SHARED A() names the array A, which lives under its own key; SHARED q AS Rec declares the
// module's q where nothing at module level did yet. A CONST is no variable to share.
void Resolver::resolve_shared(ts::ast::SharedStmt& shared) {
    for (std::size_t i = 0; i < shared.names.size(); ++i) {
        const std::string& name = shared.names[i];
        if (i < shared.types.size()) check_type(shared.types[i].get());
        const bool is_array = i < shared.is_array.size() && shared.is_array[i];
        if (!is_array && i < shared.spans.size() && refuse_constant_name(name, shared.spans[i])) continue;
        if (!is_array && symbol_table.current_scope != symbol_table.global_scope.get())
            module_variables_used[symbol_table.current_scope].insert(ts::lexer::stem_key(name));
        Symbol* sym = is_array ? symbol_table.lookup_array(name) : symbol_table.lookup(name);
        if (!sym && !is_array) sym = symbol_table.lookup_declared(name, false);
        if (sym) sym->is_shared = true;
        else if (i < shared.types.size() && shared.types[i]) share_own_spelling(name, *shared.types[i], is_array);
    }
}

// SHARED x AS INTEGER is the module's x% as well as the name it declares here.
void Resolver::share_own_spelling(const std::string& name, const ts::ast::Type& type, bool is_array) {
    Symbol* declared = declare_variable(name, TypeInfo::from_ast_type(type), true, false, is_array);
    const std::string own = type.own_suffix();
    if (own.empty() || !ts::lexer::spell_name(name).suffix.empty()) return;
    Symbol* spelled = is_array ? symbol_table.lookup_array(name + own) : symbol_table.lookup(name + own);
    if (!spelled || (spelled->kind != SymbolKind::Var && spelled->kind != SymbolKind::Array)) return;
    spelled->is_shared = true;
    // x() AS INTEGER of the module's x%(3) is that static array: REDIM may not resize it.
    if (declared && is_array) {
        declared->dimensions = spelled->dimensions;
        declared->is_dynamic = spelled->is_dynamic;
    }
}

void Resolver::resolve_erase(ts::ast::EraseStmt& stmt) {
    for (const auto& name : stmt.names)
        if (!symbol_table.lookup_array(name)) report_error("Array not declared: " + name, stmt.span);
}

void Resolver::resolve_option_base(ts::ast::OptionBaseStmt& stmt) {
    if (option_base_seen) {
        report_error("OPTION BASE can only appear once per module", stmt.span);
    } else if (stmt.base != 0 && stmt.base != 1) {
        report_error("OPTION BASE must be 0 or 1", stmt.span);
        option_base = 0;
    } else {
        option_base = static_cast<std::uint32_t>(stmt.base);
        option_base_seen = true;
    }
}

// A straight walk over one list: nested blocks and jumps end what it can know, so they forget.
void Resolver::check_file_handle_usage(const StmtList& list) {
    std::unordered_map<std::int32_t, ts::ast::SourceSpan> open_files;
    for (const auto& stmt : list) {
        if (!stmt) continue;
        switch (stmt->kind) {
        case StmtKind::Open: {
            auto& open = ts::ast::as<ts::ast::OpenStmt>(*stmt);
            if (open.file_number <= 0) break;
            auto it = open_files.find(open.file_number);
            if (it != open_files.end())
                report_warning("File #" + std::to_string(open.file_number) + " may already be open (previous OPEN at " +
                                   it->second.start.to_string() + ")",
                               open.span);
            else open_files.emplace(open.file_number, open.span);
            break;
        }
        case StmtKind::Close: {
            auto& close = ts::ast::as<ts::ast::CloseStmt>(*stmt);
            if (close.file_numbers.empty()) open_files.clear();
            for (int n : close.file_numbers) open_files.erase(n);
            break;
        }
        case StmtKind::If:
        case StmtKind::SelectCase:
        case StmtKind::For:  // blocks
        case StmtKind::While:
        case StmtKind::Do:
        case StmtKind::Goto:
        case StmtKind::Gosub:
        case StmtKind::Return:  // jumps
        case StmtKind::OnError:
        case StmtKind::OnGosub:
        case StmtKind::OnGoto: open_files.clear(); break;
        case StmtKind::Let:
        case StmtKind::Exit:
        case StmtKind::End:
        case StmtKind::Stop:
        case StmtKind::Print:
        case StmtKind::Input:
        case StmtKind::Read:
        case StmtKind::Data:
        case StmtKind::Restore:
        case StmtKind::Write:
        case StmtKind::Put:
        case StmtKind::Get:
        case StmtKind::Field:
        case StmtKind::Dim:
        case StmtKind::Redim:
        case StmtKind::Static:
        case StmtKind::Shared:
        case StmtKind::Common:
        case StmtKind::Const:
        case StmtKind::DefType:
        case StmtKind::TypeDecl:
        case StmtKind::Sub:
        case StmtKind::Function:
        case StmtKind::Declare:
        case StmtKind::Call:
        case StmtKind::Rem:
        case StmtKind::Error:
        case StmtKind::Resume:
        case StmtKind::OnEvent:
        case StmtKind::KeyEvent:
        case StmtKind::TimerEvent:
        case StmtKind::OptionBase:
        case StmtKind::Chain:
        case StmtKind::Shell:
        case StmtKind::System:
        case StmtKind::Swap:
        case StmtKind::Erase:
        case StmtKind::Clear:
        case StmtKind::Lock:
        case StmtKind::Mid:
        case StmtKind::TimerStop:
        case StmtKind::TimerOn:
        case StmtKind::TimerOff:
        case StmtKind::KillTimer:
        case StmtKind::Cls:
        case StmtKind::Color:
        case StmtKind::Locate:
        case StmtKind::Circle:
        case StmtKind::Paint:
        case StmtKind::Pset:
        case StmtKind::Draw:
        case StmtKind::GraphicsLine:
        case StmtKind::Screen:
        case StmtKind::View:
        case StmtKind::Window:
        case StmtKind::Pcopy:
        case StmtKind::Palette:
        case StmtKind::Sound:
        case StmtKind::Play:
        case StmtKind::Beep:
        case StmtKind::Seek:
        case StmtKind::Name:
        case StmtKind::Kill:
        case StmtKind::Reset:
        case StmtKind::Mkdir:
        case StmtKind::Rmdir:
        case StmtKind::Chdir:
        case StmtKind::Files:
        case StmtKind::GfxGet:
        case StmtKind::GfxPut:
        case StmtKind::DefSeg:
        case StmtKind::LPrint:
        case StmtKind::BLoad:
        case StmtKind::BSave:
        case StmtKind::Key:
        case StmtKind::Environ:
        case StmtKind::Date:
        case StmtKind::Time:
        case StmtKind::Out:
        case StmtKind::Wait:
        case StmtKind::Ioctl:
        case StmtKind::LSet:
        case StmtKind::Peek:
        case StmtKind::Poke:
        case StmtKind::Run:
        case StmtKind::Randomize:
        case StmtKind::LineInput:
        case StmtKind::Width:
        case StmtKind::Sleep:
        case StmtKind::Delay:
        case StmtKind::Label:
        case StmtKind::GuiControl:
        case StmtKind::GuiMethod: break;
        }
    }
}

}  // namespace ts::semantic
