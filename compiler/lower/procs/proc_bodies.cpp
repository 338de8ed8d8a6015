// SUB, FUNCTION and DEF FN bodies. Each fills the IR function its signature made: a scope of its
// own (ProcScope), parameters bound to local copies of the caller's values, the SHARED imports,
// the statements, and one exit block that every way out passes (the end of the body, EXIT SUB,
// EXIT FUNCTION, error unwinding): there changed parameters go back to the caller, the
// procedure's own strings are released and the result is returned.
#include "ast/ast.h"
#include "lower/arrays/array_state.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/errors/trap_state.h"
#include "lower/procs/proc_scope.h"
#include "lower/procs/proc_state.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

// The name without its suffix (Total for Total%, Total~%% and Total&&).
std::string bare_of(const std::string& name) { return std::string(ts::lexer::spell_name(name).stem); }

// The n of a parameter declared AS STRING * n (an array's, of its elements); 0 for any other.
int32_t fixed_width_of(const ts::ast::Type* type) {
    for (; type; type = type->element_type.get())
        if (type->is_fixed_string) return type->fixed_length;
    return 0;
}

ts::ir::Value* zero_of(BasicLowerer& l, IrTypeKind kind) {
    switch (kind) {
    case IrTypeKind::Float: return l.make_single(0.0f);
    case IrTypeKind::Double: return l.make_double(0.0);
    case IrTypeKind::Int64:
    case IrTypeKind::String:
    case IrTypeKind::Currency: return l.make_int64(0);
    default: return l.make_int32(0);
    }
}

}  // namespace

void BasicLowerer::lower_sub_body(ts::ast::SubStmt* sub) {
    if (ts::ir::Function* fn = find_user_proc(sub->name); fn && !fn->is_external) lower_procedure(sub, fn, false);
}

void BasicLowerer::lower_function_body(ts::ast::FunctionStmt* fn) {
    if (ts::ir::Function* ir_fn = find_user_proc(fn->name); ir_fn && !ir_fn->is_external)
        lower_procedure(fn, ir_fn, true);
}

template <typename Proc>
void BasicLowerer::lower_procedure(Proc* proc, ts::ir::Function* fn, bool is_function) {
    ts::lower::ProcScope scope(*this, proc->name);
    if (auto it = proc_state->proc_deftypes.find(proc); it != proc_state->proc_deftypes.end())
        body.deftype = it->second;
    auto* as_function = ts::ast::try_as<ts::ast::FunctionStmt>(static_cast<ts::ast::Stmt*>(proc));
    const bool def_fn = as_function && as_function->is_def_fn;
    body.inside_procedure = true;
    body.copy_back = !def_fn;
    body.static_procedure = proc->is_static;

    builder.set_current_function(fn);
    ts::ir::BasicBlock* entry = fn->create_block("entry");
    body.proc_exit_block = fn->create_block(is_function ? "fn_exit" : "sub_exit");
    builder.set_current_block(entry);
    ts::ir::Value* caller_line = keep_caller_line(proc->body);
    // The imports come first, so that a parameter of the same name hides a shared variable; a
    // fixed-length string they create gets its buffer here, in the entry block.
    import_module_shared();
    if (def_fn) import_def_fn_globals();
    import_shared_statements(proc->body);
    find_param_sharing(proc->params, proc->body);
    record_proc_sig(proc->name, proc->params);
    ts::ir::Value* result = as_function ? bind_function_result(as_function, fn) : nullptr;
    bind_parameters(fn, proc->params);
    std::vector<std::vector<ts::ir::BasicBlock*>> at_index;
    create_procedure_label_blocks(proc, fn, at_index);
    begin_procedure_trapping(proc->body);
    if (trap_state->local_trap_token) builder.create_call(on_demand("rt_err_enter_local"), {});
    body.gosub_dispatch_block = fn->create_block("gosub_dispatch");
    body.var_init_block = entry;
    body.var_init_index = entry->instructions.size();
    std::vector<std::string> param_names;
    for (const auto& p : proc->params) param_names.push_back(p.name);
    if (as_function) param_names.push_back(proc->name);
    dim_implicit_arrays(proc->body, param_names);
    // Until its own first line number, the body runs on the nearest one before it: its header's
    // (a one-line DEF FN's line), or one before the procedure.
    body.basic_line = numbered_line_before(proc->span.start.line);
    lower_procedure_statements(proc->body, at_index);

    enter_block(body.proc_exit_block);
    // The rest of the calling statement runs on the caller's line.
    if (caller_line)
        builder.create_call(on_demand("rt_line_leave"), {builder.create_load(caller_line, "line_at_call")});
    if (body.copy_back)
        for (const ParamRef& ref : body.param_refs) copy_param_out_if_changed(ref, false);
    release_at_exit();
    if (!body.static_procedure) {
        release_procedure_locals();
        release_local_arrays();
        release_fixed_buffers();
    }
    if (result && fn->type->kind == IrTypeKind::String) {
        end_result_field(result);
        drop_result_when_unwinding(result);
    }
    drop_open_gosubs();
    // The caller's trap is in force again.
    if (trap_state->local_trap_token) builder.create_call(on_demand("rt_err_leave_local"), {});
    if (result) builder.create_ret(builder.create_load(result, proc->name + "_ret"));
    else builder.create_ret_void();
    emit_gosub_dispatch(fn);
}

// Statements of the body announce their lines; a body of none leaves the caller's alone.
ts::ir::Value* BasicLowerer::keep_caller_line(const std::vector<std::unique_ptr<ts::ast::Stmt>>& statements) {
    bool moves_line = false;
    for (const auto& s : statements) moves_line |= s && s->kind != ts::ast::StmtKind::Rem;
    if (!moves_line) return nullptr;
    ts::ir::Value* slot = builder.make_alloca(IrType::get_int64(), "caller_line");
    builder.create_store(builder.create_call(on_demand("rt_line_enter"), {}, "line_at_call"), slot);
    return slot;
}

// The result lives in a slot that an assignment to the FUNCTION's name sets; it starts at zero
// (a STRING result as the null string).
ts::ir::Value* BasicLowerer::bind_function_result(ts::ast::FunctionStmt* fn, ts::ir::Function* ir_fn) {
    auto type = ir_fn->type;
    std::string text = type->kind == IrTypeKind::Int32      ? "i32"
                       : type->kind == IrTypeKind::Float    ? "f32"
                       : type->kind == IrTypeKind::Double   ? "f64"
                       : type->kind == IrTypeKind::String   ? "str"
                       : type->kind == IrTypeKind::Currency ? "cur"
                                                            : "i64";
    const int32_t kind = tsint_declared(fn->name, fn->return_type.get());
    function_native_returns[fn->name] = native_kind(text, kind);
    function_result_words[fn->name] = declared_words(kind_words(type->kind, kind, 0), fn->return_type.get());
    ts::ir::Value* slot = builder.make_alloca(type, fn->name + "_retval");
    builder.create_store(zero_of(*this, type->kind), slot);
    if (kind != 0) value_kinds[slot] = kind;
    note_own_suffix(slot, fn->name, fn->return_type.get());
    bind_under_name_keys(fn->name, Var{slot, type, 0});
    return slot;
}

// Inside FUNCTION Total%, Total% and Total both name the result; Total~%% also as Total.
void BasicLowerer::bind_under_name_keys(const std::string& name, const Var& var) {
    body.variables[name_key(name)] = var;
    const std::string bare = bare_of(name);
    if (!bare.empty() && bare.size() < name.size()) body.variables[var_key(bare, ts::lexer::TypeSuffix::None)] = var;
}

template <typename Param>
void BasicLowerer::bind_parameters(ts::ir::Function* fn, const std::vector<Param>& params) {
    for (const Param& p : params) {
        if (p.is_shared) {
            auto it = module_variables.find(module_name_key(p.name));
            if (it == module_variables.end()) continue;
            body.variables[it->first] = it->second;
            // X% also as X; X&& is not X&'s alias.
            if (bare_of(p.name).size() + 1 == p.name.size())
                body.variables[var_key(bare_of(p.name), ts::lexer::TypeSuffix::None)] = it->second;
        } else if (p.is_array) {
            bind_array_params(fn, p);
        } else if (std::string record = resolve_param_udt(p.type.get()); !record.empty()) {
            bind_record_param(fn, p, record);
        } else {
            bind_scalar_param(fn, p.name, p.type.get(), p.by_val);
        }
    }
}

// The body works on a local copy; the caller's address stays in a slot of its own for the
// copy-out and for passing the parameter on by reference. A BYVAL parameter is never copied out,
// so the caller's variable keeps its value whatever the body does; a BYVAL or DEF FN string is
// the body's own copy of the caller's text (own_param_copy), or the caller's string itself where
// nothing in the call can change it (param_aliases.cpp).
void BasicLowerer::bind_scalar_param(ts::ir::Function* fn, const std::string& name, const ts::ast::Type* type,
                                     bool by_val) {
    auto t = ir_type_from_sub_param(name, type);
    ts::ir::Value* local = builder.make_alloca(t, name);
    ts::ir::Value* ref = builder.make_alloca(IrType::get_int64(), name + "_ref");
    ts::ir::Value* arg = nullptr;
    for (auto& p : fn->params)
        if (!arg && eq_ci_str(p->name, name)) arg = p.get();
    if (!arg) return;
    if ((t->kind == IrTypeKind::String && ((!by_val && body.copy_back) || param_is_borrowed(name))) ||
        param_is_aliased(t, by_val)) {
        // A string is used through the caller's own variable, never through a copy of its
        // reference, which an assignment to that variable (through SHARED, or another
        // parameter) would release under the copy; so is a parameter that another name of the
        // body may reach, and a BYVAL or DEF FN string that nothing in the call can change.
        ts::ir::Value* caller = typed_address(arg, t);
        if (type && type->int_kind != 0) value_kinds[caller] = static_cast<int32_t>(type->int_kind);
        note_own_suffix(caller, name, type);
        body.variables[name_key(name)] = Var{caller, t, 0};
        return;
    }
    builder.create_store(arg, ref);
    ts::ir::Value* value = builder.create_load(typed_address(arg, t), "ref_" + name);
    if (t->kind == IrTypeKind::String) value = own_param_copy(local, value, 0);
    builder.create_store(value, local);
    if (!by_val) push_param_ref(ref, local, t);
    if (type && type->int_kind != 0) value_kinds[local] = static_cast<int32_t>(type->int_kind);
    note_own_suffix(local, name, type);
    body.variables[name_key(name)] = Var{local, t, 0};
}

// An array parameter arrives as a descriptor; an array of records as one per field.
template <typename Param>
void BasicLowerer::bind_array_params(ts::ir::Function* fn, const Param& p) {
    const std::string record = resolve_param_udt(p.type.get());
    if (record.empty()) {
        bind_array_param(fn, p.name, ir_type_from_sub_param(p.name, p.type.get()), fixed_width_of(p.type.get()));
        share_param_bounds(array_key(p.name));
        note_array_type(p.name, p.type.get());
        // A STRING * n parameter's elements keep their width, as the caller's do.
        auto bound = body.arrays.find(array_key(p.name));
        if (bound != body.arrays.end() && p.type && p.type->is_fixed_string)
            bound->second.fixed_len = p.type->fixed_length;
        return;
    }
    for (const UdtFieldInfo& f : udt_layouts[record].fields) {
        const std::string name = p.name + "." + f.name;
        bind_array_param(fn, name, f.is_fixed_string ? IrType::get_string() : f.type,
                         f.is_fixed_string ? static_cast<int32_t>(f.fixed_length) : 0);
    }
    // The record array itself holds no elements; its entry answers LBOUND and UBOUND.
    auto first = body.arrays.find(array_key(p.name + "." + udt_layouts[record].fields.front().name));
    if (first != body.arrays.end()) {
        ArrayVar whole = first->second;
        whole.storage = nullptr;
        body.arrays[array_key(p.name)] = whole;
        share_param_bounds(array_key(p.name));
    }
    body.udt_of_name[array_key(p.name)] = record;
}

// An array parameter's bound slots are the ones its descriptor names: the caller's own for an
// array that can be resized, so that the parameter and the array are one array for the whole
// call, whichever name (or other parameter) a REDIM or ERASE uses.
void BasicLowerer::share_param_bounds(const std::string& key) {
    auto found = body.arrays.find(key);
    if (found == body.arrays.end() || !found->second.desc || found->second.desc_lbounds.empty()) return;
    ts::ir::Value* desc = found->second.desc;
    const ts::ir::Function* fn = builder.current_function;
    mark_local_array(key);
    array_state->shared_param_keys.insert({fn, key});
    for (int32_t d = 0; d < static_cast<int32_t>(found->second.desc_lbounds.size()); ++d) {
        for (const bool upper : {false, true}) {
            const std::string name = key + (upper ? "_ubp" : "_lbp") + std::to_string(d);
            ts::ir::Value* field =
                builder.create_add(desc, make_int64(8 * (11 + 2 * d + (upper ? 1 : 0))), name + "_a");
            field->type = ts::ir::make_type(IrTypeKind::Pointer, IrType::get_int64());
            ts::ir::Value* slot = builder.create_load(field, name);
            slot->type = ts::ir::make_type(IrTypeKind::Pointer, IrType::get_int32());
            array_state->local_bound_slots[{fn, key + "#" + std::to_string(d) + (upper ? "U" : "L")}] = slot;
        }
    }
    // Where the caller keeps the array's number of dimensions, when that may change.
    if (!array_state->param_ranks) return;
    ts::ir::Value* field = builder.create_add(desc, make_int64(8 * 19), key + "_ndp_a");
    field->type = ts::ir::make_type(IrTypeKind::Pointer, IrType::get_int64());
    ts::ir::Value* slot = builder.create_load(field, key + "_ndp");
    slot->type = ts::ir::make_type(IrTypeKind::Pointer, IrType::get_int64());
    array_state->local_bound_slots[{fn, key + "#R"}] = slot;
}

// A record parameter is one BYREF parameter per field ("R.X"); the record itself has no storage.
template <typename Param>
void BasicLowerer::bind_record_param(ts::ir::Function* fn, const Param& p, const std::string& record) {
    const std::string upper = ts::lower::upper_ascii(p.name);
    body.udt_of_name[upper] = record;
    for (const UdtFieldInfo& f : udt_layouts[record].fields) {
        const std::string key = upper + "." + f.name;
        const int32_t width = f.is_fixed_string ? static_cast<int32_t>(f.fixed_length) : 0;
        auto t = width > 0 ? IrType::get_string() : f.type;
        ts::ir::Value* arg = nullptr;
        for (auto& param : fn->params)
            if (!arg && eq_ci_str(param->name, p.name + "." + f.name)) arg = param.get();
        if (!arg) continue;
        if (param_is_aliased(t, p.by_val) || (t->kind == IrTypeKind::String && param_is_borrowed(p.name))) {
            body.variables[key] = Var{typed_address(arg, t), t, width};
            continue;
        }
        ts::ir::Value* local = builder.make_alloca(t, "udt_" + key);
        ts::ir::Value* ref = builder.make_alloca(IrType::get_int64(), key + "_ref");
        builder.create_store(arg, ref);
        ts::ir::Value* value = builder.create_load(typed_address(arg, t), "ref_" + key);
        if (t->kind == IrTypeKind::String && (p.by_val || !body.copy_back)) value = own_param_copy(local, value, width);
        builder.create_store(value, local);
        if (!p.by_val) push_param_ref(ref, local, t);
        body.variables[key] = Var{local, t, width};
    }
}

// Line numbers and labels of the body's own list, including those after its last statement,
// which lead to the exit.
template <typename Proc>
void BasicLowerer::create_procedure_label_blocks(Proc* proc, ts::ir::Function* fn,
                                                 std::vector<std::vector<ts::ir::BasicBlock*>>& at_index) {
    const size_t count = proc->body.size();
    at_index.assign(count + 1, {});
    std::map<size_t, int> lines;
    std::map<size_t, std::string> labels;
    for (const auto& [line, index] : proc->line_map) lines[index] = line;
    for (const auto& [label, index] : proc->label_map) labels[index] = label;
    for (const auto& [index, line] : lines) {
        if (index > count) continue;
        ts::ir::BasicBlock* block = fn->create_block("L" + std::to_string(line));
        body.line_blocks[line] = block;
        at_index[index].push_back(block);
    }
    for (const auto& [index, label] : labels) {
        if (index > count) continue;
        ts::ir::BasicBlock* block = fn->create_block("L_" + label);
        body.label_blocks[label] = block;
        at_index[index].push_back(block);
    }
    create_nested_label_blocks(proc->body, fn);
}

void BasicLowerer::lower_procedure_statements(const std::vector<std::unique_ptr<ts::ast::Stmt>>& body,
                                              const std::vector<std::vector<ts::ir::BasicBlock*>>& at_index) {
    // As at module level, each statement tells the runtime the number of the numbered line it
    // stands on or follows, for ERL and error messages. Each line has a block of its own.
    std::unordered_map<const ts::ir::BasicBlock*, int32_t> line_of;
    for (const auto& [line, numbered] : this->body.line_blocks) line_of[numbered] = line;
    for (size_t i = 0; i < body.size(); ++i) {
        for (ts::ir::BasicBlock* block : at_index[i]) {
            enter_block(block);
            auto numbered = line_of.find(block);
            if (numbered != line_of.end()) this->body.basic_line = numbered->second;
        }
        if (!open_block()) builder.set_current_block(builder.current_function->create_block(fresh_label("unreached")));
        this->body.top_level_statement = true;
        forget_error_releases();
        lower_procedure_statement(body[i].get());
    }
    for (ts::ir::BasicBlock* block : at_index[body.size()]) enter_block(block);
}

// An error that a handler outside the procedure takes leaves the procedure through its exit.
// A separately compiled module cannot know whether the main program traps errors, so its
// procedures always poll and an error raised in them unwinds to the main program's handler.
void BasicLowerer::emit_unwinding_poll() {
    if ((!trap_state->has_error_goto && !module_mode) || !body.proc_exit_block || !open_block()) return;
    emit_local_take_poll();
    ts::ir::Function* unwinding = on_demand("rt_err_unwinding");
    ts::ir::Value* unw = builder.create_call(unwinding, {}, "err_unw");
    ts::ir::Value* is_unw = builder.create_icmp_ne(unw, make_int32(0), "is_unw");
    ts::ir::BasicBlock* go_on = builder.current_function->create_block("no_unwind");
    builder.create_cond_br(is_unw, error_exit(body.proc_exit_block, true), go_on);
    builder.set_current_block(go_on);
    note_error_polled();
}

// Fixed-length string buffers of the procedure's own variables; the slots start at zero, so a
// DIM the body never reached releases nothing.
void BasicLowerer::release_fixed_buffers() {
    if (body.proc_fixed_buffers.empty()) return;
    ts::ir::Function* release = on_demand("rt_fixed_buffer_free");
    for (ts::ir::Value* slot : body.proc_fixed_buffers) builder.create_call(release, {slot});
}

// A string result that an error unwinding past the FUNCTION leaves unread: the caller leaves its
// statement at once after the call, so the result goes here.
void BasicLowerer::drop_result_when_unwinding(ts::ir::Value* result) {
    if (!trap_state->has_error_goto && !module_mode) return;
    ts::ir::Function* fn = builder.current_function;
    ts::ir::BasicBlock* drop = fn->create_block("result_drop");
    ts::ir::BasicBlock* keep = fn->create_block("result_keep");
    ts::ir::Value* unwinding = builder.create_call(on_demand("rt_err_unwinding"), {}, "err_unw");
    builder.create_cond_br(builder.create_icmp_ne(unwinding, make_int32(0), "is_unw"), drop, keep);
    builder.set_current_block(drop);
    call_rt(RtSlot::string_free, {builder.create_load(result, "result_str")});
    builder.create_store(make_int64(0), result);
    builder.create_br(keep);
    builder.set_current_block(keep);
}

// A parameter that is a copy (BYVAL, DEF FN) of a string gets a string of its own: the body may
// append to it in place, assign it or release it, and its caller's text stays as it was. A STRING
// * n field of a BYVAL record gets a buffer of its own. Both are released at the exit.
ts::ir::Value* BasicLowerer::own_param_copy(ts::ir::Value* local, ts::ir::Value* caller_value, int32_t width) {
    body.exit_releases.emplace_back(local, width);
    if (width > 0)
        return builder.create_call(on_demand("rt_fixed_buffer_copy"), {caller_value, make_int32(width)}, "byval_buf");
    return builder.create_call(on_demand("rt_strdup_pub"), {caller_value}, "byval_str");
}

void BasicLowerer::release_at_exit() {
    for (auto [slot, width] : body.exit_releases) {
        if (width > 0) builder.create_call(on_demand("rt_fixed_buffer_free"), {slot});
        else call_rt(RtSlot::string_free, {builder.create_load(slot, "exit_str")});
    }
}

void BasicLowerer::release_procedure_locals() {
    for (ts::ir::Value* slot : body.proc_local_strings)
        call_rt(RtSlot::string_free, {builder.create_load(slot, "local_str")});
}

template void BasicLowerer::lower_procedure(ts::ast::SubStmt*, ts::ir::Function*, bool);
template void BasicLowerer::lower_procedure(ts::ast::FunctionStmt*, ts::ir::Function*, bool);
