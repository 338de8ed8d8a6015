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
#include "lower/core/basic_lowerer.h"
#include "lower/events/event_state.h"
#include "lower/procs/name_walk.h"
#include "lower/procs/proc_state.h"

using ts::ast::StmtList;
using ts::ir::IrTypeKind;

using ts::lower::name_base;
using ts::lower::NameWalk;

template <typename Param>
void BasicLowerer::find_aliased_params(const std::vector<Param>& params, const NameWalk& walk) {
    body.aliased_param_kinds.clear();
    if (!body.copy_back) return;
    std::set<IrTypeKind> reached;
    std::map<IrTypeKind, int> by_reference;
    for (const Param& p : params) {
        if (p.is_shared) {
            if (auto it = module_variables.find(module_name_key(p.name)); it != module_variables.end())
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
    // What the imports bound so far is the module's storage: the procedure's own entries, and
    // those of the module's it sees under a name the body uses.
    for (const auto& [key, var] : body.variables.own())
        if (var.type && walk.names.count(name_base(key))) reached.insert(var.type->kind);
    for (const auto& [key, array] : body.arrays.own())
        if (array.elem_type && walk.names.count(name_base(key))) reached.insert(array.elem_type->kind);
    for (const std::string& name : walk.names) {
        for (const std::string& key : module_keys_by_name(false, name))
            if (const Var* var = body.variables.shown(key); var && var->type) reached.insert(var->type->kind);
        for (const std::string& key : module_keys_by_name(true, name))
            if (const ArrayVar* array = body.arrays.shown(key); array && array->elem_type)
                reached.insert(array->elem_type->kind);
    }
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

// A BYVAL or DEF FN parameter holds a copy of its caller's string only where something in the
// call could change that string: a body that stores into the parameter, or into a string its
// caller may hold (module storage, a BYREF parameter that may be the same variable, the strings
// FIELD bound), directly or through the procedures it calls, or that calls what is not the
// program's own, or that runs event handlers between its statements. Every other body reads the
// caller's string as it is; most such bodies are small functions that only look at their
// argument, and they take no copy.
template <typename Param>
void BasicLowerer::find_borrowed_params(const std::vector<Param>& params, const NameWalk&) {
    body.borrowed_params.clear();
    const ts::lower::ProcEffects* effects = effects_of(builder.current_function);
    if (!effects || effects->writes_outside || event_state->event_trapping_used) return;
    const std::set<std::string>& written = effects->written;
    auto holds_string = [&](const Param& p) {
        const std::string record = resolve_param_udt(p.type.get());
        if (record.empty()) return ir_type_from_sub_param(p.name, p.type.get())->kind == IrTypeKind::String;
        for (const UdtFieldInfo& f : udt_layouts[record].fields)
            if (f.is_fixed_string || f.type->kind == IrTypeKind::String) return true;
        return false;
    };
    for (const Param& p : params)
        if (!p.is_shared && (p.is_array || !p.by_val) && body.copy_back && holds_string(p) &&
            written.count(name_base(p.name)))
            return;
    for (const Param& p : params)
        if (!written.count(name_base(p.name))) body.borrowed_params.insert(name_base(p.name));
}

// The keys of the module's variables, or of its arrays, under a base name (name_base). Only what
// the main program made is sorted here: a variable a SHARED statement makes for a procedure is
// the procedure's own entry until it ends.
const std::vector<std::string>& BasicLowerer::module_keys_by_name(bool arrays, const std::string& name) {
    auto& by_name = arrays ? proc_state->module_arrays_by_name : proc_state->module_variables_by_name;
    if (!proc_state->module_names_sorted) {
        proc_state->module_names_sorted = true;
        for (const auto& entry : module_variables)
            proc_state->module_variables_by_name[name_base(entry.first)].push_back(entry.first);
        if (module_arrays)
            for (const auto& entry : *module_arrays)
                proc_state->module_arrays_by_name[name_base(entry.first)].push_back(entry.first);
    }
    static const std::vector<std::string> none;
    auto it = by_name.find(name);
    return it == by_name.end() ? none : it->second;
}

bool BasicLowerer::param_is_borrowed(const std::string& name) const {
    return body.borrowed_params.count(name_base(name)) != 0;
}

bool BasicLowerer::param_is_aliased(const std::shared_ptr<ts::ir::IrType>& type, bool by_val) const {
    return !by_val && body.copy_back && body.aliased_param_kinds.count(type->kind) != 0;
}

// One walk over the body serves both questions and what a call of the procedure can change.
template <typename Param>
void BasicLowerer::find_param_sharing(const std::vector<Param>& params, StmtList& statements) {
    NameWalk own;
    const ts::lower::ProcEffects* effects = effects_of(builder.current_function);
    if (!effects) own.statements(statements);
    const NameWalk& walk = effects ? effects->walk : own;
    find_aliased_params(params, walk);
    find_borrowed_params(params, walk);
}

template void BasicLowerer::find_param_sharing(const std::vector<ts::ast::SubStmt::Parameter>&, StmtList&);
template void BasicLowerer::find_param_sharing(const std::vector<ts::ast::FunctionStmt::Parameter>&, StmtList&);
