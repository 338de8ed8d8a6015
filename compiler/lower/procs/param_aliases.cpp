// BYREF parameters that another name of the body may reach. A parameter is worked on through a
// local copy (param_refs.cpp) only while nothing else in the body can name the caller's
// variable; otherwise the parameter is the caller's variable itself, read and written through
// the caller's address, so that a write through either name is seen through the other at once
// and no copy-back can undo it. Most procedures keep their copies and their code.
//
// Another name reaches the variable only as storage of the same type (an argument of another
// type arrives as a copy): a second parameter (one variable passed twice, an element with its
// array, a field with its record); module storage the body names (DIM SHARED, SHARED, COMMON
// SHARED) or declares itself (DIM SHARED: then every type counts); in a procedure that
// may call itself, its own static storage (every type); in a program that traps events, the
// handlers, which run between the body's statements and may write any variable of the main
// program (every type). Every BYREF parameter of a type so reached is direct; the others keep
// their copies.
#include <map>
#include <set>

#include "ast/ast.h"
#include "ast/children.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/events/event_state.h"

using ts::ast::StmtList;
using ts::ir::IrTypeKind;

namespace {

// The part of a name or map key that tells variables apart across spellings: upper case, up to
// the first period, without suffix characters ("x%", "X", "x_" and "X.N" all give "X").
std::string base_name(const std::string& name) {
    std::string base = ts::lexer::stem_key(name.substr(0, name.find('.')));
    while (!base.empty() && base.back() == '_') base.pop_back();
    return base;
}

}  // namespace

namespace ts::lower {

// Every name the body writes or reads, in expressions and in the statements that hold names as
// text; the names it may call (a bare name calls a FUNCTION without parameters); whether it
// declares STATIC items, or module storage of its own (DIM SHARED). Also the names that stand
// in a place a statement stores into (the target of an assignment, INPUT, READ, SWAP, MID$,
// LSET, GET and the names FIELD binds; a subscript's names too), whether it has a CALL
// statement, and whether it may drop every variable at once (CLEAR, RUN, CHAIN).
class NameWalk : public ts::ast::ChildWalk {
public:
    std::set<std::string> names;
    std::set<std::string> called, bare;
    std::set<std::string> written;
    bool static_storage = false;
    bool module_storage = false;
    bool call_statement = false;
    bool drops_all = false;

    void statements(StmtList& list) override {
        for (auto& s : list)
            if (s) statement(*s);
    }
    void target(ts::ast::Expr& e) override {
        const bool outer = in_target;
        in_target = true;
        expression(e);
        in_target = outer;
    }
    void expression(ts::ast::Expr& e) override {
        if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(&e)) {
            add(id->name);
            bare.insert(id->name);
        }
        if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(&e)) {
            add(call->name);
            called.insert(call->name);
        }
        if (auto* element = ts::ast::try_as<ts::ast::ArrayAccessExpr>(&e)) add(element->name);
        ts::ast::for_each_child(e, *this);
    }

private:
    bool in_target = false;  // every name of a target counts as written, its subscripts' too

    void add(const std::string& name) {
        names.insert(base_name(name));
        if (in_target) written.insert(base_name(name));
    }
    void statement(ts::ast::Stmt& s) {
        using ts::ast::StmtKind;
        if (auto* f = ts::ast::try_as<ts::ast::ForStmt>(&s)) add(f->variable);
        if (auto* c = ts::ast::try_as<ts::ast::CallStmt>(&s)) {
            called.insert(c->name);
            call_statement = true;
        }
        drops_all = drops_all || s.kind == StmtKind::Clear || s.kind == StmtKind::Run || s.kind == StmtKind::Chain;
        if (auto* d = ts::ast::try_as<ts::ast::DimStmt>(&s))
            for (auto& v : d->variables) {
                add(v.name);
                module_storage = module_storage || v.is_shared;
            }
        if (auto* r = ts::ast::try_as<ts::ast::RedimStmt>(&s))
            for (auto& v : r->variables) add(v.name);
        if (auto* e = ts::ast::try_as<ts::ast::EraseStmt>(&s))
            for (auto& n : e->names) add(n);
        if (auto* f = ts::ast::try_as<ts::ast::FieldStmt>(&s))
            for (auto& v : f->fields) {
                add(v.name);
                written.insert(base_name(v.name));
            }
        if (auto* st = ts::ast::try_as<ts::ast::StaticStmt>(&s)) {
            static_storage = true;
            for (auto& v : st->variables) add(v.name);
        }
        ts::ast::for_each_child(s, *this);
    }
};

}  // namespace ts::lower

using ts::lower::NameWalk;

template <typename Param>
void BasicLowerer::find_aliased_params(const std::vector<Param>& params, const NameWalk& walk) {
    body.aliased_param_kinds.clear();
    if (!body.copy_back) return;
    std::set<IrTypeKind> reached;
    std::map<IrTypeKind, int> by_reference;
    for (const Param& p : params) {
        if (p.is_shared) {
            if (auto it = module_variables.find(name_key(p.name)); it != module_variables.end())
                reached.insert(it->second.type->kind);
            continue;
        }
        if (p.by_val && !p.is_array) continue;
        // A record's fields never share storage with each other, only with other names.
        std::set<IrTypeKind> kinds;
        const std::string record = resolve_param_udt(p.type.get());
        if (record.empty()) kinds.insert(ir_type_from_sub_param(p.name, p.type.get())->kind);
        else
            for (const UdtFieldInfo& f : udt_layouts[record].fields)
                kinds.insert(f.is_fixed_string ? IrTypeKind::String : f.type->kind);
        for (IrTypeKind kind : kinds) ++by_reference[kind];
    }
    for (const auto& [kind, count] : by_reference)
        if (count > 1) reached.insert(kind);
    // What the imports bound so far is the module's storage.
    for (const auto& [key, var] : body.variables)
        if (var.type && walk.names.count(base_name(key))) reached.insert(var.type->kind);
    for (const auto& [key, array] : body.arrays)
        if (array.elem_type && walk.names.count(base_name(key))) reached.insert(array.elem_type->kind);
    // Static storage reaches a parameter only through a call that comes back to this procedure.
    bool calls = false;
    for (const std::string& name : walk.called)
        if (ts::ir::Function* fn = find_user_proc(name)) calls = calls || is_basic_proc(fn);
    for (const std::string& name : walk.bare) calls = calls || names_parameterless_function(name);
    const bool all = walk.module_storage || event_state->event_trapping_used ||
                     ((walk.static_storage || body.static_procedure) && calls);
    for (const auto& [kind, count] : by_reference)
        if (all || reached.count(kind)) body.aliased_param_kinds.insert(kind);
}

// A BYVAL or DEF FN parameter holds a copy of its caller's string only where the body could
// tell: a body that never stores into the parameter, calls no procedure or FUNCTION of the
// program (which could change the caller's variable through SHARED), names no module storage
// that holds strings, has no other parameter that may be the same variable, and runs no event
// handler between its statements, reads the caller's string as it is. Most such bodies are
// small functions that only look at their argument; they take no copy.
template <typename Param>
void BasicLowerer::find_borrowed_params(const std::vector<Param>& params, const NameWalk& walk) {
    body.borrowed_params.clear();
    if (walk.call_statement || walk.drops_all || walk.module_storage || event_state->event_trapping_used) return;
    for (const std::string& name : walk.called)
        if (find_user_proc(name)) return;
    for (const std::string& name : walk.bare)
        if (names_parameterless_function(name)) return;
    for (const auto& [key, var] : body.variables)
        if (var.type && var.type->kind == IrTypeKind::String && walk.names.count(base_name(key))) return;
    for (const auto& [key, array] : body.arrays)
        if (walk.names.count(base_name(key))) return;
    // A parameter that is the caller's own storage of a string may be the same variable.
    auto holds_string = [&](const Param& p) {
        const std::string record = resolve_param_udt(p.type.get());
        if (record.empty()) return ir_type_from_sub_param(p.name, p.type.get())->kind == IrTypeKind::String;
        for (const UdtFieldInfo& f : udt_layouts[record].fields)
            if (f.is_fixed_string || f.type->kind == IrTypeKind::String) return true;
        return false;
    };
    for (const Param& p : params)
        if (p.is_shared || p.is_array || (!p.by_val && body.copy_back && holds_string(p))) return;
    for (const Param& p : params)
        if (!walk.written.count(base_name(p.name))) body.borrowed_params.insert(base_name(p.name));
}

bool BasicLowerer::param_is_borrowed(const std::string& name) const {
    return body.borrowed_params.count(base_name(name)) != 0;
}

bool BasicLowerer::param_is_aliased(const std::shared_ptr<ts::ir::IrType>& type, bool by_val) const {
    return !by_val && body.copy_back && body.aliased_param_kinds.count(type->kind) != 0;
}

// One walk over the body serves both questions.
template <typename Param>
void BasicLowerer::find_param_sharing(const std::vector<Param>& params, StmtList& statements) {
    NameWalk walk;
    walk.statements(statements);
    find_aliased_params(params, walk);
    find_borrowed_params(params, walk);
}

template void BasicLowerer::find_param_sharing(const std::vector<ts::ast::SubStmt::Parameter>&, StmtList&);
template void BasicLowerer::find_param_sharing(const std::vector<ts::ast::FunctionStmt::Parameter>&, StmtList&);
