// DIM of arrays. A constant-bounds array of at most 1024 elements that no SHARED or $DYNAMIC
// asks for otherwise lives in element stack slots; every other array gets a zero-filled runtime
// block reached through an i64 slot, with its bounds stored in its bound slots. Extents and
// sizes are computed in 64 bits by the runtime, which raises Subscript out of range for an upper
// bound below the lower one and Out of memory for a block too large.
#include <cmath>

#include "ast/ast.h"
#include "lower/arrays/array_state.h"
#include "lower/arrays/common_state.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/core/prescan_state.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;
using ts::lower::position_of;
using ts::lower::upper_ascii;

namespace {

constexpr int64_t kMaxSlotElements = 1024;
constexpr int64_t kSaturatedCount = int64_t{1} << 40;  // far beyond any block; allocation fails
constexpr int64_t kMaxSureBlock = int64_t{1} << 24;    // elements of a block taken to be always made

}  // namespace

// A bound that folds to a number; halves round to even, as subscripts do.
bool BasicLowerer::const_bound(ts::ast::Expr* expr, int32_t& out) const {
    ConstVal c;
    if (!expr || !fold_const(expr, c) || c.kind == ConstKind::String) return false;
    double v = std::nearbyint(const_dbl(c));
    if (v < -2147483648.0 || v > 2147483647.0) return false;
    out = static_cast<int32_t>(v);
    return true;
}

void BasicLowerer::dim_array(const ts::ast::DimStmt* stmt, size_t index, std::shared_ptr<IrType> type, int32_t width) {
    const auto& v = stmt->variables[index];
    if (v.type && v.type->category == ts::ast::Type::Category::UserDefined &&
        refuse_array_fields(upper_ascii(v.type->name), "An array " + v.name + "()", stmt->span))
        return;
    bool constant = true;
    int64_t n = 1;
    for (const auto& [lo, up] : v.bounds) {
        int32_t lower = current_option_base, upper = 0;
        if ((lo && !const_bound(lo.get(), lower)) || !const_bound(up.get(), upper)) {
            constant = false;
            continue;
        }
        int64_t count = int64_t{upper} - lower + 1;
        if (count < 1) {
            lowerer_error("DIM " + v.name + ": upper bound below lower bound at " + position_of(stmt));
            count = 1;
        }
        n = std::min(n * count, kSaturatedCount);
    }
    std::string key = array_key(v.name);
    auto existing = body.arrays.find(key);
    if (existing != body.arrays.end() && existing->second.elem_type->kind != type->kind && !v.name.empty() &&
        ts::lexer::is_type_suffix(v.name.back()))
        key += v.name.back();
    const bool is_record =
        v.type && v.type->category == ts::ast::Type::Category::UserDefined && udt_layout(upper_ascii(v.type->name));
    const std::string record = is_record ? upper_ascii(v.type->name) : "";
    // An array that COMMON bound keeps the block its statement made, which the SUBs and the other
    // modules reach; of a record array, COMMON bound the arrays of its fields.
    if (is_record && existing == body.arrays.end() && !udt_layouts[record].fields.empty())
        existing = body.arrays.find(key + "." + udt_layouts[record].fields.front().name);
    const bool common_bound = existing != body.arrays.end() && common_slot(existing->second);
    if (common_bound && refuse_shared_rank(v.name, array_key(v.name), &existing->second, v.bounds.size(), stmt)) return;
    const bool in_slots = constant && !common_bound && !v.is_shared && !v.is_dynamic && n <= kMaxSlotElements &&
                          (body.inside_procedure || !prescan_state->shared_stmt_arrays.count(key));
    ArrayVar a;
    a.elem_type = type;
    a.fixed_len = width;
    if (in_slots) {
        for (const auto& [lo, up] : v.bounds) {
            ArrayDim d{current_option_base, 1};
            if (lo) const_bound(lo.get(), d.lower);
            int32_t upper = 0;
            const_bound(up.get(), upper);
            d.count = std::max(1, upper - d.lower + 1);
            a.dims.push_back(d);
        }
        a.elem_bytes = type->kind == IrTypeKind::Int32 ? 2
                       : (type->kind == IrTypeKind::Double || type->kind == IrTypeKind::String ||
                          type->kind == IrTypeKind::Currency)
                           ? 8
                           : 4;
        a.dynamic = false;
        if (!is_record) {
            for (int64_t i = 0; i < n; ++i) {
                ts::ir::Value* slot = builder.make_alloca(type, v.name + "_e" + std::to_string(i));
                if (!a.storage) a.storage = slot;
                if (type->kind == IrTypeKind::String && width > 0)
                    builder.create_store(builder.create_call(on_demand("rt_str_fixed_pad"),
                                                             {make_int64(0), make_int32(width)}, "fixinit"),
                                         slot);
                else if (type->kind == IrTypeKind::Float) builder.create_store(make_single(0.0f), slot);
                else if (type->kind == IrTypeKind::Double) builder.create_store(make_double(0.0), slot);
                else builder.create_store(make_int32(0), slot);
            }
            if (type->kind == IrTypeKind::String) note_slot_strings(a.storage, n);
        }
    } else {
        if (!v.is_shared) mark_local_array(key);
        ts::ir::Value* total = nullptr;
        int64_t const_total = 1;
        std::vector<PendingBounds> bounds;
        // An array CHAIN may bring is compared with the bounds that arrived before they change.
        const bool may_arrive = common_bound && common_state->arriving_arrays.count(existing->first) > 0;
        if (!is_record || may_arrive) pending_bounds = &bounds;
        for (size_t d = 0; d < v.bounds.size(); ++d) {
            ArrayDim dim;
            bool runtime_lower = false;
            ts::ir::Value* count =
                store_bounds(key, d, v.bounds[d].first.get(), v.bounds[d].second.get(), dim, runtime_lower);
            a.rt_lbounds = a.rt_lbounds || runtime_lower;
            a.dims.push_back(dim);
            if (auto* c = dynamic_cast<ts::ir::Constant*>(count))
                const_total = std::min(const_total * c->as_int64(), kSaturatedCount);
            else total = total ? builder.create_call(on_demand("rt_array_total"), {total, count}, "ddim_tot") : count;
        }
        if (array_state->rank_keys.count(key)) set_rank(key, v.bounds.size());
        pending_bounds = nullptr;
        if (!total) total = make_int64(const_total);
        else if (const_total != 1)
            total = builder.create_call(on_demand("rt_array_total"), {total, make_int64(const_total)}, "ddim_tot");
        // A block that may fail for its size leaves bounds that every subscript is outside of.
        a.rt_lbounds = a.rt_lbounds || array_state->runtime_bound_keys.count(key) > 0 || const_total > kMaxSureBlock;
        a.heap_static = constant && !v.is_dynamic;
        a.dynamic = true;
        a.elem_bytes = -1;
        if (!is_record) a.storage = array_slot_for(key, v.is_shared, key + "_dim_gbl");
        auto allocate = [&] {
            if (!is_record) {
                allocate_block(a.storage, total, true, width, type->kind == IrTypeKind::String, "ddim_heap", &bounds);
                return;
            }
            // Field arrays a SHARED statement reaches live in module globals, as the array would.
            dim_field_arrays(key, record, a, total, 0,
                             v.is_shared || (!body.inside_procedure && prescan_state->shared_stmt_arrays.count(key)));
            store_bounds_now(bounds);
        };
        if (may_arrive) keep_arrived_or_allocate(existing->second.storage, bounds, allocate);
        else allocate();
    }
    if (is_record && in_slots) dim_field_arrays(key, record, a, nullptr, n, v.is_shared);
    if (is_record) body.udt_of_name[key] = record;
    body.arrays[key] = a;
    if (v.type && v.type->int_kind != 0 && a.storage) value_kinds[a.storage] = static_cast<int32_t>(v.type->int_kind);
    note_own_suffix(a.storage, v.name, v.type.get());
    if (v.is_shared && !body.inside_procedure) array_state->module_shared_arrays.insert(key);
    alias_typed_array(key, v.name, v.type.get(), type);
}

// DIM A() or STATIC A(): a dynamic array without a block until a REDIM or DIM gives it one. Its
// rank is the one its sizing statement or its subscripts give.
BasicLowerer::ArrayVar BasicLowerer::unsized_array(const std::string& key, std::shared_ptr<IrType> type,
                                                   int32_t width) const {
    ArrayVar a;
    a.elem_type = std::move(type);
    a.fixed_len = width;
    a.elem_bytes = -1;
    a.dynamic = true;
    a.rt_lbounds = true;
    size_t rank = 1;
    if (auto shape = array_state->array_shapes.find(key); shape != array_state->array_shapes.end())
        rank = shape->second.size();
    else if (auto n = array_state->implicit_subscripts.find(key);
             n != array_state->implicit_subscripts.end() && n->second > 0)
        rank = static_cast<size_t>(n->second);
    a.dims.assign(rank, ArrayDim{current_option_base, kRuntimeExtent});
    return a;
}

void BasicLowerer::dim_unsized_array(const ts::ast::DimStmt* stmt, size_t index, std::shared_ptr<IrType> type,
                                     int32_t width) {
    const auto& v = stmt->variables[index];
    if (v.type && v.type->category == ts::ast::Type::Category::UserDefined &&
        refuse_array_fields(upper_ascii(v.type->name), "An array " + v.name + "()", stmt->span))
        return;
    const std::string key = array_key(v.name);
    const bool shared = v.is_shared || (!body.inside_procedure && prescan_state->shared_stmt_arrays.count(key));
    ArrayVar a = unsized_array(key, type, width);
    if (!shared) mark_local_array(key);
    a.storage = array_slot_for(key, shared, key + "_dim_gbl");
    if (v.type && v.type->category == ts::ast::Type::Category::UserDefined && udt_layout(upper_ascii(v.type->name)))
        body.udt_of_name[key] = upper_ascii(v.type->name);
    body.arrays[key] = a;
    note_own_suffix(a.storage, v.name, v.type.get());
    if (v.is_shared && !body.inside_procedure) array_state->module_shared_arrays.insert(key);
    alias_typed_array(key, v.name, v.type.get(), type);
}

// The lower bound is a constant or evaluated at run time; an extent that is not constant, or
// constant but empty (1 TO 0), is checked by rt_array_extent. Both bounds are stored in the bound
// slots.
ts::ir::Value* BasicLowerer::store_bounds(const std::string& key, size_t d, ts::ast::Expr* lower_expr,
                                          ts::ast::Expr* upper_expr, ArrayDim& dim, bool& runtime_lower) {
    int32_t lower = current_option_base, upper = 0;
    ts::ir::Value* lower_v = nullptr;
    if (lower_expr && !const_bound(lower_expr, lower)) {
        LoweredExpr e = numeric_operand(lower_expr);
        lower_v = coerce_to(e, IrTypeKind::Int64);
        lower = current_option_base;
        runtime_lower = true;
    }
    const bool upper_const = const_bound(upper_expr, upper);
    dim.lower = lower;
    // An extent past 32 bits is left to the runtime, which sizes it in 64 bits.
    if (!lower_v && upper_const && upper >= lower && int64_t{upper} - lower < INT32_MAX) {
        dim.count = upper - lower + 1;
        set_bounds(key, d, make_int32(lower), make_int32(upper));
        return make_int64(dim.count);
    }
    ts::ir::Value* upper_v = nullptr;
    if (upper_const) {
        upper_v = make_int64(upper);
    } else {
        LoweredExpr e = numeric_operand(upper_expr);
        upper_v = coerce_to(e, IrTypeKind::Int64);
    }
    if (!lower_v) lower_v = make_int64(lower);
    ts::ir::Value* count = builder.create_call(on_demand("rt_array_extent"), {lower_v, upper_v}, "ddim_cnt");
    set_bounds(key, d, builder.create_trunc(lower_v, IrType::get_int32(), "ddim_lb"),
               builder.create_trunc(upper_v, IrType::get_int32(), "ddim_ub"));
    dim.count = kRuntimeExtent;
    return count;
}

// A module-global slot already made for the key (COMMON, an earlier DIM SHARED) is filled again.
ts::ir::Value* BasicLowerer::array_slot_for(const std::string& key, bool shared, const std::string& slot_name) {
    auto it = body.arrays.find(key);
    if (it != body.arrays.end() && it->second.dynamic && it->second.elem_bytes < 0 && it->second.storage &&
        it->second.storage->kind == ts::ir::Value::Kind::Global)
        return it->second.storage;
    if (shared || (!body.inside_procedure && prescan_state->shared_stmt_arrays.count(key))) {
        ts::ir::Value* g = module.get_global(slot_name);
        return g ? g : module.create_global(slot_name, IrType::get_int64());
    }
    ts::ir::Value* slot = make_temp_slot(IrType::get_int64(), slot_name);
    if (body.inside_procedure) array_state->local_array_slots.emplace_back(builder.current_function, slot);
    return slot;
}

// Stored now, or kept for the block that they describe (pending_bounds).
void BasicLowerer::set_bounds(const std::string& key, size_t d, ts::ir::Value* lower, ts::ir::Value* upper) {
    PendingBounds b{lower, upper, get_lbound_global(key, d), get_ubound_global(key, d)};
    if (pending_bounds) pending_bounds->push_back(b);
    else store_bounds_now({b});
}

void BasicLowerer::store_bounds_now(const std::vector<PendingBounds>& bounds) {
    for (const PendingBounds& b : bounds) {
        if (b.upper_slot) builder.create_store(b.upper, b.upper_slot);
        builder.create_store(b.lower, b.lower_slot);
    }
}

// A tracked array's number of dimensions goes with its bounds (rank_tracked).
void BasicLowerer::set_rank(const std::string& key, size_t rank) {
    PendingBounds b{make_int64(static_cast<int64_t>(rank)), nullptr, rank_slot(key), nullptr};
    if (pending_bounds) pending_bounds->push_back(b);
    else store_bounds_now({b});
}

// A new zero-filled block of total 8-byte elements into the slot; the block the slot held
// before is released (a DIM run again, a REDIM). Fixed-length string elements start padded. A
// block of strings owns them: they go with it.
ts::ir::Value* BasicLowerer::allocate_block(ts::ir::Value* slot, ts::ir::Value* total, bool free_old, int32_t width,
                                            bool strings, const char* name, const std::vector<PendingBounds>* bounds) {
    ts::ir::Value* bytes = builder.create_mul(total, make_int64(8), "ddim_bytes");
    const char* alloc = strings ? "rt_array_alloc_str" : "rt_array_alloc";
    if (bounds) {
        ts::ir::Value* block = builder.create_call(on_demand(alloc), {bytes}, name);
        commit_block(slot, block, free_old, *bounds);
        if (strings && width > 0)
            builder.create_call(on_demand("rt_array_fixed_init"),
                                {builder.create_load(slot, "fix_blk"), total, make_int32(width)});
        return block;
    }
    if (free_old) builder.create_call(on_demand("rt_erase_dynamic"), {slot});
    ts::ir::Value* block = builder.create_call(on_demand(alloc), {bytes}, name);
    builder.create_store(block, slot);
    if (strings && width > 0) builder.create_call(on_demand("rt_array_fixed_init"), {block, total, make_int32(width)});
    return block;
}

// A block that could not be made (0: Out of memory, which ON ERROR may trap) changes nothing: the
// array keeps its block and bounds, and one that had no block is left without elements, so that
// every subscript is out of range. A block that was made takes the slot with its bounds.
void BasicLowerer::commit_block(ts::ir::Value* slot, ts::ir::Value* block, bool free_old,
                                const std::vector<PendingBounds>& bounds) {
    ts::ir::Function* fn = builder.current_function;
    ts::ir::BasicBlock* made = fn->create_block(fresh_label("blk_made"));
    ts::ir::BasicBlock* failed = fn->create_block(fresh_label("blk_failed"));
    ts::ir::BasicBlock* empty = fn->create_block(fresh_label("blk_empty"));
    ts::ir::BasicBlock* done = fn->create_block(fresh_label("blk_done"));
    builder.create_cond_br(builder.create_icmp_ne(block, make_int64(0), "blk_ok"), made, failed);
    builder.set_current_block(made);
    if (free_old) builder.create_call(on_demand("rt_erase_dynamic"), {slot});
    builder.create_store(block, slot);
    store_bounds_now(bounds);
    builder.create_br(done);
    builder.set_current_block(failed);
    ts::ir::Value* had = builder.create_icmp_ne(builder.create_load(slot, "blk_old"), make_int64(0), "blk_had");
    builder.create_cond_br(had, done, empty);
    builder.set_current_block(empty);
    for (const PendingBounds& b : bounds) {
        builder.create_store(b.lower, b.lower_slot);
        if (b.upper_slot) builder.create_store(builder.create_sub(b.lower, make_int32(1), "blk_ub"), b.upper_slot);
    }
    builder.create_br(done);
    builder.set_current_block(done);
}

// One array per field ("PTS.X") with the record array's dimensions; the record array itself
// holds no elements.
void BasicLowerer::dim_field_arrays(const std::string& key, const std::string& type_name, const ArrayVar& record_array,
                                    ts::ir::Value* total, int64_t slot_count, bool shared) {
    for (const UdtFieldInfo& f : udt_layouts[type_name].fields) {
        const std::string fk = key + "." + f.name;
        auto bound = body.arrays.find(fk);
        // A field array COMMON bound gets its block through the slot COMMON made.
        const bool in_common = bound != body.arrays.end() && total && common_slot(bound->second);
        if (bound != body.arrays.end() && !in_common) continue;
        const int32_t width = f.is_fixed_string ? static_cast<int32_t>(f.fixed_length) : 0;
        ArrayVar fa = record_array;
        fa.elem_type = f.type;
        fa.fixed_len = width;
        fa.storage = in_common ? bound->second.storage : nullptr;
        if (total) {
            if (!in_common) fa.storage = array_slot_for(fk, shared, fk + "_dim_gbl");
            allocate_block(fa.storage, total, true, width, f.type->kind == IrTypeKind::String, "fudt_heap");
        } else {
            for (int64_t i = 0; i < slot_count; ++i) {
                ts::ir::Value* slot = builder.make_alloca(f.type, fk + "_e" + std::to_string(i));
                if (!fa.storage) fa.storage = slot;
                if (width > 0)
                    builder.create_store(builder.create_call(on_demand("rt_str_fixed_pad"),
                                                             {make_int64(0), make_int32(width)}, "fixinit"),
                                         slot);
                else store_zero(slot, f.type, 0, "");
            }
            if (f.type->kind == IrTypeKind::String) note_slot_strings(fa.storage, slot_count);
        }
        body.arrays[fk] = fa;
    }
}

// The strings of a procedure's array kept in stack slots go when the procedure returns.
void BasicLowerer::note_slot_strings(ts::ir::Value* first, int64_t count) {
    if (body.inside_procedure && first && count > 0)
        array_state->local_slot_strings.push_back({builder.current_function, first, count});
}
