// What a call of one of the program's own procedures can change, from its body and the bodies of
// the procedures it calls. Two answers serve the copies a call makes:
// - the variables given to it that it may store into through its parameters (a STRING * n
//   variable, element or field goes as the procedure's own string only to a procedure that may
//   store into it: call_args.cpp);
// - whether it may change a string its caller holds in any other way: module storage it names,
//   the strings FIELD bound (which the runtime rewrites on GET, PUT, LSET and RSET), its STATIC
//   storage while it calls itself; anything it calls that is not the program's own (a library
//   routine, a procedure of another module, a built-in statement) may do anything. A BYVAL or
//   DEF FN string is read without a copy only where neither can happen (param_aliases.cpp).
// Both are the least answers that hold for every procedure and its callees at once.
#include <algorithm>
#include <unordered_map>

#include "ast/ast.h"
#include "lower/arrays/array_state.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/core/prescan_state.h"
#include "lower/procs/proc_state.h"

using ts::ir::IrTypeKind;
using ts::lower::name_base;
using ts::lower::ProcEffects;

namespace {

template <class Proc>
void take_procedure(ProcEffects& e, Proc& proc, bool copies) {
    e.procedure = &proc;
    e.walk.statements(proc.body);
    e.written = e.walk.written;
    for (const auto& p : proc.params)
        if (!p.is_shared) e.params.emplace_back(name_base(p.name), copies || (p.by_val && !p.is_array));
    e.writes_param.assign(e.params.size(), false);
}

const std::string& name_of(const ts::ast::Stmt* s) {
    if (auto* sub = ts::ast::try_as<ts::ast::SubStmt>(s)) return sub->name;
    return ts::ast::try_as<ts::ast::FunctionStmt>(s)->name;
}

}  // namespace

void BasicLowerer::collect_proc_effects(ts::ast::Program* program) {
    auto& effects = proc_state->effects;
    std::vector<const ts::ir::Function*> order;
    for (auto& owned : program->statements) {
        auto* sub = ts::ast::try_as<ts::ast::SubStmt>(owned.get());
        auto* fn = ts::ast::try_as<ts::ast::FunctionStmt>(owned.get());
        ts::ir::Function* ir = sub || fn ? find_user_proc(sub ? sub->name : fn->name) : nullptr;
        if (!ir || ir->is_external || effects.count(ir)) continue;
        if (sub) take_procedure(effects[ir], *sub, false);
        else take_procedure(effects[ir], *fn, fn->is_def_fn);
        order.push_back(ir);
    }
    // Whatever is not the program's own may store into every variable it is given.
    for (const ts::ir::Function* fn : order) {
        ProcEffects& e = effects.at(fn);
        const std::string own = sub_fn_key(name_of(e.procedure));
        auto call = [&](ts::ir::Function* callee, const ts::lower::CallSite* site) {
            if (effects.count(callee)) {
                e.calls.emplace_back(callee, site);
                return;
            }
            e.calls_unknown = true;
            if (site)
                for (const std::string& place : site->places)
                    if (!place.empty()) e.written.insert(place);
        };
        for (const ts::lower::CallSite& site : e.walk.calls) {
            if (ts::ir::Function* callee = find_user_proc(site.name)) call(callee, &site);
            else if (site.statement) call(nullptr, &site);
        }
        for (const std::string& name : e.walk.bare) {
            ts::ir::Function* callee = find_user_proc(name);
            if (callee && callee->params.empty() && proc_state->function_suffixes.count(sub_fn_key(name)) &&
                sub_fn_key(name) != own)
                call(callee, nullptr);
        }
    }
    proc_state->effect_parts = callees_first(order);
    // Callees come first, so a procedure outside a cycle is looked at once; inside one, a
    // procedure is looked at again only when a callee of its own part changed.
    std::unordered_map<const ts::ir::Function*, std::vector<const ts::ir::Function*>> callers_within;
    for (const auto& part : proc_state->effect_parts) {
        if (part.size() > 1) {
            const std::set<const ts::ir::Function*> members(part.begin(), part.end());
            for (const ts::ir::Function* fn : part)
                for (const auto& [callee, site] : effects.at(fn).calls)
                    if (members.count(callee)) callers_within[callee].push_back(fn);
        }
        std::vector<const ts::ir::Function*> work(part.rbegin(), part.rend());
        std::set<const ts::ir::Function*> queued(part.begin(), part.end());
        while (!work.empty()) {
            const ts::ir::Function* fn = work.back();
            work.pop_back();
            queued.erase(fn);
            if (!note_param_writes(effects.at(fn))) continue;
            for (const ts::ir::Function* caller : callers_within[fn])
                if (queued.insert(caller).second) work.push_back(caller);
        }
    }
}

// What the procedure's calls store into, given what its callees store into through their
// parameters; true when it now stores through a parameter it did not before.
bool BasicLowerer::note_param_writes(ProcEffects& e) {
    ++proc_state->effect_visits;
    for (const auto& [callee, site] : e.calls) {
        const ProcEffects& c = proc_state->effects.at(callee);
        for (size_t j = 0; site && j < site->places.size() && j < c.writes_param.size(); ++j)
            if (c.writes_param[j] && !site->places[j].empty()) e.written.insert(site->places[j]);
    }
    const bool everything = e.walk.drops_all || e.walk.writes_memory;
    bool changed = false;
    for (size_t i = 0; i < e.params.size(); ++i) {
        const bool writes = !e.params[i].second && (everything || e.written.count(e.params[i].first));
        if (!writes || e.writes_param[i]) continue;
        e.writes_param[i] = true;
        changed = true;
    }
    return changed;
}

// The call graph's strongly connected parts, each procedure's callees in the parts before its
// own (Tarjan's algorithm, kept on a stack of its own: a chain of thousands of procedures is as
// deep as it is long).
std::vector<std::vector<const ts::ir::Function*>> BasicLowerer::callees_first(
    const std::vector<const ts::ir::Function*>& order) const {
    struct Mark {
        size_t index, low;
        bool on_stack;
    };
    std::unordered_map<const ts::ir::Function*, Mark> marks;
    std::vector<const ts::ir::Function*> stack;
    std::vector<std::vector<const ts::ir::Function*>> parts;
    std::vector<std::pair<const ts::ir::Function*, size_t>> path;  // a procedure and its next call
    for (const ts::ir::Function* root : order) {
        if (marks.count(root)) continue;
        path.emplace_back(root, 0);
        while (!path.empty()) {
            auto& [fn, next] = path.back();
            if (next == 0 && !marks.count(fn)) {
                const size_t index = marks.size();
                marks[fn] = {index, index, true};
                stack.push_back(fn);
            }
            const auto& calls = proc_state->effects.at(fn).calls;
            if (next < calls.size()) {
                const ts::ir::Function* callee = calls[next++].first;
                auto seen = marks.find(callee);
                if (seen == marks.end()) path.emplace_back(callee, 0);
                else if (seen->second.on_stack) marks[fn].low = std::min(marks[fn].low, seen->second.index);
                continue;
            }
            const Mark mark = marks[fn];
            const ts::ir::Function* done = fn;
            path.pop_back();
            if (!path.empty()) marks[path.back().first].low = std::min(marks[path.back().first].low, mark.low);
            if (mark.low != mark.index) continue;
            parts.emplace_back();
            const ts::ir::Function* member = nullptr;
            do {
                member = stack.back();
                stack.pop_back();
                marks[member].on_stack = false;
                parts.back().push_back(member);
            } while (member != done);
        }
    }
    return parts;
}

// Once the main program is lowered the module's storage is known: its variables and arrays are
// the body's maps until the first procedure's scope replaces them.
void BasicLowerer::find_outside_writes() {
    if (std::exchange(proc_state->outside_writes_known, true) || proc_state->effect_parts.empty()) return;
    auto& effects = proc_state->effects;
    ts::lower::ModuleNames module_names;
    for (const auto& [key, var] : body.variables) {
        module_names.known.insert(name_base(key));
        if (var.type && var.type->kind == IrTypeKind::String) module_names.strings.insert(name_base(key));
    }
    for (const auto& [key, array] : body.arrays) {
        module_names.known.insert(name_base(key));
        if (array.elem_type && array.elem_type->kind == IrTypeKind::String) module_names.strings.insert(name_base(key));
    }
    // What DIM SHARED and COMMON SHARED make visible to every procedure.
    for (const std::string& key : module_shared_scalars)
        if (module_names.strings.count(name_base(key))) module_names.shared_strings.insert(name_base(key));
    for (const std::string& key : array_state->module_shared_arrays)
        if (module_names.strings.count(name_base(key))) module_names.shared_strings.insert(name_base(key));
    for (const auto& part : proc_state->effect_parts) {
        bool outside = false;
        for (const ts::ir::Function* fn : part) {
            ProcEffects& e = effects.at(fn);
            outside = outside || writes_outside_itself(e, module_names, part.size() > 1);
            // A callee in a part of its own was settled before this part.
            for (const auto& [callee, site] : e.calls) outside = outside || effects.at(callee).writes_outside;
        }
        for (const ts::ir::Function* fn : part) effects.at(fn).writes_outside = outside;
    }
}

// Whether the body itself may change a string its caller holds; `in_cycle`: it calls itself
// through another procedure.
bool BasicLowerer::writes_outside_itself(const ProcEffects& e, const ts::lower::ModuleNames& module_names,
                                         bool in_cycle) const {
    const ts::lower::NameWalk& w = e.walk;
    if (w.rewrites_fields || w.writes_memory || w.drops_all || w.module_storage || e.calls_unknown) return true;
    const auto* function = ts::ast::try_as<ts::ast::FunctionStmt>(e.procedure);
    const bool def_fn = function && function->is_def_fn;
    const std::set<std::string> names = outside_string_names(e, module_names);
    for (const std::string& name : e.written)
        if (module_names.shared_strings.count(name) || names.count(name) ||
            (def_fn && module_names.strings.count(name)))
            return true;
    const auto* sub = ts::ast::try_as<ts::ast::SubStmt>(e.procedure);
    const bool keeps = w.static_storage || (sub && sub->is_static) || (function && function->is_static);
    bool calls_itself = in_cycle;
    for (const auto& [callee, site] : e.calls) calls_itself = calls_itself || effects_of(callee) == &e;
    return keeps && calls_itself;
}

// The module storage holding strings that the procedure names itself, beside what DIM SHARED and
// COMMON SHARED make visible to every procedure (and, to a DEF FN, every string of the module):
// what its SHARED statements and SHARED parameters list (a name the main program never used by
// its declaration), and for a DEF FN the variables its body names.
std::set<std::string> BasicLowerer::outside_string_names(const ProcEffects& e,
                                                         const ts::lower::ModuleNames& module_names) const {
    std::set<std::string> out;
    auto add = [&](const std::string& name, bool declared) {
        const std::string base = name_base(name);
        if (module_names.strings.count(base) || (!module_names.known.count(base) && declared)) out.insert(base);
    };
    for (const ts::ast::SharedStmt* shared : e.walk.shared)
        for (size_t i = 0; i < shared->names.size(); ++i) {
            const bool array = i < shared->is_array.size() && shared->is_array[i];
            const ts::ast::Type* type = i < shared->types.size() ? shared->types[i].get() : nullptr;
            add(shared->names[i], !array && declared_string(shared->names[i], type, e.procedure));
        }
    auto shared_params = [&](const auto& params) {
        for (const auto& p : params)
            if (p.is_shared) add(p.name, declared_string(p.name, p.type.get(), e.procedure));
    };
    if (auto* sub = ts::ast::try_as<ts::ast::SubStmt>(e.procedure)) shared_params(sub->params);
    auto* def_fn = ts::ast::try_as<ts::ast::FunctionStmt>(e.procedure);
    if (def_fn) shared_params(def_fn->params);
    if (!def_fn || !def_fn->is_def_fn) return out;
    std::set<std::string> own{name_base(def_fn->name)};
    for (const auto& p : e.params) own.insert(p.first);
    for (const auto& [name, suffix] : def_fn->body_identifiers) {
        const std::string base = name_base(name);
        if (own.count(base) || (base.size() >= 2 && base.compare(0, 2, "FN") == 0)) continue;
        const std::string written = suffix == ts::lexer::TypeSuffix::None ? name : name + static_cast<char>(suffix);
        add(written, declared_string(written, nullptr, e.procedure));
    }
    return out;
}

// Whether a name declared in a procedure without the module's declaration holds strings: by its
// AS type, its suffix, or the DEFtype in force there.
bool BasicLowerer::declared_string(const std::string& name, const ts::ast::Type* type,
                                   const ts::ast::Stmt* proc) const {
    if (type) {
        if (type->is_fixed_string || ir_type_from_ast(type)->kind == IrTypeKind::String) return true;
        const UdtLayout* layout = udt_layout(ts::lower::upper_ascii(type->name));
        if (!layout) return false;
        for (const UdtFieldInfo& f : layout->fields)
            if (f.is_fixed_string || (f.type && f.type->kind == IrTypeKind::String)) return true;
        return false;
    }
    if (ts::lexer::TypeSuffix suffix = ts::lower::trailing_suffix(name); suffix != ts::lexer::TypeSuffix::None)
        return suffix == ts::lexer::TypeSuffix::String;
    auto table = proc_state->proc_deftypes.find(proc);
    const char first = name.empty() ? 0 : ts::lower::upper_ascii(name.substr(0, 1))[0];
    if (table == proc_state->proc_deftypes.end() || first < 'A' || first > 'Z') return true;
    return table->second[first - 'A'] == ts::lexer::TypeSuffix::String;
}

const ProcEffects* BasicLowerer::effects_of(const ts::ir::Function* fn) const {
    auto it = proc_state->effects.find(fn);
    return it == proc_state->effects.end() ? nullptr : &it->second;
}

// Whether the variable given at an argument position of a call may be stored into through the
// parameter; always for a procedure that is not the program's own.
bool BasicLowerer::call_may_write(const ts::ir::Function* fn, size_t position) const {
    const ProcEffects* e = effects_of(fn);
    return !e || position >= e->writes_param.size() || e->writes_param[position];
}
