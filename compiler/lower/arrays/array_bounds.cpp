// Array bounds: the constant bounds of the dimension list, or bounds kept at run time in i32
// bound slots ("<KEY>_ub<d>_gbl", "<KEY>_lb<d>_gbl"), LBOUND and UBOUND, and the typed alias
// (X# beside X declared AS DOUBLE).
//
// Bound slots are module globals, except for the arrays local to a procedure: their bounds are
// stack slots of the procedure, so that every activation (a recursive SUB with DIM A(N, M))
// addresses its own array with its own bounds.
#include "ast/ast.h"
#include "lower/arrays/array_state.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

bool BasicLowerer::bounds_read_at_run_time(const ArrayVar& array, const std::string& key, size_t d) const {
    if (array.elem_bytes >= 0) return false;
    return array.rt_lbounds || array.dims[d].count == kRuntimeExtent || array_state->runtime_bound_keys.count(key) ||
           (array.dynamic && array_state->runtime_extents.count(key + "#" + std::to_string(d)));
}

ts::ir::Value* BasicLowerer::dim_lo_value(const ArrayVar& array, const std::string& key, size_t d) {
    if (array.elem_bytes < 0 && array.rt_lbounds) return builder.create_load(get_lbound_global(key, d), "rt_lb");
    return make_int32(d < array.dims.size() ? array.dims[d].lower : current_option_base);
}

ts::ir::Value* BasicLowerer::dim_lower_i64(const ArrayVar& array, const std::string& key, size_t d) {
    if (!array.desc_lbounds.empty())
        return builder.create_sext(param_bound(array, key, d, false), IrType::get_int64(), "desc_lo");
    if (array.elem_bytes < 0 && array.rt_lbounds)
        return builder.create_sext(dim_lo_value(array, key, d), IrType::get_int64(), "rt_lb64");
    return make_int64(array.dims[d].lower);
}

ts::ir::Value* BasicLowerer::dim_count_i64(const ArrayVar& array, const std::string& key, size_t d,
                                           ts::ir::Value* lower) {
    if (!array.desc_counts.empty() && !array_state->shared_param_keys.count({builder.current_function, key}))
        return builder.create_sext(array.desc_counts[d], IrType::get_int64(), "desc_n");
    if (array.desc_counts.empty() && !bounds_read_at_run_time(array, key, d)) return make_int64(array.dims[d].count);
    ts::ir::Value* ub = builder.create_load(get_ubound_global(key, d), "rt_ub");
    ts::ir::Value* ub64 = builder.create_sext(ub, IrType::get_int64(), "rt_ub64");
    ts::ir::Value* c0 = builder.create_sub(ub64, lower, "rt_c0");
    return builder.create_add(c0, make_int64(1), "rt_cnt");
}

// The upper bound of dimension d as a 64-bit value: a constant, the bound slot's value, or from
// a parameter's descriptor.
ts::ir::Value* BasicLowerer::dim_upper_i64(const ArrayVar& array, const std::string& key, size_t d,
                                           ts::ir::Value* lower) {
    if (!array.desc_counts.empty() && !array_state->shared_param_keys.count({builder.current_function, key})) {
        ts::ir::Value* count = builder.create_sext(array.desc_counts[d], IrType::get_int64(), "desc_n");
        return builder.create_sub(builder.create_add(lower, count, "desc_end"), make_int64(1), "desc_ub");
    }
    if (array.desc_counts.empty() && !bounds_read_at_run_time(array, key, d))
        return make_int64(static_cast<int64_t>(array.dims[d].lower) + array.dims[d].count - 1);
    return builder.create_sext(builder.create_load(get_ubound_global(key, d), "rt_ub"), IrType::get_int64(), "rt_ub64");
}

// An array parameter's bounds are read from the bound slots its descriptor names, which every
// REDIM of the array, by whatever name, keeps up to date; one bound another way reads the values
// its descriptor held on entry.
ts::ir::Value* BasicLowerer::param_bound(const ArrayVar& array, const std::string& key, size_t d, bool upper) {
    if (array_state->shared_param_keys.count({builder.current_function, key}))
        return builder.create_load(upper ? get_ubound_global(key, d) : get_lbound_global(key, d),
                                   upper ? "prm_ub" : "prm_lb");
    if (!upper) return array.desc_lbounds[d];
    ts::ir::Value* s = builder.create_add(array.desc_lbounds[d], array.desc_counts[d], "ub_s");
    return builder.create_sub(s, make_int32(1), "ubound_p");
}

ts::ir::Value* BasicLowerer::get_ubound_global(const std::string& key, size_t d) { return bound_slot(key, d, true); }
ts::ir::Value* BasicLowerer::get_lbound_global(const std::string& key, size_t d) { return bound_slot(key, d, false); }

ts::ir::Value* BasicLowerer::bound_slot(const std::string& key, size_t d, bool upper) {
    const std::string slot_key = key + "#" + std::to_string(d);
    const std::string name = key + (upper ? "_ub" : "_lb") + std::to_string(d) + "_gbl";
    const ts::ir::Function* fn = builder.current_function;
    if (body.inside_procedure && array_state->local_array_keys.count({fn, key})) {
        ts::ir::Value*& slot = array_state->local_bound_slots[{fn, slot_key + (upper ? "U" : "L")}];
        if (!slot) slot = make_temp_slot(IrType::get_int32(), name);
        return slot;
    }
    ts::ir::Value*& global = (upper ? array_state->ubound_globals : array_state->lbound_globals)[slot_key];
    if (!global) global = module.create_global(name, IrType::get_int32());
    return global;
}

void BasicLowerer::mark_local_array(const std::string& key) {
    if (body.inside_procedure) array_state->local_array_keys.insert({builder.current_function, key});
}

// An array that a REDIM elsewhere (in a loop, another procedure, through a parameter or another
// module) may give another number of dimensions keeps its count in a rank slot beside its bound
// slots, which the statements that give it a shape set and its references check: the bounds of a
// dimension it no longer has are never read. An array parameter's slot is its caller's.
bool BasicLowerer::rank_tracked(const ArrayVar& array, const std::string& key) const {
    if (array.elem_bytes >= 0 || !array.dynamic) return false;
    if (array.desc) return array_state->param_ranks;
    return array_state->rank_keys.count(key) > 0;
}

ts::ir::Value* BasicLowerer::rank_slot(const std::string& key) {
    const ts::ir::Function* fn = builder.current_function;
    if (body.inside_procedure && array_state->local_array_keys.count({fn, key})) {
        ts::ir::Value*& slot = array_state->local_bound_slots[{fn, key + "#R"}];
        if (!slot) slot = make_temp_slot(IrType::get_int64(), key + "_nd");
        return slot;
    }
    ts::ir::Value*& global = array_state->rank_globals[key];
    if (!global) global = module.create_global(key + "_nd_gbl", IrType::get_int64());
    return global;
}

// The count as the program runs (i64): from the rank slot of a tracked array, else an array
// parameter's as its descriptor gave it on entry; null for an array of fixed count.
ts::ir::Value* BasicLowerer::runtime_rank(const ArrayVar& array, const std::string& key, const char* value_name) {
    if (rank_tracked(array, key)) return builder.create_load(rank_slot(key), value_name);
    return array.desc_lbounds.empty() ? nullptr : array.desc_dims;
}

// Negative exactly when the count is not the one expected.
ts::ir::Value* BasicLowerer::rank_differs(ts::ir::Value* rank, size_t expected) {
    ts::ir::Value* n = make_int64(static_cast<int64_t>(expected));
    ts::ir::Value* fewer = builder.create_sub(rank, n, "nd_lo");
    ts::ir::Value* more = builder.create_sub(n, rank, "nd_hi");
    return builder.create_or(fewer, more, "nd_flag");
}

// Subscript out of range unless a tracked array has the count the code that follows was
// compiled for.
void BasicLowerer::check_rank(const ArrayVar& array, const std::string& key, size_t expected) {
    if (!rank_tracked(array, key)) return;
    branch_unless_in_range(rank_differs(builder.create_load(rank_slot(key), "nd"), expected));
}

// LBOUND(A[, d]) and UBOUND(A[, d]), d counted from 1.
BasicLowerer::LoweredExpr BasicLowerer::array_bound(const std::string& name, int dimension, bool upper) {
    const char* what = upper ? "UBOUND" : "LBOUND";
    auto result = [](ts::ir::Value* v) { return LoweredExpr{v, IrType::get_int32(), false, false}; };
    if (dimension < 1) {
        warn(std::string(what) + ": dimension must be >= 1");
        return result(make_int32(0));
    }
    std::string key;
    ArrayVar* found = find_array(name, &key);
    const size_t d = static_cast<size_t>(dimension - 1);
    if (found && !found->desc_lbounds.empty() && d < found->desc_lbounds.size()) {
        // An array erased during the call has no bounds to give, as by its own name.
        if (ts::ir::Value* slot = elements_slot(*found, key))
            builder.create_call(on_demand("rt_array_need_block"), {builder.create_load(slot, "bound_blk")});
        return result(param_bound(*found, key, d, upper));
    }
    if (found && d < found->dims.size()) {
        ArrayVar a = *found;
        // An erased (or not yet dimensioned) dynamic array has no bounds to give.
        ts::ir::Value* slot = a.dynamic && a.elem_bytes < 0 ? elements_slot(a, key) : nullptr;
        if (slot) builder.create_call(on_demand("rt_array_need_block"), {builder.create_load(slot, "bound_blk")});
        if (!upper) return result(dim_lo_value(a, key, d));
        if (bounds_read_at_run_time(a, key, d))
            return result(builder.create_load(get_ubound_global(key, d), "ubound_rt"));
        return result(make_int32(a.dims[d].lower + a.dims[d].count - 1));
    }
    if (upper)
        warn(found ? std::string("UBOUND: dimension out of range") : "UBOUND: array '" + name + "' not declared");
    return result(make_int32(upper ? 0 : current_option_base));
}

// The slot of the block that holds an array's elements; for an array of records, which holds
// none itself, that of its first field's array, which every field's shares the bounds of.
ts::ir::Value* BasicLowerer::elements_slot(const ArrayVar& array, const std::string& key) {
    if (array.storage) return array.storage;
    auto record = body.udt_of_name.find(key);
    const UdtLayout* layout = record == body.udt_of_name.end() ? nullptr : udt_layout(record->second);
    if (!layout || layout->fields.empty()) return nullptr;
    auto field = body.arrays.find(key + "." + layout->fields.front().name);
    return field == body.arrays.end() || field->second.elem_bytes >= 0 ? nullptr : field->second.storage;
}

// LBOUND(A, d) and UBOUND(A, d) with d known only while the program runs: Subscript out of range
// for a dimension A does not have, else the bound of the dimension d names.
BasicLowerer::LoweredExpr BasicLowerer::array_bound_at_run_time(const std::string& name, ts::ast::Expr* dimension,
                                                                bool upper) {
    std::string key;
    const ArrayVar* found = find_array(name, &key);
    const size_t rank = found->desc_lbounds.empty() ? found->dims.size() : found->desc_lbounds.size();
    LoweredExpr d = numeric_operand(dimension);
    ts::ir::Value* wanted = checked_int32(d);
    ts::ir::Value* wide = builder.create_sext(wanted, IrType::get_int64(), "bound_dim");
    branch_unless_in_range(builder.create_sub(wide, make_int64(1), "dim_low_room"));
    ts::ir::Value* known = runtime_rank(*found, key, "bound_nd");
    ts::ir::Value* count = known ? known : make_int64(static_cast<int64_t>(rank));
    branch_unless_in_range(builder.create_sub(count, wide, "dim_high_room"));
    // A tracked array answers only for the dimensions it was compiled with.
    if (known && found->desc_lbounds.empty())
        branch_unless_in_range(builder.create_sub(make_int64(static_cast<int64_t>(rank)), wide, "dim_known_room"));
    // A test per dimension, the first one last; after the error has been taken any is harmless.
    ts::ir::Function* fn = builder.current_function;
    ts::ir::Value* slot = make_temp_slot(IrType::get_int32(), "bound_at");
    ts::ir::BasicBlock* done = fn->create_block(fresh_label("bound_done"));
    for (size_t k = rank; k > 1; --k) {
        ts::ir::BasicBlock* take = fn->create_block(fresh_label("bound_dim"));
        ts::ir::BasicBlock* other = fn->create_block(fresh_label("bound_next"));
        ts::ir::Value* hit = builder.create_icmp_eq(wanted, make_int32(static_cast<int32_t>(k)), "bound_is");
        builder.create_cond_br(hit, take, other);
        builder.set_current_block(take);
        builder.create_store(array_bound(name, static_cast<int>(k), upper).value, slot);
        builder.create_br(done);
        builder.set_current_block(other);
    }
    builder.create_store(array_bound(name, 1, upper).value, slot);
    builder.create_br(done);
    builder.set_current_block(done);
    return LoweredExpr{builder.create_load(slot, "bound"), IrType::get_int32(), false, false};
}

void BasicLowerer::alias_typed_array(const std::string& key, const std::string& name, const ts::ast::Type* type,
                                     const std::shared_ptr<IrType>& elem_type) {
    if (!type || type->category == ts::ast::Type::Category::UserDefined || name.empty() ||
        !ts::lexer::spell_name(name).suffix.empty())
        return;
    const char c = ts::lower::suffix_of_kind(elem_type->kind);
    if (c == 0) return;
    const std::string alias = key + c;
    body.arrays[alias] = body.arrays[key];
    array_state->typed_array_alias[key] = alias;
    array_state->typed_array_alias[alias] = key;
}

void BasicLowerer::sync_typed_alias(const std::string& key) {
    auto it = array_state->typed_array_alias.find(key);
    if (it != array_state->typed_array_alias.end()) body.arrays[it->second] = body.arrays[key];
}
