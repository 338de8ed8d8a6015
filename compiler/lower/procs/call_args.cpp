// Arguments of procedure calls. A BASIC procedure receives an address for every argument: a
// variable's own storage (so its assignments reach the caller), or a fresh slot holding a copy
// for anything that is a value (an expression, a literal, a CONST, a parenthesised name, a
// numeric variable of another kind than the parameter). A library routine receives values.
//
// Strings in copy slots are owned by the slot and released after the call, whatever the callee
// left there.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/procs/proc_state.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

bool is_numeric_kind(IrTypeKind k) {
    return k == IrTypeKind::Int32 || k == IrTypeKind::Int64 || k == IrTypeKind::Float || k == IrTypeKind::Double ||
           k == IrTypeKind::Currency;
}

std::string position(const ts::ast::Expr* e) {
    return std::to_string(e->span.start.line) + ":" + std::to_string(e->span.start.column);
}

}  // namespace

BasicLowerer::CallArgs BasicLowerer::lower_call_args(ts::ir::Function* fn, const std::string& proc,
                                                     const std::vector<std::unique_ptr<ts::ast::Expr>>& args,
                                                     bool statement) {
    CallArgs out;
    out.callee = fn;
    const bool basic = is_basic_proc(fn);
    hold_call_args(fn, args, statement);
    auto& owned = const_cast<std::vector<std::unique_ptr<ts::ast::Expr>>&>(args);
    for (size_t i = 0; i < owned.size(); ++i) {
        if (!owned[i]) continue;
        out.source = &owned[i];
        out.position = i;
        if (basic) {
            const bool any = param_is_any(proc, out.parameter());
            out.passed = {};
            pass_basic_arg(proc, owned[i].get(), statement, out);
            if (any && !out.passed.code.empty()) out.any_args.emplace_back(i, out.passed);
        } else {
            // A library routine may fill in the string of a variable, element or field it is given.
            const bool place = !owned[i]->parenthesized && !ts::ast::try_as<ts::ast::LiteralExpr>(owned[i].get()) &&
                               (ts::ast::try_as<ts::ast::IdentifierExpr>(owned[i].get()) ||
                                ts::ast::try_as<ts::ast::MemberAccessExpr>(owned[i].get()) ||
                                ts::ast::try_as<ts::ast::FunctionCallExpr>(owned[i].get()));
            const ts::ast::Expr* outer = std::exchange(held.identity, place ? owned[i].get() : held.identity);
            pass_value_arg(fn, owned[i].get(), statement, out);
            held.identity = outer;
        }
        drop_held(owned[i].get());
    }
    out.source = nullptr;
    return out;
}

// In this order: whole arrays to array parameters, records field by field, variables by
// reference, array elements by reference (CALL only), everything else as a copy.
void BasicLowerer::pass_basic_arg(const std::string& proc, ts::ast::Expr* arg, bool statement, CallArgs& out) {
    const size_t k = out.parameter();
    if (param_is_array(proc, k)) {
        if (!array_arg_fits(proc, k, arg, out.values)) return;
        out.passed = array_arg_words(arg);
        const size_t before = out.values.size();
        push_array_args(arg, out.values, out.array_temps);
        if (param_is_any(proc, k) && out.values.size() > before) out.spread += out.values.size() - before - 1;
        return;
    }
    if (pass_record_arg(proc, arg, out)) return;
    if (is_whole_array(arg)) {
        lowerer_error("Type mismatch at " + position(arg) + ": the array " + arg->to_string() +
                      " is passed where a single value belongs");
        out.values.push_back(make_int64(0));
        return;
    }
    auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(arg);
    if (id && !arg->parenthesized) {
        out.values.push_back(byref_var_arg(proc, k, id, out));
        return;
    }
    if (pass_field_arg(proc, arg, out)) return;
    if (statement && pass_element_arg(proc, arg, out)) return;
    const char* slot_name = id ? (statement ? "paren_tmp" : "fparen_tmp") : (statement ? "byref_tmp" : "fbyref_tmp");
    out.values.push_back(value_copy_slot(proc, k, arg, slot_name, out));
}

// The argument's value, converted to the parameter's kind, in a fresh slot whose address passes.
ts::ir::Value* BasicLowerer::value_copy_slot(const std::string& proc, size_t k, ts::ast::Expr* arg,
                                             const char* slot_name, CallArgs& out) {
    LoweredExpr v = lower_expression(arg);
    if (!v.value) return make_int64(0);
    auto want = param_type(proc, k);
    if (want && (want->kind == IrTypeKind::String) != v.is_string) {
        lowerer_error("Parameter type mismatch: argument " + std::to_string(k + 1) + " of " + proc + " at " +
                      position(arg));
        free_if_temp(v);
        return make_int64(0);
    }
    if (v.is_string && !v.is_temp) v = LoweredExpr{owned_string_copy(v.value), v.type, true, true};
    if (want && !v.is_string) return converted_copy(v, want, param_kind(proc, k), slot_name);
    out.passed = kind_words(v.is_string ? IrTypeKind::String : v.type->kind, v.is_string ? 0 : v.tsint, 0);
    ts::ir::Value* slot = make_temp_slot(v.type, slot_name);
    builder.create_store(v.value, slot);
    if (v.is_string) hold_string_slot(slot, out);
    return slot;
}

// A number in a slot of the parameter's kind, as an assignment converts it: a value the kind
// cannot hold is Overflow, which ends a CALL statement before the call.
ts::ir::Value* BasicLowerer::converted_copy(LoweredExpr v, const std::shared_ptr<IrType>& want, int32_t kind,
                                            const char* slot_name) {
    ts::ir::Value* slot = make_temp_slot(want, slot_name);
    store_numeric(v, slot, want->kind, kind);
    if (expression_depth == 0) emit_error_stop();
    return slot;
}

// A numeric argument of another kind than its parameter's goes as a converted copy.
bool BasicLowerer::kind_differs(const std::shared_ptr<IrType>& want, int32_t want_kind, IrTypeKind have,
                                int32_t have_kind) const {
    if (!is_numeric_kind(want->kind) || !is_numeric_kind(have)) return false;
    return place_code(want->kind, want_kind) != place_code(have, have_kind);
}

bool BasicLowerer::names_parameterless_function(const std::string& name) const {
    const std::string key = sub_fn_key(name);
    ts::ir::Function* fn = find_user_proc(name);
    return fn && proc_state->function_suffixes.count(key) != 0 && fn->params.empty() &&
           sub_fn_key(body.current_proc_name) != key;
}

ts::ir::Value* BasicLowerer::byref_var_arg(const std::string& proc, size_t k, ts::ast::IdentifierExpr* id,
                                           CallArgs& out) {
    const ts::lexer::TypeSuffix suffix = ts::lower::written_suffix(id);
    const bool is_call = names_parameterless_function(id->name) && !find_var(var_key(id->name, suffix));
    if (is_call || find_const(id->name)) return value_copy_slot(proc, k, id, "constarg_tmp", out);
    Var& var = get_or_create_var(id->name, suffix);
    auto want = param_type(proc, k);
    if (want && (want->kind == IrTypeKind::String) != (var.type->kind == IrTypeKind::String)) {
        lowerer_error("Parameter type mismatch: '" + id->name + "' passed to " + proc + " at " + position(id));
        return var.storage;
    }
    if (want && kind_differs(want, param_kind(proc, k), var.type->kind, tsint_of(var.storage, id->name))) {
        warn("Parameter type mismatch: '" + id->name + "' passed to " + proc + " as a copy; changes made by " + proc +
             " will not be seen");
        return converted_copy(load_variable(id->name, var), want, param_kind(proc, k), "argconv_tmp");
    }
    out.passed = kind_words(var.type->kind, tsint_of(var.storage, id->name), var.fixed_length);
    if (var.fixed_length > 0) return pass_fixed_copy(var.storage, var.fixed_length, false, out);
    if (ts::ir::Value* caller = param_caller_ptr(var.storage)) return caller;
    return var.storage;
}

// A STRING * n variable, field or element is no string the procedure may replace or lengthen:
// a procedure that may store into its parameter gets the text in a string of its own, which goes
// back (cut or padded to n) after the call, and only when the procedure changed it, so that what
// another name (SHARED, the array) stored meanwhile stays. Whatever writes the fixed-length
// string, it keeps its length. A procedure that never stores into the parameter reads the
// variable itself, as it reads any other string given to it: a buffer is a string of its length.
ts::ir::Value* BasicLowerer::pass_fixed_copy(ts::ir::Value* holder, int32_t width, bool element, CallArgs& out) {
    if (!call_may_write(out.callee, out.position)) return holder;
    ts::ir::Value* now = builder.create_load(holder, element ? "fixel_str" : "fixarg_buf");
    auto copy = [&](const char* name) {
        return element ? builder.create_call(on_demand("rt_strdup_pub"), {now}, name)
                       : builder.create_call(on_demand("rt_fixed_copy"), {now, make_int32(width)}, name);
    };
    ts::ir::Value* slot = make_temp_slot(IrType::get_string(), "fixarg_tmp");
    builder.create_store(copy("fixarg_copy"), slot);
    release_on_error(ErrorRelease::StringInSlot, slot);
    ts::ir::Value* snapshot = make_temp_slot(IrType::get_string(), "fixarg_snap");
    builder.create_store(copy("fixarg_was"), snapshot);
    release_on_error(ErrorRelease::StringInSlot, snapshot);
    out.fixed_copies.push_back({slot, snapshot, holder, width, element});
    return slot;
}

// A record takes one position per field. A record variable passes its fields' own storage; an
// element of an array of records (or a part of a record) each field's own element or variable.
// AS ANY takes a record as it is, and the build holds its fields to the procedure's parameter.
bool BasicLowerer::pass_record_arg(const std::string& proc, ts::ast::Expr* arg, CallArgs& out) {
    const size_t k = out.parameter();
    const std::string want = param_record(proc, k);
    const std::string have = arg->parenthesized ? "" : whole_record_of(arg);
    if (want.empty() && have.empty()) return false;
    if (want.empty() && param_is_any(proc, k)) {
        out.passed = record_words(have, udt_layout(have)->name);
        out.spread += udt_layout(have)->fields.size() - 1;
    } else if (want != have) {
        lowerer_error("Parameter type mismatch: argument " + std::to_string(out.position + 1) + " of " + proc + " at " +
                      position(arg) + (want.empty() ? " is a record" : " must be a " + want + " record"));
        const size_t n = want.empty() ? 1 : udt_layout(want)->fields.size();
        for (size_t i = 0; i < n; ++i) out.values.push_back(make_int64(0));
        return true;
    }
    auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(arg);
    if (!id) {
        pass_member_fields(have, out);
        return true;
    }
    const std::string name = ts::lower::upper_ascii(id->name);
    for (const UdtFieldInfo& f : udt_layout(have)->fields) {
        const std::string key = name + "." + f.name;
        Var& var = get_or_create_var_by_key(key, f.is_fixed_string ? IrType::get_string() : f.type);
        ts::ir::Value* caller = param_caller_ptr(var.storage);
        out.values.push_back(caller ? caller : var.storage);
    }
    return true;
}

// A(I) passes the element of each field array, as A(I).N does, so that the procedure works on the
// element itself, whatever other name reaches it meanwhile; its subscripts are evaluated once.
void BasicLowerer::pass_member_fields(const std::string& record, CallArgs& out) {
    for (const ts::ast::Expr* node : keep_record_subscripts(out.source->get(), false))
        out.kept_subscripts.push_back(node);
    bool reported = false;
    for (const UdtFieldInfo& f : udt_layout(record)->fields) {
        ts::ast::MemberAccessExpr member;
        member.object = std::move(*out.source);
        member.member = f.name;
        member.span = member.object->span;
        StoreTarget t;
        const bool found = member_store_target(&member, t);
        // Reading the field names what is wrong with the element, once.
        if (!found && !std::exchange(reported, true)) free_if_temp(lower_member_access(&member));
        *out.source = std::move(member.object);
        if (!found) {
            out.values.push_back(make_int64(0));
            continue;
        }
        ts::ir::Value* caller = param_caller_ptr(t.address);
        out.values.push_back(caller ? caller : t.address);
        if (t.element && t.fixed_length > 0) out.fixed_elements.emplace_back(t.address, make_int32(t.fixed_length));
        if (t.element) pin_element_block(t.array, out);
    }
}

// R.N and A(I).N pass the field's own storage, so that the procedure's changes reach it. A
// field of another type than the parameter passes as a copy.
bool BasicLowerer::pass_field_arg(const std::string& proc, ts::ast::Expr* arg, CallArgs& out) {
    auto* member = ts::ast::try_as<ts::ast::MemberAccessExpr>(arg);
    StoreTarget t;
    if (!member || arg->parenthesized || !member_store_target(member, t)) return false;
    auto want = param_type(proc, out.parameter());
    if (want &&
        (want->kind != t.type->kind || kind_differs(want, param_kind(proc, out.parameter()), t.type->kind, t.tsint)))
        return false;
    out.passed = kind_words(t.type->kind, t.tsint, t.fixed_length);
    if (t.fixed_length > 0) {
        out.values.push_back(pass_fixed_copy(t.address, t.fixed_length, t.element, out));
        if (t.element) pin_element_block(t.array, out);
        return true;
    }
    ts::ir::Value* caller = param_caller_ptr(t.address);
    out.values.push_back(caller ? caller : t.address);
    if (t.element) pin_element_block(t.array, out);
    return true;
}

// The block of an element passed by reference outlives an ERASE or REDIM that the procedure makes
// of its array: the procedure's write-back then lands in the dropped block, never in freed memory.
void BasicLowerer::pin_element_block(const std::string& array, CallArgs& out) {
    const ArrayVar* a = find_array(array);
    if (!a || a->elem_bytes >= 0 || !a->storage) return;
    ts::ir::Value* block = builder.create_load(a->storage, "pin_blk");
    builder.create_call(on_demand("rt_array_pin"), {block});
    out.pinned_blocks.push_back(block);
    release_on_error(ErrorRelease::Pin, block);
}

// A copy of an argument's string in a slot of its own, released after the call (or, when an
// error comes first, instead of it).
void BasicLowerer::hold_string_slot(ts::ir::Value* slot, CallArgs& out) {
    out.string_slots.push_back(slot);
    release_on_error(ErrorRelease::StringInSlot, slot);
}

// A() names a whole array; it is no single value.
bool BasicLowerer::is_whole_array(ts::ast::Expr* arg) {
    auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(arg);
    return call && call->arguments.empty() && find_array(call->name) != nullptr;
}

// CALL S(A(2)) lets S change A(2): the element's own address passes.
bool BasicLowerer::pass_element_arg(const std::string& proc, ts::ast::Expr* arg, CallArgs& out) {
    auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(arg);
    if (!call || arg->parenthesized || call->arguments.empty()) return false;
    const ElementArg element = callstmt_array_arg_ptr(call);
    if (!element.address) return false;
    ts::ir::Value* address = byref_elem_arg(proc, out.parameter(), call, element);
    const ArrayVar* array = find_array(call->name);
    if (element.type)
        out.passed =
            kind_words(element.type->kind, element.tsint, array && address == element.address ? array->fixed_len : 0);
    const bool fixed = array && array->fixed_len > 0 && address == element.address;
    out.values.push_back(fixed ? pass_fixed_copy(address, array->fixed_len, true, out) : address);
    if (array && array->run_width && address == element.address && call_may_write(out.callee, out.position))
        out.fixed_elements.emplace_back(address, array->run_width);
    if (address == element.address) pin_element_block(call->name, out);
    return true;
}

ts::ir::Value* BasicLowerer::byref_elem_arg(const std::string& proc, size_t k, ts::ast::FunctionCallExpr* arg,
                                            const ElementArg& element) {
    ts::ir::Value* p = element.address;
    auto want = param_type(proc, k);
    auto have = element.type;
    if (!want || !have) return p;
    if ((want->kind == IrTypeKind::String) != (have->kind == IrTypeKind::String)) {
        lowerer_error("Parameter type mismatch: '" + arg->name + "(...)' passed to " + proc + " at " + position(arg));
        return p;
    }
    if (!kind_differs(want, param_kind(proc, k), have->kind, element.tsint)) return p;
    warn("Parameter type mismatch: '" + arg->name + "(...)' passed to " + proc + " as a copy; changes made by " + proc +
         " will not be seen");
    LoweredExpr v{builder.create_load(p, "elemconv_ld"), have, false, false};
    v.tsint = element.tsint;
    v.keeps_bits = tsint_keeps_bits(element.tsint);
    v.magnitude_bits = place_magnitude(have->kind, element.tsint);
    return converted_copy(v, want, param_kind(proc, k), "elemconv_tmp");
}

// A library routine takes values, converted to its declared parameter types, or addresses for
// parameters without BYVAL (library_ref_args.cpp). A string variable, element or field goes as
// the string itself, which the routine may fill in; a CALL statement hands it a copy of any
// other string, which is released after the call.
void BasicLowerer::pass_value_arg(ts::ir::Function* fn, ts::ast::Expr* arg, bool statement, CallArgs& out) {
    // The build refuses such a DECLARE, naming it and the procedure it names.
    if (proc_state->byval_array_declares.count(fn) != 0 && is_whole_array(arg)) {
        out.values.push_back(make_int64(0));
        return;
    }
    if (pass_record_struct_arg(arg, out)) return;
    if (pass_library_ref_arg(fn, arg, statement, out)) return;
    LoweredExpr v = lower_expression(arg);
    if (!v.value) return;
    StoreTarget target;
    if (statement && v.is_string && !v.is_temp && library_ref_target(arg, target)) statement = false;
    push_value_arg(fn, v, statement, out);
}

void BasicLowerer::push_value_arg(ts::ir::Function* fn, LoweredExpr v, bool statement, CallArgs& out) {
    const size_t k = out.values.size();
    std::shared_ptr<IrType> want = k < fn->params.size() ? fn->params[k]->type : nullptr;
    if (want && want->kind != IrTypeKind::String && !v.is_string && want->kind != v.type->kind)
        coerce_to(v, want->kind);
    if (v.is_string && (statement || v.is_temp)) {
        ts::ir::Value* owned = v.is_temp ? v.value : owned_string_copy(v.value);
        ts::ir::Value* slot = make_temp_slot(IrType::get_string(), statement ? "str_byval_copy" : "str_arg_tmp");
        builder.create_store(owned, slot);
        hold_string_slot(slot, out);
        v.value = owned;
    }
    out.values.push_back(v.value);
}

// A BASIC procedure reads through every address it expects: a missing argument would make it
// read and write memory that is no variable at all.
bool BasicLowerer::check_argument_count(ts::ir::Function* fn, const std::string& proc, const CallArgs& args,
                                        const ts::ast::AstNode* at) {
    if (args.values.size() >= fn->params.size()) return true;
    lowerer_error("Argument count mismatch: " + proc + " takes " + std::to_string(fn->params.size()) +
                  " argument(s), " + std::to_string(args.values.size()) + " given at " +
                  std::to_string(at->span.start.line) + ":" + std::to_string(at->span.start.column));
    return false;
}

// Changed BYREF copies of the calling procedure reach their callers before a BASIC procedure
// runs, and are read back after it.
ts::ir::Value* BasicLowerer::emit_procedure_call(ts::ir::Function* fn, CallArgs& args, const std::string& value_name) {
    const bool basic = is_basic_proc(fn);
    const bool library = proc_state->library_functions.count(fn) != 0;
    if (basic) sync_params_out();
    if (library) builder.create_call(on_demand("rt_library_enter"), {make_string_arg(fn->name)});
    ts::ir::Value* result = builder.create_call(fn, args.values, value_name);
    if (library) builder.create_call(on_demand("rt_library_leave"), {});
    if (basic) sync_params_in();
    unpack_record_args(args);
    unpack_scalar_args(args);
    for (auto [element, width] : args.fixed_elements) fit_to_run_width(element, width);
    finish_array_args(args.array_temps);
    for (ts::ir::Value* slot : args.string_slots) {
        call_rt(RtSlot::string_free, {builder.create_load(slot, "arg_str")});
        released(slot);
    }
    release_kept(args.kept_subscripts);
    for (const CallArgs::FixedCopy& f : args.fixed_copies) {
        builder.create_call(on_demand("rt_fixed_arg_back"), {f.holder, builder.create_load(f.slot, "fixarg_now"),
                                                             builder.create_load(f.snapshot, "fixarg_then"),
                                                             make_int32(f.width), make_int32(f.element ? 1 : 0)});
        released(f.slot);
        released(f.snapshot);
    }
    for (ts::ir::Value* block : args.pinned_blocks) {
        builder.create_call(on_demand("rt_array_unpin"), {block});
        released(block);
    }
    return result;
}
